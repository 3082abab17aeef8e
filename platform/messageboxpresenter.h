#pragma once
// The window system's message box, installed as the default presenter of
// IMessageBox when the application starts.

/// Installs the window system's box and the guard that keeps boxes away
/// while an exception is on its way out of the message loops.
void installWindowSystemMessageBox();
