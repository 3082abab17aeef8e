// Fuzzes the converter panel's check of the value text: the input, decoded
// as UTF-8, goes into the value field of a real panel on Qt's offscreen
// platform, and isInvalidValue() must agree with the syntax of a number: an
// optional "-", one or more digits, optionally "." and one or more digits,
// optionally "e" or "E" then an optional "-" and one or more digits; nothing
// else.

#include "ids.h"
#include "ientryfield.h"
#include "iframewindow.h"
#include "imessagebox.h"
#include "unitsclient.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

// The syntax needs no long texts, and std::regex recurses once per
// character.
constexpr std::size_t longestText = 256;

QApplication *application = nullptr;
IFrameWindow *frame = nullptr;
UnitsClient *panel = nullptr;
int boxesShown = 0;

// The panel, its frame and the application go before the program's end
// takes Qt's own globals away: the fonts that Qt still holds then are given
// back (fontconfig keeps offsets, not pointers, in its patterns, so a leak
// check finds their parts unreferenced while Qt holds them).
void tearDown() {
  delete panel;
  panel = nullptr;
  delete frame;
  frame = nullptr;
  delete application;
  application = nullptr;
}

bool isNumber(const std::string &utf8) {
  static const std::regex number("-?[0-9]+(\\.[0-9]+)?([eE]-?[0-9]+)?");
  return std::regex_match(utf8, number);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "valuetext_fuzz";
  static char *argv[] = {name, nullptr};
  application = new QApplication(argc, argv);

  // The panel reads metrona.unt from the current folder; without one it
  // shows its read errors while it is built, and is built all the same.
  IMessageBox::setPresenter([](const IMessageBox::Request &) {
    ++boxesShown;
    return IMessageBox::ok;
  });
  frame = new IFrameWindow(ids::window::mainFrame);
  panel = new UnitsClient(ids::window::converterPanel, frame, frame);
  frame->setClient(panel);
  boxesShown = 0;
  // Registered after Qt has set up its globals, so it runs before they go.
  std::atexit(tearDown);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size > longestText)
    return -1;
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  panel->valueField()->setText(IString(text));
  // What the field holds is what the check reads.
  const std::string shown = panel->valueField()->text().toUtf8();
  if (panel->isInvalidValue() == isNumber(shown) || boxesShown != 0)
    __builtin_trap();
  return 0;
}
