#include "unitsframe.h"

#include "icolor.h"
#include "ientryfield.h"
#include "ids.h"
#include "ifont.h"
#include "ihelpwindow.h"
#include "imessagebox.h"
#include "imulticellcanvas.h"
#include "ilistbox.h"
#include "imultilineedit.h"
#include "iresourcelibrary.h"
#include "uhelphandler.h"
#include "unitsabout.h"
#include "unitsclient.h"
#include "unitsearch.h"
#include "unitsreference.h"
#include "unitssearchdialog.h"

#include <string>

void prepareMainWindow() {
  std::string codePage;
  for (int byte = 0x20; byte <= 0xff; ++byte)
    if (byte != 0x7f)
      codePage += static_cast<char>(byte);
  const IString characters = IString::fromCodePage850(codePage);
  IFont::prepareDefault(characters); // the menu bar
  IFont("Helv", 8).prepare(characters);
  IResourceLibrary().loadIcon(ids::icon::main);
  IResourceLibrary().loadBitmap(ids::bitmap::panel);
  IListBox::prepareAscendingOrder();
}

UnitsFrame::UnitsFrame(unsigned long id)
    : IFrameWindow(id, IFrameWindow::defaultStyle() | IFrameWindow::icon), ICommandHandler(),
      menuBar(ids::menu::main, this), acceleratorTable(ids::acceleratorTable::main, this),
      defaultSize{0, 0} {
  ICommandHandler::handleEventsFor(this);
  createStatusLine();
  setUpHelp();

  // Centred on the desktop; the divisions truncate toward zero and nothing
  // keeps the window on the desktop.
  const ISize desktop = IWindow::desktopWindow()->size();
  defaultSize = ISize{580, 500};
  moveTo(IPoint{(desktop.width - defaultSize.width) / 2,
                (desktop.height - defaultSize.height) / 2});
  sizeTo(defaultSize);
  setBackgroundColor(IColor(IColor::paleGray));
  setFocus();
  show();
}

UnitsFrame::~UnitsFrame() = default;

void UnitsFrame::createStatusLine() {
  statusCanvas = new IMultiCellCanvas(ids::window::statusCanvas, this, this, IRectangle{});
  statusCanvas->setAutoDeleteObject();
  statusCanvas->setBackgroundColor(IColor(IColor::paleGray));

  IEntryField **cells[] = {&statusHelpCell, &statusMiddleCell, &statusMakerCell};
  const unsigned long cellIds[] = {ids::window::statusHelpCell, ids::window::statusMiddleCell,
                                   ids::window::statusMakerCell};
  for (unsigned long cell = 1; cell <= 3; ++cell) {
    IEntryField *field =
        new IEntryField(cellIds[cell - 1], statusCanvas, statusCanvas, IRectangle{},
                        IEntryField::defaultStyle());
    *cells[cell - 1] = field;
    field->setAutoDeleteObject();
    field->setBackgroundColor(IColor(IColor::paleGray));
    IFont("Helv", 8).setWindowFont(field);
    if (cell == 1)
      setStatusText(" F1 für Hilfe", 1);
    else if (cell == 3)
      field->setText(" Carrowdale 2001");
    field->setReadOnly();
    statusCanvas->addToCell(field, 2 * cell - 1, 1, 1, 1);
  }

  addExtension(new IFrameExtension(statusCanvas, IFrameExtension::belowClient, 22,
                                   IFrameExtension::thinLine));
}

void UnitsFrame::setUpHelp() {
  // Without its library the program runs on without help. The help window
  // and its handler are never deleted: they live until the program ends.
  try {
    helpWindow = new IHelpWindow(ids::help::mainTable, this);
    helpWindow->addLibraries("metrona.hlp");
    helpWindow->setTitle("Metrona - Hilfe");
    (new UHelpHandler())->handleEventsFor(this);
  } catch (...) {
    showMessage("Warnung", "Datei <metrona.hlp> nicht gefunden. Hilfe nicht verfügbar!",
                IMessageBox::warningIcon);
  }
}

unsigned long UnitsFrame::setStatusText(const IString &text, unsigned long cell) {
  IEntryField *field = nullptr;
  switch (cell) {
  case 1: field = statusHelpCell; break;
  case 2: field = statusMiddleCell; break;
  case 3: field = statusMakerCell; break;
  default: return 1;
  }
  if (field) // the cells exist once the status line has been built
    field->setText(text);
  return 0;
}

