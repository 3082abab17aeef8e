// The help window: its libraries, and which panel each kind of help shows.

#include "ids.h"
#include "fixturefiles.h"
#include "iexception.h"
#include "iframewindow.h"
#include "ihelphandler.h"
#include "ihelpwindow.h"
#include "iwindow.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// StrongFocus lets setFocus give the widget the focus, so F1 sent to it goes to the focus window.
// widgetForParent supplies the Qt parent for the new QWidget.
class WidgetWindow : public IWindow {
public:
  WidgetWindow(unsigned long id, IWindow *parent) {
    initialize(new QWidget(widgetForParent(parent)), id, parent, parent);
    widget()->setFocusPolicy(Qt::StrongFocus);
  }
};

class KeysHelp : public IHelpHandler {
protected:
  // Names the keys panel as the query's result, and returning true marks the query as answered.
  // Without such a handler keys help shows no keys panel, as the help-commands test shows.
  bool answerKeysHelpQuery(IEvent &event) override {
    event.setResult(ids::helpPanel::keys);
    return true;
  }
};

// Four panels. Panel 100 holds two text lines, then after a blank line a two-item list. The parse
// test below expects the leading "#" line to produce no panel.
const char *const library = "# Hilfe zum Test\n"
                            ".panel 100 Hauptfenster\n"
                            "Erste Zeile\n"
                            "zweite Zeile.\n"
                            "\n"
                            "- Punkt eins\n"
                            "- Punkt zwei\n"
                            ".panel 110 Einheitendatei\n"
                            "Text\n"
                            ".panel 120 Umrechnung\n"
                            "Text\n"
                            ".panel 200 Tasten\n"
                            "Text\n";

// The main frame with the converter panel holding a control, and a help window
// with a library from the current folder.
class Help : public testing::Test {
protected:
  // The library file is written into the temporary current folder first, because addLibraries
  // takes a bare name.
  Help() {
    writeBytes(dir.path() / "hilfe.hlp", library);
    frame.show();
    help->addLibraries("hilfe.hlp");
    help->setTitle("Metrona - Hilfe");
  }

  // dir is declared first, so it is current before the help window loads and is destroyed last,
  // after help and the frames.
  TemporaryCurrentDir dir;
  IFrameWindow frame{ids::window::mainFrame};
  // panel and statusLine are children of the frame, and control is a child of panel. The F1 test
  // relies on this tree.
  WidgetWindow panel{ids::window::converterPanel, &frame};
  WidgetWindow control{ids::window::valueField, &panel};
  WidgetWindow statusLine{ids::window::statusCanvas, &frame};
  std::unique_ptr<IHelpWindow> help = std::make_unique<IHelpWindow>(ids::help::mainTable, &frame);
};

} // namespace

TEST(IHelpLibrary, PanelsHaveTitlesParagraphsAndLists) {
  const IHelpLibrary parsed = IHelpLibrary::parse(library);
  ASSERT_EQ(parsed.panels().size(), 4u);
  const IHelpLibrary::Panel &panel = parsed.panels().at(100);
  EXPECT_EQ(panel.title, IString("Hauptfenster"));
  ASSERT_EQ(panel.blocks.size(), 2u);
  EXPECT_FALSE(panel.blocks[0].isList);
  // The two consecutive text lines form one paragraph and are kept as separate lines. The blank
  // line ends the paragraph, and the lines starting with "- " become the list with that marker
  // removed.
  EXPECT_EQ(panel.blocks[0].lines, (std::vector<IString>{"Erste Zeile", "zweite Zeile."}));
  EXPECT_TRUE(panel.blocks[1].isList);
  EXPECT_EQ(panel.blocks[1].lines, (std::vector<IString>{"Punkt eins", "Punkt zwei"}));
}

