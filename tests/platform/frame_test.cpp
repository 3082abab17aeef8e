// Frames with the window system's parts: menu bar, accelerator table, the
// keys Alt+F4 and F1, frame extensions, dialog templates, and the message
// loop that ends with the last frame in the window list.

#include "commandlog.h"
#include "ids.h"
#include "acceleratorkeys.h"
#include "iapplication.h"
#include "ibitmapcontrol.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ihandler.h"
#include "imenubar.h"
#include "windowlookup.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A window around a widget made by the test.
class WidgetWindow : public IWindow {
public:
  // The widget is made by the caller, and parent is passed to initialize as both parent and owner.
  WidgetWindow(QWidget *widget, unsigned long id, IWindow *parent) {
    initialize(widget, id, parent, parent);
  }
};

// Records the commands and system commands that reach a window.
struct MenuEntry {
  std::string path; // the submenu texts that lead to the item, joined by " > "
  // The id is read back from the action's data.
  unsigned long id;
  std::string text; // as Qt shows it: "&" marks the mnemonic
  // For a submenu entry, its items follow it directly in the flattened list, with a path extended
  // by this entry's text.
  bool submenu;
  bool separator;
  // Defaulted equality compares all five fields, so comparing whole vectors checks order, ids,
  // texts and flags together.
  friend bool operator==(const MenuEntry &, const MenuEntry &) = default;
};

// Lets gtest print entries when a vector comparison fails. The submenu and separator marks appear
// only when they are set.
std::ostream &operator<<(std::ostream &out, const MenuEntry &entry) {
  return out << "{" << entry.path << ", " << entry.id << ", \"" << entry.text << "\""
             << (entry.submenu ? ", submenu" : "") << (entry.separator ? ", separator" : "")
             << "}";
}

// Flattens the menu tree depth-first, pushing each entry before the items of its submenu. It also
// checks that no action carries a Qt shortcut, so the key names after the tab in the texts are
// only shown and not bound on the action. Separators must be disabled.
void collect(const QList<QAction *> &actions, const std::string &path,
             std::vector<MenuEntry> &entries) {
  for (QAction *action : actions) {
    EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    const unsigned long id = action->data().toULongLong();
    if (action->isSeparator()) {
      EXPECT_FALSE(action->isEnabled());
      entries.push_back({path, id, "", false, true});
    } else if (QMenu *menu = action->menu()) {
      const std::string text = action->text().toStdString();
      entries.push_back({path, id, text, true, false});
      // At the top level the path is just the submenu's text. One level deeper it becomes, for
      // example, "&Bearbeiten > &Wert".
      collect(menu->actions(), path.empty() ? text : path + " > " + text, entries);
    } else {
      entries.push_back({path, id, action->text().toStdString(), false, false});
    }
  }
}

// A depth-first search for the first action, separators excluded, whose data equals id. It returns
// nullptr when no action matches.
QAction *findAction(const QList<QAction *> &actions, unsigned long id) {
  for (QAction *action : actions) {
    if (action->data().toULongLong() == id && !action->isSeparator())
      return action;
    // Submenus are searched as well, so an item at any depth is found from the bar's top-level
    // actions.
    if (action->menu())
      if (QAction *found = findAction(action->menu()->actions(), id))
        return found;
  }
  return nullptr;
}

} // namespace

