#pragma once
// The core start-up: prints its banners, sets the server globals and the cache folder, creates
// every global service of the core in its fixed order, sets up the platform switches, the
// channel SDK and the user record, and installs the core's error handler last. Runs once, after
// the engine is up and before the first scene. Whatever starts the core arranges its stop: the
// application's shutdown drops the core's services while the director and its scheduler live.
//
//   core::installMainTrackback();
//   core::init(application);
#include <string>

namespace engine {
class Application;
}

namespace core {

void init(engine::Application& application);
// Drops the core's services, the last made first, while the director and its scheduler still
// live (their destructors cancel timers there), then forgets the scheduler. The values stay.
void shutdown();

// The cache folder for a writable folder on a platform: on "ios" each "Documents" becomes
// "Library/Caches"; elsewhere the folder as it is.
[[nodiscard]] std::string cacheFolderFor(const std::string& platform, const std::string& writablePath);

// True on the desktop platforms ("windows", "mac", and "linux", which this app treats alike).
[[nodiscard]] bool isPcPlatform(const std::string& platform);

// A banner title centred in 59 characters.
[[nodiscard]] std::string centred(const std::string& title, std::size_t width = 59);

}  // namespace core
