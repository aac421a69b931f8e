#include "platform/early_loads.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#ifdef VISTREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <future>
#include <utility>

namespace platform {
namespace {

std::future<void>& fontSetUp()
{
    static std::future<void> running;
    return running;
}

#ifdef VISTREL_FONTCONFIG
// Kept by the application object's constructor once its platform, and so
// its font database, exists.
std::promise<void>& applicationMade()
{
    static std::promise<void> made;
    return made;
}

void tellApplicationMade()
{
    // Each application object made runs it; the first is the one awaited.
    static bool told = false;
    if (!std::exchange(told, true))
        applicationMade().set_value();
}
#endif

} // namespace

void beginFontSetUp()
{
#ifdef VISTREL_FONTCONFIG
    if (fontSetUp().valid())
        return;
    // The constructor runs it once the platform exists, before its style
    // and palettes.
    qAddPreRoutine(tellApplicationMade);
    fontSetUp() = std::async(std::launch::async, [made = applicationMade().get_future()] {
        // The same configuration the application's font database takes up
        // afterwards: fontconfig keeps it as its current one.
        FcInit();
        made.wait();
        // The application's list of installed fonts, made once under the
        // font database's own lock for every thread: the first control
        // with text finds it made.
        QFontDatabase::families();
    });
#endif
}

void awaitFontSetUp()
{
    if (fontSetUp().valid())
        fontSetUp().get();
}

void useProgramFonts(const QString& folder)
{
#ifdef Q_OS_WIN
    const QDir faces(folder);
    bool added = false;
    for (const QString& name : faces.entryList({ QStringLiteral("*.ttf") }, QDir::Files))
        added = QFontDatabase::addApplicationFont(faces.filePath(name)) >= 0 || added;
    // Without them the system's faces stay rather than none.
    if (!added)
        return;
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    // Hinted only up and down, as fontconfig has it: widths as designed.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
#else
    Q_UNUSED(folder);
#endif
}

} // namespace platform