void UnitsFrame::applyDefaultSize(ISize size) { sizeTo(size); }

namespace {

bool isMenuCommand(unsigned long id) {
  namespace command = ids::command;
  for (unsigned long menuCommand :
       {command::quit, command::pasteValue, command::selectAllTargets,
        command::deselectAllTargets, command::cutResults, command::copyResults,
        command::deleteResults, command::searchUnit, command::showPrefixes, command::showSiUnits,
        command::showConstants, command::defaultSize, command::productInformation})
    if (id == menuCommand)
      return true;
  return false;
}

/// Asks for a unit's name, looks for it in the units file and tells where
/// it was found.
void searchUnit(IWindow *frame) {
  UnitsSearchDialog dialog(frame);
  dialog.showModally();
  const IString text = dialog.searchText();
  if (!text.isEmpty()) {
    const UnitSearchResult result = findUnitCategory("metrona.unt", text);
    if (result.found)
      showMessage("Einheit suchen",
                  IString("Die gesuchte Einheit '") + text + IString("' ist der Kategorie '") +
                      result.category + IString("' zugeordnet."),
                  IMessageBox::informationIcon);
    else
      showMessage("Einheit suchen",
                  IString("Die gesuchte Einheit '") + text +
                      IString("' konnte in der Datenbank nicht gefunden werden."),
                  IMessageBox::errorIcon);
  }
  // The close request comes too late to act: the dialog and its window are
  // gone when this function returns.
  dialog.close();
}

/// Builds a dialog, runs it modally, then asks its window to close; the
/// dialog and its window go when the function returns.
template <class Dialog, class... Arguments> void runDialog(Arguments... arguments) {
  Dialog dialog(arguments...);
  dialog.showModally();
  dialog.close();
}

} // namespace

bool UnitsFrame::handleCommand(ICommandEvent &event) {
  const unsigned long id = event.commandId();
  if (!isMenuCommand(id))
    return false;
  // While the panel is being built, a box of its start-up runs a loop in
  // which the menu already works; the commands wait for the panel.
  auto *panel = dynamic_cast<UnitsClient *>(client());
  if (!panel)
    return true;

  switch (id) {
  case ids::command::quit:
    close(); // the program ends when the request is processed
    break;
  case ids::command::pasteValue:
    try {
      panel->valueField()->paste();
    } catch (...) {
      showMessage("Einfügen aus Zwischenablage", "Die Zwischenablage enthält keine Daten!",
                  IMessageBox::errorIcon);
    }
    break;
  case ids::command::selectAllTargets:
    panel->targetList()->selectAll();
    break;
  case ids::command::deselectAllTargets:
    panel->targetList()->deselectAll();
    break;
  case ids::command::cutResults:
    if (panel->resultField()->hasSelectedText())
      panel->resultField()->cut(0);
    else
      showNoTextSelectedWarning("Ausschneiden in Zwischenablage");
    break;
  case ids::command::copyResults:
    if (panel->resultField()->hasSelectedText())
      panel->resultField()->copy(0);
    else
      showNoTextSelectedWarning("Kopieren in Zwischenablage");
    break;
  case ids::command::deleteResults:
    panel->resultField()->removeAll();
    break;
  case ids::command::searchUnit:
    searchUnit(this);
    break;
  case ids::command::showPrefixes:
    runDialog<UnitsPrefix>(IWindow::desktopWindow(), this);
    break;
  case ids::command::showSiUnits:
    runDialog<UnitsSi>(IWindow::desktopWindow(), this);
    break;
  case ids::command::showConstants:
    runDialog<UnitsConst>(IWindow::desktopWindow(), this);
    break;
  case ids::command::productInformation:
    runDialog<UnitsAbout>(this);
    break;
  case ids::command::defaultSize:
    applyDefaultSize(defaultSize);
    break;
  }
  return true;
}

void UnitsFrame::showNoTextSelectedWarning(const char *title) {
  showMessage(title, "Im Feld Umrechnungen wurde kein Text ausgewählt!", IMessageBox::warningIcon);
}
