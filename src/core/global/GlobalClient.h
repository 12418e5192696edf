#pragma once
// Keeps the file search paths: single folders, the core resource folder "coreres" that the
// core's views put on the list while they live, and the apply step that drops repeats before
// the list goes back to the file system; and, for a host application, its own folders, each
// small game's folders, a game's start and the way back to the host's game centre. One
// instance lives in the core context.
//
//   core::GlobalClient& gc = *core::G().GlobalClient;
//   gc.addCorePath("coreres");
//   gc.addCorePathToSearch();  // ... later: gc.removeCorePathFromSearch();
//   auto digit = core::corePicture("img/handwrite_number3.png");
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace core {

class GlobalClient {
public:
    // The core's own resource folder, and the resource root it lies in (res/coreres).
    static constexpr const char* kCoreFolder = "coreres";
    static constexpr const char* kResourceRoot = "res/";

    GlobalClient() = default;

    void addASingPath(const std::string& path);
    void removeASingPath(const std::string& path);
    void addCorePath(const std::string& path);
    void addCorePathToSearch();
    void removeCorePathFromSearch();
    void cleanTextrue();
    void printPath();
    void addSearchPaths(const std::vector<std::string>& paths);

    [[nodiscard]] const std::vector<std::string>& coreSearchPaths() const { return corePaths_; }
    // A picture of the core's own ("img/wsk.png"): the name itself when the search paths find it,
    // else its file in the core folder, so a core view draws whether or not the folder is listed.
    [[nodiscard]] std::string corePicture(const std::string& name);

    // The steps that the host and small-game operations share with the ones above.
    // Copies the file system's list into the working list.
    void readSearchPath();
    // Drops repeats (first one kept), hands the working list to the file system, prints it.
    void applySearchPath();
    // Removes every working entry that contains one of the folders, then applies.
    void _cleanSearchPath(const std::vector<std::string>& folders);
    [[nodiscard]] const std::vector<std::string>& workingList() const { return working_; }
    std::vector<std::string>& workingList() { return working_; }

    // True when the entry stands for the folder: the folder's text occurs in it. The file
    // system stores entries as absolute paths; only the part below the resource root is
    // searched, so a root that happens to hold the folder's name matches nothing.
    [[nodiscard]] static bool entryContains(const std::string& entry, const std::string& folder);

    // --- The host application and its small games (GlobalClientHost.cpp) ---
    // A game-centre module's value: makes the host's game-centre scene.
    using GameCenterFactory = std::function<std::unique_ptr<engine::Scene>()>;

    void setGameCenterScene(const std::string& name) { gameCenterScene_ = name; }
    void addPlatSearchPath(const std::string& path);
    // Remembers a folder of the game; the file system's list is not touched until it starts.
    void addSmallGamePath(const std::string& gameName, const std::string& path);
    // Mounts the game's archive from the cache folder (only once the downloader has checked its
    // digest), swaps the host's folders for the game's, stops the core music and loads the
    // start module afresh. False, with nothing changed, when the game cannot start.
    bool enterToSmallGameScene(const std::string& gameName, const std::string& startFile);
    void reLoginReset();
    // Back to the host: time-played report, the host's folders, its callback, its scene.
    void backToGameCenter();
    [[nodiscard]] std::optional<std::string> hasGameCenter() const { return gameCenterScene_; }
    [[nodiscard]] const std::vector<std::string>& platSearchPaths() const { return platPaths_; }
    [[nodiscard]] std::vector<std::string> smallGamePaths(const std::string& gameName) const;
    [[nodiscard]] const std::string& mountedArchive() const { return mountedArchive_; }

    bool ispiminit = true;  // the game's clean-up sets it to false; nothing reads it

private:
    void clearSmallGamePaths();
    void appendHostPaths();
    [[nodiscard]] std::optional<std::string> checkedArchive(const std::string& gameName) const;

    std::vector<std::string> platPaths_;
    std::map<std::string, std::vector<std::string>> smallGamePaths_;
    std::optional<std::string> gameCenterScene_;
    std::string mountedArchive_;

    // --- Search paths and the core folder (GlobalClient.cpp) ---
    // A relative core folder found under the resource root (res/coreres) stands for that
    // folder; else it stays as given. Resolved once per folder, when first found.
    [[nodiscard]] std::string resolveCoreFolder(const std::string& folder);
    void removeContaining(const std::string& folder);
    void printList(const std::vector<std::string>& list) const;

    std::vector<std::string> working_;
    std::vector<std::string> corePaths_;
    std::map<std::string, std::string> resolvedCore_;
};

// corePicture of the context's GlobalClient; the name itself when there is none.
[[nodiscard]] std::string corePicture(const std::string& name);

}  // namespace core
