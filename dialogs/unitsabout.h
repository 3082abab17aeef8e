#pragma once
// UnitsAbout: the modal "Produktinformation" dialog: the small logo, the
// version, what the program does, and "~OK". Everything it shows comes from
// its dialog template; the dialog ends its modal run when "~OK" is pressed.

#include "iframewindow.h"
#include "ihandler.h"

class UnitsAbout : public IFrameWindow, public ICommandHandler {
public:
  /// Builds the dialog hidden, where its template places it on the desktop,
  /// with owner as its owner.
  explicit UnitsAbout(IWindow *owner);
  ~UnitsAbout() override;

  /// "~OK" dismisses the dialog with 1; any other command is left to the
  /// dialog's own processing (Esc's cancel command closes it).
  bool handleCommand(ICommandEvent &event) override;
};
