#pragma once
// Texts of menu items and buttons: "~" marks the mnemonic letter that
// follows it; Qt marks it with "&", so a literal "&" is doubled.

#include <QString>

inline QString withMnemonic(const QString &text) {
  QString result;
  result.reserve(text.size());
  for (QChar c : text) {
    if (c == QLatin1Char('&'))
      result += QLatin1String("&&");
    else if (c == QLatin1Char('~'))
      result += QLatin1Char('&');
    else
      result += c;
  }
  return result;
}

/// The text as the program gave it: "&" back to "~", "&&" back to "&".
inline QString withoutMnemonic(const QString &text) {
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
        result += QLatin1Char('&');
        ++i;
      } else {
        result += QLatin1Char('~');
      }
    } else {
      result += text[i];
    }
  }
  return result;
}
