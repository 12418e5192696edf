/*
 * Runs a download as a chain of callbacks over one queue, `downFileList_`. enter queues the
 * manifest alone; downNextFile requests the front entry, and onResponse leads back to it after
 * success or failure. Once the manifest is on disk, doFileCheck refills the queue with the files
 * that are missing or differ, and the owner gets downOK_ when the queue is empty again. `downing_`
 * allows one fetch at a time, and `isStopDown_` ends the chain at its next step. The run must be
 * held by a shared_ptr, since its callbacks share ownership of it.
 */
#include "core/manager/SGDown.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "core/global/Globals.h"
#include "core/manager/SGDownManager.h"
#include "core/net/QYCookie.h"
#include "core/net/Secrets.h"
#include "engine/base/Log.h"
#include "engine/data/Md5.h"
#include "engine/device/Device.h"
#include "engine/filesystem/FileUtils.h"
#include "engine/net/HttpClient.h"

namespace core {
namespace {

std::string textField(const engine::Json& record, const char* key) {
    if (!record.is_object())
        return {};
    const auto& v = record.value(key, engine::Json());
    return v.is_string() ? v.get<std::string>() : std::string();
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string joined(const std::string& folder, const std::string& file) {
    return folder.empty() ? file : folder + "/" + file;
}

// A relative path with each segment URL-escaped, so a name with a space, "#" or "?" is asked for
// as itself; the slashes between segments stay as they are.
std::string escapedPath(const std::string& path) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
        out += QYCookie::urlEncode(path.substr(start, slash - start)) + "/";
        start = slash + 1;
    }
    return out + QYCookie::urlEncode(path.substr(start));
}

std::string processorTime() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
    return buf;
}

// `device_cachepath` goes before the writable path when it is set; the closing slash is ensured
// because enter appends the game name directly.
std::string cacheFolder() {
    std::string folder = G().device_cachepath.value_or(engine::FileUtils::instance().writablePath());
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace

// `owner_` is a bare pointer, usable only while `ownerLife_` has not expired, hence ownerAlive()
// before each use of it.
SGDown::SGDown(SGDownManager* owner, std::weak_ptr<char> ownerLife)
    : owner_(owner), ownerLife_(std::move(ownerLife)) {}

std::string SGDown::platformFolder(const std::string& platformName) {
    // Linux counts as a desktop like Windows.
    if (platformName == "windows" || platformName == "android" || platformName == "linux")
        return "android";
    return "ios";
}

// Splits at slashes and rebuilds the path from the kept parts: "a//./b/" becomes "a/b". Only a
// part that is exactly ".." refuses the path, so "a..b" passes. An empty path gives an empty text,
// not nothing, so callers needing a file name test for that too.
std::optional<std::string> SGDown::safeRelative(const std::string& path) {
    if (!path.empty() && path.front() == '/')
        return std::nullopt;
    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..")
            return std::nullopt;
        if (!part.empty() && part != ".")
            out = joined(out, part);
        start = end + 1;
    }
    return out;
}

void SGDown::enter(const engine::Json& config) {
    engine::log("SGDown-config" + engine::encodeJson(redactSecrets(config)));
    downing_ = false;
    isStopDown_ = false;
    config_ = config;
    downFileList_.clear();
    loadMax_ = -1;
    updatePath_ = cacheFolder() + textField(config, "gameName") + "/";
    listed_.clear();

    const auto filePath = safeRelative(textField(config, "filePath"));
    if (!filePath || filePath->empty()) {
        refuseManifest("SGDown:清单文件名不可用:[" + textField(config, "filePath") + "]");
        return;
    }
    downFileList_.push_back({*filePath, true, {}, {}});
    downNextFile(nullptr);
}

std::pair<int, int> SGDown::getPercentCount() const {
    if (loadMax_ < 0)
        return {0, 0};
    // With 5 files to fetch and 2 still queued this gives 3 and 5; the file being fetched counts
    // as queued, because it leaves the queue only on completion.
    return {loadMax_ - static_cast<int>(downFileList_.size()), loadMax_};
}

