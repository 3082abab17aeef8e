#pragma once
// The window system's keys of frames, seen before the control with the
// focus gets them: a frame's accelerator table turns its keys into commands
// for the frame, Alt+F4 closes a frame that has a system menu, F1 asks the
// help bound to the frame for the help of the focus window, and Esc sends a
// dialog the cancel command.

/// Installs the keys once for the whole application.
void installFrameKeys();
