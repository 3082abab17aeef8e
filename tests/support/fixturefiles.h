#pragma once
// Fixture files for tests: a temporary folder that becomes the current
// folder while the object lives, and files written as code page 850 bytes.

#include <QTemporaryDir>

#include <filesystem>
#include <string>

class TemporaryCurrentDir {
public:
  TemporaryCurrentDir();
  ~TemporaryCurrentDir();
  TemporaryCurrentDir(const TemporaryCurrentDir &) = delete;
  TemporaryCurrentDir &operator=(const TemporaryCurrentDir &) = delete;

  std::filesystem::path path() const;

private:
  QTemporaryDir m_dir;
  std::filesystem::path m_previous;
};

/// The text (UTF-8 in the source) as code page 850 bytes, each line feed
/// written as lineEnd.
std::string cp850Bytes(const std::string &utf8Text, const std::string &lineEnd = "\r\n");

/// Writes text (UTF-8 in the source) as code page 850 bytes. Line feeds in
/// text become lineEnd.
void writeCp850File(const std::filesystem::path &path, const std::string &utf8Text,
                    const std::string &lineEnd = "\r\n");

/// Writes the bytes as they are.
void writeBytes(const std::filesystem::path &path, const std::string &bytes);
