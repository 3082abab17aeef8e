// The unit search from the menu: the search dialog, its keys and buttons,
// where it appears, and the boxes that tell the result.

#include "fixturefiles.h"
#include "idialogtemplate.h"
#include "ids.h"
#include "ientryfield.h"
#include "ilistbox.h"
#include "imultilineedit.h"
#include "icombobox.h"
#include "ipushbutton.h"
#include "iwindow.h"
#include "messageboxrecorder.h"
#include "unitsclient.h"
#include "unitsframe.h"
#include "unitssearchdialog.h"
#include "windowlookup.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Root of the source tree's data directory, from the compile-time METRONA_SOURCE_DIR; the fixture
// copies metrona.hlp from here, and one test also copies the shipped metrona.unt.
const std::filesystem::path dataDir = std::filesystem::path(METRONA_SOURCE_DIR) / "data";

const char *const units = "2\n"
                          "Länge\n"
                          "Masse\n"
                          "<Länge>\n"
                          "2\n"
                          "Meter (m),1~0\n"
                          "Kilometer (km),1000~0\n"
                          "<Masse>\n"
                          "2\n"
                          "Kilogramm (kg),1~0\n"
                          "Gramm (g),0.001~0\n";

// All three result boxes share this title and a single OK button and differ only in their text and
// icon, so an expected box can be built from text and icon alone.
RecordedBox searchBox(const std::string &text, IMessageBox::Icon icon) {
  return {"Einheit suchen", text, IMessageBox::okButton, icon, true, 0};
}
// The search text is quoted exactly as typed, letter case and blanks included, as in
// foundBox("GRAMM", "Masse").
RecordedBox foundBox(const std::string &search, const std::string &category) {
  return searchBox("Die gesuchte Einheit '" + search + "' ist der Kategorie '" + category +
                       "' zugeordnet.",
                   IMessageBox::informationIcon);
}
RecordedBox notFoundBox(const std::string &search) {
  return searchBox("Die gesuchte Einheit '" + search +
                       "' konnte in der Datenbank nicht gefunden werden.",
                   IMessageBox::errorIcon);
}
// The box for Suchen with an empty field; the dialog stays open after it.
const RecordedBox noSearchText =
    searchBox("Es wurde kein Suchbegriff eingegeben.", IMessageBox::errorIcon);

/// The search dialog while it runs, or null.
IFrameWindow *searchDialog() {
  // Walks all top-level widgets and returns the first whose IWindow carries the search dialog's
  // id. search() relies on the null result after the command to show that the dialog is gone.
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (IWindow *window = IWindow::windowFor(widget); window && window->id() == ids::dialog::search)
      return dynamic_cast<IFrameWindow *>(window);
  return nullptr;
}

/// Waits until the window system has made window the active window (it
/// does so after the window is shown).
bool becomesActive(IWindow &window) {
  // qWaitFor keeps processing events until the window is active or its timeout runs out, and
  // returns false on timeout. type() sends keys to QApplication::focusWidget(), which is the
  // dialog's field only once the dialog is active.
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == window.widget(); });
}

// Looks up the child window by its id and returns its Qt widget, which is what QTest events need.
QWidget *item(IWindow &dialog, unsigned long id) { return windowWithId(dialog, id)->widget(); }

void click(IWindow &dialog, unsigned long button) {
  // QTest clicks at the widget's centre by default.
  QTest::mouseClick(item(dialog, button), Qt::LeftButton);
}

/// Types into the window with the focus, as the user does.
void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }

// The main window with its converter panel on a small units file, at
// 1024 × 768; the unit search is run from the menu.
class UnitSearch : public testing::Test {
protected:
  // A fixed desktop size makes the dialog's position predictable. The help file is copied into the
  // temporary current directory next to the units file that start() writes.
  UnitSearch() {
    ITheDesktopWindow::setSizeForTesting({1024, 768});
    std::filesystem::copy_file(dataDir / "metrona.hlp", dir.path() / "metrona.hlp");
  }
  // The client was built with the frame as its parent and owner, so it is destroyed first, while
  // the frame still exists. Setting the size back to {0, 0} keeps the 1024 × 768 desktop from
  // reaching later tests.
  ~UnitSearch() override {
    client.reset();
    frame.reset();
    ITheDesktopWindow::setSizeForTesting({0, 0});
  }

