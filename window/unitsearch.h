#pragma once
// The unit search: looks a unit up by its name in the units file and tells
// the category whose block holds it.
//
// The search reads the file with rules of its own, not with the units
// database's: it walks the category blocks in the order of the file, takes
// counts as strtoul reads them on a 32-bit system (searchCount), takes a unit
// line's name by position, and compares names without regard to the case of
// the letters A to Z. It shows no message and never reads past the end of
// the file.

#include "istring.h"

#include <cstdint>

/// A copy of text in which each of the letters A to Z is made lower case;
/// every other character (umlauts included) stays as it is.
IString lowerCaseCopy(const IString &text);

/// The count that a line gives the unit search: the number the line begins
/// with, read as strtoul reads it in base 10 on a system whose unsigned long
/// has 32 bits (blanks and other C white space skipped, an optional "+" or
/// "-", digits up to the first other character; no digits give 0, "-"
/// negates modulo 2^32, a number past 4294967295 gives 4294967295), then
/// taken as a signed 32-bit integer. Only a positive count means "some":
/// "-3", "2147483648" and "99999999999" all come out below 1.
std::int32_t searchCount(const IString &line);

/// What the search found.
struct UnitSearchResult {
  bool found = false;
  /// The category of the first unit of that name in the file, as its
  /// header line writes it; empty when nothing was found.
  IString category;
};

/// Scans the units file fileName for a unit whose name is searchText
/// (letters A to Z in either case):
/// 1. line 1 gives the category count n;
/// 2. n times: pass over lines up to one that begins with "<"; the category
///    name is the text between that "<" and the line's first ">"; the next
///    line gives the unit count m, and the m lines after it are the block's
///    unit lines, whatever they hold (a count that is too large takes in the
///    following block's lines);
/// 3. a unit line's name is the text before its first "(" without the one
///    character just before it; the first equal name ends the scan.
/// A missing file reads as an empty one. An empty search text finds nothing.
UnitSearchResult findUnitCategory(const char *fileName, const IString &searchText);
