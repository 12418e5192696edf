#pragma once
// The two global error handlers (`__G__TRACKBACK__`): the entry's, which only prints, and the
// core's, installed as the start-up's last step, which also hands the error to the agent.
#include <string>

namespace core {

// The error line's prefix.
inline constexpr const char* kErrorPrefix = "ERROR: ";

void mainTrackback(const std::string& errorMessage, const std::string& traceback);
void coreTrackback(const std::string& errorMessage, const std::string& traceback);

void installMainTrackback();
void installCoreTrackback();

}  // namespace core
