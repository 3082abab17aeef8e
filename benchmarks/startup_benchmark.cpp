// How long the program takes to put its windows on the screen, against the
// floor: a minimal Qt Widgets program with one window, built the same way.
//
// The benchmark starts a virtual X display (Xvfb, 1024x768x24, on a free
// display number) or uses $DISPLAY, and watches the root window for map
// events. It runs the program (in the data folder, where the units file and
// the help library lie) and the floor by turns, and records for each run,
// from the moment it starts the process:
//   - when the logo (400 × 300, undecorated) becomes viewable, and when the
//     program sends its first picture of it,
//   - when the logo's sleep of 1.5 s ends,
//   - when the main window ("Metrona 1.21") becomes viewable, and when the
//     program sends its first picture of it: the frame with the converter
//     panel in it, which the user waits for,
//   - when the floor's window becomes viewable, and its first picture.
// A probe loaded into both programs with LD_PRELOAD (startupprobe.c) reports
// the end of every sleep of one second or more and the first picture sent to
// each window.
// Each program is ended with SIGTERM once its windows are on the screen.
// All times are CLOCK_MONOTONIC.
//
// The programs run with a session bus of their own, as in a desktop session
// (Qt asks the bus when windows are shown), unless --no-bus is given.
//
// With --baseline, another build of the program runs by turns with them, for
// figures before and after a change measured under the same load.
//
//   build/benchmarks/startup_benchmark [--runs N] [--display] [--wm COMMAND] [--no-bus]
//                                      [--baseline PATH]

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// ---------------------------------------------------------------------------
// Time, failures, child processes

std::int64_t now() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

double milliseconds(std::int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

// Every process started here; the ones still running are ended at exit.
// (Never destroyed: they must outlive the handler that runs at exit.)
std::vector<pid_t> &children() {
  static auto *pids = new std::vector<pid_t>;
  return *pids;
}

std::filesystem::path &logFolder() {
  static auto *folder = new std::filesystem::path;
  return *folder;
}

// Ends a child: SIGTERM, after two seconds SIGKILL. Returns its wait status.
int endChild(pid_t pid) {
  auto &pids = children();
  pids.erase(std::remove(pids.begin(), pids.end(), pid), pids.end());
  int status = 0;
  if (::waitpid(pid, &status, WNOHANG) == pid)
    return status;
  ::kill(pid, SIGTERM);
  const std::int64_t deadline = now() + 2'000'000'000;
  while (now() < deadline) {
    if (::waitpid(pid, &status, WNOHANG) == pid)
      return status;
    ::usleep(2000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return status;
}

void cleanUp() {
  // The newest first: the measured program before the display it uses.
  while (!children().empty())
    endChild(children().back());
  if (!logFolder().empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(logFolder(), ignored);
  }
}

std::string tailOf(const std::filesystem::path &file, std::size_t lines = 15) {
  std::ifstream in(file);
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);)
    all.push_back(line);
  std::string text;
  for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i)
    text += "    " + all[i] + "\n";
  return text.empty() ? "    (nothing)\n" : text;
}

[[noreturn]] void fail(const std::string &message) {
  std::fprintf(stderr, "startup_benchmark: %s\n", message.c_str());
  std::exit(1); // cleanUp runs at exit
}

std::string describeStatus(int status) {
  if (WIFEXITED(status))
    return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return std::string("signal ") + strsignal(WTERMSIG(status));
  return "status " + std::to_string(status);
}

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
      fail(std::string("pipe: ") + std::strerror(errno));
    read = fds[0];
    write = fds[1];
  }
  ~Pipe() {
    closeWrite();
    if (read >= 0)
      ::close(read);
  }
  Pipe(const Pipe &) = delete;
  Pipe &operator=(const Pipe &) = delete;
  void closeWrite() {
    if (write >= 0)
      ::close(write);
    write = -1;
  }
  /// The descriptor number the child sees the write end as.
  int childFd() const { return write == 3 ? 4 : 3; }
};

struct Launch {
  std::vector<std::string> arguments; // the first is the program, looked up in PATH
  std::vector<std::string> environment;
  std::string folder;                 // empty: this one
  std::filesystem::path log;          // standard output and error
  const Pipe *pipe = nullptr;         // its write end is passed on as pipe->childFd()
};

