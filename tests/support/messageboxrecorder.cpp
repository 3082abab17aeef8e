#include "messageboxrecorder.h"

#include <algorithm>

std::ostream &operator<<(std::ostream &out, const RecordedBox &box) {
  return out << "{\"" << box.title << "\", \"" << box.text << "\", buttons " << box.buttons
             << ", icon " << box.icon << (box.moveable ? ", moveable" : "") << ", help "
             << box.helpId << "}";
}

MessageBoxRecorder::MessageBoxRecorder(IMessageBox::Response answer) : m_answer(answer) {
  m_previous = IMessageBox::setPresenter([this](const IMessageBox::Request &request) {
    m_boxes.push_back({request.title.toUtf8(), request.text.toUtf8(), request.buttons,
                       request.icon, request.moveable, request.helpId});
    if (m_whileShown)
      m_whileShown(request);
    return m_answer;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { IMessageBox::setPresenter(std::move(m_previous)); }

std::size_t MessageBoxRecorder::count(const std::string &title) const {
  return static_cast<std::size_t>(std::count_if(
      m_boxes.begin(), m_boxes.end(), [&](const RecordedBox &box) { return box.title == title; }));
}

void MessageBoxRecorder::setWhileShown(
    std::function<void(const IMessageBox::Request &)> action) {
  m_whileShown = std::move(action);
}

RecordedBox readErrorBox() {
  return {"Einheitendatei laden", "Fehler beim Lesen der Datei", IMessageBox::okButton,
          IMessageBox::errorIcon, true, 0};
}
