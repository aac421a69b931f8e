#pragma once

#include <QString>

#include <functional>
#include <optional>

class QFileDialog;
class QMessageBox;
class QWidget;

// Every message box and file chooser of the program goes through here, so a
// test answers them from a script instead of blocking on a window.
namespace platform {

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation };
enum class MsgAnswer { Ok, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    QString title;
};

struct FileRequest {
    QString title;
    QString folder;
    QString filter; // "Text files (*.txt)" style; matched without regard to case
    QString fileName; // proposed: a name in `folder`, or a whole path
};

class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    virtual MsgAnswer message(const MessageRequest& request) = 0;
    // The chosen file, or nullopt when the operator cancels.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
};

// The title a message box gets when its caller names none.
QString applicationTitle();

MsgAnswer messageBox(
    const QString& text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None, const QString& title = {});
std::optional<QString> chooseOpenFile(const FileRequest& request);

// The real box and chooser, not yet shown, so a test can look at what they
// offer.
QMessageBox* makeMessageBox(const MessageRequest& request, QWidget* parent = nullptr);
QFileDialog* makeOpenFileDialog(const FileRequest& request, QWidget* parent = nullptr);

// The language ("es", or English for anything else) of the words the real
// boxes and choosers bring with them (buttons, the chooser's labels): asked
// each time one is made, so they follow the operator's language.
void setDialogLanguageSource(std::function<QString()> source);

// nullptr puts the real windows back.
void setDialogResponder(DialogResponder* responder);

} // namespace platform
