// The main window opens the product information dialog and the reference
// notebooks by menu and by key, each modally, and destroys it afterwards.
// What the window system sees of these dialogs and of the unit search: each
// is mapped once, with its modality, as a dialog of a fixed size.

#include "fixturefiles.h"
#include "idialogtemplate.h"
#include "ids.h"
#include "iframewindow.h"
#include "menuaction.h"
#include "messageboxrecorder.h"
#include "unitsclient.h"
#include "resourcetables.h"
#include "unitsframe.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Opening {
  unsigned long command;
  Qt::Key key; // with Alt; Qt::Key_unknown for none
  QString title;
};

const Opening openings[] = {
    {ids::command::showPrefixes, Qt::Key_V, "Dezimalvorsätze"},
    {ids::command::showSiUnits, Qt::Key_B, "SI-Basiseinheiten"},
    {ids::command::showConstants, Qt::Key_F, "Fundamentalkonstanten (CODATA 1999)"},
    {ids::command::productInformation, Qt::Key_unknown, "Produktinformation"},
};

/// The five dialogs of the main menu, by the command that opens each, and
/// the dialog template it is loaded from.
struct Dialog {
  unsigned long command;
  unsigned long dialogTemplate;
  QString title;
};

const Dialog fiveDialogs[] = {
    {ids::command::showPrefixes, ids::dialog::prefixes, "Dezimalvorsätze"},
    {ids::command::showSiUnits, ids::dialog::siUnits, "SI-Basiseinheiten"},
    {ids::command::showConstants, ids::dialog::constants, "Fundamentalkonstanten (CODATA 1999)"},
    {ids::command::productInformation, ids::dialog::about, "Produktinformation"},
    {ids::command::searchUnit, ids::dialog::search, "Einheit suchen"},
};

class DialogCommands : public testing::Test {
protected:
  DialogCommands() {
    std::filesystem::copy_file(std::filesystem::path(METRONA_SOURCE_DIR) / "data" / "metrona.hlp",
                               dir.path() / "metrona.hlp");
    std::filesystem::copy_file(std::filesystem::path(METRONA_SOURCE_DIR) / "data" / "metrona.unt",
                               dir.path() / "metrona.unt");
    ITheDesktopWindow::setSizeForTesting({1024, 768});
    frame = std::make_unique<UnitsFrame>(ids::window::mainFrame);
    // The commands act once the converter panel is the frame's client.
    client = std::make_unique<UnitsClient>(ids::window::converterPanel, frame.get(), frame.get());
    frame->setClient(client.get());
    QApplication::processEvents();
  }
  ~DialogCommands() override {
    client.reset();
    ITheDesktopWindow::setSizeForTesting({0, 0});
  }

  /// Runs the command as its menu item does.
  void run(unsigned long command) {
    ICommandEvent event(frame.get(), command);
    frame->handleCommand(event);
  }

  /// Once the modal run of the dialog has begun: records what it is and
  /// ends it with end.
  void whenOpen(std::function<void(IFrameWindow &)> end, int attempts = 100) {
    QTimer::singleShot(0, [this, end, attempts] {
      QWidget *modal = QApplication::activeModalWidget();
      auto *dialog = modal ? dynamic_cast<IFrameWindow *>(IWindow::windowFor(modal)) : nullptr;
      if (!dialog) {
        if (attempts > 0)
          whenOpen(end, attempts - 1);
        return; // the test fails on what it has seen
      }
      seen.push_back({modal->windowTitle(), dialog->owner() == frame.get(),
                      dialog->parent() == IWindow::desktopWindow(), dialog->isVisible()});
      end(*dialog);
    });
  }

  /// The windows on the desktop with this title.
  static int windowsTitled(const QString &title) {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
      count += widget->windowTitle() == title ? 1 : 0;
    return count;
  }

  struct Seen {
    QString title;
    bool ownedByFrame;
    bool onDesktop;
    bool visible;
  };

  TemporaryCurrentDir dir;
  MessageBoxRecorder boxes;
  std::unique_ptr<UnitsFrame> frame;
  std::unique_ptr<UnitsClient> client;
  std::vector<Seen> seen;
};

void pressOk(IFrameWindow &dialog) {
  for (QWidget *child : dialog.widget()->findChildren<QWidget *>())
    if (IWindow *window = IWindow::windowFor(child); window && window->id() == ids::command::ok)
      QTest::mouseClick(child, Qt::LeftButton);
}

void pressEsc(IFrameWindow &dialog) {
  QWidget *focus = dialog.widget()->focusWidget();
  QTest::keyClick(focus ? focus : dialog.widget(), Qt::Key_Escape);
}

} // namespace