TEST(IMenuBar, MenuHoldsTheItemsOfItsResourceInOrder) {
  IFrameWindow frame(ids::window::mainFrame);
  IMenuBar menuBar(ids::menu::main, &frame);
  // The menu bar is looked up as a child of the frame's widget, and the test requires that one
  // exists.
  auto *bar = frame.widget()->findChild<QMenuBar *>();
  ASSERT_NE(bar, nullptr);
  std::vector<MenuEntry> entries;
  collect(bar->actions(), "", entries);
  // Texts keep their "&" mnemonic marks and the " \t " before the key name, and separators have
  // empty text. The three help items carry systemCommand ids, and the other items carry command
  // ids.
  const std::vector<MenuEntry> expected = {
      {"", ids::menu::fileMenu, "&Datei", true, false},
      {"&Datei", ids::command::quit, "&Beenden \t Alt+F4", false, false},
      {"", ids::menu::editMenu, "&Bearbeiten", true, false},
      {"&Bearbeiten", ids::menu::valueMenu, "&Wert", true, false},
      {"&Bearbeiten > &Wert", ids::command::pasteValue, "&Einfügen \t Shift+Einfg", false, false},
      {"&Bearbeiten", ids::menu::targetsMenu, "&Gesuchte Einheit(en)", true, false},
      {"&Bearbeiten > &Gesuchte Einheit(en)", ids::command::selectAllTargets, "&Alle auswählen", false, false},
      {"&Bearbeiten > &Gesuchte Einheit(en)", ids::command::deselectAllTargets, "&Auswahl aufheben", false, false},
      {"&Bearbeiten", ids::menu::resultsMenu, "&Umrechnung(en)", true, false},
      {"&Bearbeiten > &Umrechnung(en)", ids::command::cutResults, "&Ausschneiden \t Shift+Entf", false, false},
      {"&Bearbeiten > &Umrechnung(en)", ids::command::copyResults, "&Kopieren \t Ctrl+Einfg", false, false},
      {"&Bearbeiten > &Umrechnung(en)", ids::command::deleteResults, "&Löschen", false, false},
      {"&Bearbeiten", ids::menu::separator, "", false, true},
      {"&Bearbeiten", ids::command::searchUnit, "Einheit &suchen", false, false},
      {"", ids::menu::extrasMenu, "&Extras", true, false},
      {"&Extras", ids::command::showPrefixes, "Dezimal&vorsätze \t Alt+v", false, false},
      {"&Extras", ids::command::showSiUnits, "SI-&Basiseinheiten \t Alt+b", false, false},
      {"&Extras", ids::command::showConstants, "&Fundamentalkonstanten \t Alt+f", false, false},
      {"", ids::menu::windowMenu, "&Fenster", true, false},
      {"&Fenster", ids::command::defaultSize, "&Standardgröße \t Alt+s", false, false},
      {"", ids::menu::helpMenu, "&Hilfe", true, false},
      {"&Hilfe", ids::systemCommand::extendedHelp, "&Erweiterte Hilfe \t F1", false, false},
      {"&Hilfe", ids::systemCommand::keysHelp, "Hilfe für &Tasten", false, false},
      {"&Hilfe", ids::systemCommand::helpIndex, "Hilfe&index", false, false},
      {"&Hilfe", ids::menu::separator, "", false, true},
      {"&Hilfe", ids::command::productInformation, "&Produktinformation", false, false},
  };
  EXPECT_EQ(entries, expected);
}

TEST(IMenuBar, CommandItemsSendCommandsAndHelpItemsSystemCommands) {
  IFrameWindow frame(ids::window::mainFrame);
  IMenuBar menuBar(ids::menu::main, &frame);
  CommandLog log;
  log.handleEventsFor(&frame);
  auto *bar = frame.widget()->findChild<QMenuBar *>();
  for (unsigned long id : {ids::command::quit, ids::command::pasteValue, ids::command::showPrefixes,
                           ids::command::productInformation, ids::systemCommand::extendedHelp,
                           ids::systemCommand::keysHelp, ids::systemCommand::helpIndex})
    findAction(bar->actions(), id)->trigger();
  // Each list must hold exactly its items in triggering order, so none of the seven items may
  // reach both lists or neither.
  EXPECT_EQ(log.commands, (std::vector<unsigned long>{ids::command::quit, ids::command::pasteValue, ids::command::showPrefixes, ids::command::productInformation}));
  EXPECT_EQ(log.systemCommands, (std::vector<unsigned long>{ids::systemCommand::extendedHelp, ids::systemCommand::keysHelp, ids::systemCommand::helpIndex}));
}

TEST(IMenuBar, AMissingMenuThrows) {
  IFrameWindow frame(ids::window::mainFrame);
  // Constructing a menu bar for this id must throw IException.
  EXPECT_THROW(IMenuBar(4711, &frame), IException);
}

// A frame with the accelerator table, a one-line and a multi-line text field.
class Accelerators : public testing::Test {
protected:
  // Sizes the frame, hooks the command log to it and shows it before any keys are sent. Known text
  // is put on the clipboard so that a stray paste would show up in a field.
  Accelerators() {
    frame.sizeTo({400, 300});
    log.handleEventsFor(&frame);
    frame.show();
    QApplication::clipboard()->setText("aus der Zwischenablage");
  }

  IFrameWindow frame{ids::window::mainFrame};
  // Members are built in declaration order: first the frame, then the two Qt fields as children of
  // its widget, then the windows that wrap them. This way each wrapper finds its widget and its
  // parent already alive.
  QLineEdit *lineEdit = new QLineEdit("Zeile", frame.widget());
  QPlainTextEdit *textEdit = new QPlainTextEdit("Text", frame.widget());
  WidgetWindow lineWindow{lineEdit, 1, &frame};
  WidgetWindow textWindow{textEdit, 2, &frame};
  CommandLog log;
};

