/*
 * Decodes an uncompressed, 8-bit, one-plane bitmap from memory into an RGB32 QImage. Each header
 * field, the palette and every pixel index is checked against the data's size; any failed check
 * gives a null image.
 */
#include "bitmapfile.h"

#include <cstdint>

namespace {

std::uint32_t littleEndian32(const uchar *at) {
  return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
         std::uint32_t(at[3]) << 24;
}

std::uint16_t littleEndian16(const uchar *at) {
  return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

constexpr qsizetype fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::int64_t largestSide = 32767;

} // namespace

QImage readBitmapFile(const uchar *data, qsizetype size) {
  // 14 bytes of file header plus 40 of info header hold every field read below.
  if (!data || size < fileHeaderSize + infoHeaderSize || data[0] != 'B' || data[1] != 'M')
    return {};
  const std::uint32_t pixelsAt = littleEndian32(data + 10);
  const uchar *info = data + fileHeaderSize;
  const std::uint32_t headerSize = littleEndian32(info);
  // Read as signed 32-bit, then widened, so negating a height of INT32_MIN cannot overflow.
  const std::int64_t width = static_cast<std::int32_t>(littleEndian32(info + 4));
  const std::int64_t rawHeight = static_cast<std::int32_t>(littleEndian32(info + 8));
  const std::uint16_t planes = littleEndian16(info + 12);
  const std::uint16_t bitsPerPixel = littleEndian16(info + 14);
  const std::uint32_t compression = littleEndian32(info + 16);
  const std::uint32_t coloursUsed = littleEndian32(info + 32);
  const bool topDown = rawHeight < 0; // rows from the top; else from the bottom
  const std::int64_t height = topDown ? -rawHeight : rawHeight;
  // largestSide keeps both sides within QImage's int coordinates.
  if (headerSize < infoHeaderSize || planes != 1 || compression != 0 || width <= 0 ||
      height <= 0 || width > largestSide || height > largestSide || bitsPerPixel != 8)
    return {};

  // The palette follows the header: blue, green, red and one unused byte.
  const std::uint32_t colours = coloursUsed ? coloursUsed : 256;
  // Starting at headerSize skips any extra header fields beyond the 40 read.
  const std::int64_t paletteAt = fileHeaderSize + std::int64_t{headerSize};
  if (colours > 256 || paletteAt + 4 * std::int64_t{colours} > size)
    return {};
  QRgb palette[256];
  for (std::uint32_t i = 0; i < colours; ++i) {
    const uchar *entry = data + paletteAt + 4 * i;
    palette[i] = qRgb(entry[2], entry[1], entry[0]);
  }

  // Each row, one byte per pixel, fills a whole number of 32-bit words.
  const std::int64_t stride = (width + 3) / 4 * 4;
  // In 64 bits, stride times height (at most 32768 × 32767) cannot overflow.
  if (std::int64_t{pixelsAt} + stride * height > size)
    return {};
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull())
    return {};
  for (std::int64_t row = 0; row < height; ++row) {
    const uchar *from = data + pixelsAt + row * stride;
    auto *to = reinterpret_cast<QRgb *>(
        image.scanLine(static_cast<int>(topDown ? row : height - 1 - row)));
    for (std::int64_t x = 0; x < width; ++x) {
      // Palette entries at or past colours are never set, so such an index is rejected.
      if (from[x] >= colours)
        return {};
      to[x] = palette[from[x]];
    }
  }
  return image;
}
