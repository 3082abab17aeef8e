// Bitmap files read straight into the screen's format must show what Qt's
// own reader shows; any file of another kind is left to that reader.

#include "bitmapfile.h"
#include "ids.h"
#include "iresourcelibrary.h"
#include "resourcetables.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

void put32(QByteArray &bytes, qsizetype at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

void put16(QByteArray &bytes, qsizetype at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xff);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

/// A bitmap file; the pixels of the rows as they lie in the file, each row
/// padded to whole 32-bit words. Colour i of the palette is a mix that differs
/// for every i.
struct BitmapFile {
  int width = 5;
  int height = 3; // negative: the rows from the top
  std::uint32_t headerSize = 40;
  std::uint16_t bitsPerPixel = 8;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0; // 0: 256
  int paletteEntries = 256;
  std::vector<int> pixels; // row by row, as in the file; empty: a pattern

  QByteArray bytes() const {
    const int rows = height < 0 ? -height : height;
    const int stride = (width + 3) / 4 * 4;
    const qsizetype pixelsAt = 14 + headerSize + 4 * paletteEntries;
    QByteArray file(pixelsAt + qsizetype{stride} * rows, '\0');
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<std::uint32_t>(file.size()));
    put32(file, 10, static_cast<std::uint32_t>(pixelsAt));
    put32(file, 14, headerSize);
    put32(file, 18, static_cast<std::uint32_t>(width));
    put32(file, 22, static_cast<std::uint32_t>(height));
    put16(file, 26, 1);
    put16(file, 28, bitsPerPixel);
    put32(file, 30, compression);
    put32(file, 46, coloursUsed);
    for (int i = 0; i < paletteEntries; ++i) {
      const qsizetype at = 14 + headerSize + 4 * i;
      file[at] = static_cast<char>(i);            // blue
      file[at + 1] = static_cast<char>(255 - i);  // green
      file[at + 2] = static_cast<char>(i * 7);    // red
    }
    for (int row = 0; row < rows; ++row)
      for (int x = 0; x < width; ++x) {
        const std::size_t n = static_cast<std::size_t>(row * width + x);
        const int index = n < pixels.size() ? pixels[n] : (row * 31 + x * 3) % 256;
        file[pixelsAt + row * stride + x] = static_cast<char>(index);
      }
    return file;
  }
};

QImage readBytes(const QByteArray &bytes) {
  return readBitmapFile(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

} // namespace

TEST(BitmapFile, ShowsWhatQtsReaderShows) {
  struct Case {
    std::string what;
    BitmapFile file;
  };
  BitmapFile padded;                     // 5 pixels a row: 3 bytes of padding
  BitmapFile topDown;
  topDown.height = -3;
  BitmapFile fewColours;
  fewColours.coloursUsed = 3;
  fewColours.paletteEntries = 3;
  fewColours.pixels = {0, 1, 2, 2, 1, 1, 0, 0, 2, 2, 0, 1, 2, 0, 1};
  BitmapFile longerHeader;               // the palette lies after a header of 108 bytes
  longerHeader.headerSize = 108;
  BitmapFile onePixel;
  onePixel.width = 1;
  onePixel.height = 1;
  const Case cases[] = {{"rows from the bottom, padded", padded},
                        {"rows from the top", topDown},
                        {"a palette of three colours", fewColours},
                        {"a longer header", longerHeader},
                        {"one pixel", onePixel}};
  for (const Case &c : cases) {
    const QByteArray bytes = c.file.bytes();
    const QImage expected = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << c.what;
    EXPECT_EQ(readBytes(bytes), expected) << c.what;
  }
}

TEST(BitmapFile, LeavesFilesOfOtherKindsToQtsReader) {
  struct Case {
    std::string what;
    QByteArray bytes;
  };
  BitmapFile fourBits;
  fourBits.bitsPerPixel = 4;
  BitmapFile runLengths;
  runLengths.compression = 1;
  BitmapFile coreHeader;
  coreHeader.headerSize = 12;
  BitmapFile unknownColour; // index 3 of a palette of three colours
  unknownColour.coloursUsed = 3;
  unknownColour.paletteEntries = 3;
  unknownColour.pixels = {0, 1, 2, 3};
  BitmapFile tooManyColours;
  tooManyColours.coloursUsed = 257;
  BitmapFile noWidth;
  noWidth.width = 0;
  QByteArray notBm = BitmapFile().bytes();
  notBm[1] = 'A';
  const QByteArray whole = BitmapFile().bytes();
  const Case cases[] = {
      {"4 bits per pixel", fourBits.bytes()},
      {"compressed", runLengths.bytes()},
      {"the old header of 12 bytes", coreHeader.bytes()},
      {"a colour the palette lacks", unknownColour.bytes()},
      {"more than 256 colours", tooManyColours.bytes()},
      {"no width", noWidth.bytes()},
      {"no \"BM\"", notBm},
      {"the last row cut short", whole.left(whole.size() - 1)},
      {"the palette cut short", whole.left(14 + 40 + 100)},
      {"the header cut short", whole.left(30)},
      {"nothing", QByteArray()},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(readBytes(c.bytes).isNull()) << c.what;
}

TEST(BitmapFile, TheProgramsBitmapsLoadAsQtReadsThem) {
  for (const unsigned long id : {ids::bitmap::logo, ids::bitmap::panel}) {
    QFile file(resources::bitmapPath(id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << id;
    const QImage expected =
        QImage::fromData(file.readAll(), "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << id;
    // The first load reads the file, the second takes the kept picture.
    for (int load = 0; load < 2; ++load)
      EXPECT_EQ(IResourceLibrary().loadBitmap(id).pixmap().toImage(), expected) << id;
  }
}
