// The main menu's commands on the main window with the converter panel as
// its client: clipboard, target selection, results, default size, Beenden.

#include "fixturefiles.h"
#include "iapplication.h"
#include "ids.h"
#include "ientryfield.h"
#include "ilistbox.h"
#include "imultilineedit.h"
#include "iwindow.h"
#include "menuaction.h"
#include "messageboxrecorder.h"
#include "modaldialogcloser.h"
#include "unitsclient.h"
#include "unitsframe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::filesystem::path dataDir = std::filesystem::path(METRONA_SOURCE_DIR) / "data";

const char *const lengths = "1\n"
                            "Länge\n"
                            "<Länge>\n"
                            "3\n"
                            "Meter (m),1~0\n"
                            "Kilometer (km),1000~0\n"
                            "Zoll (in),0.0254~0\n";

/// The result field's text after a conversion into km and m.
const char *const results = "1.5 km\r\n\r\n1500 m\r\n";

RecordedBox box(const std::string &title, const std::string &text, IMessageBox::Icon icon) {
  return {title, text, IMessageBox::okButton, icon, true, 0};
}

const RecordedBox pasteFailed = box("Einfügen aus Zwischenablage",
                                    "Die Zwischenablage enthält keine Daten!",
                                    IMessageBox::errorIcon);
const RecordedBox nothingToCut = box("Ausschneiden in Zwischenablage",
                                     "Im Feld Umrechnungen wurde kein Text ausgewählt!",
                                     IMessageBox::warningIcon);
const RecordedBox nothingToCopy = box("Kopieren in Zwischenablage",
                                      "Im Feld Umrechnungen wurde kein Text ausgewählt!",
                                      IMessageBox::warningIcon);

// The main window as the program builds it, at 1024 × 768, with the help
// library and a units file in the current folder.
class Commands : public testing::Test {
protected:
  Commands() {
    ITheDesktopWindow::setSizeForTesting({1024, 768});
    std::filesystem::copy_file(dataDir / "metrona.hlp", dir.path() / "metrona.hlp");
  }
  ~Commands() override {
    client.reset();
    frame.reset();
    ITheDesktopWindow::setSizeForTesting({0, 0});
  }

  void start(const char *units = lengths) {
    writeCp850File(dir.path() / "metrona.unt", units);
    frame = std::make_unique<UnitsFrame>(ids::window::mainFrame);
    client = std::make_unique<UnitsClient>(ids::window::converterPanel, frame.get(), frame.get());
    frame->setClient(client.get());
    QApplication::processEvents();
    boxes.clear();
  }

  bool command(unsigned long id) {
    ICommandEvent event(frame.get(), id);
    return frame->handleCommand(event);
  }

  QLineEdit *valueEdit() const { return qobject_cast<QLineEdit *>(client->valueField()->widget()); }
  QPlainTextEdit *resultEdit() const {
    return qobject_cast<QPlainTextEdit *>(client->resultField()->widget());
  }
  QListWidget *targets() const { return qobject_cast<QListWidget *>(client->targetList()->widget()); }

  /// Selects length characters of the result text from position from (0:
  /// none); every line break counts one.
  void selectResults(int from, int length) {
    QTextCursor cursor(resultEdit()->document());
    cursor.setPosition(from);
    cursor.setPosition(from + length, QTextCursor::KeepAnchor);
    resultEdit()->setTextCursor(cursor);
  }

  std::vector<bool> targetSelection() const {
    std::vector<bool> selected;
    for (unsigned long i = 0; i < client->targetList()->count(); ++i)
      selected.push_back(client->targetList()->isSelected(i));
    return selected;
  }

  TemporaryCurrentDir dir;
  MessageBoxRecorder boxes;
  std::unique_ptr<UnitsFrame> frame;
  std::unique_ptr<UnitsClient> client;
};

/// What the clipboard holds before a command.
enum class Clip { text, empty, pictureOnly };

void fillClipboard(Clip kind, const QString &text) {
  QClipboard *clipboard = QApplication::clipboard();
  clipboard->clear();
  if (kind == Clip::text) {
    clipboard->setText(text);
  } else if (kind == Clip::pictureOnly) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    clipboard->setImage(picture);
  }
}

} // namespace

