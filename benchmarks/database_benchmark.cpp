// How fast the units database reads and converts: readLine against
// std::getline with code page 850 decoding over a 20 MB units file, one
// conversion as "Ausführen" asks for it, for blocks of growing length, and a
// conversion and a category selection in the last block of the 20 MB file.
//
//   build/benchmarks/database_benchmark

#include "imessagebox.h"
#include "unitsdatabase.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The generated files live in a folder of their own, removed at the end.
const std::filesystem::path &workFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() /
                ("metrona-benchmark-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

void writeFile(const std::filesystem::path &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

// A unit line in code page 850 with CR LF: names of varying length, some
// with umlauts, and factors with many digits.
std::string unitLine(std::uint32_t n, std::uint32_t &random) {
  random = random * 1664525u + 1013904223u;
  std::string name = (random >> 28) & 1 ? "Gr\x94\xE1" "eneinheit" : "Einheit";
  name += std::string((random >> 24) % 24, 'x');
  name += " Nr. " + std::to_string(n) + " (e" + std::to_string(n) + ")";
  char numbers[64];
  std::snprintf(numbers, sizeof numbers, ",%.17g~%.17g\r\n", 1.0 + (random % 100000) / 997.0,
                (random >> 8) % 2 ? 0.0 : (random % 1000) / 7.0);
  return name + numbers;
}

std::string unitName(std::uint32_t n, std::uint32_t random) {
  const std::string line = unitLine(n, random);
  return line.substr(0, line.find(','));
}

// About 20 MB: 40 categories of 10,000 units each.
const std::string &bigFile() {
  static const std::string path = [] {
    const int categories = 40;
    const std::uint32_t unitsPerCategory = 10000;
    std::string bytes = std::to_string(categories) + "\r\n";
    for (int c = 0; c < categories; ++c)
      bytes += "Kategorie " + std::to_string(c) + "\r\n";
    std::uint32_t random = 1;
    for (int c = 0; c < categories; ++c) {
      bytes += "<Kategorie " + std::to_string(c) + ">\r\n" + std::to_string(unitsPerCategory) + "\r\n";
      for (std::uint32_t n = 0; n < unitsPerCategory; ++n)
        bytes += unitLine(n, random);
    }
    const auto file = workFolder() / "gross.unt";
    writeFile(file, bytes);
    return file.string();
  }();
  return path;
}

std::int64_t bigFileSize() { return static_cast<std::int64_t>(std::filesystem::file_size(bigFile())); }

void readLineOverTheFile(benchmark::State &state) {
  const std::string &path = bigFile();
  std::size_t lines = 0;
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    lines = 0;
    std::size_t characters = 0;
    for (;;) {
      const IString line = readLine(in, '\n');
      if (in.fail() && line.isEmpty())
        break;
      ++lines;
      characters += line.length();
    }
    benchmark::DoNotOptimize(characters);
  }
  state.SetBytesProcessed(state.iterations() * bigFileSize());
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(readLineOverTheFile)->Unit(benchmark::kMillisecond);

void getlineAndDecodeOverTheFile(benchmark::State &state) {
  const std::string &path = bigFile();
  std::size_t lines = 0;
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    lines = 0;
    std::size_t characters = 0;
    std::string bytes;
    while (std::getline(in, bytes)) {
      const IString line = IString::fromCodePage850(bytes);
      ++lines;
      characters += line.length();
    }
    benchmark::DoNotOptimize(characters);
  }
  state.SetBytesProcessed(state.iterations() * bigFileSize());
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(getlineAndDecodeOverTheFile)->Unit(benchmark::kMillisecond);

// A units file of one category with the given number of units.
struct Block {
  std::string path;
  std::vector<std::string> names; // in file order
};

const Block &blockOf(std::int32_t units) {
  static std::map<std::int32_t, Block> blocks;
  auto found = blocks.find(units);
  if (found != blocks.end())
    return found->second;
  Block block;
  std::string bytes = "1\r\nGro\xE1\r\n<Gro\xE1>\r\n" + std::to_string(units) + "\r\n";
  std::uint32_t random = 7;
  for (std::int32_t n = 0; n < units; ++n) {
    const std::uint32_t before = random;
    bytes += unitLine(static_cast<std::uint32_t>(n), random);
    block.names.push_back(unitName(static_cast<std::uint32_t>(n), before));
  }
  block.path = (workFolder() / ("block-" + std::to_string(units) + ".unt")).string();
  writeFile(block.path, bytes);
  return blocks.emplace(units, std::move(block)).first->second;
}

// "Ausführen": the count, the count again, the conversion, the count a third
// time, then the results are released. Ten targets spread over the block are
// selected, or every unit (as after "select all").
void convertAsThePanelDoes(benchmark::State &state, bool everyTarget) {
  const auto units = static_cast<std::int32_t>(state.range(0));
  const Block &block = blockOf(units);
  UnitsDatabase database(block.path.c_str());
  const IString category = IString::fromCodePage850("Gro\xE1");
  const IString source = IString::fromCodePage850(block.names[static_cast<std::size_t>(units / 3)]);
  for (auto _ : state) {
    const std::int32_t count = database.readUnitCount(category);
    std::vector<IString> targetNames(static_cast<std::size_t>(count));
    database.readUnitCount(category);
    for (std::int32_t i = 0; i < count; ++i)
      if (everyTarget || i % (count / 10) == count / 20)
        targetNames[static_cast<std::size_t>(i)] =
            IString::fromCodePage850(block.names[static_cast<std::size_t>(i)]);
    database.convert(category, source, targetNames.data(), 1.5);
    database.readUnitCount(category);
    benchmark::DoNotOptimize(database.results()[count / 20]);
    database.releaseResults();
  }
  state.SetComplexityN(units);
}

void convertTenTargets(benchmark::State &state) { convertAsThePanelDoes(state, false); }
BENCHMARK(convertTenTargets)
    ->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void convertEveryTarget(benchmark::State &state) { convertAsThePanelDoes(state, true); }
BENCHMARK(convertEveryTarget)
    ->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// "Ausführen" in the last of the 40 categories of the 20 MB file: every
// read passes over the other 39 blocks to find the header.
void convertInTheLastBlock(benchmark::State &state) {
  const std::string &path = bigFile();
  UnitsDatabase database(path.c_str());
  const IString category("Kategorie 39");
  const std::int32_t count = database.readUnitCount(category);
  const IString *names = database.readUnits(category);
  std::vector<IString> targetNames(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; i += count / 10)
    targetNames[static_cast<std::size_t>(i)] = names[i];
  const IString source = names[count / 3];
  for (auto _ : state) {
    database.readUnitCount(category);
    database.readUnitCount(category);
    database.convert(category, source, targetNames.data(), 1.5);
    database.readUnitCount(category);
    benchmark::DoNotOptimize(database.results()[0]);
    database.releaseResults();
  }
  state.SetBytesProcessed(state.iterations() * bigFileSize());
}
BENCHMARK(convertInTheLastBlock)->Unit(benchmark::kMillisecond);

// A category selection in the last category: its units, then its count.
void selectTheLastCategory(benchmark::State &state) {
  const std::string &path = bigFile();
  UnitsDatabase database(path.c_str());
  const IString category("Kategorie 39");
  for (auto _ : state) {
    benchmark::DoNotOptimize(database.readUnits(category));
    benchmark::DoNotOptimize(database.readUnitCount(category));
  }
  state.SetBytesProcessed(state.iterations() * bigFileSize());
}
BENCHMARK(selectTheLastCategory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  // A well-formed file shows no box; one here means the generator is wrong.
  IMessageBox::setPresenter([](const IMessageBox::Request &request) -> IMessageBox::Response {
    std::fprintf(stderr, "unexpected message box: %s\n", request.text.toUtf8().c_str());
    std::abort();
  });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(workFolder(), ignored);
  return 0;
}