  // With a null file nothing is written, so the frame finds either no units file or one the test
  // copied in beforehand. The boxes are cleared after processEvents so that boxes raised while the
  // panel starts up are not counted by the test.
  void start(const char *file = units) {
    if (file)
      writeCp850File(dir.path() / "metrona.unt", file);
    frame = std::make_unique<UnitsFrame>(ids::window::mainFrame);
    client = std::make_unique<UnitsClient>(ids::window::converterPanel, frame.get(), frame.get());
    frame->setClient(client.get());
    QApplication::processEvents();
    boxes.clear();
  }

  /// Runs the command; whileOpen works the dialog once it runs and has
  /// become the active window.
  void search(std::function<void(IFrameWindow &)> whileOpen) {
    // Set only inside the timer callback, so it proves the callback actually ran while the dialog
    // was up.
    bool ran = false;
    QTimer::singleShot(0, [&] {
      IFrameWindow *dialog = searchDialog();
      // An ASSERT inside the lambda only leaves the lambda; the ran check after the command still
      // reports the failure.
      ASSERT_NE(dialog, nullptr);
      ran = true;
      EXPECT_TRUE(becomesActive(*dialog));
      whileOpen(*dialog);
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog is still open";
        // Ends the modal loop when whileOpen left the dialog open, so that handleCommand returns
        // instead of hanging the test.
        dialog->dismiss(0);
      }
    });
    ICommandEvent event(frame.get(), ids::command::searchUnit);
    // Returns only after the dialog has been closed, with the search and its result box done.
    EXPECT_TRUE(frame->handleCommand(event));
    EXPECT_TRUE(ran);
    QApplication::processEvents(); // the dialog's close request
    // Once the close request has been handled, no top-level window with the dialog's id remains.
    EXPECT_EQ(searchDialog(), nullptr);
  }

  // Files are written to dir.path().
  TemporaryCurrentDir dir;
  // Collects each message box shown, as RecordedBox values the tests compare.
  MessageBoxRecorder boxes;
  std::unique_ptr<UnitsFrame> frame;
  std::unique_ptr<UnitsClient> client;
};

} // namespace

// The match ignores letter case ("GRAMM" finds Gramm) but needs the whole unit name alone: a part
// ("Kilo"), a symbol ("km"), a leading blank and a category name all fail.
TEST_F(UnitSearch, TellsTheCategoryOfTheUnitOrThatThereIsNone) {
  start();
  struct Case {
    QString typed;
    RecordedBox box;
  };
  const Case cases[] = {
      {"meter", foundBox("meter", "Länge")},
      {"GRAMM", foundBox("GRAMM", "Masse")},
      {"Kilo", notFoundBox("Kilo")},
      {"km", notFoundBox("km")},
      {" Meter", notFoundBox(" Meter")},
      {"   ", notFoundBox("   ")}, // blanks are a search text too
      {"Masse", notFoundBox("Masse")}, // a category
  };
  // Each case opens a fresh dialog, and the boxes are cleared so that each case compares exactly
  // one box.
  for (const Case &c : cases) {
    boxes.clear();
    search([&](IFrameWindow &dialog) {
      // The search field holds the focus as soon as the dialog opens.
      EXPECT_EQ(QApplication::focusWidget(), item(dialog, ids::dialog::searchField));
      type(c.typed);
      click(dialog, ids::command::search);
    });
    EXPECT_EQ(boxes.boxes(), std::vector<RecordedBox>{c.box}) << c.typed.toStdString();
  }
}

