/*
 * Serves byte strings held in memory over HTTP on a loopback port picked by the system, from a
 * background thread that lives as long as the object. Tests fill the tables and read the counters
 * from their own thread while the handler runs on the server's threads, so both sides take the
 * same mutex. A request is first counted, then uses up a pending fault, and after that the file
 * table decides between a 404, a paced answer and a plain one.
 */
#pragma once
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// A file server on 127.0.0.1: answers GET /sg/<path> from its table; a path may be told to
// fail its first answers (a 404, or wrong bytes), or be served slowly.
class SgFileServer {
public:
    SgFileServer() {
        server.Get(R"(/sg/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // The key is the text after /sg/ with no leading slash, and it must match the string
            // given to put() exactly, double slashes included.
            const std::string path = req.matches[1];
            // Counted before the outcome is known, so faults and 404s are hits too.
            ++hits[path];
            if (auto bad = faults.find(path); bad != faults.end() && bad->second.times > 0) {
                // With times at 2, two requests get the fault and the third falls through to the
                // file table.
                --bad->second.times;
                if (bad->second.status != 200) {
                    res.status = bad->second.status;
                    return;
                }
                res.set_content("corrupted", "application/octet-stream");
                return;
            }
            auto it = files.find(path);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            if (auto slow = paces.find(path); slow != paces.end()) {
                // The provider runs after this handler has returned and released the lock, so it
                // owns copies instead of pointing into the tables.
                const std::string content = it->second;
                const Pace pace = slow->second;
                res.set_content_provider(
                    content.size(), "application/octet-stream",
                    [content, pace](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                        std::this_thread::sleep_for(pace.gap);
                        // The library calls again with the next offset until the whole size is
                        // sent: 10 bytes at 4 a time go out as 4, 4 and 2, with a gap before each.
                        sink.write(content.data() + offset, std::min(length, pace.bytes));
                        return true;
                    });
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // Binding happens before the thread starts, so base() has its port once the constructor
        // returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop before the loop runs would be missed and the join would never end.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!server.is_running() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~SgFileServer() {
        // Stopping makes the listen call return, which lets the join finish; a thread still
        // joinable at destruction would terminate the program.
        server.stop();
        thread.join();
    }
    void put(const std::string& path, const std::string& content) {
        std::lock_guard lock(mutex);
        files[path] = content;
    }
    void failFirst(const std::string& path, int status, int times = 1) {
        std::lock_guard lock(mutex);
        // Replaces an earlier fault along with its remaining count; status 200 selects the wrong
        // bytes.
        faults[path] = {status, times};
    }
    // The path's bytes go out `bytes` at a time, `gap` apart, as over a slow link.
    void pace(const std::string& path, std::size_t bytes, std::chrono::milliseconds gap) {
        std::lock_guard lock(mutex);
        paces[path] = {bytes, gap};
    }
    int hitsOf(const std::string& path) {
        std::lock_guard lock(mutex);
        // A path not asked for yet reads as 0, because the lookup inserts it.
        return hits[path];
    }
    int allHits() {
        std::lock_guard lock(mutex);
        int n = 0;
        for (const auto& [p, c] : hits)
            n += c;
        return n;
    }
    [[nodiscard]] std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    struct Fault {
        int status;
        int times;
    };
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    struct Pace {
        std::size_t bytes;
        std::chrono::milliseconds gap;
    };
    std::map<std::string, Fault> faults;
    std::map<std::string, Pace> paces;
    std::map<std::string, int> hits;
    int port = 0;
};