TEST(IHelpLibrary, HeaderLinesTakeBlanksAndTabsAroundTheNumber) {
  struct Case {
    std::string line;
    unsigned long id;
    const char *title;
  };
  // Leading zeros are read away, so "00120" gives 120. 65535 is accepted while 65536 is refused in
  // the next test. Blanks at the end of a title are trimmed, and a double blank inside a title is
  // kept.
  const Case cases[] = {
      {".panel 100 Titel", 100, "Titel"},
      {".panel\t200\t\tTitel mit  zwei Blanks ", 200, "Titel mit  zwei Blanks"},
      {".panel 00120 X", 120, "X"},
      {".panel 65535 Letzte", 65535, "Letzte"},
      {".panel 300 \xC2\xA0Titel", 300, "Titel"}, // a no-break space before the title
  };
  for (const Case &c : cases) {
    const IHelpLibrary parsed = IHelpLibrary::parse(QByteArray::fromStdString(c.line + "\n"));
    ASSERT_EQ(parsed.panels().size(), 1u) << c.line;
    ASSERT_NE(parsed.panel(c.id), nullptr) << c.line;
    EXPECT_EQ(parsed.panel(c.id)->title, IString(c.title)) << c.line;
  }
}

TEST(IHelpLibrary, TextThatIsNoLibraryIsRefused) {
  // Each text must make parse throw IException. As a worked case, the number must lie from 1 to
  // 65535 and have at most five digits, so 0, 65536 and 123456 all fail.
  const std::string cases[] = {
      "",                                     // no panel
      "# nur ein Kommentar\n",                // no panel
      "Text vorher\n.panel 100 Titel\n",      // text before the first panel
      ".panel Titel\n",                       // no number
      ".panel 100\n",                         // no title
      ".panel 100 \n",                        // no title
      ".panel100 Titel\n",                    // no blank before the number
      ".panel 100Titel\n",                    // no blank after the number
      ".panel 123456 Titel\n",                // six digits
      ".panel 65536 Titel\n",                 // beyond the largest number
      ".panel 0 Titel\n",                     // no panel has number 0
      ".panel 100 A\n.panel 100 B\n",         // a number twice
      ".seite 100 Titel\n",                   // unknown line
      ".panels 100 Titel\n",                  // unknown line
      ".panel 100 \xC3\n",                    // not UTF-8
  };
  for (const std::string &text : cases)
    EXPECT_THROW(IHelpLibrary::parse(QByteArray::fromStdString(text)), IException)
        << text;
}

// Only a bare file name in the current folder is accepted. A missing file, a file that is not a
// library, an absolute path and a "./" path all throw.
TEST_F(Help, LibrariesAreFoundByTheirNameOnly) {
  writeBytes(dir.path() / "kaputt.hlp", "kein Hilfetext\n");
  EXPECT_THROW(help->addLibraries("fehlt.hlp"), IException);
  EXPECT_THROW(help->addLibraries("kaputt.hlp"), IException);
  EXPECT_THROW(help->addLibraries((dir.path() / "hilfe.hlp").string().c_str()), IException);
  EXPECT_THROW(help->addLibraries("./hilfe.hlp"), IException);
  // the library loaded before is still there
  help->show(ids::helpPanel::unusedEntry);
  EXPECT_EQ(help->shownPanel(), ids::helpPanel::unusedEntry);
  EXPECT_TRUE(help->isShowing());
}

// control and panel both get the converter panel, the first through its parent. statusLine gets
// the frame's main-window panel, since the nearest parent with a panel is the frame.
TEST_F(Help, F1ShowsThePanelOfTheFocusWindowOrOfItsNearestListedParent) {
  struct Case {
    IWindow *focus;
    unsigned long panel;
  };
  const Case cases[] = {{&control, ids::helpPanel::converterPanel},
                        {&panel, ids::helpPanel::converterPanel},
                        {&statusLine, ids::helpPanel::mainWindow}};
  for (const Case &c : cases) {
    // The focus is set first because F1 acts on the focus window.
    c.focus->widget()->setFocus();
    QTest::keyClick(c.focus->widget(), Qt::Key_F1);
    EXPECT_EQ(help->shownPanel(), c.panel) << c.focus->id();
  }
  EXPECT_EQ(help->title(), IString("Metrona - Hilfe"));
}

