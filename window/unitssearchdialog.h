#pragma once
// UnitsSearchDialog: the dialog of the unit search, loaded from its dialog
// template. The user types the unit's name and presses "Suchen", or
// "Abbrechen" (or Esc), which empties the field; the dialog then ends its
// modal run, and the caller reads searchText() and searches when it is not
// empty. Enter presses no button.

#include "iframewindow.h"
#include "ihandler.h"
#include "istring.h"

class IEntryField;
class IPushButton;

class UnitsSearchDialog : public IFrameWindow, public ICommandHandler {
public:
  /// Loads the dialog, visible, with the desktop as parent and owner as
  /// owner; the focus is in the search field.
  explicit UnitsSearchDialog(IWindow *owner);
  ~UnitsSearchDialog() override;

  /// The search field's text as typed (no blank trimmed); empty after
  /// "Abbrechen".
  IString searchText() const;

protected:
  /// "Abbrechen" and "Suchen"; every other command goes on to the dialog's
  /// own processing.
  bool handleCommand(ICommandEvent &event) override;

private:
  IEntryField *searchField = nullptr;
  IPushButton *searchButton = nullptr;
};
