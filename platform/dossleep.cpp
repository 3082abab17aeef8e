#include "dossleep.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

ISleeper &sleeper() {
  static ISleeper current;
  return current;
}

std::vector<std::function<void()>> &preparations() {
  static std::vector<std::function<void()>> pending;
  return pending;
}

} // namespace

void DosSleep(unsigned long milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (const std::function<void()> &work : std::exchange(preparations(), {})) {
    try {
      work();
    } catch (...) {
      // done again, and the failure met, where the thing is needed
    }
  }
  if (sleeper())
    sleeper()(milliseconds);
  else
    std::this_thread::sleep_until(end);
}

void prepareDuringSleep(std::function<void()> work) {
  if (work)
    preparations().push_back(std::move(work));
}

ISleeper setSleeperForTesting(ISleeper replacement) {
  ISleeper previous = std::move(sleeper());
  sleeper() = std::move(replacement);
  return previous;
}
