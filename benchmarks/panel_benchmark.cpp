// How fast the converter panel fills its lists: start-up with one category of
// many units, a category selection that fills the unit box and the target
// list, and start-up and selection when the units file holds one line of
// many megabytes (a category name, or a unit line). Each figure is the time
// until the window has been laid out and painted.
//
//   build/benchmarks/panel_benchmark
//   build/benchmarks/panel_benchmark --benchmark_filter=Huge

#include "ids.h"
#include "icombobox.h"
#include "iframewindow.h"
#include "ilistbox.h"
#include "imessagebox.h"
#include "unitsclient.h"

#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

// The units file lives in a folder of its own, the current folder while the
// benchmarks run; it is removed at the end.
const std::filesystem::path &workFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("metrona-panel-benchmark-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

void writeUnitsFile(const std::string &bytes) {
  std::ofstream out(workFolder() / "metrona.unt", std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write the units file\n");
    std::exit(1);
  }
}

// A block of units whose names are not in ascending order in the file.
std::string unitLines(std::int64_t units) {
  std::string lines;
  std::uint32_t random = 1;
  for (std::int64_t n = 0; n < units; ++n) {
    random = random * 1664525u + 1013904223u;
    lines += ((random >> 28) & 1 ? "Gr\x94\xE1" "eneinheit " : "Einheit ") +
             std::to_string(random % 1000000) + " (e" + std::to_string(n) + ")," +
             std::to_string(1 + random % 997) + "~0\r\n";
  }
  return lines;
}

// The panel in its frame, shown, laid out and painted.
struct Panel {
  IFrameWindow frame{ids::window::mainFrame};
  std::unique_ptr<UnitsClient> client;

  Panel() {
    client = std::make_unique<UnitsClient>(ids::window::converterPanel, &frame, &frame);
    frame.setClient(client.get());
    frame.sizeTo({580, 500});
    frame.show();
    settle();
  }
  static void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
  }
  IComboBox *box(unsigned long id) const {
    for (QWidget *widget : client->widget()->findChildren<QWidget *>())
      if (IWindow *window = IWindow::windowFor(widget); window && window->id() == id)
        return dynamic_cast<IComboBox *>(window);
    std::abort();
  }
  IComboBox *categoryBox() const { return box(ids::window::categoryBox); }
  IComboBox *unitBox() const { return box(ids::window::unitBox); }
};

void startWithManyUnits(benchmark::State &state) {
  const std::int64_t units = state.range(0);
  writeUnitsFile("1\r\nGro\xE1\r\n<Gro\xE1>\r\n" + std::to_string(units) + "\r\n" +
                 unitLines(units));
  for (auto _ : state) {
    Panel panel;
    benchmark::DoNotOptimize(panel.client.get());
    state.PauseTiming();
    panel.client.reset(); // the frame goes outside the measurement
    state.ResumeTiming();
  }
}
BENCHMARK(startWithManyUnits)
    ->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void selectACategoryOfManyUnits(benchmark::State &state) {
  const std::int64_t units = state.range(0);
  writeUnitsFile("2\r\nA\r\nB\r\n<A>\r\n1\r\nMeter (m),1~0\r\n<B>\r\n" + std::to_string(units) +
                 "\r\n" + unitLines(units));
  Panel panel;
  for (auto _ : state) {
    panel.categoryBox()->select(1);
    Panel::settle();
    state.PauseTiming();
    panel.categoryBox()->select(0);
    Panel::settle();
    state.ResumeTiming();
  }
}
BENCHMARK(selectACategoryOfManyUnits)
    ->Arg(1000)->Arg(10000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Opening the unit box's list when the category has that many units.
void openTheUnitBoxOfManyUnits(benchmark::State &state) {
  const std::int64_t units = state.range(0);
  writeUnitsFile("1\r\nGro\xE1\r\n<Gro\xE1>\r\n" + std::to_string(units) + "\r\n" +
                 unitLines(units));
  Panel panel;
  auto *box = qobject_cast<QComboBox *>(panel.unitBox()->widget());
  for (auto _ : state) {
    box->showPopup();
    Panel::settle();
    state.PauseTiming();
    box->hidePopup();
    Panel::settle();
    state.ResumeTiming();
  }
}
BENCHMARK(openTheUnitBoxOfManyUnits)
    ->Arg(1000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// "Ausführen" with every unit of a category of that many units selected as a
// target, as after the menu's "select all".
void convertToEveryUnit(benchmark::State &state) {
  const std::int64_t units = state.range(0);
  writeUnitsFile("1\r\nGro\xE1\r\n<Gro\xE1>\r\n" + std::to_string(units) + "\r\n" +
                 unitLines(units));
  Panel panel;
  for (auto _ : state) {
    panel.client->targetList()->selectAll();
    ICommandEvent execute(panel.client.get(), ids::window::executeButton);
    panel.client->dispatch(execute);
    Panel::settle();
  }
}
BENCHMARK(convertToEveryUnit)
    ->Arg(1000)->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Start-up with a category name of that many megabytes.
void startWithAHugeCategoryName(benchmark::State &state) {
  const std::string name(static_cast<std::size_t>(state.range(0)) << 20, 'K');
  writeUnitsFile("1\r\n" + name + "\r\n<" + name + ">\r\n1\r\nMeter (m),1~0\r\n");
  for (auto _ : state) {
    Panel panel;
    benchmark::DoNotOptimize(panel.client.get());
  }
}
BENCHMARK(startWithAHugeCategoryName)
    ->Arg(5)->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Selecting a category with a unit line of that many megabytes.
void selectACategoryWithAHugeUnitLine(benchmark::State &state) {
  const std::string name(static_cast<std::size_t>(state.range(0)) << 20, 'E');
  writeUnitsFile("2\r\nA\r\nB\r\n<A>\r\n1\r\nMeter (m),1~0\r\n<B>\r\n2\r\nMeter (m),1~0\r\n" +
                 name + " (e),2~0\r\n");
  Panel panel;
  for (auto _ : state) {
    panel.categoryBox()->select(1);
    Panel::settle();
  }
}
BENCHMARK(selectACategoryWithAHugeUnitLine)
    ->Arg(5)->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// "Ausführen" for a target whose symbol has that many megabytes.
void convertToAUnitWithAHugeSymbol(benchmark::State &state) {
  const std::string symbol(static_cast<std::size_t>(state.range(0)) << 20, 's');
  writeUnitsFile("1\r\nA\r\n<A>\r\n2\r\nMeter (m),1~0\r\nRiesig (" + symbol + "),2~0\r\n");
  Panel panel;
  panel.client->targetList()->select(1);
  for (auto _ : state) {
    ICommandEvent execute(panel.client.get(), ids::window::executeButton);
    panel.client->dispatch(execute);
    Panel::settle();
  }
}
BENCHMARK(convertToAUnitWithAHugeSymbol)
    ->Arg(1)->Arg(5)->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // A well-formed file shows no box; one here means the generator is wrong.
  IMessageBox::setPresenter([](const IMessageBox::Request &request) -> IMessageBox::Response {
    std::fprintf(stderr, "unexpected message box: %s\n", request.text.toUtf8().c_str());
    std::abort();
  });
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(workFolder());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::current_path(previous);
  std::error_code ignored;
  std::filesystem::remove_all(workFolder(), ignored);
  return 0;
}
