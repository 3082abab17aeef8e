#pragma once
// UnitsFileStream: an input stream on a units file. Only a regular file is
// read: it is opened without waiting, and anything else (a missing or
// unreadable file, a folder, a named pipe, a device) reads as an empty file,
// so that no file can make the program wait. A read error ends the input
// where it happens.

#include <cstdint>
#include <istream>
#include <memory>
#include <streambuf>

namespace detail {

/// The stream's buffer over the open file.
class UnitsFileBuffer : public std::streambuf {
public:
  explicit UnitsFileBuffer(const char *fileName);
  ~UnitsFileBuffer() override;
  UnitsFileBuffer(const UnitsFileBuffer &) = delete;
  UnitsFileBuffer &operator=(const UnitsFileBuffer &) = delete;

  int fd() const { return m_fd; }
  std::uint64_t size() const { return m_size; }

protected:
  int_type underflow() override;

private:
  int m_fd = -1;
  std::uint64_t m_size = 0;
  std::unique_ptr<char[]> m_buffer;
};

} // namespace detail

class UnitsFileStream : private detail::UnitsFileBuffer, public std::istream {
public:
  explicit UnitsFileStream(const char *fileName);

  /// True when a regular file was opened.
  bool isOpen() const { return fd() >= 0; }
  /// The file's descriptor, for reading it once more from its start; -1 when
  /// none is open.
  using detail::UnitsFileBuffer::fd;
  /// The file's size when it was opened.
  using detail::UnitsFileBuffer::size;
};