void SGDown::downNextFile(const FileEntry* lastData) {
    if (downing_ || isStopDown_)
        return;
    if (downFileList_.empty()) {
        // An empty queue means either that the manifest has just landed and must be compared, or
        // that everything is in place. doFileCheck passes null on its way back here, so a manifest
        // with nothing to fetch ends in downOK_ instead of a second comparison.
        if (lastData && lastData->shell)
            doFileCheck();
        else if (ownerAlive() && owner_->owns(this))
            owner_->downOK_(config_);
        return;
    }
    downing_ = true;
    const auto [current, maxValue] = getPercentCount();
    config_["current"] = current;
    config_["maxValue"] = maxValue;
    // owns() is false for a run that was removed or replaced, so such a run reports nothing for a
    // game that may have a newer one.
    if (ownerAlive() && owner_->owns(this))
        owner_->downIng_(config_);
    if (isStopDown_) {  // a listener of the progress stopped the run
        downing_ = false;
        return;
    }
    const std::string url = urlOf(downFileList_.front());
    engine::log("剩余文件数：" + std::to_string(downFileList_.size()) + " | 开始下载文件:" + url);
    auto self = shared_from_this();
    engine::HttpClient::instance().send(engine::HttpRequest::get(url, fetchTimeout_),
                                        [self](const engine::HttpEvent& e) { self->onResponse(e); });
}

// The manifest is located through the config, the listed files through the manifest's own
// `serverPath` and `gameName`. The manifest's `serverPath` is used as it stands, without a slash
// added after it.
std::string SGDown::urlOf(const FileEntry& entry) const {
    const std::string platform = platformFolder(engine::Device::instance().platformName());
    if (entry.shell)
        return textField(config_, "serverPath") + "/" + escapedPath(textField(config_, "gameName")) + "/" +
               platform + "/" + escapedPath(entry.fileName);
    return textField(shellConfig_, "serverPath") + escapedPath(textField(shellConfig_, "gameName")) + "/" +
           platform + "/" + escapedPath(entry.pfile) + "/" + escapedPath(entry.fileName);
}

std::string SGDown::targetOf(const FileEntry& entry) const {
    return updatePath_ + (entry.shell ? entry.fileName : joined(entry.pfile, entry.fileName));
}

// A completed answer with a status other than 200, such as 404, counts as a failure; other event
// types are ignored.
void SGDown::onResponse(const engine::HttpEvent& event) {
    if (event.type == engine::HttpEventType::Completed && event.statusCode == 200)
        onCompletedHttp(event);
    else if (event.type == engine::HttpEventType::Completed || event.type == engine::HttpEventType::Failed)
        onFailedHttp();
}

void SGDown::onCompletedHttp(const engine::HttpEvent& event) {
    downing_ = false;
    if (downFileList_.empty())
        return;
    // Copied, since pop_front destroys the element and the digest check may put it back.
    const FileEntry head = downFileList_.front();
    downFileList_.pop_front();
    const std::string target = targetOf(head);
    mkdir(target.substr(0, target.rfind('/') + 1));
    if (!engine::FileUtils::instance().writeDataToFile(event.body, target)) {
        engine::logError("SGDown:写入文件失败:" + target);
        if (isStopDown_)  // nobody waits for a stopped run: no alert, no result
            return;
        auto self = shared_from_this();
        engine::Device::instance().showAlert("提示", "小游戏进入失败,请检查存储空间是否足够[或重启游戏试试]",
                                             {"OK"}, [self](int) {
                                                 if (self->ownerAlive() && self->owner_->owns(self.get()))
                                                     self->owner_->downError_(self->config_);
                                             });
        return;
    }
    // The manifest comes with no digest, so only listed files are compared. A mismatch puts the
    // entry back at the front before onFailedHttp, which retries whatever stands there.
    if (!head.shell) {
        const auto digest = engine::md5File(target);
        if (!digest || lower(*digest) != lower(head.code)) {
            downFileList_.push_front(head);
            onFailedHttp();
            return;
        }
    }
    downNextFile(&head);
}

// The failed entry is still at the front, so downNextFile asks for the same file again, unless the
// run was stopped.
void SGDown::onFailedHttp() {
    downing_ = false;
    if (downFileList_.empty())
        return;
    engine::log("文件[" + downFileList_.front().fileName + "]下载失败");
    downNextFile(nullptr);
}

