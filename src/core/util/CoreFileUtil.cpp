#include "core/util/CoreFileUtil.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/filesystem/FileUtils.h"

namespace core {
namespace {

namespace fs = std::filesystem;

bool isLink(const std::string& path) {
    std::error_code ec;
    return fs::is_symlink(path, ec);
}

// Calls onFile for every file below the folder. A linked folder is handed over as a file, so a
// walk never leaves the tree and never loops.
void walkFiles(const std::string& folder, const std::function<void(const std::string&)>& onFile) {
    auto& files = engine::FileUtils::instance();
    for (const auto& entry : files.listDirectory(folder)) {
        if (entry.name == "." || entry.name == "..")
            continue;
        const std::string path = folder + "/" + entry.name;
        if (entry.isDirectory && !isLink(path))
            walkFiles(path, onFile);
        else
            onFile(path);
    }
}

bool refuseEmpty(const std::string& path, const char* what) {
    if (!path.empty())
        return false;
    engine::logError(std::string(what) + " path 不能为空");
    return true;
}

}  // namespace

void CoreFileUtil::rmdir(const std::string& path) {
    if (refuseEmpty(path, "os.rmdir:"))
        return;
    engine::log("os.rmdir:" + path);
    walkFiles(path, [](const std::string& file) { engine::FileUtils::instance().removeFile(file); });
}

std::int64_t CoreFileUtil::getDirSize(const std::string& path) {
    if (refuseEmpty(path, "os.getDirSize:"))
        return 0;
    engine::log("os.getDirSize:" + path);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        engine::log("未找到文件夹:" + path);
        return 0;
    }
    std::int64_t total = 0;
    walkFiles(path, [&total](const std::string& file) {
        const auto size = engine::FileUtils::instance().fileSize(file);
        if (size > 0)
            total += size;
    });
    engine::log("os.getDirSize total:" + std::to_string(total));
    return total;
}

void CoreFileUtil::mkdir(const std::string& path) {
    if (refuseEmpty(path, "os.mkdir:"))
        return;
    // A path without "/" is cut at backslashes; the folders are then made with "/", the only
    // separator here, so that a\b gives the folders a and a/b, not one folder named a\b.
    std::string p = path;
    if (p.find('/') == std::string::npos)
        std::replace(p.begin(), p.end(), '\\', '/');
    const char sep = '/';
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t cut; (cut = p.find(sep, start)) != std::string::npos; start = cut + 1)
        parts.push_back(p.substr(start, cut - start));
    parts.push_back(p.substr(start));

    std::string prefix;
    for (const auto& part : parts) {
        prefix += part + sep;
        std::error_code ec;
        if (!fs::exists(prefix, ec))
            fs::create_directory(prefix, ec);  // a failure is not reported
    }
}

}  // namespace core
