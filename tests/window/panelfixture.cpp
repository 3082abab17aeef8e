/*
 * Test fixture helpers for the converter panel. start must run first, since every other helper
 * reaches the controls through client, which is null until then. control looks up a control by
 * window id among all descendants of the client's widget. The remaining helpers drive those
 * controls with QTest mouse and key events, then read box and list texts back. The two free
 * functions build the message boxes a test expects to have been recorded.
 */
#include "ids.h"
#include "panelfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

void PanelTest::start(const char *units) {
  if (units)
    rewriteUnits(units);
  // The frame is passed as both parent and owner; setClient needs the client to exist already.
  client = std::make_unique<UnitsClient>(ids::window::converterPanel, &frame, &frame);
  frame.setClient(client.get());
  frame.sizeTo({580, 500});
  frame.show();
  // The window the user works in is the active one.
  frame.widget()->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(frame.widget()));
  QApplication::processEvents();
}

void PanelTest::rewriteUnits(const char *units) {
  writeCp850File(dir.path() / "metrona.unt", units);
}

IWindow *PanelTest::control(unsigned long id) const {
  // Returns the first descendant whose window id matches, or null if none does; categoryBox and
  // unitBox then also yield null when that control is not a combo box.
  for (QWidget *widget : client->widget()->findChildren<QWidget *>()) {
    IWindow *window = IWindow::windowFor(widget);
    if (window && window->id() == id)
      return window;
  }
  return nullptr;
}

IComboBox *PanelTest::categoryBox() const { return dynamic_cast<IComboBox *>(control(ids::window::categoryBox)); }
IComboBox *PanelTest::unitBox() const { return dynamic_cast<IComboBox *>(control(ids::window::unitBox)); }

void PanelTest::pick(IComboBox *box, int index) {
  auto *qbox = qobject_cast<QComboBox *>(box->widget());
  // The popup must be open so the view has laid out its items, which gives visualRect a real
  // position to click.
  qbox->showPopup();
  QAbstractItemView *view = qbox->view();
  const QRect item = view->visualRect(view->model()->index(index, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  QApplication::processEvents();
  // The offscreen platform leaves the closed list the active window; on
  // screen the main window is active again.
  frame.widget()->activateWindow();
  QApplication::processEvents();
}

void PanelTest::clickTarget(int index) {
  auto *list = qobject_cast<QListWidget *>(client->targetList()->widget());
  // Scrolling first keeps the item's rectangle inside the viewport; a click on an item scrolled
  // out of view would miss it.
  list->scrollToItem(list->item(index));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(index)).center());
}

void PanelTest::typeValue(const std::string &text) {
  auto *edit = qobject_cast<QLineEdit *>(client->valueField()->widget());
  edit->setFocus();
  // Selecting everything and pressing Delete empties the field, so the typed text replaces the old
  // value rather than being inserted into it.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, QString::fromStdString(text));
}

void PanelTest::execute() {
  QTest::mouseClick(qobject_cast<QPushButton *>(control(ids::window::executeButton)->widget()), Qt::LeftButton);
}

void PanelTest::typeInto(IComboBox *box, const std::string &text) {
  QLineEdit *edit = qobject_cast<QComboBox *>(box->widget())->lineEdit();
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  // Keys go to the frame's window, not to the line edit, so they reach whichever control holds the
  // focus, as a user's typing would.
  QWindow *window = frame.widget()->windowHandle();
  for (char c : text)
    QTest::keyClick(window, c);
}

void PanelTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(frame.widget()->windowHandle(), key, modifiers);
  QApplication::processEvents();
}

std::vector<std::string> PanelTest::items(const IBaseComboBox *box) {
  std::vector<std::string> texts;
  // An empty box gives an empty vector.
  for (unsigned long i = 0; i < box->count(); ++i)
    texts.push_back(box->itemText(i).toUtf8());
  return texts;
}

std::vector<std::string> PanelTest::items(const IBaseListBox *list) {
  std::vector<std::string> texts;
  for (unsigned long i = 0; i < list->count(); ++i)
    texts.push_back(list->itemText(i).toUtf8());
  return texts;
}

RecordedBox errorBox(const std::string &title, const std::string &text) {
  return {title, text, IMessageBox::okButton, IMessageBox::errorIcon, true, 0};
}

std::vector<RecordedBox> unusableCountBoxes(const std::string &what) {
  return {readErrorBox(), readErrorBox(),
          errorBox(what + " - Ausnahmebedingung", "Erster Eintrag kann nicht ausgewählt werden!")};
}