TEST_F(UnitSearch, ChangesNothingInTheMainWindow) {
  start();
  // Puts the panel into a state away from its start (Masse, its second unit, a target, a result,
  // value 7), so that any change made by the search would show.
  auto *categoryBox = windowWithId<IComboBox>(*client, ids::window::categoryBox);
  auto *unitBox = windowWithId<IComboBox>(*client, ids::window::unitBox);
  categoryBox->select(1); // Masse
  unitBox->select(1);
  client->targetList()->select(0);
  client->resultField()->setText("1 kg\r\n\r\n");
  client->valueField()->setText("7");

  // searchDialog() returns the same window that is passed in as the parameter.
  search([](IFrameWindow &) { type("meter"); click(*searchDialog(), ids::command::search); });
  EXPECT_EQ(boxes.boxes(), std::vector<RecordedBox>{foundBox("meter", "Länge")});
  EXPECT_EQ(categoryBox->selection(), 1u);
  EXPECT_EQ(unitBox->selection(), 1u);
  // The unit box still lists Masse's units, although the search found a Länge unit.
  EXPECT_EQ(unitBox->itemText(1), IString("Kilogramm (kg)"));
  EXPECT_TRUE(client->targetList()->isSelected(0));
  EXPECT_FALSE(client->targetList()->isSelected(1));
  EXPECT_EQ(client->resultField()->text(), IString("1 kg\r\n\r\n"));
  EXPECT_EQ(client->valueField()->text(), IString("7"));
}

// The first click on Suchen raises noSearchText while the dialog stays open. The click can move
// the focus to the button, so the field gets the focus back before the typing.
TEST_F(UnitSearch, SuchenWithAnEmptyFieldKeepsTheDialogOpen) {
  start();
  search([this](IFrameWindow &dialog) {
    click(dialog, ids::command::search);
    EXPECT_EQ(boxes.boxes(), std::vector<RecordedBox>{noSearchText});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(windowWithId<IEntryField>(dialog, ids::dialog::searchField)->text(), IString());
    item(dialog, ids::dialog::searchField)->setFocus();
    type("Kilometer");
    click(dialog, ids::command::search);
  });
  // Both boxes are expected, in order, from a single dialog session.
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{noSearchText, foundBox("Kilometer", "Länge")}));
}

