/* A probe for the start-up benchmark, loaded into the measured program with
 * LD_PRELOAD: when a sleep of one second or more has run to its end, it
 * writes the moment (CLOCK_MONOTONIC, nanoseconds, as a decimal line) to the
 * file descriptor named in METRONA_SLEEP_PROBE_FD. Without that variable it
 * only passes the calls on.
 *
 * An interrupted long sleep that the caller resumes with the time left is
 * reported when the resumed sleep ends. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef int (*NanosleepFunction)(const struct timespec *, struct timespec *);
typedef int (*ClockNanosleepFunction)(clockid_t, int, const struct timespec *, struct timespec *);

static void *nextSymbol(const char *name) {
  void *symbol = dlsym(RTLD_NEXT, name);
  if (!symbol) {
    static const char message[] = "sleepprobe: a sleep function of the C library is missing\n";
    (void)!write(2, message, sizeof message - 1);
    abort();
  }
  return symbol;
}

static int probeFd(void) {
  const char *text = getenv("METRONA_SLEEP_PROBE_FD");
  if (!text || !*text)
    return -1;
  char *end = NULL;
  const long fd = strtol(text, &end, 10);
  return *end == '\0' && fd >= 0 && fd < 65536 ? (int)fd : -1;
}

/* Whether this thread is in (or resuming) a long sleep. */
static __thread int longSleepPending;

static long long nanoseconds(const struct timespec *time) {
  return (long long)time->tv_sec * 1000000000LL + time->tv_nsec;
}

static void before(long long requested) {
  if (requested >= 1000000000LL)
    longSleepPending = 1;
}

static void after(int result) {
  if (result != 0 || !longSleepPending)
    return;
  longSleepPending = 0;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const int fd = probeFd();
  if (fd < 0)
    return;
  char line[32];
  const int length = snprintf(line, sizeof line, "%lld\n", nanoseconds(&now));
  if (length > 0)
    (void)!write(fd, line, (size_t)length);
}

int nanosleep(const struct timespec *requested, struct timespec *remaining) {
  static NanosleepFunction next;
  if (!next) {
    void *symbol = nextSymbol("nanosleep");
    memcpy(&next, &symbol, sizeof next);
  }
  if (requested)
    before(nanoseconds(requested));
  const int result = next(requested, remaining);
  const int saved = errno;
  after(result);
  errno = saved;
  return result;
}

/* Returns an error number rather than setting errno. */
int clock_nanosleep(clockid_t clock, int flags, const struct timespec *requested,
                    struct timespec *remaining) {
  static ClockNanosleepFunction next;
  if (!next) {
    void *symbol = nextSymbol("clock_nanosleep");
    memcpy(&next, &symbol, sizeof next);
  }
  if (requested) {
    long long length = nanoseconds(requested);
    if (flags & TIMER_ABSTIME) {
      struct timespec now;
      clock_gettime(clock, &now);
      length -= nanoseconds(&now);
    }
    before(length);
  }
  const int saved = errno;
  const int result = next(clock, flags, requested, remaining);
  after(result);
  errno = saved;
  return result;
}
