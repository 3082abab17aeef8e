#include "dossleep.h"

#include <chrono>
#include <thread>

namespace {

ISleeper &sleeper() {
  static ISleeper current;
  return current;
}

} // namespace

void DosSleep(unsigned long milliseconds) {
  if (sleeper())
    sleeper()(milliseconds);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

ISleeper setSleeperForTesting(ISleeper replacement) {
  ISleeper previous = std::move(sleeper());
  sleeper() = std::move(replacement);
  return previous;
}
