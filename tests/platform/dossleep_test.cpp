// The sleep of the thread and the work done while it waits.

#include "dossleep.h"
#include "iexception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Work registered with prepareDuringSleep runs in registration order before the first sleep. The
// throwing item leaves no entry and does not stop the later ones, and the second DosSleep runs
// none of the work again.
TEST(DosSleep, TheWorkForTheSleepRunsOnceAsItBeginsAndAFailureIsPassedOver) {
  std::vector<std::string> log;
  // The replacement sleeper only logs the milliseconds, so the log shows where each sleep falls
  // relative to the work.
  ISleeper previous = setSleeperForTesting(
      [&](unsigned long milliseconds) { log.push_back("sleep " + std::to_string(milliseconds)); });
  prepareDuringSleep([&] { log.push_back("first"); });
  prepareDuringSleep([] { throw IException("kaputt"); });
  prepareDuringSleep([&] { log.push_back("after a failure"); });
  DosSleep(1500);
  DosSleep(10);
  setSleeperForTesting(std::move(previous));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "after a failure", "sleep 1500", "sleep 10"}));
}
