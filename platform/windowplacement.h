#pragma once
// Where a window opens beside another one on the desktop.

#include "igeometry.h"

/// The place of a window of the given size (its whole size, decorations
/// included) that opens beside owner (the whole owner window) within area,
/// the part of the desktop that windows may take: to the owner's right
/// where the area has room for it, else to the owner's left, else where it
/// covers the least of the owner (to the right before the left, level with
/// the owner's top before the area's top before its bottom). Its top is
/// level with the owner's as far as the area allows; it always lies inside
/// the area, which also bounds its size.
IRectangle placeBeside(const IRectangle &owner, ISize size, const IRectangle &area);
