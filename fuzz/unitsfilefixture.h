#pragma once
// What the fuzz targets that read a units file share: the file, in a
// temporary folder made once and removed at the end. Its path is absolute,
// so libFuzzer's own relative paths stay as they are.

#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <string_view>

/// The units file's path; the folder is made on the first call.
inline const std::string &fuzzUnitsFile() {
  static const std::string path = [] {
    static QTemporaryDir folder;
    if (!folder.isValid())
      __builtin_trap();
    return folder.filePath("metrona.unt").toStdString();
  }();
  return path;
}

/// Writes bytes as the whole units file.
inline void writeFuzzUnitsFile(std::string_view bytes) {
  std::ofstream out(fuzzUnitsFile(), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    __builtin_trap();
}
