#include "unitslogo.h"

#include "dossleep.h"
#include "ids.h"

UnitsLogo::UnitsLogo()
    : IFrameWindow(ids::dialog::logo, IFrameWindow::dialogResource, IWindow::desktopWindow(),
                   nullptr),
      logoLibrary(), logoSize{400, 300},
      logoBitmap(logoLibrary.loadBitmap(ids::bitmap::logo, logoSize, true)),
      logoControl(ids::window::logoPicture, this, this, ids::bitmap::logo, IRectangle{}) {
  // Centred on the desktop; each half truncates toward zero, and a desktop
  // smaller than the logo puts its corner off the screen.
  const ISize desktop = IWindow::desktopWindow()->size();
  moveTo(IPoint{desktop.width / 2 - logoSize.width / 2, desktop.height / 2 - logoSize.height / 2});
  sizeTo(logoSize);
  setClient(&logoControl);

  // No message loop runs before main's: the logo is drawn here.
  show();
  refresh();
  DosSleep(1500);
  close();
}

UnitsLogo::~UnitsLogo() = default;
