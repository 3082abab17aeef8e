#pragma once
// INotebook: a notebook control. Its pages are windows, turned with the tabs
// on top or with the two page buttons at the right end of the status line
// below the page; the status line shows, left-aligned, the status text of
// the page on top. A notebook shows its first page until it is turned.
//
// Major tabs are majorTabSize() high and at least as wide, never narrower
// than their text; where the tabs do not fit the notebook's width, the tab
// row scrolls with arrows at its end, and the page buttons reach every page
// in any case.
//
// A page's window stays its creator's object; when the window is destroyed,
// the page leaves the notebook.

#include "icontrol.h"
#include "igeometry.h"
#include "istring.h"

#include <vector>

class INotebook : public IControl {
public:
  enum StyleFlag : unsigned {
    visible = 1u << 0,
    tabStop = 1u << 1, // Tab reaches the tab row
  };
  using Style = unsigned;
  static constexpr Style defaultStyle() { return visible | tabStop; }

  /// A major tab's height and its least width, in pixels.
  static constexpr ISize majorTabSize() { return {50, 30}; }
  /// The size of each page button, in pixels.
  static constexpr ISize pageButtonSize() { return {30, 20}; }

  /// The attributes and texts with which a page is added.
  class PageSettings {
  public:
    enum Attribute : unsigned long {
      /// The status line shows the page's status text while it is on top.
      statusTextOn = 0x01,
      /// The page has a tab of its own; a page without one is reached with
      /// the page buttons, and the tab of the nearest page before it stays
      /// selected.
      majorTab = 0x40,
      /// The page window takes the page area's size, but never less than
      /// the size it had when it was added: a page larger than the page
      /// area lies at the area's upper-left corner, and what reaches beyond
      /// the area's lower or right edge is hidden. Without this attribute a
      /// page keeps its own size at that corner.
      autoPageSize = 0x100,
    };
    using Attributes = unsigned long;

    explicit PageSettings(Attributes attributes = 0) : m_attributes(attributes) {}

    PageSettings &setTabText(const IString &text) {
      m_tabText = text;
      return *this;
    }
    PageSettings &setStatusText(const IString &text) {
      m_statusText = text;
      return *this;
    }
    const IString &tabText() const { return m_tabText; }
    const IString &statusText() const { return m_statusText; }
    Attributes attributes() const { return m_attributes; }

  private:
    Attributes m_attributes;
    IString m_tabText;
    IString m_statusText;
  };

  /// A page of a notebook, as addLastPage() returns it; 0 is no page.
  using PageHandle = unsigned long;

  INotebook(unsigned long id, IWindow *parent, IWindow *owner, const IRectangle &rectangle = {},
            const Style &style = defaultStyle());
  /// Wraps notebook id of a window loaded from a dialog template.
  INotebook(unsigned long id, IWindow *parent);

  /// Adds window as the notebook's last page; the window is moved into the
  /// notebook's page area. The first page added is the one on top.
  PageHandle addLastPage(const PageSettings &settings, IWindow *window);

  unsigned long totalPages() const;
  /// The pages in their order.
  std::vector<PageHandle> pages() const;
  /// The page on top; 0 when there is none.
  PageHandle topPage() const;
  INotebook &turnToPage(PageHandle page);

  /// The page's window; null when the page is not in the notebook.
  IWindow *pageWindow(PageHandle page) const;
  IString tabText(PageHandle page) const;
  IString statusText(PageHandle page) const;
};
