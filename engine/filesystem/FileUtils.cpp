/*
 * Turns resource names into bytes: the search folders are tried in list order, then the mounted
 * archives in mount order, and fullPathForFilename() makes that choice for the existence check and
 * both readers. Folder strings are stored with a trailing '/', so a lookup is plain concatenation.
 * A relative search path is joined to the default root when it is added, so the root has to be set
 * first; changing it later leaves stored paths as they are. Writing, removing and listing take
 * their path as given and bypass the search.
 */
#include "engine/filesystem/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/filesystem/ArchiveSource.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string withSlash(std::string p) {
    // An empty string stays empty; adding the slash would turn it into "/", the root of the file
    // system.
    if (!p.empty() && p.back() != '/')
        p += '/';
    return p;
}

std::optional<std::vector<std::uint8_t>> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return data;
}

const std::string kZipPrefix = "zip:";

}  // namespace

FileUtils::FileUtils() : defaultRoot_(withSlash(fs::current_path().string())) {}
FileUtils::~FileUtils() = default;

void FileUtils::setDefaultRoot(const std::string& dir) {
    defaultRoot_ = withSlash(dir);
}

std::string FileUtils::resolveSearchPath(const std::string& path) const {
    if (!path.empty() && path.front() == '/')
        return withSlash(path);
    return withSlash(defaultRoot_ + path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string p = resolveSearchPath(path);
    // A path already in the list keeps its place, even when front asks for the first position.
    for (const auto& s : searchPaths_)
        if (s == p)
            return;
    if (front)
        searchPaths_.insert(searchPaths_.begin(), p);
    else
        searchPaths_.push_back(p);
}

void FileUtils::removeSearchPath(const std::string& path) {
    // Resolved against the current default root, so it matches only if that root is the one in
    // force when the path was added.
    std::string p = resolveSearchPath(path);
    std::erase(searchPaths_, p);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    // Going through addSearchPath() drops duplicates, and the first occurrence sets the order.
    for (const auto& p : paths)
        addSearchPath(p);
}

bool FileUtils::mountArchive(const std::string& zipPath) {
    // Mounting the same path string twice succeeds without a second entry, so one unmount is
    // enough.
    for (const auto& a : archives_)
        if (a->path() == zipPath)
            return true;
    auto source = ArchiveSource::open(zipPath);
    if (!source)
        return false;
    archives_.push_back(std::move(source));
    return true;
}

void FileUtils::unmountArchive(const std::string& zipPath) {
    std::erase_if(archives_, [&](const auto& a) { return a->path() == zipPath; });
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty())
        return "";
    if (name.front() == '/')
        return fs::exists(name) ? name : "";
    for (const auto& dir : searchPaths_) {
        std::error_code ec;
        std::string candidate = dir + name;
        // With the error code, a candidate that can't be examined counts as not found and the
        // search goes on instead of throwing. A folder of that name is passed over too.
        if (fs::is_regular_file(candidate, ec))
            return candidate;
    }
    for (const auto& a : archives_)
        if (a->contains(name))
            return kZipPrefix + a->path() + "#" + name;
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& name) const {
    std::string full = fullPathForFilename(name);
    if (full.empty())
        return std::nullopt;
    // The prefix only tells that no folder had the name. The archives are asked again in the same
    // order, so the first one holding the entry is the one the path names; if its read fails,
    // later archives are not tried.
    if (full.rfind(kZipPrefix, 0) == 0) {
        for (const auto& a : archives_)
            if (a->contains(name))
                return a->read(name);
        return std::nullopt;
    }
    return readWhole(full);
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    auto data = getDataFromFile(name);
    if (!data)
        return std::nullopt;
    return std::string(data->begin(), data->end());
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = withSlash(dir);
}

std::string FileUtils::writablePath() const {
    std::string p = writablePath_;
    // Without a path set, the folder is worked out on each call and not stored; an environment
    // variable set to "" counts as unset.
    if (p.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            p = withSlash(xdg) + "pimberly/";
        else if (home && *home)
            p = withSlash(home) + ".local/share/pimberly/";
        else
            p = withSlash(fs::temp_directory_path().string()) + "pimberly/";
    }
    // Runs on every call, so a folder deleted in between is made again. A failure is dropped and
    // the path is returned all the same.
    std::error_code ec;
    fs::create_directories(p, ec);
    return p;
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path) const {
    // The parent folder must already exist: the stream creates the file but no directories, and
    // the call then returns false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

bool FileUtils::writeDataToFile(const std::vector<std::uint8_t>& data, const std::string& path) const {
    return writeStringToFile(std::string(data.begin(), data.end()), path);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    // Also false when there was nothing to remove; a directory goes only if it is empty.
    return fs::remove(path, ec);
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories() returns false for a folder that was already there, so the result comes
    // from looking at the path afterwards.
    return fs::is_directory(path, ec);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<DirEntry> FileUtils::listDirectory(const std::string& path) const {
    std::vector<DirEntry> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(path, ec))
        out.push_back({e.path().filename().string(), e.is_directory()});
    // The iterator's order is unspecified, so sorting makes the listing repeatable. Names compare
    // by character code: "B" comes before "a". A folder that can't be opened gives an empty list.
    std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return out;
}

std::int64_t FileUtils::fileSize(const std::string& path) const {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

}  // namespace engine