pid_t start(const Launch &launch) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, launch.log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (launch.pipe)
    posix_spawn_file_actions_adddup2(&actions, launch.pipe->write, launch.pipe->childFd());
  if (!launch.folder.empty())
    posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());

  std::vector<char *> argv;
  for (const auto &argument : launch.arguments)
    argv.push_back(const_cast<char *>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char *> envp;
  for (const auto &variable : launch.environment)
    envp.push_back(const_cast<char *>(variable.c_str()));
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0)
    fail("cannot start " + launch.arguments[0] + ": " + std::strerror(error) +
         (error == ENOENT ? " (is it installed?)" : ""));
  children().push_back(pid);
  return pid;
}

/// This process's environment without the variables that would change what
/// is measured, plus the given ones.
std::vector<std::string> environmentWith(const std::vector<std::string> &added) {
  static const char *const dropped[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                                        "LD_PRELOAD=", "METRONA_PROBE_FD=",
                                        "DBUS_SESSION_BUS_ADDRESS="};
  std::vector<std::string> environment;
  for (char **variable = environ; *variable; ++variable) {
    const std::string text = *variable;
    if (std::none_of(std::begin(dropped), std::end(dropped),
                     [&](const char *name) { return text.rfind(name, 0) == 0; }))
      environment.push_back(text);
  }
  environment.insert(environment.end(), added.begin(), added.end());
  return environment;
}

// ---------------------------------------------------------------------------
// The X display

