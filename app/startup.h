#pragma once
// The program: the logo, the main window and the converter panel, the
// message loop, and the report of an exception that nothing else caught.

/// Runs the program until its main window is closed. Returns 0 on every
/// path; the arguments of the command line play no part.
int runMetrona();
