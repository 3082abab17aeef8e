#include "startup.h"

#include "iapplication.h"
#include "iexception.h"
#include "imessagebox.h"
#include "iwindow.h"
#include "unitsclient.h"
#include "unitsframe.h"
#include "unitslogo.h"

int runMetrona() {
  try {
    UnitsLogo logo;
    UnitsFrame frame(4096);
    UnitsClient client(4098, &frame, &frame);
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
