#pragma once

// What the program does between making its application object and running
// its event loop: the single-instance lock, the main window's load and the
// bar-code timer. Its main and the start-up benchmark's copy of it share it;
// both begin the font set-up before they make the application object.
void startProgram();
