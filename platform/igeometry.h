#pragma once
// Positions and sizes in pixels, measured from the parent window's upper-left
// corner with y downward.

struct IPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const IPoint &, const IPoint &) = default;
};

struct ISize {
  int width = 0;
  int height = 0;
  friend bool operator==(const ISize &, const ISize &) = default;
};

struct IRectangle {
  IPoint position;
  ISize size;
  bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
  friend bool operator==(const IRectangle &, const IRectangle &) = default;
};
