#pragma once
// UnitsFrame: the program's main window. A frame with title, icon, menu bar,
// accelerator table and a status line below the client area; it carries the
// help window and receives the commands of the menu and of the keys.

#include "iframewindow.h"
#include "igeometry.h"
#include "ihandler.h"
#include "imenubar.h"
#include "istring.h"

class IEntryField;
class IHelpWindow;
class IMultiCellCanvas;

/// Makes ready, touching no window, what the main window and its converter
/// panel need first: their fonts with every character they may show (those
/// of code page 850, the units file's), the frame's icon, the panel's picture
/// and the order of the sorted lists. Done while the logo waits, it brings the
/// main window on screen sooner.
void prepareMainWindow();

class UnitsFrame : public IFrameWindow, public ICommandHandler {
public:
  /// Builds the main window from resource id and shows it, centred on the
  /// desktop at its default size.
  explicit UnitsFrame(unsigned long id);
  ~UnitsFrame() override;

  /// Builds the status line and puts it below the client area.
  void createStatusLine();
  /// Replaces the text of status cell 1, 2 or 3 and returns 0; any other
  /// cell number returns 1 and changes nothing.
  unsigned long setStatusText(const IString &text, unsigned long cell);
  /// Sizes the window; its upper-left corner stays where it is.
  void applyDefaultSize(ISize size);

  /// The commands of the menu and of the accelerator table: true for each
  /// of them, false for every other id. Before the converter panel is the
  /// frame's client (while a box of the start-up is shown) they do nothing.
  bool handleCommand(ICommandEvent &event) override;
  /// The warning that cut and copy give when no result text is selected,
  /// with the given title.
  void showNoTextSelectedWarning(const char *title);

private:
  /// The help window with the help library, and the help handler.
  void setUpHelp();

  IMenuBar menuBar;
  IAcceleratorTable acceleratorTable;
  IMultiCellCanvas *statusCanvas = nullptr;
  IEntryField *statusHelpCell = nullptr;
  IEntryField *statusMiddleCell = nullptr;
  IEntryField *statusMakerCell = nullptr;
  IHelpWindow *helpWindow = nullptr;
  ISize defaultSize;
};
