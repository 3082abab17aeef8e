#pragma once
// DosSleep: blocks the calling thread for the given time; no message is
// handled meanwhile. Tests put in a sleeper of their own.
//
// The thread may use the time for work that touches no window: what is handed
// to prepareDuringSleep() runs when the next sleep begins, and the sleep then
// lasts for what is left of its time.

#include <functional>

void DosSleep(unsigned long milliseconds);

/// Work for the next sleep: preparing what windows need after it (fonts,
/// pictures, the order of sorted lists). It must touch no window and handle
/// no message. A failure is ignored: whoever needs the thing does the work
/// again and meets the failure there.
void prepareDuringSleep(std::function<void()> work);

using ISleeper = std::function<void(unsigned long milliseconds)>;
/// Replaces the sleeper; returns the one it replaces. An empty sleeper puts
/// back the real one. The work for the sleep runs before the sleeper.
ISleeper setSleeperForTesting(ISleeper sleeper);
