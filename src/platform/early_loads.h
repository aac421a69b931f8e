#pragma once

// Set-ups the first frame waits for, begun on threads of their own beside
// the work that comes before their first use. Each is begun once, by the
// main thread; a wait for one never begun returns at once.
namespace platform {

// Before the application object is made: the font configuration and the
// list of installed fonts are read while the application connects to its
// display.
void beginFontSetUp();
// Before the first control with text is made.
void awaitFontSetUp();

// After the application object is made: the image format plugins, which
// the first image read (the menu bar's own icon) loads, load while the
// windows are built. Waited for at the application's end.
void beginImagePluginLoad();

} // namespace platform
