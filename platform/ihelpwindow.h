#pragma once
// IHelpWindow: the help of a frame window. It is made for a help table of
// the program's resources, bound to a frame, and shows the panels of its
// help libraries (see IHelpLibrary) in a window of its own.
//
// The help table names, for the frame's id, a help subtable and the frame's
// extended-help panel. Help for a window (F1) is the panel that the subtable
// gives for the window with the focus or, when it lists none, for the
// nearest of its parents; without any, the extended help.
//
// The window opens beside the frame, to its right where the desktop has
// room, else to its left, else where it covers the least of the frame; it
// keeps its place while it is open.

#include "iframehelp.h"
#include "ihelplibrary.h"
#include "istring.h"

#include <QMetaObject>

#include <memory>
#include <vector>

class IFrameWindow;
class IWindow;
class QWidget;

class IHelpWindow : public IFrameHelp {
public:
  using Style = unsigned;
  static constexpr Style defaultStyle() { return 0; }

  /// Throws an IException when the help table does not exist.
  IHelpWindow(unsigned long helpTableId, IFrameWindow *associatedWindow,
              const Style &style = defaultStyle());
  virtual ~IHelpWindow();

  IHelpWindow &setAssociatedWindow(IFrameWindow *frame);
  /// Loads the help libraries named (file names separated by blanks). Throws
  /// an IException when one cannot be loaded; the libraries loaded before
  /// stay as they were.
  IHelpWindow &addLibraries(const char *libraryNames);
  IHelpWindow &setTitle(const IString &title);
  IString title() const;

  /// Shows a panel of the libraries; a panel that none has shows nothing.
  IHelpWindow &show(unsigned long panelId);
  /// Shows the list of all panels.
  IHelpWindow &showIndex();
  /// The frame's extended-help panel.
  IHelpWindow &showExtendedHelp();
  /// Asks the frame's help handlers for the keys-help panel and shows it.
  IHelpWindow &showKeysHelp();
  void showContextHelp(const QWidget *focus) override;
  bool handleHelpCommand(unsigned long systemCommandId) override;

  /// What the window shows: a panel id, or 0 for the index or nothing.
  unsigned long shownPanel() const { return m_shownPanel; }
  bool isIndexShown() const { return m_indexShown; }
  bool isShowing() const;
  /// The viewer's text as plain text (for tests and for the eye).
  IString shownText() const;

  /// The help window bound to this frame, or null.
  static IHelpWindow *helpWindowFor(const IWindow *frame);

private:
  struct Viewer;
  void ensureViewer();
  /// Shows the viewer; when it is not on screen yet, beside the frame.
  void openViewer();
  const IHelpLibrary::Panel *findPanel(unsigned long id) const;
  unsigned long extendedHelpPanel() const;

  unsigned long m_tableId;
  IFrameWindow *m_frame = nullptr;
  QMetaObject::Connection m_frameGone;
  std::vector<IHelpLibrary> m_libraries;
  IString m_title;
  std::unique_ptr<Viewer> m_viewer;
  unsigned long m_shownPanel = 0;
  bool m_indexShown = false;
};