TEST_F(Commands, MoveTextBetweenTheClipboardTheValueFieldAndTheResultField) {
  start();
  struct Case {
    const char *name;
    unsigned long command;
    Clip clip;
    int valueFrom, valueLength;   // selection in the value field "1" (a cursor at length 0)
    const char *resultText;
    int resultFrom, resultLength; // selection in the result field (none at length 0)
    const char *value;            // afterwards
    const char *result;
    QString clipboard;            // afterwards; empty when it holds no text
    std::vector<RecordedBox> boxes;
  };
  const Case cases[] = {
      {"paste at the cursor", ids::command::pasteValue, Clip::text, 1, 0, results, 0, 0, "142",
       results, "42", {}},
      {"paste over the selection", ids::command::pasteValue, Clip::text, 0, 1, results, 0, 0,
       "42", results, "42", {}},
      {"paste from an empty clipboard", ids::command::pasteValue, Clip::empty, 1, 0, results, 0,
       0, "1", results, "", {pasteFailed}},
      {"paste a picture", ids::command::pasteValue, Clip::pictureOnly, 1, 0, results, 0, 0, "1",
       results, "", {pasteFailed}},
      {"cut a part of a line", ids::command::cutResults, Clip::text, 1, 0, results, 8, 4, "1",
       "1.5 km\r\n\r\n m\r\n", "1500", {}},
      {"cut across lines", ids::command::cutResults, Clip::text, 1, 0, results, 4, 9, "1",
       "1.5 m\r\n", "km\n\n1500 ", {}},
      {"cut without a selection", ids::command::cutResults, Clip::text, 1, 0, results, 0, 0, "1",
       results, "42", {nothingToCut}},
      {"cut from an empty field", ids::command::cutResults, Clip::text, 1, 0, "", 0, 0, "1", "",
       "42", {nothingToCut}},
      {"copy a part of a line", ids::command::copyResults, Clip::text, 1, 0, results, 8, 4, "1",
       results, "1500", {}},
      {"copy across lines", ids::command::copyResults, Clip::text, 1, 0, results, 0, 15, "1",
       results, "1.5 km\n\n1500 m\n", {}},
      {"copy without a selection", ids::command::copyResults, Clip::text, 1, 0, results, 0, 0,
       "1", results, "42", {nothingToCopy}},
      {"copy from an empty field", ids::command::copyResults, Clip::empty, 1, 0, "", 0, 0, "1",
       "", "", {nothingToCopy}},
      {"delete", ids::command::deleteResults, Clip::text, 1, 0, results, 3, 2, "1", "", "42", {}},
      {"delete an empty field", ids::command::deleteResults, Clip::text, 1, 0, "", 0, 0, "1", "",
       "42", {}},
  };
  for (const Case &c : cases) {
    client->valueField()->setText("1");
    valueEdit()->setSelection(c.valueFrom, c.valueLength);
    if (c.valueLength == 0)
      valueEdit()->setCursorPosition(c.valueFrom);
    client->resultField()->setText(c.resultText);
    selectResults(c.resultFrom, c.resultLength);
    fillClipboard(c.clip, "42");
    boxes.clear();

    EXPECT_TRUE(command(c.command)) << c.name;
    EXPECT_EQ(client->valueField()->text(), IString(c.value)) << c.name;
    EXPECT_EQ(client->resultField()->text(), IString(c.result)) << c.name;
    EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard) << c.name;
    EXPECT_EQ(boxes.boxes(), c.boxes) << c.name;
  }
}

TEST_F(Commands, SelectAllAndDeselectAllTargetsLeaveTheResultsAlone) {
  struct Case {
    const char *name;
    const char *units;
    std::vector<int> clicked; // targets selected before the command
    unsigned long command;
    std::vector<bool> selection;
  };
  const char *const noUnits = "1\nLänge\n<Länge>\n0\n";
  const Case cases[] = {
      {"select all", lengths, {1}, ids::command::selectAllTargets, {true, true, true}},
      {"deselect all", lengths, {0, 2}, ids::command::deselectAllTargets, {false, false, false}},
      {"select all, empty list", noUnits, {}, ids::command::selectAllTargets, {}},
      {"deselect all, empty list", noUnits, {}, ids::command::deselectAllTargets, {}},
  };
  for (const Case &c : cases) {
    start(c.units);
    for (int index : c.clicked)
      client->targetList()->select(static_cast<unsigned long>(index));
    client->resultField()->setText(results);
    EXPECT_TRUE(command(c.command)) << c.name;
    EXPECT_EQ(targetSelection(), c.selection) << c.name;
    EXPECT_EQ(client->resultField()->text(), IString(results)) << c.name;
    EXPECT_EQ(boxes.count(), 0u) << c.name;
    client.reset();
    frame.reset();
  }
}

