// readLine: line ends, the end of the input, code page 850 and long lines.

#include "unitsdatabase.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct LineCase {
  const char *what;
  std::string bytes;
  std::vector<std::string> lines; // code page 850 bytes, as read
  bool lastLineEndsInput;         // the input ends inside the last line
};

// After the last line every call gives the empty text, and the stream keeps
// reporting failure.
void expectEndOfInput(std::istream &in) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(readLine(in, '\n'), IString()) << "read " << i << " after the end";
    EXPECT_TRUE(in.fail());
  }
}

} // namespace

TEST(ReadLine, LineEndsAndEndOfInput) {
  const LineCase cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}, false},
      {"LF", "a\nb\n", {"a", "b"}, false},
      {"last line without line end", "a\nbc", {"a", "bc"}, true},
      {"empty lines", "\n\r\n\n", {"", "", ""}, false},
      {"lone CR inside a line is kept", "a\rb\r\nc", {"a\rb", "c"}, true},
      {"CR at the end of the input is kept", "a\r", {"a\r"}, true},
      {"only the CR just before LF goes", "a\r\r\n", {"a\r"}, false},
      {"CR after LF starts the next line", "a\n\rb\n", {"a", "\rb"}, false},
      {"0x1A after the last line end", "a\r\n\x1A", {"a"}, false},
      {"0x1A right after the text", "a\x1A", {"a"}, true},
      {"only one 0x1A goes", "a\x1A\x1A", {"a\x1A"}, true},
      {"0x1A before a line end is text", "a\x1A\r\nb", {"a\x1A", "b"}, true},
      {"empty input", "", {}, false},
      {"only 0x1A", "\x1A", {}, false},
  };
  for (const LineCase &c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.bytes);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(readLine(in, '\n'), IString::fromCodePage850(c.lines[i])) << "line " << i + 1;
      const bool last = i + 1 == c.lines.size();
      // Only the failure state tells an empty line from the end of the input.
      EXPECT_EQ(in.fail(), last && c.lastLineEndsInput) << "line " << i + 1;
    }
    expectEndOfInput(in);
  }
}

TEST(ReadLine, DecodesCodePage850ByteByByte) {
  std::istringstream in("L\x84nge\r\nGrad Celsius (\xF8" "C),1~273.15\r\n\xE6\xE1\x8E");
  EXPECT_EQ(readLine(in, '\n'), IString("Länge"));
  EXPECT_EQ(readLine(in, '\n'), IString("Grad Celsius (°C),1~273.15"));
  EXPECT_EQ(readLine(in, '\n'), IString("µßÄ"));
}

TEST(ReadLine, LinesOfAnyLength) {
  for (std::size_t length : {127u, 128u, 129u, 256u, 300u, 100000u}) {
    SCOPED_TRACE(length);
    // Every byte value but LF, and no CR or 0x1A at the end.
    std::string line;
    for (std::size_t i = 0; line.size() + 1 < length; ++i) {
      const char byte = static_cast<char>(1 + i % 255);
      if (byte != '\n')
        line += byte;
    }
    line += 'x';
    std::istringstream in(line + "\r\nnext\r\n" + line);
    EXPECT_EQ(readLine(in, '\n'), IString::fromCodePage850(line));
    EXPECT_EQ(readLine(in, '\n'), IString("next"));
    const IString last = readLine(in, '\n');
    EXPECT_EQ(last.length(), length);
    EXPECT_EQ(last, IString::fromCodePage850(line));
    expectEndOfInput(in);
  }
}
