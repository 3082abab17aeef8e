#pragma once
// IColor: a colour as red, green and blue, or one of the class library's
// colour values.

class IColor {
public:
  enum Color { white = 1, black = 2, blue = 3, red = 4, pink = 5, green = 6, cyan = 7,
               yellow = 8, darkGray = 9, darkBlue = 10, darkRed = 11, darkPink = 12,
               darkGreen = 13, darkCyan = 14, paleGray = 15 };

  IColor(unsigned char red, unsigned char green, unsigned char blue)
      : m_red(red), m_green(green), m_blue(blue) {}
  IColor(Color value);

  unsigned char redMix() const { return m_red; }
  unsigned char greenMix() const { return m_green; }
  unsigned char blueMix() const { return m_blue; }

  friend bool operator==(const IColor &, const IColor &) = default;

private:
  unsigned char m_red = 0;
  unsigned char m_green = 0;
  unsigned char m_blue = 0;
};
