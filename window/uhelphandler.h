#pragma once
// UHelpHandler: the main window's help handler. It names the panel that
// explains the program's keys.

#include "ihelphandler.h"

class UHelpHandler : public IHelpHandler {
public:
  UHelpHandler();
  ~UHelpHandler() override;

protected:
  /// The keys help is panel 200.
  bool answerKeysHelpQuery(IEvent &event) override;
};