/// Starts a server that reports what it serves as a line on the pipe (its
/// write end already passed on); returns the line.
std::string startServer(Launch &launch, Pipe &report, const char *name) {
  launch.pipe = &report;
  start(launch);
  report.closeWrite();

  std::string text;
  const std::int64_t deadline = now() + 10'000'000'000;
  while (text.find('\n') == std::string::npos) {
    const std::int64_t left = deadline - now();
    pollfd fd{report.read, POLLIN, 0};
    const int ready = left > 0 ? ::poll(&fd, 1, static_cast<int>(left / 1'000'000) + 1) : 0;
    if (ready < 0 && errno == EINTR)
      continue;
    if (ready <= 0)
      fail(std::string(name) + " did not report itself within 10 s. Its output:\n" +
           tailOf(launch.log));
    char buffer[256];
    const ssize_t got = ::read(report.read, buffer, sizeof buffer);
    if (got <= 0)
      fail(std::string(name) + " could not start. Its output:\n" + tailOf(launch.log));
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text.substr(0, text.find('\n'));
}

/// Starts Xvfb on a free display number; returns the display's name.
std::string startXvfb() {
  Pipe displayNumber;
  Launch launch;
  launch.arguments = {"Xvfb", "-displayfd", std::to_string(displayNumber.childFd()),
                      "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"};
  launch.environment = environmentWith({});
  launch.log = logFolder() / "xvfb.log";
  return ":" + startServer(launch, displayNumber, "Xvfb");
}

/// Starts a session bus of its own, as a desktop session has one: Qt asks it
/// (for the accessibility bridge, for instance) when windows are shown.
/// Returns its address.
std::string startSessionBus() {
  Pipe address;
  Launch launch;
  launch.arguments = {"dbus-daemon", "--session", "--nofork", "--nosyslog",
                      "--print-address=" + std::to_string(address.childFd())};
  launch.environment = environmentWith({});
  launch.log = logFolder() / "dbus.log";
  return startServer(launch, address, "The session bus (dbus-daemon)");
}

/// A window that became viewable.
struct Viewable {
  std::uint32_t window = 0;
  std::int64_t at = 0;
  int width = 0;
  int height = 0;
  std::string title;
};

/// Watches the root window for windows created, reparented (by a window
/// manager) and mapped, and reports the top-level windows of one process
/// when they become viewable.
class MapWatcher {
public:
  explicit MapWatcher(const std::string &display) {
    int screenNumber = 0;
    m_connection = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(m_connection))
      fail("cannot connect to the X display " + display);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
      xcb_screen_next(&screens);
    m_root = screens.data->root;
    m_screenWidth = screens.data->width_in_pixels;
    m_screenHeight = screens.data->height_in_pixels;
    m_screenDepth = screens.data->root_depth;

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error = xcb_request_check(
        m_connection,
        xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
      std::free(error);
      fail("cannot watch the root window of " + display);
    }
    m_netWmName = atom("_NET_WM_NAME");
    m_utf8String = atom("UTF8_STRING");
    m_netWmPid = atom("_NET_WM_PID");
    m_supportingWmCheck = atom("_NET_SUPPORTING_WM_CHECK");
  }
  ~MapWatcher() { xcb_disconnect(m_connection); }
  MapWatcher(const MapWatcher &) = delete;
  MapWatcher &operator=(const MapWatcher &) = delete;

  std::string screen() const {
    return std::to_string(m_screenWidth) + "x" + std::to_string(m_screenHeight) + "x" +
           std::to_string(m_screenDepth);
  }
  int fd() const { return xcb_get_file_descriptor(m_connection); }
  bool broken() const { return xcb_connection_has_error(m_connection) != 0; }

  /// Whether a window manager has announced itself on the root window.
  bool hasWindowManager() {
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, m_root, m_supportingWmCheck, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    const bool found = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return found;
  }

  /// Forgets every window and event seen so far, before the next process
  /// starts.
  void clear() {
    sync();
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
      std::free(event);
    m_windows.clear();
    m_viewable.clear();
    m_pid = 0;
  }
  /// From now on the windows of this process are reported.
  void setPid(pid_t pid) { m_pid = pid; }

  /// Handles every event there is now, without waiting.
  void handleEvents() {
    // Each event is stamped as it is taken from the connection, before any
    // question to the server delays the ones behind it. The answers to those
    // questions bring more events along, which are queued then: they are
    // handled here too, not left for the next time the socket has data.
    std::vector<std::pair<xcb_generic_event_t *, std::int64_t>> events;
    for (;;) {
      while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
        events.emplace_back(event, now());
      if (events.empty())
        return;
      for (auto &[event, at] : events) {
        handle(event, at);
        std::free(event);
      }
      events.clear();
    }
  }

  /// The windows of the process that became viewable, in that order.
  const std::vector<Viewable> &viewable() const { return m_viewable; }

private:
  struct Window {
    xcb_window_t parent = 0;
    bool done = false; // seen viewable, or known not to be one of ours
  };

  xcb_atom_t atom(const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    if (!reply)
      fail(std::string("cannot look up the X atom ") + name);
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
  }

  void sync() {
    std::free(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
  }

  void handle(xcb_generic_event_t *event, std::int64_t at) {
    switch (event->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
      const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
      if (created->parent != m_root)
        break;
      m_windows[created->window].parent = m_root;
      // Its own map event reaches us also after a window manager has moved
      // it into a frame of its own.
      const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &mask);
      break;
    }
    case XCB_REPARENT_NOTIFY: {
      const auto *reparented = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
      if (auto found = m_windows.find(reparented->window); found != m_windows.end())
        found->second.parent = reparented->parent;
      break;
    }
    case XCB_DESTROY_NOTIFY:
      m_windows.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
      break;
    case XCB_MAP_NOTIFY: {
      // The window mapped may be one of ours or the frame around one.
      const xcb_window_t mapped = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
      for (auto &[window, state] : m_windows)
        if (!state.done && (window == mapped || state.parent == mapped))
          check(window, state, at);
      break;
    }
    default:
      break; // errors of windows already gone among them
    }
  }

  void check(xcb_window_t window, Window &state, std::int64_t at) {
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
    const bool isViewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!isViewable)
      return;
    state.done = true;
    if (pidOf(window) != m_pid)
      return;
    Viewable seen;
    seen.window = window;
    seen.at = at;
    if (xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(
            m_connection, xcb_get_geometry(m_connection, window), nullptr)) {
      seen.width = geometry->width;
      seen.height = geometry->height;
      std::free(geometry);
    }
    seen.title = text(window, m_netWmName, m_utf8String);
    if (seen.title.empty())
      seen.title = text(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    m_viewable.push_back(seen);
  }

  pid_t pidOf(xcb_window_t window) {
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, m_netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = -1;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
      pid = static_cast<pid_t>(*static_cast<std::uint32_t *>(xcb_get_property_value(reply)));
    std::free(reply);
    return pid;
  }

  std::string text(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 256), nullptr);
    std::string result;
    if (reply && reply->format == 8)
      result.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return result;
  }

  xcb_connection_t *m_connection = nullptr;
  xcb_window_t m_root = 0;
  int m_screenWidth = 0;
  int m_screenHeight = 0;
  int m_screenDepth = 0;
  xcb_atom_t m_netWmName = 0;
  xcb_atom_t m_utf8String = 0;
  xcb_atom_t m_netWmPid = 0;
  xcb_atom_t m_supportingWmCheck = 0;
  std::map<xcb_window_t, Window> m_windows;
  std::vector<Viewable> m_viewable;
  pid_t m_pid = 0;
};

