#pragma once
// IException: the class library's exception, with its text and whether the
// program could recover from it.

#include "istring.h"

#include <exception>
#include <string>

class IException : public std::exception {
public:
  enum Severity { unrecoverable, recoverable };

  explicit IException(const IString &text, Severity severity = unrecoverable);

  const IString &text() const { return m_text; }
  Severity severity() const { return m_severity; }
  bool isRecoverable() const { return m_severity == recoverable; }

  const char *what() const noexcept override { return m_what.c_str(); }

private:
  IString m_text;
  Severity m_severity;
  std::string m_what;
};
