#pragma once
// One instance per engine service, reached through the service's class, as the engine's modules
// are. Tests install a fresh instance (or a fake) before each case and reset it after.
//
//   FileUtils& files = FileUtils::instance();
//   Audio::install(std::make_unique<RecordingAudio>());
//   Audio::reset();
#include <memory>

namespace engine {

template <class T>
class Module {
public:
    // The installed instance, or T::createDefault() installed on first use.
    static T& instance() {
        auto& p = slot();
        if (!p)
            p = T::createDefault();
        return *p;
    }
    static void install(std::unique_ptr<T> module) { slot() = std::move(module); }
    static void reset() { slot().reset(); }
    static bool installed() { return static_cast<bool>(slot()); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> p;
        return p;
    }
};

}  // namespace engine
