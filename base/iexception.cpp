#include "iexception.h"

IException::IException(const IString &text, Severity severity)
    : m_text(text), m_severity(severity), m_what(text.toUtf8()) {}
