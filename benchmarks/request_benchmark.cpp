// How long one "Ausführen" takes in the real converter panel (the panel in a
// shown frame of 580 × 500, on Qt's offscreen platform), on a copy of the
// units file that ships with the program. The value is 1.5, the source unit
// the first of the category, and ten targets spread over the list are
// selected. Two categories: the first in the file and the last in it with
// ten units or more (the file is read from its start for every step).
//
//   handler       the panel's command handler alone (the "Ausführen" command sent to it)
//   click         a mouse click on "Ausführen" until it returns; the result
//                 text is set by then (the button repaints itself on press
//                 and on release before that)
//   clickAndPaint the click, then the events it left behind, the repaint of
//                 the result field among them
// Between two requests the events left behind are handled untimed.
//
//   build/benchmarks/request_benchmark

#include "ids.h"
#include "icombobox.h"
#include "ientryfield.h"
#include "ievent.h"
#include "iframewindow.h"
#include "ilistbox.h"
#include "imessagebox.h"
#include "imultilineedit.h"
#include "unitsclient.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr unsigned long targets = 10;

// A box means the set-up went wrong; the benchmark reports it.
struct ShownBoxes {
  int count = 0;
  std::string last;
};

ShownBoxes &shownBoxes() {
  static ShownBoxes boxes;
  return boxes;
}

/// The converter panel in its frame, in a temporary current folder that
/// holds a copy of the shipped units file; a category picked and ten
/// targets selected.
class Panel {
public:
  explicit Panel(const std::string &category) : m_previous(std::filesystem::current_path()) {
    if (!m_folder.isValid())
      throw std::runtime_error("no temporary folder");
    const std::filesystem::path folder = m_folder.path().toStdString();
    std::filesystem::copy_file(METRONA_UNITS_FILE, folder / "metrona.unt");
    std::filesystem::current_path(folder);

    m_client = std::make_unique<UnitsClient>(ids::window::converterPanel, &m_frame, &m_frame);
    m_frame.setClient(m_client.get());
    m_frame.sizeTo({580, 500});
    m_frame.show();
    QApplication::processEvents();

    auto *categories = dynamic_cast<IComboBox *>(control(ids::window::categoryBox));
    unsigned long index = 0;
    while (index < categories->count() && categories->itemText(index).toUtf8() != category)
      ++index;
    if (index == categories->count())
      throw std::runtime_error("no category " + category + " in the units file");
    categories->select(index);

    IListBox *list = m_client->targetList();
    if (list->count() < targets)
      throw std::runtime_error("the category " + category + " has fewer than ten units");
    for (unsigned long k = 0; k < targets; ++k)
      list->select(k * list->count() / targets);
    m_client->valueField()->setText("1.5");
    QApplication::processEvents();
  }

  ~Panel() {
    m_client.reset();
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
  }

  Panel(const Panel &) = delete;
  Panel &operator=(const Panel &) = delete;

  UnitsClient &client() const { return *m_client; }
  QPushButton *executeButton() const {
    return qobject_cast<QPushButton *>(control(ids::window::executeButton)->widget());
  }

  /// Empty when the result field shows one result for each target.
  std::string checkResults() const {
    if (shownBoxes().count)
      return "a message box was shown: " + shownBoxes().last;
    const std::string text = m_client->resultField()->text().toUtf8();
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = text.find("\r\n\r\n", at)) != std::string::npos; at += 4)
      ++lines;
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
      ++lines; // the last result is followed by one line break only
    if (lines != targets)
      return "the result field does not hold ten results: " + text;
    return {};
  }

private:
  IWindow *control(unsigned long id) const {
    for (QWidget *widget : m_client->widget()->findChildren<QWidget *>()) {
      IWindow *window = IWindow::windowFor(widget);
      if (window && window->id() == id)
        return window;
    }
    throw std::runtime_error("the panel has no control " + std::to_string(id));
  }

  std::filesystem::path m_previous;
  QTemporaryDir m_folder;
  IFrameWindow m_frame{ids::window::mainFrame};
  std::unique_ptr<UnitsClient> m_client;
};

enum class Way { handler, click, clickAndPaint };

void request(benchmark::State &state, const std::string &category, Way way) {
  shownBoxes() = {};
  std::unique_ptr<Panel> panel;
  try {
    panel = std::make_unique<Panel>(category);
  } catch (const std::exception &error) {
    state.SkipWithError(error.what());
    return;
  }
  UnitsClient &client = panel->client();
  QPushButton *button = panel->executeButton();
  for (auto _ : state) {
    switch (way) {
    case Way::handler: {
      ICommandEvent command(&client, ids::window::executeButton);
      client.dispatch(command);
      break;
    }
    case Way::click:
      QTest::mouseClick(button, Qt::LeftButton);
      break;
    case Way::clickAndPaint:
      QTest::mouseClick(button, Qt::LeftButton);
      QApplication::processEvents();
      break;
    }
    // Between two requests the message loop has painted what changed; the
    // button's press would otherwise paint it along with the button.
    if (way != Way::clickAndPaint) {
      state.PauseTiming();
      QApplication::processEvents();
      state.ResumeTiming();
    }
  }
  if (const std::string fault = panel->checkResults(); !fault.empty())
    state.SkipWithError(fault.c_str());
}

void registerRequests() {
  // The first category of the shipped file, and the last one with ten
  // units or more.
  for (const char *category : {"Länge", "Datenrate"}) {
    for (const auto &[name, way] : {std::pair{"handler", Way::handler},
                                    std::pair{"click", Way::click},
                                    std::pair{"clickAndPaint", Way::clickAndPaint}}) {
      benchmark::RegisterBenchmark((std::string(name) + "/" + category).c_str(),
                                   [category = std::string(category), way = way](
                                       benchmark::State &state) { request(state, category, way); })
          ->Unit(benchmark::kMicrosecond)
          ->UseRealTime();
    }
  }
}

} // namespace

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  IMessageBox::setPresenter([](const IMessageBox::Request &request) {
    ++shownBoxes().count;
    shownBoxes().last = request.title.toUtf8() + ": " + request.text.toUtf8();
    return IMessageBox::ok;
  });
  registerRequests();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
