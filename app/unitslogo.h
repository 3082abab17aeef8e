#pragma once
// UnitsLogo: the picture window that is on screen while the program starts.
// Its constructor shows the logo centred on the desktop for 1.5 seconds and
// then asks the window to close; the first message loop that runs closes it.

#include "ibitmapcontrol.h"
#include "iframewindow.h"
#include "igeometry.h"
#include "iresourcelibrary.h"

class UnitsLogo : public IFrameWindow {
public:
  UnitsLogo();
  ~UnitsLogo() override;

private:
  IResourceLibrary logoLibrary;
  ISize logoSize;
  IBitmapHandle logoBitmap;
  IBitmapControl logoControl;
};
