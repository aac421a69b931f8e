#pragma once

class QString;

// The font set-up the first frame waits for, begun on a thread of its own
// beside the work that comes before its first use, once, by the main thread;
// a wait for one never begun returns at once.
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

} // namespace platform
