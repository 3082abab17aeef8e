/*
 * Opens a units file as a read-only regular file and serves its bytes to an std::istream through a
 * streambuf that refills a 64 KiB buffer straight from the descriptor. The buffer is the stream's
 * first base, so it is built before std::istream is handed a pointer to it.
 */
#include "unitsfilestream.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How much of the file is read at a time.
constexpr std::size_t bufferSize = 64 * 1024;

} // namespace

namespace detail {

UnitsFileBuffer::UnitsFileBuffer(const char *fileName) {
  if (!fileName)
    return;
  // Without waiting: opening a named pipe would wait for a writer.
  const int fd = ::open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return;
  }
  // The check is done, so reads go back to blocking; a failed query leaves the flag as it was.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1)
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  m_fd = fd;
  m_size = static_cast<std::uint64_t>(status.st_size);
  m_buffer.reset(new char[bufferSize]);
}

UnitsFileBuffer::~UnitsFileBuffer() {
  if (m_fd >= 0)
    ::close(m_fd);
}

UnitsFileBuffer::int_type UnitsFileBuffer::underflow() {
  if (gptr() < egptr())
    return traits_type::to_int_type(*gptr());
  if (m_fd < 0)
    return traits_type::eof();
  ssize_t read;
  do {
    read = ::read(m_fd, m_buffer.get(), bufferSize);
  } while (read < 0 && errno == EINTR);
  if (read <= 0)
    return traits_type::eof();
  setg(m_buffer.get(), m_buffer.get(), m_buffer.get() + read);
  return traits_type::to_int_type(*gptr());
}

} // namespace detail

// Listing the buffer base before std::istream builds it first.
UnitsFileStream::UnitsFileStream(const char *fileName)
    : detail::UnitsFileBuffer(fileName), std::istream(static_cast<std::streambuf *>(this)) {}