TEST_F(Help, HelpCommandsShowExtendedHelpKeysHelpAndTheIndex) {
  ICommandEvent extended(&frame, IFrameWindow::extendedHelpCommand, true);
  // dispatch returning true means the frame handled the help command.
  EXPECT_TRUE(frame.dispatch(extended));
  EXPECT_EQ(help->shownPanel(), ids::helpPanel::mainWindow);

  ICommandEvent index(&frame, IFrameWindow::helpIndexCommand, true);
  frame.dispatch(index);
  EXPECT_TRUE(help->isIndexShown());
  EXPECT_TRUE(help->shownText().toQString().contains("Einheitendatei"));

  // Keys help needs a handler that names the panel.
  ICommandEvent keys(&frame, IFrameWindow::keysHelpCommand, true);
  frame.dispatch(keys);
  // isIndexShown stays true, and no keys panel is shown until a handler answers the query.
  EXPECT_TRUE(help->isIndexShown());
  KeysHelp handler;
  handler.handleEventsFor(&frame);
  frame.dispatch(keys);
  EXPECT_EQ(help->shownPanel(), ids::helpPanel::keys);
  EXPECT_TRUE(help->shownText().toQString().startsWith("Tasten"));
}

// A help window with no libraries shows nothing for extended help or the index. Constructing one
// with this id must throw.
TEST_F(Help, WithoutALibraryNothingIsShown) {
  IFrameWindow other(ids::window::mainFrame);
  auto empty = std::make_unique<IHelpWindow>(ids::help::mainTable, &other);
  ICommandEvent extended(&other, IFrameWindow::extendedHelpCommand, true);
  other.dispatch(extended);
  empty->showIndex();
  EXPECT_FALSE(empty->isShowing());
  EXPECT_THROW(IHelpWindow(4711, &other), IException);
}

// Worked cases with a frame 580 wide and a help window 524 wide overall. For "right", 670 + 580
// gives 1250. For "left", 1300 + 580 + 524 exceeds 1920, so the window goes to 1300 - 524 = 776.
// For the corner case, neither side fits on 1024 (802 + 524 exceeds 1024 and 222 - 524 is below
// 0), so the window takes the upper right corner at 500, 0.
TEST_F(Help, OpensBesideTheMainWindowWhereTheDesktopHasRoom) {
  const auto viewer = [] {
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (widget->windowTitle() == "Metrona - Hilfe" && widget->isVisible())
        return widget;
    return static_cast<QWidget *>(nullptr);
  };
  struct Case {
    const char *name;
    ISize desktop;
    IPoint frame;
    QPoint help; // the whole help window's upper-left corner
  };
  const Case cases[] = {
      {"right", {1920, 1080}, {670, 290}, {1250, 290}},
      {"left", {1920, 1080}, {1300, 200}, {1300 - 524, 200}},
      {"upper right corner, covering the least", {1024, 768}, {222, 134}, {1024 - 524, 0}}};
  for (const Case &c : cases) {
    // The desktop size set here holds for later cases until it is set again after the loop.
    ITheDesktopWindow::setSizeForTesting(c.desktop);
    frame.moveTo(c.frame);
    frame.sizeTo({580, 500});
    QApplication::processEvents();
    // The frame's whole geometry, decorations included, must sit where asked before the help
    // window is placed against it.
    ASSERT_EQ(frame.widget()->frameGeometry(), QRect(c.frame.x, c.frame.y, 580, 500)) << c.name;
    help->show(ids::helpPanel::mainWindow);
    QWidget *window = viewer();
    ASSERT_NE(window, nullptr);
    QApplication::processEvents();
    // Its inside keeps its size; the whole window, decorations included,
    // lies beside the frame.
    EXPECT_EQ(window->size(), QSize(520, 420)) << c.name;
    EXPECT_EQ(window->frameGeometry().topLeft(), c.help) << c.name;
    EXPECT_TRUE(QRect(QPoint(0, 0), QSize(c.desktop.width, c.desktop.height))
                    .contains(window->frameGeometry()))
        << c.name;
    window->close(); // it opens beside the frame again
  }
  ITheDesktopWindow::setSizeForTesting({0, 0});
}
