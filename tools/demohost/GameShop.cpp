/*
 * Builds each game's manifest and archive in memory and serves them over HTTP from a thread of its
 * own. offer fills the file map and the request handler reads it; both, and the hit count, are
 * guarded by one mutex. The constructor returns once the server listens or a time limit has
 * passed, and the destructor stops the server and joins the thread before the members go.
 */
#include "tools/demohost/GameShop.h"

#include <zip.h>

#include <chrono>

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Md5.h"

namespace demohost {
namespace {

// Every entry's time in the archive: 1980-01-01 00:00, the first the format can hold. The same
// game then makes the same bytes, so its digest stays and the downloader's cache holds.
constexpr zip_uint16_t kDosTime = 0;
// The format packs years since 1980, month and day into one number: 0, 1 and 1 give 0 + 32 + 1 =
// 33.
constexpr zip_uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

// A zip archive of the entries (in the map's order), in memory; empty when libzip fails.
std::string zipOf(const std::map<std::string, std::string>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!src)
        return {};
    // Takes a second reference, since zip_close releases the archive's own and the finished bytes
    // are read from src after that.
    zip_source_keep(src);
    zip_t* z = zip_open_from_source(src, ZIP_TRUNCATE, &error);
    if (!z) {
        zip_source_free(src);
        return {};
    }
    // libzip does not copy these buffers and reads them only in zip_close, so the entries must
    // stay unchanged until then.
    for (const auto& [name, data] : entries) {
        const zip_int64_t at = zip_file_add(
            z, name.c_str(), zip_source_buffer(z, data.data(), data.size(), 0), ZIP_FL_ENC_UTF_8);
        if (at >= 0)
            zip_file_set_dostime(z, static_cast<zip_uint64_t>(at), kDosTime, kDosDate, 0);
    }
    std::string bytes;
    // The archive is written into src by zip_close, so reading starts only when that succeeded;
    // otherwise the result stays empty.
    if (zip_close(z) == 0 && zip_source_open(src) == 0) {
        zip_source_seek(src, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(zip_source_tell(src)));
        zip_source_seek(src, 0, SEEK_SET);
        zip_source_read(src, bytes.data(), bytes.size());
        zip_source_close(src);
    }
    zip_source_free(src);
    return bytes;
}

}  // namespace

GameShop::GameShop() {
    server_.Get(R"(/sg/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        // Counts every request under /sg/, also those that end in 404.
        ++hits_;
        // The key is everything after "/sg/", taken as it is: /sg/pim/ios/shell.json looks up
        // "pim/ios/shell.json", and a double slash stays double.
        auto it = files_.find(req.matches[1]);
        if (it == files_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(it->second, "application/octet-stream");
    });
    // Binding happens before the thread starts, so the port is known to url() as soon as the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        engine::logError("demohost: the game shop found no free port");
        return;
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // running() is true only once the thread listens, and the host asks it before offering the
    // game; the wait ends after three seconds at the latest.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!server_.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
}

GameShop::~GameShop() {
    // No thread was started when no port was found, so there is nothing to stop.
    if (!thread_.joinable())
        return;
    // httplib's stop() acts only on a running server; called too early, it would leave join()
    // waiting.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!server_.is_running() && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    server_.stop();
    thread_.join();
}

std::string GameShop::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/sg";
}

std::string GameShop::archiveOf(const std::string& gameName, const std::string& startFile) {
    const engine::Json about = {{"gameName", gameName}, {"startFile", startFile}, {"version", 1}};
    return zipOf({{gameName + "/game.json", engine::encodeJson(about)}});
}

void GameShop::offer(const std::string& gameName, const std::string& startFile) {
    const std::string archive = archiveOf(gameName, startFile);
    if (archive.empty())
        engine::logError("demohost: the archive of " + gameName + " could not be made");
    const std::string zipName = gameName + ".zip";
    // For "pim" the entry is "root_pim.zip" with the MD5 of the very bytes stored below, so
    // manifest and archive must change together.
    const engine::Json shell = {{"she", {{"root_" + zipName, {{"c", engine::md5Hex(archive)}}}}},
                                {"assetsPath", {{"root", ""}}},
                                {"serverPath", url() + "/"},
                                {"gameName", gameName}};
    // Taken only after the archive and manifest are built, so requests wait just for the map to be
    // filled.
    std::lock_guard lock(mutex_);
    for (const char* platform : {"android", "ios"}) {
        const std::string folder = gameName + "/" + platform + "/";
        files_[folder + "shell.json"] = engine::encodeJson(shell);
        // The manifest's folder "root" is empty, so the downloader asks for "<folder>/" + name.
        files_[folder + "/" + zipName] = archive;
    }
}

int GameShop::hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
}

}  // namespace demohost
