/* A probe for the start-up benchmark, loaded into the measured program with
 * LD_PRELOAD. It writes to the file descriptor named in METRONA_PROBE_FD, one
 * line for each of these moments (CLOCK_MONOTONIC, nanoseconds, decimal):
 *
 *   sleep <time>           a sleep of one second or more has run to its end
 *   draw <window> <time>   the program sends the first picture for a drawable
 *                          (a window, or a pixmap on its way to one)
 *
 * An interrupted long sleep that the caller resumes with the time left is
 * reported when the resumed sleep ends. Qt's X platform sends what it has
 * painted with MIT-SHM PutImage, or with PutImage into a pixmap and CopyArea
 * from there: those three requests are watched, each drawable is reported
 * once. Without the variable the probe only passes the calls on. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <xcb/xcb.h>

/* libxcb-shm's request, declared here: its header is not needed for more. */
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, xcb_drawable_t drawable,
                                    xcb_gcontext_t gc, uint16_t total_width,
                                    uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                    uint16_t src_width, uint16_t src_height, int16_t dst_x,
                                    int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset);

static void fatal(const char *message) {
  (void)!write(2, message, strlen(message));
  abort();
}

/* The next definition of a function: the C library's, or one in an X library
 * that Qt's platform plugin loaded into its own scope (where RTLD_NEXT does
 * not look, and which is loaded by the time the plugin calls it). */
static void *nextSymbol(const char *library, const char *name) {
  void *symbol = dlsym(RTLD_NEXT, name);
  if (!symbol && library) {
    void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
      symbol = dlsym(handle, name);
  }
  if (!symbol)
    fatal("startupprobe: a function that the probe passes calls on to is missing\n");
  return symbol;
}

static int probeFd(void) {
  const char *text = getenv("METRONA_PROBE_FD");
  if (!text || !*text)
    return -1;
  char *end = NULL;
  const long fd = strtol(text, &end, 10);
  return *end == '\0' && fd >= 0 && fd < 65536 ? (int)fd : -1;
}

static long long nanoseconds(const struct timespec *time) {
  return (long long)time->tv_sec * 1000000000LL + time->tv_nsec;
}

static long long now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return nanoseconds(&time);
}

static void report(const char *line, int length) {
  const int fd = probeFd();
  if (fd >= 0 && length > 0)
    (void)!write(fd, line, (size_t)length);
}

/* ---- sleeps */

/* Whether this thread is in (or resuming) a long sleep. */
static __thread int longSleepPending;

static void before(long long requested) {
  if (requested >= 1000000000LL)
    longSleepPending = 1;
}

static void after(int result) {
  if (result != 0 || !longSleepPending)
    return;
  longSleepPending = 0;
  char line[48];
  report(line, snprintf(line, sizeof line, "sleep %lld\n", now()));
}

int nanosleep(const struct timespec *requested, struct timespec *remaining) {
  typedef int (*Function)(const struct timespec *, struct timespec *);
  static Function next;
  if (!next) {
    void *symbol = nextSymbol(NULL, "nanosleep");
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
  typedef int (*Function)(clockid_t, int, const struct timespec *, struct timespec *);
  static Function next;
  if (!next) {
    void *symbol = nextSymbol(NULL, "clock_nanosleep");
    memcpy(&next, &symbol, sizeof next);
  }
  if (requested) {
    long long length = nanoseconds(requested);
    if (flags & TIMER_ABSTIME) {
      struct timespec current;
      clock_gettime(clock, &current);
      length -= nanoseconds(&current);
    }
    before(length);
  }
  const int saved = errno;
  const int result = next(clock, flags, requested, remaining);
  after(result);
  errno = saved;
  return result;
}

/* ---- drawing; Qt sends pictures from its one GUI thread */

enum { remembered = 256 };
static uint32_t drawn[remembered];
static int drawnCount;

static void drawing(uint32_t drawable) {
  for (int i = 0; i < drawnCount; ++i)
    if (drawn[i] == drawable)
      return;
  if (drawnCount < remembered)
    drawn[drawnCount++] = drawable;
  char line[64];
  report(line, snprintf(line, sizeof line, "draw %u %lld\n", (unsigned)drawable, now()));
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, xcb_drawable_t drawable,
                                    xcb_gcontext_t gc, uint16_t total_width,
                                    uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                    uint16_t src_width, uint16_t src_height, int16_t dst_x,
                                    int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset) {
  typedef xcb_void_cookie_t (*Function)(xcb_connection_t *, xcb_drawable_t, xcb_gcontext_t,
                                        uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                                        uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t,
                                        uint32_t, uint32_t);
  static Function next;
  if (!next) {
    void *symbol = nextSymbol("libxcb-shm.so.0", "xcb_shm_put_image");
    memcpy(&next, &symbol, sizeof next);
  }
  drawing(drawable);
  return next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
              dst_x, dst_y, depth, format, send_event, shmseg, offset);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dst_x,
                                int16_t dst_y, uint8_t left_pad, uint8_t depth,
                                uint32_t data_len, const uint8_t *data) {
  typedef xcb_void_cookie_t (*Function)(xcb_connection_t *, uint8_t, xcb_drawable_t,
                                        xcb_gcontext_t, uint16_t, uint16_t, int16_t, int16_t,
                                        uint8_t, uint8_t, uint32_t, const uint8_t *);
  static Function next;
  if (!next) {
    void *symbol = nextSymbol("libxcb.so.1", "xcb_put_image");
    memcpy(&next, &symbol, sizeof next);
  }
  drawing(drawable);
  return next(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len,
              data);
}

xcb_void_cookie_t xcb_copy_area(xcb_connection_t *c, xcb_drawable_t src_drawable,
                                xcb_drawable_t dst_drawable, xcb_gcontext_t gc, int16_t src_x,
                                int16_t src_y, int16_t dst_x, int16_t dst_y, uint16_t width,
                                uint16_t height) {
  typedef xcb_void_cookie_t (*Function)(xcb_connection_t *, xcb_drawable_t, xcb_drawable_t,
                                        xcb_gcontext_t, int16_t, int16_t, int16_t, int16_t,
                                        uint16_t, uint16_t);
  static Function next;
  if (!next) {
    void *symbol = nextSymbol("libxcb.so.1", "xcb_copy_area");
    memcpy(&next, &symbol, sizeof next);
  }
  drawing(dst_drawable);
  return next(c, src_drawable, dst_drawable, gc, src_x, src_y, dst_x, dst_y, width, height);
}