// ---------------------------------------------------------------------------
// The runs

struct Options {
  int runs = 15;
  int warmUps = 1;
  bool useDisplay = false;
  bool sessionBus = true;
  std::string windowManager;
  int timeoutSeconds = 10;
  std::string program = METRONA_PROGRAM;
  std::string baseline; // another build of the program, for figures before and after
  std::string floor = METRONA_FLOOR;
  std::string probe = METRONA_PROBE;
  std::string dataFolder = METRONA_DATA_FOLDER;
};

const char *const mainTitle = "Metrona 1.21";

bool isLogo(const Viewable &window) {
  return window.width == 400 && window.height == 300 && window.title != mainTitle;
}

std::string describe(const std::vector<Viewable> &windows) {
  if (windows.empty())
    return "none";
  std::string text;
  for (const auto &window : windows)
    text += (text.empty() ? "" : ", ") + ("\"" + window.title + "\" ") +
            std::to_string(window.width) + "x" + std::to_string(window.height);
  return text;
}

/// What the probe in a program reported, in nanoseconds of CLOCK_MONOTONIC.
struct ProbeReports {
  std::vector<std::int64_t> sleepEnds;
  std::map<std::uint32_t, std::int64_t> firstDrawn; // by window

  void take(const std::string &line) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "sleep") {
      std::int64_t at = 0;
      if (words >> at)
        sleepEnds.push_back(at);
    } else if (kind == "draw") {
      std::uint32_t window = 0;
      std::int64_t at = 0;
      if (words >> window >> at)
        firstDrawn.emplace(window, at);
    }
  }
  /// When the first picture was sent to window; 0 before.
  std::int64_t drawn(std::uint32_t window) const {
    const auto found = firstDrawn.find(window);
    return found == firstDrawn.end() ? 0 : found->second;
  }
};

/// Times of one run of the program, in nanoseconds after it was started.
struct ProgramRun {
  std::int64_t logo = 0;
  std::int64_t logoDrawn = 0;
  std::int64_t sleepEnd = 0;
  std::int64_t main = 0;
  std::int64_t mainDrawn = 0;
};

/// Times of one run of the floor, in nanoseconds after it was started.
struct FloorRun {
  std::int64_t mapped = 0;
  std::int64_t drawn = 0;
};

class Runner {
public:
  /// environment: the display and the session bus for the programs.
  Runner(const Options &options, std::vector<std::string> environment, MapWatcher &watcher)
      : m_options(options), m_environment(std::move(environment)), m_watcher(watcher) {}

  ProgramRun runProgram(const std::string &executable) {
    ProgramRun result;
    ProbeReports reports;
    run(executable, m_options.dataFolder, "program", reports, [&](std::int64_t started) {
      const auto &windows = m_watcher.viewable();
      const auto logo = std::find_if(windows.begin(), windows.end(), isLogo);
      const auto main = std::find_if(windows.begin(), windows.end(), [](const Viewable &window) {
        return window.title == mainTitle;
      });
      if (logo == windows.end())
        return "the map of the logo (400x300)";
      if (!reports.drawn(logo->window))
        return "the first picture of the logo";
      if (reports.sleepEnds.empty())
        return "the end of the logo's sleep";
      if (main == windows.end())
        return "the map of the main window (\"Metrona 1.21\")";
      if (!reports.drawn(main->window))
        return "the first picture of the main window";
      result.logo = logo->at - started;
      result.logoDrawn = reports.drawn(logo->window) - started;
      result.sleepEnd = reports.sleepEnds.front() - started;
      result.main = main->at - started;
      result.mainDrawn = reports.drawn(main->window) - started;
      return "";
    });
    return result;
  }

