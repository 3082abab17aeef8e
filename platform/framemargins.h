#pragma once
// The window manager's decorations of a top-level window, known before the
// window is first shown, so that it can be shown once at its final size.

#include <QMargins>
#include <Qt>

#include <optional>

/// The margins (title bar and borders) that the window manager will put
/// around a top-level window with these flags when it is shown. They are
/// asked for with a window of the same kind that is made for the question
/// and never shown, so that the window itself is made only when it is
/// shown. None at all where there is no window manager; empty when they
/// cannot be known before a window is shown.
std::optional<QMargins> expectedFrameMargins(Qt::WindowFlags flags);
