#include "startup.h"

#include "dossleep.h"
#include "iapplication.h"
#include "iexception.h"
#include "ids.h"
#include "imessagebox.h"
#include "iwindow.h"
#include "unitsclient.h"
#include "unitsframe.h"
#include "unitslogo.h"

int runMetrona() {
  try {
    // While the logo waits, what the main window needs first is made ready.
    prepareDuringSleep(prepareMainWindow);
    UnitsLogo logo;
    UnitsFrame frame(ids::window::mainFrame);
    UnitsClient client(ids::window::converterPanel, &frame, &frame);
    frame.setClient(&client);
    IApplication::current().run();
  } catch (IException &exception) {
    IMessageBox box(IWindow::desktopWindow());
    box.setTitle("Ausnahmebedingung!");
    box.show(exception, 0);
  } catch (...) {
    IMessageBox box(IWindow::desktopWindow());
    box.setTitle("Ausnahmebedingung!");
    box.show("nicht näher spezifizierbar", {IMessageBox::okButton, IMessageBox::noIcon, true}, 0);
  }
  return 0;
}