  FloorRun runFloor() {
    FloorRun result;
    ProbeReports reports;
    run(m_options.floor, m_options.dataFolder, "floor", reports, [&](std::int64_t started) {
      if (m_watcher.viewable().empty())
        return "the map of the floor's window";
      const Viewable &window = m_watcher.viewable().front();
      if (!reports.drawn(window.window))
        return "the first picture of the floor's window";
      result.mapped = window.at - started;
      result.drawn = reports.drawn(window.window) - started;
      return "";
    });
    return result;
  }

private:
  /// Starts the executable and handles events until missing() has nothing
  /// more to wait for (it returns what is still missing), then ends it.
  template <typename Missing>
  void run(const std::string &executable, const std::string &folder, const char *name,
           ProbeReports &reports, Missing missing) {
    Pipe probe;
    Launch launch;
    launch.arguments = {executable};
    launch.folder = folder;
    launch.log = logFolder() / (std::string(name) + ".log");
    launch.pipe = &probe;
    std::vector<std::string> added = m_environment;
    added.insert(added.end(),
                 {"QT_QPA_PLATFORM=xcb", "LD_PRELOAD=" + m_options.probe,
                  "METRONA_PROBE_FD=" + std::to_string(probe.childFd())});
    launch.environment = environmentWith(added);

    m_watcher.clear();
    const std::int64_t started = now();
    const pid_t pid = start(launch);
    m_watcher.setPid(pid);
    probe.closeWrite();

    const std::int64_t deadline = started + std::int64_t{m_options.timeoutSeconds} * 1'000'000'000;
    std::string probeText;
    bool probeOpen = true;
    for (;;) {
      m_watcher.handleEvents();
      if (m_watcher.broken())
        fail("the connection to the X display broke");
      const std::string waitingFor = missing(started);
      if (waitingFor.empty())
        break;
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        children().erase(std::remove(children().begin(), children().end(), pid),
                         children().end());
        fail(std::string("the ") + name + " ended (" + describeStatus(status) +
             ") before " + waitingFor + " was seen. Windows seen: " +
             describe(m_watcher.viewable()) + ". Its output:\n" + tailOf(launch.log));
      }
      const std::int64_t left = deadline - now();
      if (left <= 0)
        fail(std::string("timeout: ") + waitingFor + " of the " + name + " was not seen within " +
             std::to_string(m_options.timeoutSeconds) + " s. Windows seen: " +
             describe(m_watcher.viewable()) + ". Its output:\n" + tailOf(launch.log));

      pollfd fds[2] = {{m_watcher.fd(), POLLIN, 0}, {probe.read, POLLIN, 0}};
      const int timeout = static_cast<int>(std::min<std::int64_t>(left / 1'000'000 + 1, 50));
      if (::poll(fds, probeOpen ? 2 : 1, timeout) < 0 && errno != EINTR)
        fail(std::string("poll: ") + std::strerror(errno));
      if (probeOpen && (fds[1].revents & (POLLIN | POLLHUP))) {
        char buffer[64];
        const ssize_t got = ::read(probe.read, buffer, sizeof buffer);
        if (got <= 0) {
          probeOpen = false;
        } else {
          probeText.append(buffer, static_cast<std::size_t>(got));
          for (std::size_t end; (end = probeText.find('\n')) != std::string::npos;) {
            reports.take(probeText.substr(0, end));
            probeText.erase(0, end + 1);
          }
        }
      }
    }
    endChild(pid);
  }

  const Options &m_options;
  std::vector<std::string> m_environment;
  MapWatcher &m_watcher;
};

// ---------------------------------------------------------------------------
// Figures

struct Summary {
  double median = 0;
  double min = 0;
  double max = 0;
};

Summary summarise(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  Summary summary;
  summary.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  summary.min = values.front();
  summary.max = values.back();
  return summary;
}

void printRow(const char *label, const Summary &summary, const char *unit = "ms") {
  std::printf("  %-42s %8.1f %s   [%.1f … %.1f]\n", label, summary.median, unit, summary.min,
              summary.max);
}

void printRatio(const char *label, double ratio) {
  std::printf("  %-42s %8.2f ×\n", label, ratio);
}

/// The figures of one program over the runs, in ms.
struct Series {
  std::vector<double> logo, logoDrawn, sleepEnd, main, mainAfterSleep, mainDrawn,
      mainDrawnAfterSleep;

  void add(const ProgramRun &run) {
    logo.push_back(milliseconds(run.logo));
    logoDrawn.push_back(milliseconds(run.logoDrawn));
    sleepEnd.push_back(milliseconds(run.sleepEnd));
    main.push_back(milliseconds(run.main));
    mainAfterSleep.push_back(milliseconds(run.main - run.sleepEnd));
    mainDrawn.push_back(milliseconds(run.mainDrawn));
    mainDrawnAfterSleep.push_back(milliseconds(run.mainDrawn - run.sleepEnd));
  }

