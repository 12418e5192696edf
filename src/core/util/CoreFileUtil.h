#pragma once
// Folder helpers over the file system: empty a folder tree of its files, add up its size, make
// every folder of a path. Paths are plain file-system paths (absolute, or relative to the
// working folder). An empty path logs an error and does nothing.
//
//   core::CoreFileUtil::mkdir(cache + "games/pim/");
//   auto bytes = core::CoreFileUtil::getDirSize(cache + "games/");
//   core::CoreFileUtil::rmdir(cache + "games/");
#include <cstdint>
#include <string>

namespace core {

class CoreFileUtil {
public:
    // Deletes every file in the tree; the folders stay. Links are deleted, never followed.
    static void rmdir(const std::string& path);
    // Total size in bytes of the tree's files; 0 with a log line when nothing is at the path.
    [[nodiscard]] static std::int64_t getDirSize(const std::string& path);
    // Creates each missing folder along the path ("/" separators, or "\" when it has no "/").
    static void mkdir(const std::string& path);
};

}  // namespace core
