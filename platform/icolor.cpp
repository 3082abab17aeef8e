#include "icolor.h"

IColor::IColor(Color value) {
  struct Rgb { unsigned char r, g, b; };
  static constexpr Rgb values[] = {
      {0, 0, 0},       {255, 255, 255}, {0, 0, 0},     {0, 0, 255},   {255, 0, 0},
      {255, 0, 255},   {0, 255, 0},     {0, 255, 255}, {255, 255, 0}, {128, 128, 128},
      {0, 0, 128},     {128, 0, 0},     {128, 0, 128}, {0, 128, 0},   {0, 128, 128},
      {204, 204, 204},
  };
  const Rgb &rgb = values[static_cast<int>(value)];
  m_red = rgb.r;
  m_green = rgb.g;
  m_blue = rgb.b;
}
