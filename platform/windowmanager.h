#pragma once
// What the program asks of the window manager beyond what Qt asks: a
// top-level window's decorations before the window is first shown, so that
// it can be shown once at its final size; and mapping again a window that
// the window manager let go of.

#include <QMargins>
#include <Qt>

#include <optional>

class QWidget;

/// The margins (title bar and borders) that the window manager will put
/// around a top-level window with these flags when it is shown. They are
/// asked for with a window of the same kind that is made for the question
/// and never shown, so that the window itself is made only when it is
/// shown. None at all where there is no window manager; empty when they
/// cannot be known before a window is shown.
std::optional<QMargins> expectedFrameMargins(Qt::WindowFlags flags);

/// Asks again for the top-level window to be mapped when it is shown for
/// the program but withdrawn for the window system: unmapped, and neither
/// in the normal nor in the iconic state of the window manager (which puts
/// a window that it minimizes, or that lies on another desktop, in one of
/// them). A window manager can withdraw a window for good when it takes a
/// withdrawal of the window for newer than a request to map it again.
/// Returns whether it asked. Only the X window system withdraws windows.
bool mapAgainIfWithdrawn(QWidget *window);
