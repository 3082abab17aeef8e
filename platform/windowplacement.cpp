#include "windowplacement.h"

#include <algorithm>

namespace {

/// The start of a stretch of length that begins at wanted, moved as little
/// as needed to lie within [low, low + room).
int within(int wanted, int length, int low, int room) {
  return std::clamp(wanted, low, low + room - length);
}

/// How much of [start, start + length) lies within [otherStart, otherStart + otherLength).
long overlap(int start, int length, int otherStart, int otherLength) {
  const long from = std::max(start, otherStart);
  const long to = std::min(start + length, otherStart + otherLength);
  return std::max(0L, to - from);
}

} // namespace

IRectangle placeBeside(const IRectangle &owner, ISize size, const IRectangle &area) {
  size.width = std::clamp(size.width, 0, std::max(0, area.size.width));
  size.height = std::clamp(size.height, 0, std::max(0, area.size.height));
  const int ownerRight = owner.position.x + owner.size.width;
  const int areaRight = area.position.x + area.size.width;
  const int levelTop = within(owner.position.y, size.height, area.position.y, area.size.height);

  if (ownerRight + size.width <= areaRight)
    return {{std::max(ownerRight, area.position.x), levelTop}, size};
  if (owner.position.x - size.width >= area.position.x)
    return {{std::min(owner.position.x - size.width, areaRight - size.width), levelTop}, size};

  // No room on either side: the place that covers the least of the owner.
  const int xs[] = {areaRight - size.width, area.position.x};
  const int ys[] = {levelTop, area.position.y, area.position.y + area.size.height - size.height};
  IRectangle best{{xs[0], ys[0]}, size};
  long least = -1;
  for (int x : xs) {
    for (int y : ys) {
      const long covered = overlap(x, size.width, owner.position.x, owner.size.width) *
                           overlap(y, size.height, owner.position.y, owner.size.height);
      if (least < 0 || covered < least) {
        least = covered;
        best = {{x, y}, size};
      }
    }
  }
  return best;
}
