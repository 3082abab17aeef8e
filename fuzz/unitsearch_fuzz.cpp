// Fuzzes the unit search's scan: the input's first line (up to the first
// line feed) is the search text, the rest is the units file. The scan must
// end, and a category it reports must be the name of a header line of the
// file: the text after a "<" that begins a line, up to the line's first ">"
// (empty when the line has none).

#include "istring.h"
#include "unitsearch.h"
#include "unitsfilefixture.h"


#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

/// Whether some line of file that begins with "<" names category: the text
/// after the "<" up to the line's first ">", or the empty name when there is
/// no ">" or nothing before it.
bool hasHeaderOf(std::string_view file, std::string_view category) {
  for (std::size_t start = 0; start < file.size();) {
    const std::size_t end = std::min(file.find('\n', start), file.size());
    const std::string_view line = file.substr(start, end - start);
    if (!line.empty() && line.front() == '<') {
      const std::size_t close = line.find('>');
      const std::string_view name =
          close != std::string_view::npos && close > 1 ? line.substr(1, close - 1) : "";
      if (name == category)
        return true;
    }
    start = end + 1;
  }
  return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzzUnitsFile(); // the folder, made once
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  const std::size_t lineEnd = std::min(input.find('\n'), input.size());
  const std::string_view search = input.substr(0, lineEnd);
  const std::string_view file = input.substr(std::min(lineEnd + 1, input.size()));
  writeFuzzUnitsFile(file);

  const IString searchText = IString::fromCodePage850(search);
  const UnitSearchResult result = findUnitCategory(fuzzUnitsFile().c_str(), searchText);
  if (searchText.isEmpty() && result.found)
    __builtin_trap(); // an empty text finds nothing
  if (!result.found && !result.category.isEmpty())
    __builtin_trap();
  if (result.found && !hasHeaderOf(file, result.category.toCodePage850()))
    __builtin_trap();
  return 0;
}
