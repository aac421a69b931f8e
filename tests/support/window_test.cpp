/*
 * Prepares a private set of known folders for each window test and offers helpers to read
 * captions, match translations and wait on the event loop. SetUp redirects four folders into the
 * temporary root; TearDown destroys the windows and then lifts the redirection.
 */
#include "support/window_test.h"

#include "platform/known_folders.h"
#include "texts/string_table.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// Each round's timer holds the poll itself and nothing else refers to it,
// so it goes with its last round.
struct EventLoopPoll {
    std::function<bool(int)> step;
    int round;
    int rounds;

    void operator()()
    {
        if (step(round) || ++round >= rounds)
            return;
        // The copy carries the raised round number. With rounds at 3, step sees 0, 1 and 2, and
        // after 2 no timer is set.
        QTimer::singleShot(0, EventLoopPoll(*this));
    }
};

} // namespace

void pollEventLoop(std::function<bool(int round)> step, int rounds)
{
    QTimer::singleShot(0, EventLoopPoll { std::move(step), 0, rounds });
}

void WindowTest::SetUp()
{
    using platform::KnownFolder;
    ASSERT_TRUE(m_root.isValid());
    for (const auto& [folder, name] :
        { std::pair { KnownFolder::MyDocuments, "Documents" }, std::pair { KnownFolder::AllUsersData, "AllUsers" },
            std::pair { KnownFolder::ProgramFiles, "Programs" }, std::pair { KnownFolder::Program, "Program" } }) {
        const QString path = m_root.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        platform::setKnownFolderOverride(folder, path);
    }
}

void WindowTest::TearDown()
{
    // Windows go while the overrides still stand, so anything they look up on closing is still in
    // the temporary folder.
    Forms::unloadAll();
    for (auto folder : { platform::KnownFolder::MyDocuments, platform::KnownFolder::AllUsersData,
             platform::KnownFolder::ProgramFiles, platform::KnownFolder::Program })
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
    // Other kinds of control, and a null pointer, give an empty text.
    return {};
}

bool isOneTextInBothLanguages(const QString& english, const QString& spanish)
{
    for (int number = 1; number <= StringTableSize; ++number) {
        // Both texts must match under the same number; two halves found in different entries do
        // not count.
        if (::Translate(1, number) == english && ::Translate(2, number) == spanish)
            return true;
    }
    return false;
}
