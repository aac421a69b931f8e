#include "platform/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

class WindowResponder final : public DialogResponder {
public:
    MsgAnswer message(const MessageRequest& request) override
    {
        std::unique_ptr<QMessageBox> box(makeMessageBox(request, QApplication::activeWindow()));
        const auto clicked = static_cast<QMessageBox::StandardButton>(box->exec());
        for (const auto& [button, answer] : buttonsFor(request.buttons)) {
            if (button == clicked)
                return answer;
        }
        return buttonsFor(request.buttons).back().second;
    }

    std::optional<QString> openFile(const FileRequest& request) override
    {
        std::unique_ptr<QFileDialog> dialog(makeOpenFileDialog(request, QApplication::activeWindow()));
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        return dialog->selectedFiles().constFirst();
    }

    static QMessageBox::Icon iconFor(MsgIcon icon)
    {
        switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }

    // In the order shown; the last one answers a box closed without a click.
    static std::vector<std::pair<QMessageBox::StandardButton, MsgAnswer>> buttonsFor(MsgButtons buttons)
    {
        using B = QMessageBox;
        switch (buttons) {
        case MsgButtons::Ok:
            return { { B::Ok, MsgAnswer::Ok } };
        case MsgButtons::OkCancel:
            return { { B::Ok, MsgAnswer::Ok }, { B::Cancel, MsgAnswer::Cancel } };
        case MsgButtons::AbortRetryIgnore:
            return { { B::Abort, MsgAnswer::Abort }, { B::Retry, MsgAnswer::Retry }, { B::Ignore, MsgAnswer::Ignore } };
        case MsgButtons::YesNoCancel:
            return { { B::Yes, MsgAnswer::Yes }, { B::No, MsgAnswer::No }, { B::Cancel, MsgAnswer::Cancel } };
        case MsgButtons::YesNo:
            return { { B::Yes, MsgAnswer::Yes }, { B::No, MsgAnswer::No } };
        case MsgButtons::RetryCancel:
            return { { B::Retry, MsgAnswer::Retry }, { B::Cancel, MsgAnswer::Cancel } };
        }
        return { { B::Ok, MsgAnswer::Ok } };
    }
};

// A bar-code reader types its text and an Enter (or a Tab) into whatever has
// the focus, so a box that opens between two scans takes the next scan's
// keys. Typed characters would answer it through the buttons' letters ("S"
// of "Si" in Spanish), a Tab would move the focus to another answer; none of
// them is the operator's answer.
class TypedKeyGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return true;
        const bool commandKey = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
        return !commandKey && !key->text().isEmpty() && key->text().front().isPrint();
    }
};

std::function<QString()>& languageSource()
{
    static std::function<QString()> source;
    return source;
}

// Qt's own words for its boxes and choosers, in the operator's language.
void followDialogLanguage()
{
    static QTranslator* spanish = nullptr;
    const bool wanted = languageSource() && languageSource()() == QLatin1String("es");
    if (wanted == (spanish != nullptr))
        return;
    if (!wanted) {
        QCoreApplication::removeTranslator(spanish);
        delete spanish;
        spanish = nullptr;
        return;
    }
    auto* translator = new QTranslator;
#ifdef Q_OS_WIN
    // No Qt is installed on Windows: the program carries Qt's Spanish words.
    const QString folder = QStringLiteral(":/qt/translations");
#else
    // Without the translations installed the words stay English.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
    if (!translator->load(QStringLiteral("qtbase_es"), folder)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    spanish = translator;
}

DialogResponder* windowResponder()
{
    static WindowResponder windows;
    return &windows;
}

DialogResponder*& current()
{
    static DialogResponder* responder = windowResponder();
    return responder;
}

} // namespace

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

QMessageBox* makeMessageBox(const MessageRequest& request, QWidget* parent)
{
    followDialogLanguage();
    auto* box = new QMessageBox(
        WindowResponder::iconFor(request.icon), request.title, request.text, QMessageBox::NoButton, parent);
    const auto buttons = WindowResponder::buttonsFor(request.buttons);
    for (const auto& [button, answer] : buttons)
        box->addButton(button);
    // Enter, the end of every scan, gives the answer that changes nothing:
    // the one a box closed without a click gets.
    if (buttons.size() > 1)
        box->setDefaultButton(buttons.back().first);
    auto* guard = new TypedKeyGuard(box);
    box->installEventFilter(guard);
    for (QWidget* child : box->findChildren<QWidget*>())
        child->installEventFilter(guard);
    return box;
}

QFileDialog* makeOpenFileDialog(const FileRequest& request, QWidget* parent)
{
    followDialogLanguage();
    auto* dialog = new QFileDialog(parent, request.title, request.folder, request.filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // The program's own chooser everywhere: file names ignore letter case on
    // every system, so "*.Txt" offers "x.txt".
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

MsgAnswer messageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return current()->message({ text, buttons, icon, title.isEmpty() ? applicationTitle() : title });
}

std::optional<QString> chooseOpenFile(const FileRequest& request)
{
    return current()->openFile(request);
}

void setDialogLanguageSource(std::function<QString()> source)
{
    languageSource() = std::move(source);
}

void setDialogResponder(DialogResponder* responder)
{
    current() = responder ? responder : windowResponder();
}

} // namespace platform
