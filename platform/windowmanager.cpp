#include "windowmanager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if METRONA_WITH_XCB && QT_CONFIG(xcb)
#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The window manager's answer comes within a few milliseconds; one that
// does not answer in this time is not waited for any longer.
constexpr int answerTimeoutMs = 500;

struct FreeReply {
  void operator()(void *reply) const { std::free(reply); }
};
template <class T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, false, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

/// The 32-bit values of a property of window, of the given type.
std::vector<std::uint32_t> property(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t name, xcb_atom_t type, std::uint32_t count) {
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, false, window, name, type, 0, count), nullptr));
  if (!reply || reply->type != type || reply->format != 32)
    return {};
  const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
  return std::vector<std::uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

/// The window manager's check window, or none when no window manager runs
/// (a check window left behind by one that has gone does not name itself).
xcb_window_t windowManagerCheck(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t check) {
  const auto named = property(connection, root, check, XCB_ATOM_WINDOW, 1);
  if (named.size() != 1)
    return XCB_WINDOW_NONE;
  const auto self = property(connection, named[0], check, XCB_ATOM_WINDOW, 1);
  return self.size() == 1 && self[0] == named[0] ? named[0] : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

std::optional<QMargins> askWindowManager(xcb_connection_t *connection, xcb_window_t window) {
  const Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  if (!tree)
    return std::nullopt;
  const xcb_window_t root = tree->root;
  if (windowManagerCheck(connection, root, atom(connection, "_NET_SUPPORTING_WM_CHECK")) ==
      XCB_WINDOW_NONE)
    return QMargins(); // no window manager: no decorations

  const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
  const auto supported = property(connection, root, atom(connection, "_NET_SUPPORTED"),
                                  XCB_ATOM_ATOM, 1024);
  if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
      std::find(supported.begin(), supported.end(), request) == supported.end())
    return std::nullopt;

  // The window manager puts its estimate on the window as the property
  // _NET_FRAME_EXTENTS: left, right, top, bottom.
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(connection, false, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char *>(&message));
  xcb_flush(connection);

  QElapsedTimer waited;
  waited.start();
  do {
    const auto values = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (values.size() == 4)
      return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                      static_cast<int>(values[1]), static_cast<int>(values[3]));
    QThread::msleep(2);
  } while (waited.elapsed() < answerTimeoutMs);
  return std::nullopt;
}

/// Whether the window is unmapped and in no state of the window manager's
/// (the property WM_STATE missing, or WithdrawnState).
bool isWithdrawn(xcb_connection_t *connection, xcb_window_t window) {
  const Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr));
  if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED)
    return false;
  const xcb_atom_t wmState = atom(connection, "WM_STATE");
  const auto state = property(connection, window, wmState, wmState, 1);
  constexpr std::uint32_t withdrawnState = 0;
  return state.empty() || state[0] == withdrawnState;
}

} // namespace

#endif

bool mapAgainIfWithdrawn(QWidget *window) {
#if METRONA_WITH_XCB && QT_CONFIG(xcb)
  if (!qGuiApp || !window || !window->isWindow() || !window->isVisible() ||
      !window->testAttribute(Qt::WA_WState_Created))
    return false;
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection())
    return false;
  xcb_connection_t *connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (!isWithdrawn(connection, id))
    return false;
  // A second request, while the window manager has yet to act on the
  // first, maps the window once all the same.
  xcb_map_window(connection, id);
  xcb_flush(connection);
  return true;
#else
  (void)window;
  return false;
#endif
}

std::optional<QMargins> expectedFrameMargins(Qt::WindowFlags flags) {
  if (!qGuiApp || !(flags & Qt::Window))
    return std::nullopt;
  QWidget probe(nullptr, flags);
#if METRONA_WITH_XCB && QT_CONFIG(xcb)
  if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
      x11 && x11->connection())
    return askWindowManager(x11->connection(), static_cast<xcb_window_t>(probe.winId()));
#endif
  // Other window systems know a window's decorations once they have made
  // the window, or not before they show it.
  probe.winId();
  if (const QWindow *handle = probe.windowHandle(); handle && !handle->frameMargins().isNull())
    return handle->frameMargins();
  return std::nullopt;
}