TEST_F(Accelerators, EveryKeyOfTheTableReachesTheFrameBeforeTheTextFieldWithTheFocus) {
  // The table lives for this test only, and its keys must reach the frame as commands whichever
  // field has the focus.
  IAcceleratorTable table(ids::acceleratorTable::main, &frame);
  for (QWidget *target : {static_cast<QWidget *>(lineEdit), static_cast<QWidget *>(textEdit)}) {
    target->setFocus();
    // Both fields have all their text selected, so a key that cut, deleted or typed would change
    // the text and be caught below.
    lineEdit->selectAll();
    textEdit->selectAll();
    // The log is cleared for each key, so each key must produce exactly its own single command.
    for (const AcceleratorKey &key : mainWindowAcceleratorKeys) {
      log.commands.clear();
      QTest::keyClick(target, key.key, key.modifiers);
      EXPECT_EQ(log.commands, std::vector<unsigned long>{key.command})
          << target->metaObject()->className() << " key " << key.key;
    }
    // The fields kept their text: nothing was pasted, cut or typed.
    EXPECT_EQ(lineEdit->text(), QString("Zeile"));
    EXPECT_EQ(textEdit->toPlainText(), QString("Text"));
    EXPECT_EQ(QApplication::clipboard()->text(), QString("aus der Zwischenablage"));
  }
}

// These keys differ from the table's entries in key or modifiers, so none of them becomes a
// command. X reaches the line edit as typed text.
TEST_F(Accelerators, OtherKeysAndModifiersAreNotCommandsAndGoToTheControl) {
  IAcceleratorTable table(ids::acceleratorTable::main, &frame);
  lineEdit->setFocus();
  // "Zeile" has five characters, so the cursor stands at its end and a typed x lands last.
  lineEdit->setCursorPosition(5);
  QTest::keyClick(lineEdit, Qt::Key_V, Qt::AltModifier | Qt::ShiftModifier);
  QTest::keyClick(lineEdit, Qt::Key_Insert, Qt::ShiftModifier | Qt::ControlModifier);
  QTest::keyClick(lineEdit, Qt::Key_Delete);
  QTest::keyClick(lineEdit, Qt::Key_X);
  EXPECT_TRUE(log.commands.empty());
  EXPECT_TRUE(lineEdit->text().endsWith(QString("x"))); // typed into the field
}

TEST_F(Accelerators, TheHolderGivesTheFrameBackItsFormerTable) {
  {
    IAcceleratorTable table(ids::acceleratorTable::main, &frame);
    EXPECT_EQ(frame.acceleratorHandle(), IAccelTblHandle(ids::acceleratorTable::main));
  }
  EXPECT_FALSE(frame.acceleratorHandle().isValid());
  lineEdit->setFocus();
  // With no table in place, Shift+Insert is the line edit's own paste, which puts the clipboard
  // text behind "Zeile".
  QTest::keyClick(lineEdit, Qt::Key_Insert, Qt::ShiftModifier); // pastes now
  EXPECT_TRUE(log.commands.empty());
  EXPECT_EQ(lineEdit->text(), QString("Zeileaus der Zwischenablage"));
  // As with the menu bar, constructing a table for this id must throw IException.
  EXPECT_THROW(IAcceleratorTable(4711, &frame), IException);
}

TEST_F(Accelerators, AltF4ClosesAFrameWithASystemMenuWithoutACommand) {
  IAcceleratorTable table(ids::acceleratorTable::main, &frame);
  lineEdit->setFocus();
  QTest::keyClick(lineEdit, Qt::Key_F4, Qt::AltModifier);
  // processEvents delivers the close. Deferred deletions are not run when processEvents is called
  // outside a running loop, so they are sent explicitly before isValid is checked.
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frame.isValid());
  EXPECT_TRUE(log.commands.empty());
}

