#include "support/window_test.h"

#include "platform/known_folders.h"
#include "texts/string_table.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

void WindowTest::SetUp()
{
    using platform::KnownFolder;
    ASSERT_TRUE(m_root.isValid());
    for (const auto& [folder, name] :
        { std::pair { KnownFolder::MyDocuments, "Documents" }, std::pair { KnownFolder::AllUsersData, "AllUsers" },
            std::pair { KnownFolder::ProgramFiles, "Programs" } }) {
        const QString path = m_root.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        platform::setKnownFolderOverride(folder, path);
    }
}

void WindowTest::TearDown()
{
    Forms::unloadAll();
    for (auto folder : { platform::KnownFolder::MyDocuments, platform::KnownFolder::AllUsersData,
             platform::KnownFolder::ProgramFiles })
        platform::setKnownFolderOverride(folder, {});
}

QString captionOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    return {};
}

bool isOneTextInBothLanguages(const QString& english, const QString& spanish)
{
    for (int number = 1; number <= StringTableSize; ++number) {
        if (::Translate(1, number) == english && ::Translate(2, number) == spanish)
            return true;
    }
    return false;
}
