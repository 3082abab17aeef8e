#pragma once
// DosSleep: blocks the calling thread for the given time; no message is
// handled meanwhile. Tests put in a sleeper of their own.

#include <functional>

void DosSleep(unsigned long milliseconds);

using ISleeper = std::function<void(unsigned long milliseconds)>;
/// Replaces the sleeper; returns the one it replaces. An empty sleeper puts
/// back the real one.
ISleeper setSleeperForTesting(ISleeper sleeper);
