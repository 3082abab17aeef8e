// The main window: construction, status line, placement, keys and help.

#include "commandlog.h"
#include "ids.h"
#include "acceleratorkeys.h"
#include "fixturefiles.h"
#include "icombobox.h"
#include "ientryfield.h"
#include "ihelpwindow.h"
#include "imulticellcanvas.h"
#include "iwindow.h"
#include "menuaction.h"
#include "messageboxrecorder.h"
#include "modaldialogcloser.h"
#include "imultilineedit.h"
#include "unitsclient.h"
#include "unitsframe.h"
#include "windowlookup.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QClipboard>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

const std::filesystem::path shippedHelp =
    std::filesystem::path(METRONA_SOURCE_DIR) / "data" / "metrona.hlp";

QLineEdit *statusCell(IWindow &frame, unsigned long id) {
  for (auto *edit : frame.widget()->findChildren<QLineEdit *>())
    if (IWindow *window = IWindow::windowFor(edit); window && window->id() == id)
      return edit;
  return nullptr;
}

// The current folder holds the help library unless a test takes it away.
class MainWindow : public testing::Test {
protected:
  MainWindow() {
    std::filesystem::copy_file(shippedHelp, dir.path() / "metrona.hlp");
    ITheDesktopWindow::setSizeForTesting({1024, 768});
  }
  ~MainWindow() override { ITheDesktopWindow::setSizeForTesting({0, 0}); }

  TemporaryCurrentDir dir;
  MessageBoxRecorder boxes;
};

} // namespace

TEST_F(MainWindow, IsShownCentredAtItsDefaultSizeWithTitleIconAndHelp) {
  UnitsFrame frame(ids::window::mainFrame);
  QApplication::processEvents();
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(frame.widget()->windowTitle(), QString("Metrona 1.21"));
  EXPECT_FALSE(frame.widget()->windowIcon().isNull());
  EXPECT_EQ(frame.size(), (ISize{580, 500}));
  EXPECT_EQ(frame.position(), (IPoint{222, 134}));
  EXPECT_EQ(frame.widget()->palette().color(QPalette::Window), QColor(204, 204, 204));
  IHelpWindow *help = IHelpWindow::helpWindowFor(&frame);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->title(), IString("Metrona - Hilfe"));
}

TEST(PreparingTheMainWindow, TouchesNoWindowAndHandlesNoMessage) {
  // It runs while the logo waits, when no message may be handled.
  bool handled = false;
  QMetaObject::invokeMethod(qApp, [&] { handled = true; }, Qt::QueuedConnection);
  const int widgets = static_cast<int>(QApplication::allWidgets().size());
  prepareMainWindow();
  EXPECT_EQ(static_cast<int>(QApplication::allWidgets().size()), widgets);
  EXPECT_FALSE(handled);
  QApplication::processEvents();
  EXPECT_TRUE(handled);
}

TEST_F(MainWindow, IsCentredWithTruncatingDivisionsAndNeverClamped) {
  struct Case {
    ISize desktop;
    IPoint position;
  };
  const Case cases[] = {
      {{800, 600}, {110, 50}}, {{1024, 768}, {222, 134}}, {{1023, 768}, {221, 134}},
      {{575, 600}, {-2, 50}},  {{800, 499}, {110, 0}},    {{800, 498}, {110, -1}},
      {{400, 300}, {-90, -100}},
  };
  for (const Case &c : cases) {
    ITheDesktopWindow::setSizeForTesting(c.desktop);
    UnitsFrame frame(ids::window::mainFrame);
    QApplication::processEvents();
    EXPECT_EQ(frame.position(), c.position) << c.desktop.width << " x " << c.desktop.height;
    EXPECT_EQ(frame.size(), (ISize{580, 500}));
  }
}