TEST_F(DialogCommands, MenuItemsAndKeysOpenTheirDialogModallyOwnedByTheMainWindow) {
  for (const Opening &o : openings) {
    SCOPED_TRACE(o.title.toStdString());
    seen.clear();
    whenOpen(pressOk);
    menuAction(*frame, o.command)->trigger();
    if (o.key != Qt::Key_unknown) {
      whenOpen(pressEsc);
      QApplication::processEvents();
      QTest::keyClick(QApplication::focusWidget(), o.key, Qt::AltModifier);
    }
    ASSERT_EQ(seen.size(), o.key != Qt::Key_unknown ? 2u : 1u);
    for (const Seen &s : seen) {
      EXPECT_EQ(s.title, o.title);
      EXPECT_TRUE(s.ownedByFrame);
      EXPECT_TRUE(s.onDesktop);
      EXPECT_TRUE(s.visible);
    }
    // The dialog is gone once the command has returned, and the main
    // window takes input again.
    EXPECT_EQ(windowsTitled(o.title), 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), frame->widget());
  }
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(DialogCommands, AreHandledWhateverTheDialogsResult) {
  for (const Opening &o : openings)
    for (auto end : {pressOk, pressEsc}) {
      whenOpen(end);
      ICommandEvent event(frame.get(), o.command);
      EXPECT_TRUE(frame->handleCommand(event)) << o.title.toStdString();
    }
  EXPECT_EQ(seen.size(), 2 * std::size(openings));
}

// The window system maps a dialog for its modal run once, as a modal
// window, and unmaps it when the run ends. A dialog withdrawn and mapped
// again in between can be lost by the window manager for good: never shown,
// while the main window waits behind it.
TEST_F(DialogCommands, EachDialogIsMappedOnceWithItsModalityAndNeverWithdrawnMeanwhile) {
  // What the window system is asked to do with the dialogs' windows: the
  // show and hide events of their QWindows, each with the modality the
  // window has then.
  class Mappings : public QObject {
  public:
    Mappings() { QApplication::instance()->installEventFilter(this); }
    ~Mappings() override { QApplication::instance()->removeEventFilter(this); }
    std::vector<std::string> of(const QString &title) const {
      std::vector<std::string> found;
      for (const auto &[windowTitle, what] : m_log)
        if (windowTitle == title)
          found.push_back(what);
      return found;
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
      if (!watched->isWindowType() ||
          (event->type() != QEvent::Show && event->type() != QEvent::Hide))
        return false;
      auto *window = static_cast<QWindow *>(watched);
      m_log.emplace_back(window->title(),
                         std::string(event->type() == QEvent::Show ? "mapped" : "unmapped") +
                             (window->modality() == Qt::ApplicationModal ? " modal" : ""));
      return false;
    }

  private:
    std::vector<std::pair<QString, std::string>> m_log;
  } mappings;

  for (const Dialog &d : fiveDialogs) {
    whenOpen(pressEsc);
    run(d.command);
    EXPECT_EQ(mappings.of(d.title), (std::vector<std::string>{"mapped modal", "unmapped modal"}))
        << d.title.toStdString();
  }
  ASSERT_EQ(seen.size(), std::size(fiveDialogs));
}

// A dialog's template asks for no sizing border: the window system is told
// that its size is fixed, and that it is a dialog, shown with the program's
// icon. The main window keeps its sizing border.
TEST_F(DialogCommands, EachDialogIsADialogOfTheFixedSizeOfItsTemplateWithTheProgramsIcon) {
  const QImage programIcon = frame->widget()->windowIcon().pixmap(32).toImage();
  ASSERT_FALSE(programIcon.isNull());
  const IDialogUnits units;
  for (const Dialog &d : fiveDialogs) {
    SCOPED_TRACE(d.title.toStdString());
    const resources::DialogRect &rect = resources::dialogTemplate(d.dialogTemplate)->rect;
    const QSize templateSize(units.toPixelsX(rect.cx), units.toPixelsY(rect.cy));
    whenOpen([&](IFrameWindow &dialog) {
      QWidget *widget = dialog.widget();
      const QWindow *window = widget->windowHandle();
      ASSERT_TRUE(window);
      EXPECT_EQ(window->type(), Qt::Dialog);
      // What a window manager reads: the smallest and the largest size.
      EXPECT_EQ(window->minimumSize(), templateSize);
      EXPECT_EQ(window->maximumSize(), templateSize);
      EXPECT_EQ(widget->size(), templateSize);
      EXPECT_EQ(widget->windowIcon().pixmap(32).toImage(), programIcon);
      pressEsc(dialog);
    });
    run(d.command);
  }
  ASSERT_EQ(seen.size(), std::size(fiveDialogs));

  const QWindow *main = frame->widget()->windowHandle();
  ASSERT_TRUE(main);
  EXPECT_EQ(main->type(), Qt::Window);
  EXPECT_NE(main->minimumSize(), main->maximumSize());
  run(ids::command::defaultSize);
  EXPECT_NE(main->minimumSize(), main->maximumSize());
}
