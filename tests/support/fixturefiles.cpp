#include "fixturefiles.h"

#include "istring.h"

#include <fstream>
#include <stdexcept>

TemporaryCurrentDir::TemporaryCurrentDir() : m_previous(std::filesystem::current_path()) {
  if (!m_dir.isValid())
    throw std::runtime_error("no temporary folder");
  std::filesystem::current_path(path());
}

TemporaryCurrentDir::~TemporaryCurrentDir() { std::filesystem::current_path(m_previous); }

std::filesystem::path TemporaryCurrentDir::path() const {
  return std::filesystem::path(m_dir.path().toStdString());
}

std::string cp850Bytes(const std::string &utf8Text, const std::string &lineEnd) {
  std::string bytes;
  for (char c : IString(utf8Text).toCodePage850()) {
    if (c == '\n')
      bytes += lineEnd;
    else
      bytes += c;
  }
  return bytes;
}

void writeCp850File(const std::filesystem::path &path, const std::string &utf8Text,
                    const std::string &lineEnd) {
  writeBytes(path, cp850Bytes(utf8Text, lineEnd));
}

void writeBytes(const std::filesystem::path &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out)
    throw std::runtime_error("cannot write " + path.string());
}
