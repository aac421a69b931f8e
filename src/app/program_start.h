#pragma once

// Between the application object and the event loop: the single-instance lock,
// the main window's load, the bar-code timer. Shared by main and the start-up
// benchmark, which both begin the font set-up before the application object.
void startProgram();
