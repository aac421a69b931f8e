#include "platform/early_loads.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#ifdef VISTREL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <future>

namespace platform {
namespace {

std::future<void>& fontSetUp()
{
    static std::future<void> running;
    return running;
}

std::future<void>& imagePluginLoad()
{
    static std::future<void> running;
    return running;
}

void awaitImagePluginLoad()
{
    if (imagePluginLoad().valid())
        imagePluginLoad().get();
}

} // namespace

void beginFontSetUp()
{
#ifdef VISTREL_FONTCONFIG
    // The same configuration the application's font database takes up
    // afterwards: fontconfig keeps it as its current one.
    if (!fontSetUp().valid())
        fontSetUp() = std::async(std::launch::async, [] { FcInit(); });
#endif
}

void awaitFontSetUp()
{
    if (fontSetUp().valid())
        fontSetUp().get();
}

void beginImagePluginLoad()
{
    if (imagePluginLoad().valid())
        return;
    imagePluginLoad() = std::async(std::launch::async, [] {
        // Bytes of no named format: each plugin is asked whether it reads
        // them, which loads it.
        QByteArray bytes("\x89PNG\r\n\x1a\n");
        QBuffer device(&bytes);
        device.open(QIODevice::ReadOnly);
        QImageReader reader(&device);
        reader.format();
    });
    // Never left running into the application's end.
    qAddPostRoutine(awaitImagePluginLoad);
}

} // namespace platform
