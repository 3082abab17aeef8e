#pragma once
// The program's resources, looked up by id: the string table, the menus, the
// accelerator tables, the help tables and the dialog templates here; the
// pictures through Qt's resource system (bitmap <id> at :/bitmaps/<id>.bmp,
// icon <id> at :/icons/<id>.png).

#include <QString>

#include <span>

namespace resources {

/// The string-table entry with this id (UTF-8), or null when there is none.
const char *stringEntry(unsigned long id);

/// The path of bitmap id in Qt's resource system (it may not exist).
QString bitmapPath(unsigned long id);
/// The path of icon id in Qt's resource system (it may not exist).
QString iconPath(unsigned long id);

// Menus ---------------------------------------------------------------------

/// One item of a menu, in the order in which it appears. level 0 is the menu
/// bar itself; an item of level n + 1 belongs to the nearest submenu of level
/// n above it. In texts, "~" marks the mnemonic and a tab separates the key
/// text, which only shows.
struct MenuItem {
  enum Kind { submenu, command, systemCommand, separator };
  unsigned level;
  unsigned long id;
  const char *text; // UTF-8; null for a separator
  Kind kind;
};

/// The items of menu id; empty when there is no such menu.
std::span<const MenuItem> menu(unsigned long id);

// Accelerator tables --------------------------------------------------------

/// One key of an accelerator table. A character entry matches the character
/// typed; a virtual-key entry matches the key. The modifiers must be exactly
/// the ones held.
struct AcceleratorEntry {
  enum Kind { character, virtualKey };
  enum VirtualKey : unsigned { deleteKey = 1, insertKey };
  enum Modifier : unsigned { shift = 1, ctrl = 2, alt = 4 };
  Kind kind;
  unsigned key; // the character (ASCII) or a VirtualKey
  unsigned modifiers;
  unsigned long command;
};

/// Whether accelerator table id exists, and its entries in order.
bool hasAcceleratorTable(unsigned long id);
std::span<const AcceleratorEntry> acceleratorTable(unsigned long id);

// Help tables ---------------------------------------------------------------

/// An entry of a help table: an application window, its help subtable and
/// its extended-help panel.
struct HelpTableEntry {
  unsigned long window;
  unsigned long subtable;
  unsigned long extendedHelpPanel;
};

/// An entry of a help subtable: a window or menu item id and its panel.
struct HelpSubtableEntry {
  unsigned long id;
  unsigned long panel;
};

bool hasHelpTable(unsigned long id);
std::span<const HelpTableEntry> helpTable(unsigned long id);
std::span<const HelpSubtableEntry> helpSubtable(unsigned long id);

// Dialog templates ----------------------------------------------------------

/// Positions and sizes in dialog units, measured from the lower-left corner
/// of the parent with y upward. A horizontal dialog unit is a quarter of the
/// dialog font's average character width, a vertical one an eighth of its
/// height.
struct DialogRect {
  int x, y, cx, cy;
};

/// A control of a dialog template.
struct DialogItem {
  enum Kind { staticText, groupBox, picture, entryField, pushButton, notebook };
  enum Style : unsigned {
    visible = 1u << 0,
    group = 1u << 1,     // the first item of a group
    tabStop = 1u << 2,   // Tab reaches it
    center = 1u << 3,    // texts: centred across the item
    right = 1u << 4,     // texts: right-aligned
    wordBreak = 1u << 5, // texts: broken into lines at word boundaries
    margin = 1u << 6,    // entry fields: a border around the text
    autoScroll = 1u << 7, // entry fields: the text scrolls horizontally
  };
  Kind kind;
  unsigned long id;
  const char *text; // UTF-8; "~" marks a button's mnemonic
  DialogRect rect;
  unsigned style;
  unsigned long bitmap = 0; // pictures: the bitmap resource
};

/// A frame loaded from a dialog template.
struct DialogTemplate {
  enum FrameFlag : unsigned {
    titleBar = 1u << 0,
    systemMenu = 1u << 1,
    minimizeButton = 1u << 2,
    maximizeButton = 1u << 3,
    sizingBorder = 1u << 4,
    windowList = 1u << 5,
    border = 1u << 7,
    dialogBorder = 1u << 8,
  };
  unsigned long id;
  const char *text; // the title, UTF-8
  DialogRect rect;
  unsigned frameFlags;
  bool visible;
  /// The font presentation parameter that every item inherits, as
  /// "points.face" ("8.Helv"); null when the template sets none.
  const char *font;
  std::span<const DialogItem> items;
};

/// Dialog template id, or null when there is none.
const DialogTemplate *dialogTemplate(unsigned long id);

} // namespace resources
