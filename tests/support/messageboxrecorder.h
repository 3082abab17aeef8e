#pragma once
// Replaces the message box presenter while it lives: every box is recorded
// and answered at once with a chosen response.

#include "imessagebox.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

struct RecordedBox {
  std::string title;
  std::string text;
  IMessageBox::Buttons buttons;
  IMessageBox::Icon icon;
  bool moveable;
  unsigned long helpId;

  friend bool operator==(const RecordedBox &, const RecordedBox &) = default;
};
std::ostream &operator<<(std::ostream &out, const RecordedBox &box);

class MessageBoxRecorder {
public:
  explicit MessageBoxRecorder(IMessageBox::Response answer = IMessageBox::ok);
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder &) = delete;
  MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

  const std::vector<RecordedBox> &boxes() const { return m_boxes; }
  std::size_t count() const { return m_boxes.size(); }
  /// The number of boxes with this title.
  std::size_t count(const std::string &title) const;
  void clear() { m_boxes.clear(); }

  /// Runs while a box is "shown" (for instance to process queued events as a
  /// modal loop would).
  void setWhileShown(std::function<void(const IMessageBox::Request &)> action);

private:
  std::vector<RecordedBox> m_boxes;
  IMessageBox::Response m_answer;
  std::function<void(const IMessageBox::Request &)> m_whileShown;
  IMessageBox::Presenter m_previous;
};

/// The read-error box of the units database.
RecordedBox readErrorBox();