// The logo frame has no title bar, as the template test below shows, and Alt+F4 must leave it
// open.
TEST(IFrameWindow, AltF4LeavesAFrameWithoutSystemMenu) {
  IFrameWindow logo(ids::dialog::logo, IFrameWindow::dialogResource, IWindow::desktopWindow());
  logo.show();
  QTest::keyClick(logo.widget(), Qt::Key_F4, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_TRUE(logo.isVisible());
}

// The expected layout, worked for an inside bottom of 299: the 22-pixel extension spans rows 278
// to 299, the line takes row 277, and the client ends at row 276. In the check below, 276 + 1 + 1
// gives 278.
TEST(IFrameWindow, ExtensionLiesBelowTheClientBehindAOnePixelLine) {
  IFrameWindow frame(ids::window::mainFrame);
  WidgetWindow client(new QWidget(frame.widget()), 10, &frame);
  auto *extension = new WidgetWindow(new QWidget(frame.widget()), 11, &frame);
  extension->setAutoDeleteObject();
  // The 22 passed here is the height the extension gets below the client.
  frame.addExtension(new IFrameExtension(extension, IFrameExtension::belowClient, 22));
  frame.setClient(&client);
  frame.sizeTo({400, 300});
  frame.show();
  // Geometry is read only after processEvents, so the layout of the shown frame has taken effect.
  QApplication::processEvents();

  const QRect inside = frame.widget()->rect();
  const QRect clientArea = client.widget()->geometry();
  const QRect extensionArea = extension->widget()->geometry();
  EXPECT_EQ(extensionArea.height(), 22);
  EXPECT_EQ(extensionArea.bottom(), inside.bottom());
  EXPECT_EQ(extensionArea.width(), inside.width());
  EXPECT_EQ(clientArea.top(), inside.top());
  EXPECT_EQ(clientArea.bottom() + 1 + 1, extensionArea.top()); // the line between
  EXPECT_EQ(clientArea.width(), inside.width());
}

TEST(IFrameWindow, FrameFromADialogTemplateIsHiddenBorderedAndHoldsItsControls) {
  IFrameWindow logo(ids::dialog::logo, IFrameWindow::dialogResource, IWindow::desktopWindow());
  EXPECT_FALSE(logo.isVisible());
  EXPECT_EQ(logo.id(), ids::dialog::logo);
  // The template gives a border but no title bar and no window-list entry, and Qt shows the widget
  // frameless.
  EXPECT_FALSE(logo.style() & IFrameWindow::titleBar);
  EXPECT_FALSE(logo.style() & IFrameWindow::windowList);
  EXPECT_TRUE(logo.style() & IFrameWindow::border);
  EXPECT_TRUE(logo.widget()->windowFlags() & Qt::FramelessWindowHint);
  // The picture control is looked up by its id within the logo frame, and the test requires that
  // it is found.
  auto *picture = windowWithId<IBitmapControl>(logo, ids::dialog::logoPictureItem);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->bitmapId(), ids::bitmap::logo);
  EXPECT_EQ(picture->owner(), &logo);
  EXPECT_EQ(qobject_cast<QLabel *>(picture->widget())->pixmap().size(), QSize(400, 300));

  EXPECT_THROW(IFrameWindow(4711, IFrameWindow::dialogResource, IWindow::desktopWindow()),
               IException);
}

// logo has no window-list entry, so only main and other count for the loop. Closing other leaves
// main open, so the loop must keep running until the timer closes main. The single shot fires only
// once run has started the loop, so its visibility check sees the state after the two earlier
// closes.
TEST(ICurrentApplication, LoopEndsWhenTheLastFrameOfTheWindowListIsClosed) {
  IFrameWindow logo(ids::dialog::logo, IFrameWindow::dialogResource, IWindow::desktopWindow());
  IFrameWindow main(ids::window::mainFrame);
  IFrameWindow other(ids::window::mainFrame);
  logo.show();
  main.show();
  other.show();
  std::vector<std::string> log;
  logo.close();
  other.close();
  QTimer::singleShot(0, [&] {
    log.push_back(logo.isVisible() || other.isVisible() ? "still there" : "closed");
    main.close();
  });
  // run blocks until the last window-list frame closes. Here that is main, closed from within the
  // loop.
  IApplication::current().run();
  EXPECT_EQ(log, std::vector<std::string>{"closed"});
  EXPECT_FALSE(main.isValid()); // closed and destroyed when run returns
  // logo was closed before run, and it too must be destroyed by the time run returns.
  EXPECT_FALSE(logo.isValid());
}

TEST(IFrameWindow, ForgetsAClientWhoseWindowIsGoneAndTakesANewOne) {
  IFrameWindow frame(ids::window::mainFrame);
  auto first = std::make_unique<WidgetWindow>(new QWidget(frame.widget()), 10, &frame);
  frame.setClient(first.get());
  EXPECT_EQ(frame.client(), first.get());
  // reset destroys the first client while the frame still refers to it, and the frame must then
  // report no client.
  first.reset();
  EXPECT_EQ(frame.client(), nullptr);
  WidgetWindow second(new QWidget(frame.widget()), 11, &frame);
  frame.setClient(&second);
  EXPECT_EQ(frame.client(), &second);
}
