#pragma once
// Named modules: a name, a factory and, once loaded, the value the factory made. Loading a
// module twice gives the same value; unloading drops it, so the next load builds it afresh.
//
//   G().modules.registerModule("pimberly.init", [] { return std::any(startGame()); });
//   if (!G().modules.require("pimberly.init")) showFallback();
//   G().modules.unload("pimberly.init");
#include <any>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace core {

class ModuleRegistry {
public:
    using Factory = std::function<std::any()>;

    // Replaces an earlier factory of the same name (a loaded value stays until unloaded).
    void registerModule(const std::string& name, Factory factory);
    [[nodiscard]] bool isRegistered(const std::string& name) const { return factories_.contains(name); }
    [[nodiscard]] bool isLoaded(const std::string& name) const { return loaded_.contains(name); }

    // The module's value, made on first use; nullptr (with an error line) when no module has the
    // name or the module asks for itself while it is being made.
    std::any* require(const std::string& name);
    void unload(const std::string& name);

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::any> loaded_;
    std::set<std::string> loading_;
};

}  // namespace core