// Three ways out, each taken after typing: the Abbrechen button, Esc in the field, and Esc with
// the focus on Suchen. None of them searches.
TEST_F(UnitSearch, AbbrechenAndEscAfterTypingSearchNothing) {
  start();
  const std::function<void(IFrameWindow &)> ways[] = {
      [](IFrameWindow &dialog) { click(dialog, ids::command::cancel); },
      [](IFrameWindow &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
      [](IFrameWindow &dialog) {
        // Checks that Esc still cancels when a push button holds the focus.
        item(dialog, ids::command::search)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      },
  };
  for (const auto &leave : ways) {
    search([&](IFrameWindow &dialog) {
      type("meter");
      leave(dialog);
    });
    // The boxes are not cleared between the ways, so a zero count after each way means no box has
    // appeared so far.
    EXPECT_EQ(boxes.count(), 0u);
  }
}

// Unlike Abbrechen and Esc, a close by the window system runs the search with the typed text.
TEST_F(UnitSearch, ClosedByTheWindowSystemItSearchesForTheTextAsTyped) {
  start();
  search([](IFrameWindow &dialog) {
    type("meter");
    dialog.widget()->close(); // the window manager's close button
  });
  EXPECT_EQ(boxes.boxes(), std::vector<RecordedBox>{foundBox("meter", "Länge")});
}

// Return and the keypad Enter, each pressed with the focus on the field, on Suchen and on
// Abbrechen, neither close the dialog nor raise a box; only the click on Suchen searches.
TEST_F(UnitSearch, EnterPressesNoButton) {
  start();
  search([this](IFrameWindow &dialog) {
    type("meter");
    for (unsigned long id : {ids::dialog::searchField, ids::command::search, ids::command::cancel}) {
      item(dialog, id)->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
      EXPECT_TRUE(dialog.isVisible()) << id;
    }
    EXPECT_EQ(boxes.count(), 0u);
    click(dialog, ids::command::search);
  });
  EXPECT_EQ(boxes.boxes(), std::vector<RecordedBox>{foundBox("meter", "Länge")});
}

// Without a units file the search reports the unit as not found rather than raising a read error.
TEST_F(UnitSearch, WithoutAUnitsFileNothingIsFound) {
  start(nullptr);
  boxes.clear(); // the read errors of the start
  search([](IFrameWindow &dialog) {
    type("meter");
    click(dialog, ids::command::search);
  });
  EXPECT_EQ(boxes.boxes(), std::vector<RecordedBox>{notFoundBox("meter")});
}

// The shipped file is copied in before start(nullptr), so start() writes nothing over it. The
// second case is a name of several words that the field must take whole.
TEST_F(UnitSearch, FindsMeterAndTheLongestNameInTheShippedFile) {
  std::filesystem::copy_file(dataDir / "metrona.unt", dir.path() / "metrona.unt");
  start(nullptr);
  const struct {
    QString typed;
    RecordedBox box;
  } cases[] = {
      {"meter", foundBox("meter", "Länge")},
      {"Internationale Kilokalorie pro Stunde",
       foundBox("Internationale Kilokalorie pro Stunde", "Leistung")},
  };
  for (const auto &c : cases) {
    boxes.clear();
    search([&](IFrameWindow &dialog) {
      type(c.typed);
      click(dialog, ids::command::search);
    });
    EXPECT_EQ(boxes.boxes(), std::vector<RecordedBox>{c.box});
  }
}

// The expected corner is the desktop height less the pixel height of 123 + 81 dialog units, so on
// 1024 × 768 y is 768 − toPixelsY(204). The dialog is 200 × 81 units, modal, and owned by the main
// frame.
TEST_F(UnitSearch, TheDialogIsModalAndLiesWhereItsTemplateSays) {
  const IDialogUnits units = IDialogUnits::ofTemplate(ids::dialog::search);
  struct Case {
    ISize desktop;
    IPoint upperLeft; // the frame's upper-left corner: (22, 123 + 81) dialog units
  };
  const Case cases[] = {
      {{1024, 768}, {units.toPixelsX(22), 768 - units.toPixelsY(123 + 81)}},
      {{800, 600}, {units.toPixelsX(22), 600 - units.toPixelsY(123 + 81)}},
  };
  for (const Case &c : cases) {
    // The desktop size must be set before start(), because the dialog's position depends on it.
    // The client and frame are reset at the end of each case so that the next start() builds new
    // ones.
    ITheDesktopWindow::setSizeForTesting(c.desktop);
    start();
    search([&](IFrameWindow &dialog) {
      EXPECT_EQ(dialog.position(), c.upperLeft) << c.desktop.width;
      EXPECT_EQ(dialog.widget()->size(), QSize(units.toPixelsX(200), units.toPixelsY(81)));
      EXPECT_EQ(QApplication::activeModalWidget(), dialog.widget());
      EXPECT_EQ(dialog.owner(), frame.get());
      click(dialog, ids::command::cancel);
    });
    client.reset();
    frame.reset();
  }
}

// The dialog on its own, as the command uses it.
TEST_F(UnitSearch, TheDialogEndsWithTheIdOfItsButtonAndKeepsTheTextForSuchen) {
  // The main frame serves only as the dialog's owner here.
  start();
  struct Case {
    const char *name;
    std::function<void(IFrameWindow &)> act;
    unsigned long result;
    IString text;
  };
  // For Suchen the text is kept exactly as typed, with both blanks of " Meter ". For Abbrechen and
  // Esc it is empty even though "Meter" was typed.
  const Case cases[] = {
      {"Suchen", [](IFrameWindow &d) { type(" Meter "); click(d, ids::command::search); },
       ids::command::search, IString(" Meter ")},
      {"Abbrechen", [](IFrameWindow &d) { type("Meter"); click(d, ids::command::cancel); },
       ids::command::cancel, IString()},
      {"Esc", [](IFrameWindow &) {
         type("Meter");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
       },
       ids::command::cancel, IString()},
  };
  for (const Case &c : cases) {
    // Built directly rather than through the command; it is visible as soon as it is constructed,
    // before showModally().
    UnitsSearchDialog dialog(frame.get());
    EXPECT_TRUE(dialog.isVisible()) << c.name; // from the moment it is loaded
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(becomesActive(dialog));
      c.act(dialog);
      if (dialog.isVisible()) {
        ADD_FAILURE() << c.name << ": the dialog is still open";
        dialog.dismiss(0);
      }
    });
    // showModally() runs its own loop, in which the queued timer works the dialog, and returns the
    // id of the button that ended it.
    EXPECT_EQ(dialog.showModally(), c.result) << c.name;
    EXPECT_FALSE(dialog.isVisible()) << c.name;
    EXPECT_EQ(dialog.searchText(), c.text) << c.name;
  }
  // The dialog alone shows no box; the search and its result box belong to the command.
  EXPECT_EQ(boxes.count(), 0u);
}
