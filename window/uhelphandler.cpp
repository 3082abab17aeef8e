#include "uhelphandler.h"

#include "ids.h"

UHelpHandler::UHelpHandler() = default;

UHelpHandler::~UHelpHandler() = default;

bool UHelpHandler::answerKeysHelpQuery(IEvent &event) {
  event.setResult(ids::helpPanel::keys);
  return true;
}