TEST_F(MainWindow, WithoutItsHelpLibraryWarnsOnceBeforeItIsShownAndRunsOn) {
  std::filesystem::remove(dir.path() / "metrona.hlp");
  bool shownDuringBox = true;
  boxes.setWhileShown([&](const IMessageBox::Request &) {
    shownDuringBox = false;
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (widget->windowTitle() == QString("Metrona 1.21") && widget->isVisible())
        shownDuringBox = true;
  });
  UnitsFrame frame(ids::window::mainFrame);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(boxes.boxes()[0],
            (RecordedBox{"Warnung", "Datei <metrona.hlp> nicht gefunden. Hilfe nicht verfügbar!",
                         IMessageBox::okButton, IMessageBox::warningIcon, true, 0}));
  EXPECT_FALSE(shownDuringBox);
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(frame.size(), (ISize{580, 500}));
  EXPECT_EQ(statusCell(frame, ids::window::statusHelpCell)->text(), QString(" F1 für Hilfe"));

  // The help window exists without a library: help shows nothing.
  IHelpWindow *help = IHelpWindow::helpWindowFor(&frame);
  ASSERT_NE(help, nullptr);
  menuAction(frame, ids::systemCommand::keysHelp)->trigger();
  menuAction(frame, ids::systemCommand::extendedHelp)->trigger();
  EXPECT_FALSE(help->isShowing());
}

TEST_F(MainWindow, StatusLineHasThreeReadOnlyCellsBelowTheClient) {
  UnitsFrame frame(ids::window::mainFrame);
  QApplication::processEvents();
  QLineEdit *cells[] = {statusCell(frame, ids::window::statusHelpCell), statusCell(frame, ids::window::statusMiddleCell),
                        statusCell(frame, ids::window::statusMakerCell)};
  const QString texts[] = {" F1 für Hilfe", "", " Carrowdale 2001"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(cells[i], nullptr);
    EXPECT_EQ(cells[i]->text(), texts[i]);
    EXPECT_TRUE(cells[i]->isReadOnly());
    EXPECT_EQ(cells[i]->font().pointSize(), 8);
    EXPECT_EQ(cells[i]->palette().color(QPalette::Base), QColor(204, 204, 204));
    EXPECT_EQ(IWindow::windowFor(cells[i]->parentWidget())->id(), ids::window::statusCanvas);
  }
  // left to right, with a column between them
  EXPECT_LT(cells[0]->geometry().right(), cells[1]->geometry().left());
  EXPECT_LT(cells[1]->geometry().right(), cells[2]->geometry().left());

  QWidget *canvas = cells[0]->parentWidget();
  EXPECT_EQ(canvas->height(), 22);
  EXPECT_EQ(canvas->geometry().bottom(), frame.widget()->rect().bottom());
  EXPECT_EQ(canvas->width(), frame.widget()->width());

  // Typing changes nothing.
  cells[2]->setFocus();
  QTest::keyClicks(cells[2], "abc");
  EXPECT_EQ(cells[2]->text(), QString(" Carrowdale 2001"));
}

TEST_F(MainWindow, SetStatusTextChangesCellsOneToThreeOnly) {
  UnitsFrame frame(ids::window::mainFrame);
  struct Case {
    unsigned long cell;
    unsigned long result;
    unsigned long changedId; // 0: no cell changes
  };
  const Case cases[] = {{0, 1, 0}, {4, 1, 0}, {ULONG_MAX, 1, 0},
                        {1, 0, ids::window::statusHelpCell}, {2, 0, ids::window::statusMiddleCell}, {3, 0, ids::window::statusMakerCell}};
  for (const Case &c : cases) {
    const QString before[] = {statusCell(frame, ids::window::statusHelpCell)->text(), statusCell(frame, ids::window::statusMiddleCell)->text(),
                              statusCell(frame, ids::window::statusMakerCell)->text()};
    EXPECT_EQ(frame.setStatusText("neu", c.cell), c.result) << c.cell;
    for (unsigned long id = ids::window::statusHelpCell; id <= ids::window::statusMakerCell; ++id)
      EXPECT_EQ(statusCell(frame, id)->text(),
                id == c.changedId ? QString("neu") : before[id - ids::window::statusHelpCell])
          << "cell " << c.cell << ", field " << id;
  }
}