  void print(const Summary &floor, const Summary &floorDrawn) const {
    const Summary logoSummary = summarise(logo);
    const Summary logoDrawnSummary = summarise(logoDrawn);
    const Summary afterSleep = summarise(mainAfterSleep);
    const Summary drawnAfterSleep = summarise(mainDrawnAfterSleep);
    printRow("logo mapped", logoSummary);
    printRatio("logo mapped / floor mapped", logoSummary.median / floor.median);
    printRow("logo drawn", logoDrawnSummary);
    printRatio("logo drawn / floor drawn", logoDrawnSummary.median / floorDrawn.median);
    printRow("logo's sleep ended", summarise(sleepEnd));
    printRow("main window mapped", summarise(main));
    printRow("main window mapped after the sleep ended", afterSleep);
    printRatio("main mapped after sleep / floor mapped", afterSleep.median / floor.median);
    printRow("main window drawn", summarise(mainDrawn));
    printRow("main window drawn after the sleep ended", drawnAfterSleep);
    printRatio("main drawn after sleep / floor drawn", drawnAfterSleep.median / floorDrawn.median);
  }
};

[[noreturn]] void usage(int status) {
  std::fprintf(status ? stderr : stdout,
               "usage: startup_benchmark [options]\n"
               "  --runs N        runs of each program (default 15), after one warm-up run each\n"
               "  --display       use $DISPLAY instead of starting Xvfb\n"
               "  --no-bus        run the programs without a session bus\n"
               "  --wm COMMAND    start this window manager first (e.g. openbox)\n"
               "  --timeout S     seconds a run may take until its windows are seen (default 10)\n"
               "  --program PATH  the program (default %s)\n"
               "  --baseline PATH another build of the program, run by turns with it (for\n"
               "                  figures before and after a change)\n"
               "  --floor PATH    the floor (default %s)\n"
               "  --data FOLDER   where the program runs (default %s)\n",
               METRONA_PROGRAM, METRONA_FLOOR, METRONA_DATA_FOLDER);
  std::exit(status);
}

Options parse(int argc, char **argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc)
        usage(2);
      return argv[++i];
    };
    const auto number = [&](int least) {
      const std::string text = value();
      char *end = nullptr;
      const long n = std::strtol(text.c_str(), &end, 10);
      if (*end || n < least || n > 100000)
        usage(2);
      return static_cast<int>(n);
    };
    if (argument == "--runs")
      options.runs = number(1);
    else if (argument == "--display")
      options.useDisplay = true;
    else if (argument == "--no-bus")
      options.sessionBus = false;
    else if (argument == "--wm")
      options.windowManager = value();
    else if (argument == "--timeout")
      options.timeoutSeconds = number(1);
    else if (argument == "--program")
      options.program = std::filesystem::absolute(value()).string();
    else if (argument == "--baseline")
      options.baseline = std::filesystem::absolute(value()).string();
    else if (argument == "--floor")
      options.floor = std::filesystem::absolute(value()).string();
    else if (argument == "--data")
      options.dataFolder = std::filesystem::absolute(value()).string();
    else if (argument == "--help" || argument == "-h")
      usage(0);
    else
      usage(2);
  }
  return options;
}

} // namespace