// downError_ makes the owner drop its reference to this run; the shared_ptr of the caller, such as
// pushConfig's or the fetch callback's, keeps it alive until the return.
void SGDown::refuseManifest(const std::string& why) {
    engine::logError(why);
    downing_ = false;
    downFileList_.clear();
    if (ownerAlive() && owner_->owns(this))
        owner_->downError_(config_);
}

void SGDown::doFileCheck() {
    auto& files = engine::FileUtils::instance();
    const std::string shellPath = updatePath_ + safeRelative(textField(config_, "filePath")).value_or("");
    engine::log(std::string("壳文件准备检查中...") + (files.isFileExist(shellPath) ? "true" : "false"));

    const auto text = files.getStringFromFile(shellPath);
    auto shell = text ? engine::decodeJson(*text) : std::nullopt;
    if (!shell || !shell->is_object() || !(*shell)["she"].is_object() ||
        !(*shell)["assetsPath"].is_object() || !(*shell)["serverPath"].is_string() ||
        !(*shell)["gameName"].is_string()) {
        refuseManifest("SGDown:清单文件无法解析:" + shellPath);
        return;
    }
    const auto& she = (*shell)["she"];
    const auto& assets = (*shell)["assetsPath"];
    std::deque<FileEntry> list;
    for (const auto& [key, record] : she.items()) {
        // Cut at the first underscore only: "res_my_icon.png" is the file "my_icon.png" in the
        // folder that `assetsPath` gives for "res".
        const std::size_t cut = key.find('_');
        const std::string folderKey = cut == std::string::npos ? std::string() : key.substr(0, cut);
        const std::string fileName = cut == std::string::npos ? std::string() : key.substr(cut + 1);
        if (cut == std::string::npos || !assets.contains(folderKey) || !assets[folderKey].is_string() ||
            !record.is_object() || !record.value("c", engine::Json()).is_string()) {
            refuseManifest("SGDown:清单文件条目不完整:" + key);
            return;
        }
        const std::string folder = assets[folderKey].get<std::string>();
        const auto safeFolder = safeRelative(folder);
        const auto safeFile = safeRelative(fileName);
        if (!safeFolder || !safeFile || safeFile->empty()) {
            refuseManifest("SGDown:清单文件名不安全,已拒绝:" + folder + "/" + fileName);
            return;
        }
        // The queue keeps the names as listed, for the URL, while `listed_` is keyed by the
        // normalised path, the form in which checkedDigest looks a file up.
        list.push_back({fileName, false, folder, record["c"].get<std::string>()});
        listed_[joined(*safeFolder, *safeFile)] = lower(record["c"].get<std::string>());
    }
    // The rest of the manifest is kept for urlOf. `she` and `assets` refer into it and must not be
    // used from here on.
    shell->erase("she");
    shellConfig_ = std::move(*shell);
    engine::log("processor time:" + processorTime());
    engine::log("服务器文件个数统计:" + std::to_string(list.size()));

    // Going from the back, an erase does not shift the entries still to be visited.
    for (std::size_t i = list.size(); i-- > 0;) {
        const std::string path = targetOf(list[i]);
        if (!files.isFileExist(path))
            continue;
        const auto digest = engine::md5File(path);
        if (digest && lower(*digest) == lower(list[i].code))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    downFileList_ = std::move(list);
    // Counted after the matching files are gone: 10 listed with 7 unchanged gives 3.
    loadMax_ = static_cast<int>(downFileList_.size());
    engine::log("文件对比后需要更新的个数为:" + std::to_string(loadMax_));
    engine::log("processor time:" + processorTime());
    downNextFile(nullptr);
}

// Creates each level in turn: "a/b/" makes "a/", then "a/b/". Text after the last slash is
// ignored, so a folder path must end in one.
void SGDown::mkdir(const std::string& path) const {
    auto& files = engine::FileUtils::instance();
    for (std::size_t at = path.find('/'); at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string prefix = path.substr(0, at + 1);
        if (prefix != "/" && !files.isDirectoryExist(prefix))
            files.createDirectory(prefix);
    }
}

}  // namespace core
