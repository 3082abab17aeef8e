#include "unitsframe.h"

#include "icolor.h"
#include "ientryfield.h"
#include "ids.h"
#include "ifont.h"
#include "ihelpwindow.h"
#include "imessagebox.h"
#include "imulticellcanvas.h"
#include "uhelphandler.h"
#include "unitsabout.h"
#include "unitsreference.h"

UnitsFrame::UnitsFrame(unsigned long id)
    : IFrameWindow(id, IFrameWindow::defaultStyle() | IFrameWindow::icon), ICommandHandler(),
      menuBar(ids::menu::main, this), acceleratorTable(ids::acceleratorTable::main, this), defaultSize{0, 0} {
  ICommandHandler::handleEventsFor(this);
  createStatusLine();

  // Without its library the program runs on without help.
  try {
    helpWindow = new IHelpWindow(ids::help::mainTable, this);
    helpWindow->addLibraries("metrona.hlp");
    helpWindow->setTitle("Metrona - Hilfe");
    (new UHelpHandler())->handleEventsFor(this);
  } catch (...) {
    showMessage("Warnung", "Datei <metrona.hlp> nicht gefunden. Hilfe nicht verfügbar!",
                IMessageBox::warningIcon);
  }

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

bool UnitsFrame::handleCommand(ICommandEvent &event) {
  switch (event.commandId()) {
  case ids::command::showPrefixes: {
    UnitsPrefix dialog(IWindow::desktopWindow(), this);
    dialog.showModally();
    dialog.close();
    return true;
  }
  case ids::command::showSiUnits: {
    UnitsSi dialog(IWindow::desktopWindow(), this);
    dialog.showModally();
    dialog.close();
    return true;
  }
  case ids::command::showConstants: {
    UnitsConst dialog(IWindow::desktopWindow(), this);
    dialog.showModally();
    dialog.close();
    return true;
  }
  case ids::command::productInformation: {
    UnitsAbout dialog(this);
    dialog.showModally();
    dialog.close();
    return true;
  }
  default:
    return false;
  }
}
