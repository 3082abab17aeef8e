#pragma once
// A command handler for tests: it records the commands and system commands
// that reach the windows it handles, runs an action for each command, and
// answers whether it handled them (system commands always go on).

#include "ihandler.h"

#include <functional>
#include <utility>
#include <vector>

class CommandLog : public ICommandHandler {
public:
  /// handles: whether a command stops here or goes on to the next handler
  /// and the window's own processing.
  explicit CommandLog(bool handles = true, std::function<void(unsigned long)> action = {})
      : m_handles(handles), m_action(std::move(action)) {}

  std::vector<unsigned long> commands;
  std::vector<unsigned long> systemCommands;

protected:
  bool handleCommand(ICommandEvent &event) override {
    commands.push_back(event.commandId());
    if (m_action)
      m_action(event.commandId());
    return m_handles;
  }
  bool handleSystemCommand(ICommandEvent &event) override {
    systemCommands.push_back(event.commandId());
    return false;
  }

private:
  bool m_handles;
  std::function<void(unsigned long)> m_action;
};
