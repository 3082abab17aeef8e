#pragma once
// The converter panel hosted in a shown frame of 580 × 500, built on a units
// file written into a temporary current folder, with every message box
// recorded; and helpers that work its controls as a user would.

#include "ids.h"
#include "fixturefiles.h"
#include "icombobox.h"
#include "ientryfield.h"
#include "iframewindow.h"
#include "ilistbox.h"
#include "imultilineedit.h"
#include "messageboxrecorder.h"
#include "unitsclient.h"

#include <Qt>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class PanelTest : public testing::Test {
protected:
  /// Writes the units file (UTF-8 here, code page 850 on disk) and builds
  /// the panel; no file at all when units is null.
  void start(const char *units);
  void rewriteUnits(const char *units);

  /// The panel's control with this window id.
  IWindow *control(unsigned long id) const;
  IComboBox *categoryBox() const;
  IComboBox *unitBox() const;

  /// Opens the box's drop-down list and clicks its item at index.
  void pick(IComboBox *box, int index);
  /// Clicks the target list's item at index, which toggles it.
  void clickTarget(int index);
  /// Replaces the value field's text by typing.
  void typeValue(const std::string &text);
  /// Clicks "Ausführen".
  void execute();
  /// Clicks into the box's entry part and types text over what it shows.
  void typeInto(IComboBox *box, const std::string &text);
  /// Presses a key in the main window as the user does: it goes to the
  /// control with the focus.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  static std::vector<std::string> items(const IBaseComboBox *box);
  static std::vector<std::string> items(const IBaseListBox *list);

  TemporaryCurrentDir dir;
  MessageBoxRecorder boxes;
  IFrameWindow frame{ids::window::mainFrame};
  std::unique_ptr<UnitsClient> client;
};

/// A box of the panel: title and text, OK, error icon, moveable, no help.
RecordedBox errorBox(const std::string &title, const std::string &text);

/// What an unusable count line shows while the panel fills a list: the
/// read-error box twice (for the names and for the count read once more),
/// then the box that the list's first entry cannot be selected, titled
/// "<what> - Ausnahmebedingung" ("Kategorie" or "Einheit").
std::vector<RecordedBox> unusableCountBoxes(const std::string &what);
