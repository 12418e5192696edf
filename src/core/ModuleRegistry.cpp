/*
 * Builds named values on first request and keeps them: require() looks among the loaded values,
 * then runs the registered factory and stores its result. Names whose factories are running sit in
 * loading_, so if A requires B and B requires A, the inner request gets nullptr instead of
 * recursing without end.
 */
#include "core/ModuleRegistry.h"

#include "engine/base/Log.h"

namespace core {

void ModuleRegistry::registerModule(const std::string& name, Factory factory) {
    if (!factory) {
        engine::logError("registerModule: no factory for " + name);
        return;
    }
    factories_[name] = std::move(factory);
}

std::any* ModuleRegistry::require(const std::string& name) {
    if (auto it = loaded_.find(name); it != loaded_.end())
        return &it->second;
    auto f = factories_.find(name);
    if (f == factories_.end()) {
        engine::logError("module '" + name + "' not found");
        return nullptr;
    }
    if (loading_.contains(name)) {
        engine::logError("module '" + name + "' asks for itself while loading");
        return nullptr;
    }
    loading_.insert(name);
    // Takes the name out of loading_ even when the factory throws; left in, it would block every
    // later attempt.
    struct Done {
        std::set<std::string>& set;
        const std::string& name;
        ~Done() { set.erase(name); }
    } done{loading_, name};
    // Without the copy, a factory that registers its own name again would overwrite the function
    // being run.
    const Factory factory = f->second;  // the factory may register others
    std::any value = factory();
    // Map elements stay in place when others are added, so this pointer holds until the module is
    // unloaded.
    return &(loaded_[name] = std::move(value));
}

void ModuleRegistry::unload(const std::string& name) {
    loaded_.erase(name);
}

}  // namespace core