int main(int argc, char **argv) {
  const Options options = parse(argc, argv);
  if (!options.baseline.empty() && ::access(options.baseline.c_str(), X_OK) != 0)
    fail("cannot find the baseline at " + options.baseline);
  for (const auto &[path, what, mode] : {std::tuple{options.program, "the program", X_OK},
                                         std::tuple{options.floor, "the floor", X_OK},
                                         std::tuple{options.probe, "the probe", R_OK}})
    if (::access(path.c_str(), mode) != 0)
      fail(std::string("cannot find ") + what + " at " + path + " (build it first)");
  for (const char *file : {"metrona.unt", "metrona.hlp"})
    if (!std::filesystem::exists(std::filesystem::path(options.dataFolder) / file))
      fail(std::string("no ") + file + " in " + options.dataFolder);

  char folder[] = "/tmp/metrona-startup-XXXXXX";
  if (!::mkdtemp(folder))
    fail(std::string("cannot make a temporary folder: ") + std::strerror(errno));
  logFolder() = folder;
  std::atexit(cleanUp);
  std::signal(SIGPIPE, SIG_IGN);

  std::string display;
  if (options.useDisplay) {
    const char *variable = std::getenv("DISPLAY");
    if (!variable || !*variable)
      fail("--display was given, but DISPLAY is not set");
    display = variable;
  } else {
    display = startXvfb();
  }
  MapWatcher watcher(display);
  std::vector<std::string> environment = {"DISPLAY=" + display};
  if (options.sessionBus)
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + startSessionBus());

  if (!options.windowManager.empty()) {
    Launch launch;
    std::istringstream words(options.windowManager);
    for (std::string word; words >> word;)
      launch.arguments.push_back(word);
    if (launch.arguments.empty())
      usage(2);
    launch.environment = environmentWith({"DISPLAY=" + display});
    launch.log = logFolder() / "windowmanager.log";
    const pid_t pid = start(launch);
    const std::int64_t deadline = now() + std::int64_t{options.timeoutSeconds} * 1'000'000'000;
    while (!watcher.hasWindowManager()) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid)
        fail("the window manager ended (" + describeStatus(status) + "). Its output:\n" +
             tailOf(launch.log));
      if (now() > deadline)
        fail("the window manager did not announce itself (_NET_SUPPORTING_WM_CHECK) within " +
             std::to_string(options.timeoutSeconds) + " s");
      ::usleep(20000);
    }
  }

  std::printf("Start-up on X display %s (%s), %s, %s; %d runs of each program, interleaved, "
              "after %d warm-up run%s.\n",
              display.c_str(), watcher.screen().c_str(),
              options.windowManager.empty() ? "no window manager started"
                                            : ("window manager " + options.windowManager).c_str(),
              options.sessionBus ? "a session bus" : "no session bus",
              options.runs, options.warmUps, options.warmUps == 1 ? "" : "s");
  std::printf("Times in ms after the process was started; in parentheses after the logo's "
              "sleep ended. Drawn: the first picture sent to the window.\n\n");
  std::printf("  run     logo mapped  logo drawn  sleep ended      main mapped        main drawn  |"
              "  floor mapped  floor drawn\n");
  std::fflush(stdout);

  // The programs, the floor last; each round runs them in another order, so
  // that none always runs right after another.
  struct Measured {
    std::string label;
    std::string executable;
    Series series;
  };
  std::vector<Measured> programs = {{"", options.program, {}}};
  if (!options.baseline.empty())
    programs.push_back({"b", options.baseline, {}});
  std::vector<double> floor, floorDrawn;
  Runner runner(options, environment, watcher);
  for (int i = -options.warmUps; i < options.runs; ++i) {
    const std::size_t count = programs.size() + 1;
    std::vector<ProgramRun> runs(programs.size());
    FloorRun floorRun;
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t which = (k + static_cast<std::size_t>(i + options.warmUps)) % count;
      if (which == programs.size())
        floorRun = runner.runFloor();
      else
        runs[which] = runner.runProgram(programs[which].executable);
    }
    const bool warmUp = i < 0;
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const ProgramRun &program = runs[p];
      const std::string label = (warmUp ? std::string("warm") : std::to_string(i + 1)) +
                                (programs[p].label.empty() ? "" : " " + programs[p].label);
      std::printf("  %-6s %12.1f %11.1f %12.1f %8.1f (%6.1f) %8.1f (%6.1f)  | %13.1f %12.1f\n",
                  label.c_str(), milliseconds(program.logo), milliseconds(program.logoDrawn),
                  milliseconds(program.sleepEnd), milliseconds(program.main),
                  milliseconds(program.main - program.sleepEnd), milliseconds(program.mainDrawn),
                  milliseconds(program.mainDrawn - program.sleepEnd),
                  milliseconds(floorRun.mapped), milliseconds(floorRun.drawn));
      if (!warmUp)
        programs[p].series.add(program);
    }
    std::fflush(stdout);
    if (warmUp)
      continue;
    floor.push_back(milliseconds(floorRun.mapped));
    floorDrawn.push_back(milliseconds(floorRun.drawn));
  }

  const Summary floorSummary = summarise(floor);
  const Summary floorDrawnSummary = summarise(floorDrawn);
  std::printf("\nMedians [min … max]; the ratios are of the medians:\n");
  printRow("floor window mapped", floorSummary);
  printRow("floor window drawn", floorDrawnSummary);
  for (const Measured &program : programs) {
    if (programs.size() > 1)
      std::printf("\n %s:\n", program.label.empty() ? ("the program, " + program.executable).c_str()
                                                   : ("b, the baseline, " + program.executable).c_str());
    program.series.print(floorSummary, floorDrawnSummary);
  }
  return 0;
}