TEST_F(MainWindow, DefaultSizeKeepsTheUpperLeftCorner) {
  UnitsFrame frame(ids::window::mainFrame);
  QApplication::processEvents();
  frame.moveTo({30, 40});
  frame.sizeTo({700, 650});
  QApplication::processEvents();
  frame.applyDefaultSize({580, 500});
  QApplication::processEvents();
  EXPECT_EQ(frame.size(), (ISize{580, 500}));
  EXPECT_EQ(frame.position(), (IPoint{30, 40}));
}

// A stand-in for the converter panel: window ids::window::converterPanel with an entry field.
class WithClient : public MainWindow {
protected:
  WithClient() {
    field->setAutoDeleteObject();
    frame.setClient(&client);
    QApplication::processEvents();
    log.handleEventsFor(&frame);
  }

  UnitsFrame frame{ids::window::mainFrame};
  IMultiCellCanvas client{ids::window::converterPanel, &frame, &frame};
  IEntryField *field = new IEntryField(ids::window::valueField, &client, &client);
  CommandLog log{false}; // the frame's own handler sees the commands too
};

TEST_F(WithClient, MenuAndAcceleratorCommandsReachTheFrameWhichWaitsForTheConverterPanel) {
  QApplication::clipboard()->setText("42");
  field->setFocus();
  QTest::keyClick(field->widget(), Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(field->widget(), Qt::Key_S, Qt::AltModifier);
  menuAction(frame, ids::command::searchUnit)->trigger();
  EXPECT_EQ(log.commands, (std::vector<unsigned long>{ids::command::pasteValue, ids::command::defaultSize, ids::command::searchUnit}));
  // The client is no converter panel: the commands are the frame's but do
  // nothing.
  ICommandEvent event(&frame, ids::command::quit);
  EXPECT_TRUE(frame.handleCommand(event));
  QApplication::processEvents();
  EXPECT_TRUE(frame.isVisible());
  EXPECT_EQ(field->text(), IString(""));
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(WithClient, AltF4ClosesTheMainWindowWithoutACommand) {
  field->setFocus();
  QTest::keyClick(field->widget(), Qt::Key_F4, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_FALSE(frame.isVisible());
  EXPECT_TRUE(log.commands.empty());
}

TEST_F(WithClient, HelpShowsThePanelOfTheFocusWindowTheKeysAndTheIndex) {
  IHelpWindow *help = IHelpWindow::helpWindowFor(&frame);
  ASSERT_NE(help, nullptr);
  struct Case {
    QWidget *focus;
    unsigned long panel;
  };
  const Case cases[] = {{field->widget(), ids::helpPanel::converterPanel},
                        {statusCell(frame, ids::window::statusMiddleCell), ids::helpPanel::mainWindow},
                        {frame.widget(), ids::helpPanel::mainWindow}};
  for (const Case &c : cases) {
    c.focus->setFocus();
    QTest::keyClick(c.focus, Qt::Key_F1);
    EXPECT_EQ(help->shownPanel(), c.panel);
  }
  menuAction(frame, ids::systemCommand::keysHelp)->trigger(); // Hilfe für Tasten
  EXPECT_EQ(help->shownPanel(), ids::helpPanel::keys);
  menuAction(frame, ids::systemCommand::extendedHelp)->trigger(); // Erweiterte Hilfe
  EXPECT_EQ(help->shownPanel(), ids::helpPanel::mainWindow);
  menuAction(frame, ids::systemCommand::helpIndex)->trigger(); // Hilfeindex
  EXPECT_TRUE(help->isIndexShown());
  EXPECT_TRUE(help->isShowing());
  EXPECT_TRUE(log.commands.empty()); // the help items are no commands of the frame
}

TEST(ShippedHelpLibrary, HoldsThePanelsOfTheMainWindow) {
  QFile file(QString::fromStdString(shippedHelp.string()));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const IHelpLibrary library = IHelpLibrary::parse(file.readAll());
  for (unsigned long panel : {ids::helpPanel::mainWindow, ids::helpPanel::unusedEntry,
                              ids::helpPanel::converterPanel, ids::helpPanel::keys})
    EXPECT_NE(library.panel(panel), nullptr) << panel;
  EXPECT_EQ(library.panels().size(), 4u);
}

// The main window with the converter panel as its client, as the program
// builds it.
class WithPanel : public MainWindow {
protected:
  WithPanel() {
    std::filesystem::copy_file(std::filesystem::path(METRONA_SOURCE_DIR) / "data" / "metrona.unt",
                               dir.path() / "metrona.unt");
    client = std::make_unique<UnitsClient>(ids::window::converterPanel, &frame, &frame);
    frame.setClient(client.get());
    QApplication::processEvents();
    log.handleEventsFor(&frame);
    QApplication::clipboard()->setText("42");
  }

  UnitsFrame frame{ids::window::mainFrame};
  std::unique_ptr<UnitsClient> client;
  CommandLog log{false}; // the frame's own handler sees the commands too
};

TEST_F(WithPanel, EveryAcceleratorReachesTheFrameFromTheValueFieldAndTheResultField) {
  ModalDialogCloser closer; // the dialogs that keys open
  client->resultField()->setText("1 m\r\n\r\n");
  for (IWindow *target : {static_cast<IWindow *>(client->valueField()),
                          static_cast<IWindow *>(client->resultField())}) {
    target->setFocus();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == target->widget() || target->widget()->isAncestorOf(focus));
    for (const AcceleratorKey &key : mainWindowAcceleratorKeys) {
      log.commands.clear();
      QApplication::processEvents(); // the main window takes input again after a dialog
      QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
      EXPECT_EQ(log.commands, std::vector<unsigned long>{key.command})
          << "window " << target->id() << ", key " << key.key;
    }
  }
  // Only the frame acted on the keys, not the fields themselves: Shift+Insert
  // pasted once from each field, and with no result text selected cut and
  // copy only warned.
  EXPECT_EQ(client->valueField()->text(), IString("14242"));
  EXPECT_EQ(client->resultField()->text(), IString("1 m\r\n\r\n"));
  EXPECT_EQ(boxes.count("Ausschneiden in Zwischenablage"), 2u);
  EXPECT_EQ(boxes.count("Kopieren in Zwischenablage"), 2u);
  EXPECT_EQ(boxes.count(), 4u);
}

TEST_F(WithPanel, F1InThePanelShowsItsPanelAndAltF4Closes) {
  IHelpWindow *help = IHelpWindow::helpWindowFor(&frame);
  ASSERT_NE(help, nullptr);
  client->valueField()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  EXPECT_EQ(help->shownPanel(), ids::helpPanel::converterPanel);

  client->valueField()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_FALSE(frame.isVisible());
  EXPECT_TRUE(log.commands.empty());
}

TEST_F(WithPanel, AfterStartTheCategoryBoxHasTheFocusAndTabFollowsTheCreationOrder) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.widget()));
  auto *categoryBox = windowWithId<IComboBox>(frame, ids::window::categoryBox);
  ASSERT_NE(categoryBox, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), categoryBox->widget());

  // The keys typed at once reach the category box's entry part.
  QWindow *window = frame.widget()->windowHandle();
  QTest::keyClick(window, Qt::Key_End);
  QTest::keyClick(window, 'x');
  EXPECT_EQ(qobject_cast<QComboBox *>(categoryBox->widget())->currentText(),
            categoryBox->itemText(0).toQString() + "x");

  // Tab goes through the panel's controls in the order of their creation.
  const unsigned long order[] = {ids::window::valueField, ids::window::unitBox,
                                 ids::window::targetList, ids::window::resultField,
                                 ids::window::executeButton};
  for (unsigned long id : order) {
    QTest::keyClick(window, Qt::Key_Tab);
    IWindow *focus = IWindow::windowFor(QApplication::focusWidget());
    ASSERT_NE(focus, nullptr) << "after " << id;
    EXPECT_EQ(focus->id(), id);
  }
}
