#pragma once

class QString;

// Set-ups the first frame waits for, begun on threads of their own beside
// the work that comes before their first use. Each is begun once, by the
// main thread; a wait for one never begun returns at once.
namespace platform {

// Just before the application object is made: the font configuration is
// read while the application connects to its display, and the
// application's list of installed fonts is made as soon as the
// application has its platform. The application object must follow.
void beginFontSetUp();
// Before the first control with text is made.
void awaitFontSetUp();

// After the application object is made, before the first control with
// text: on Windows the faces the windows were laid out for, shipped in
// `folder`, are added and the application draws with them, DejaVu Sans at
// 9 points, as fontconfig gives it on Linux: the captions have no room for
// Windows' own faces, which stand taller at their size. Elsewhere nothing
// is done.
void useProgramFonts(const QString& folder);

// On the main thread while the fonts are set up: the accessibility
// bridge's connection to the session's message bus, which the first
// control captioned would otherwise wait for.
void connectAccessibility();

// After the application object is made: the image format plugins, which
// the first image read (the menu bar's own icon) loads, load while the
// windows are built. Waited for at the application's end.
void beginImagePluginLoad();

} // namespace platform