TEST_F(Commands, WorkByMenuAndByKeyWithTheFocusInTheValueFieldOrTheResultField) {
  start();
  for (IWindow *focus : {static_cast<IWindow *>(client->valueField()),
                         static_cast<IWindow *>(client->resultField())}) {
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers) {
      focus->setFocus();
      QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };
    client->valueField()->setText("1");
    valueEdit()->setCursorPosition(1);
    client->resultField()->setText(results);
    QApplication::clipboard()->setText("42");

    key(Qt::Key_Insert, Qt::ShiftModifier); // pasted once, not by the field too
    EXPECT_EQ(client->valueField()->text(), IString("142")) << focus->id();
    selectResults(8, 4);
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("1500")) << focus->id();
    selectResults(0, 3);
    key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("1.5")) << focus->id();
    EXPECT_EQ(client->resultField()->text(), IString(" km\r\n\r\n1500 m\r\n")) << focus->id();

    focus->setFocus();
    menuAction(*frame, ids::command::selectAllTargets)->trigger();
    EXPECT_EQ(targetSelection(), (std::vector<bool>{true, true, true})) << focus->id();
    menuAction(*frame, ids::command::deselectAllTargets)->trigger();
    EXPECT_EQ(targetSelection(), (std::vector<bool>{false, false, false})) << focus->id();
    menuAction(*frame, ids::command::deleteResults)->trigger();
    EXPECT_EQ(client->resultField()->text(), IString("")) << focus->id();
    QApplication::clipboard()->clear();
    menuAction(*frame, ids::command::pasteValue)->trigger();
    EXPECT_EQ(boxes.boxes(), std::vector<RecordedBox>{pasteFailed}) << focus->id();
    boxes.clear();
  }
}

TEST_F(Commands, DefaultSizeAfterAResizeKeepsTheUpperLeftCorner) {
  start();
  frame->moveTo({30, 40});
  frame->sizeTo({700, 650});
  QApplication::processEvents();
  EXPECT_TRUE(command(ids::command::defaultSize));
  QApplication::processEvents();
  EXPECT_EQ(frame->size(), (ISize{580, 500}));
  EXPECT_EQ(frame->position(), (IPoint{30, 40}));

  frame->sizeTo({400, 300});
  client->valueField()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(frame->size(), (ISize{580, 500}));
  EXPECT_EQ(frame->position(), (IPoint{30, 40}));
}

TEST_F(Commands, OtherIdsAreNotHandledAndChangeNothing) {
  start();
  client->resultField()->setText(results);
  selectResults(0, 3);
  QApplication::clipboard()->setText("42");
  for (unsigned long id :
       {0ul, ids::menu::fileMenu, ids::menu::editMenu, ids::menu::separator, ids::command::ok,
        ids::command::cancel, ids::command::search, ids::command::execute,
        ids::systemCommand::close, ids::systemCommand::keysHelp, ids::window::mainFrame})
    EXPECT_FALSE(command(id)) << id;
  QApplication::processEvents();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(client->valueField()->text(), IString("1"));
  EXPECT_EQ(client->resultField()->text(), IString(results));
  EXPECT_EQ(QApplication::clipboard()->text(), QString("42"));
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(Commands, TheReferenceDialogCommandsAreTheFrames) {
  start();
  ModalDialogCloser closer; // each dialog is closed with Esc as soon as it shows
  for (unsigned long id : {ids::command::showPrefixes, ids::command::showSiUnits,
                           ids::command::showConstants, ids::command::productInformation})
    EXPECT_TRUE(command(id)) << id;
  EXPECT_EQ(closer.titles(), (QStringList{"Dezimalvorsätze", "SI-Basiseinheiten",
                                          "Fundamentalkonstanten (CODATA 1999)",
                                          "Produktinformation"}));
}

TEST_F(Commands, BeforeThePanelIsTheClientTheyDoNothing) {
  writeCp850File(dir.path() / "metrona.unt", lengths);
  frame = std::make_unique<UnitsFrame>(ids::window::mainFrame);
  QApplication::clipboard()->clear();
  for (unsigned long id :
       {ids::command::quit, ids::command::pasteValue, ids::command::selectAllTargets,
        ids::command::deselectAllTargets, ids::command::cutResults, ids::command::copyResults,
        ids::command::deleteResults, ids::command::searchUnit, ids::command::defaultSize})
    EXPECT_TRUE(command(id)) << id;
  QApplication::processEvents();
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Commands, BeendenEndsTheMessageLoopAfterTheHandlerReturned) {
  start();
  bool visibleAfterCommand = false;
  QTimer::singleShot(0, [&] {
    menuAction(*frame, ids::command::quit)->trigger();
    visibleAfterCommand = frame->isVisible();
  });
  IApplication::current().run();
  EXPECT_TRUE(visibleAfterCommand); // the close request was only posted
  EXPECT_FALSE(frame->isValid());   // the loop ended when it was processed
}
