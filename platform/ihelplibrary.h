#pragma once
// IHelpLibrary: the panels of a help library, read from a UTF-8 text file:
//
//   # a comment line
//   .panel 100 Title of the panel
//   Text of a paragraph, over one or more lines; an empty line ends it.
//
//   - a line that begins with "- " is an item of a list
//
// Libraries are looked for by their file name only, first in the current
// folder, then in the folder of the program's executable.

#include "istring.h"

#include <map>
#include <vector>

class QByteArray;
class QString;

class IHelpLibrary {
public:
  /// A paragraph's lines, or a list's items.
  struct Block {
    bool isList = false;
    std::vector<IString> lines;
  };
  struct Panel {
    IString title;
    std::vector<Block> blocks;
  };
  using Panels = std::map<unsigned long, Panel>;

  /// Reads a library from its text; throws an IException naming the line
  /// when the text is not one.
  static IHelpLibrary parse(const QByteArray &bytes);
  /// Finds and reads the library of this file name; throws an IException
  /// when there is none or it cannot be read.
  static IHelpLibrary load(const QString &name);

  /// The panel with this id, or null.
  const Panel *panel(unsigned long id) const;
  const Panels &panels() const { return m_panels; }

private:
  Panels m_panels;
};
