#include "uhelphandler.h"

UHelpHandler::UHelpHandler() = default;

UHelpHandler::~UHelpHandler() = default;

bool UHelpHandler::answerKeysHelpQuery(IEvent &event) {
  event.setResult(200);
  return true;
}
