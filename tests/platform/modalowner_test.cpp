// A modal frame's owner takes input again when the modal run ends.

#include "ids.h"
#include "ientryfield.h"
#include "iframewindow.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// The field must hold the focus before any dialog runs, so the check after each run shows that
// focus came back rather than never having left.
TEST(ModalFrame, WhenItsRunEndsItsOwnerIsActiveWithItsFocusWhereItWas) {
  IFrameWindow owner(ids::window::mainFrame);
  auto *field = new IEntryField(ids::window::valueField, &owner, &owner);
  field->setAutoDeleteObject();
  owner.setClient(field);
  owner.show();
  owner.setFocus();
  field->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), field->widget());

  const std::function<void(IFrameWindow &)> endings[] = {
      [](IFrameWindow &dialog) { dialog.dismiss(ids::command::ok); },
      [](IFrameWindow &dialog) { dialog.close(); },
  };
  for (const auto &end : endings) {
    IFrameWindow dialog(ids::dialog::search, IFrameWindow::dialogResource,
                        IWindow::desktopWindow(), &owner);
    // The zero-delay timer fires inside the dialog's own modal loop and ends it, once by
    // dismissing with ok and once by closing, so both ways of ending are covered with the same
    // owner and field.
    QTimer::singleShot(0, [&] { end(dialog); });
    dialog.showModally();
    // Activation and focus changes arrive as events, so they are processed before the owner's
    // state is checked.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), owner.widget());
    EXPECT_EQ(QApplication::focusWidget(), field->widget());
  }
}
