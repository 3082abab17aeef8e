#include "unitssearchdialog.h"

#include "ids.h"
#include "ientryfield.h"
#include "imessagebox.h"
#include "ipushbutton.h"

UnitsSearchDialog::UnitsSearchDialog(IWindow *owner)
    : IFrameWindow(ids::dialog::search, IFrameWindow::dialogResource, IWindow::desktopWindow(),
                   owner) {
  ICommandHandler::handleEventsFor(this);
  searchField = new IEntryField(ids::dialog::searchField, this);
  searchField->setAutoDeleteObject();
  // Any unit name of a units file can be typed: lines of the file have no
  // length limit, so neither has the field beyond what it can hold.
  searchField->setLimit(IEntryField::largestLimit);
  searchButton = new IPushButton(ids::command::search, this);
  searchButton->setAutoDeleteObject();
}

UnitsSearchDialog::~UnitsSearchDialog() = default;

IString UnitsSearchDialog::searchText() const {
  // The window, and the field with it, is gone when the window system
  // closed the dialog; nothing was searched for then.
  return isValid() ? searchField->text() : IString();
}

bool UnitsSearchDialog::handleCommand(ICommandEvent &event) {
  switch (event.commandId()) {
  case ids::command::cancel:
    // The empty field tells the caller not to search.
    searchField->setText(IString());
    dismiss(ids::command::cancel);
    return true;
  case ids::command::search:
    if (searchField->text().isEmpty()) {
      showMessage("Einheit suchen", "Es wurde kein Suchbegriff eingegeben.",
                  IMessageBox::errorIcon);
      return true;
    }
    dismiss(ids::command::search);
    return true;
  default:
    return false;
  }
}
