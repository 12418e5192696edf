/*
 * Logs an error and its traceback between two dashed rules, passing both texts through
 * redactText() first. The install functions each hand one of the two handlers to the engine; the
 * core's handler also reports to the game agent.
 */
#include "core/ErrorHandler.h"

#include "core/global/Globals.h"
#include "core/manager/GameAgent.h"
#include "core/net/Secrets.h"
#include "engine/base/Guard.h"
#include "engine/base/Log.h"

namespace core {
namespace {

// An error's text may be a request's fields or a reply as JSON: its secrets are masked.
void printError(const std::string& errorMessage, const std::string& traceback) {
    engine::log(std::string(kErrorPrefix) + redactText(errorMessage) + "\n");
    engine::log(redactText(traceback));
}

}  // namespace

void mainTrackback(const std::string& errorMessage, const std::string& traceback) {
    engine::log(std::string(40, '-'));
    printError(errorMessage, traceback);
    engine::log(std::string(40, '-'));
}

void coreTrackback(const std::string& errorMessage, const std::string& traceback) {
    // The word in this rule shows in the log which of the two handlers ran.
    engine::log("----------------core--------------------");
    printError(errorMessage, traceback);
    // The report comes after the printing, so the log has the error even when there is no agent.
    if (G().gameAgent)
        G().gameAgent->clienBugTongji(errorMessage, traceback);
    engine::log(std::string(40, '-'));
}

void installMainTrackback() {
    engine::setErrorHandler(&mainTrackback);
}
void installCoreTrackback() {
    engine::setErrorHandler(&coreTrackback);
}

}  // namespace core
