#pragma once
// The session ids a game server has handed out in "JSESSIONID" cookies. Every caller without a
// known id gets a new one, so a caller that never sends its cookie back would make the table grow
// for ever: it keeps at most `capacity` ids and forgets the oldest first. A caller whose id was
// forgotten simply gets a new one, as after a server restart. Thread-safe.
//
//   gameserver::Sessions sessions;
//   if (auto set = sessions.setCookieFor(req.get_header_value("Cookie"))) res.set_header("Set-Cookie", *set);
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace gameserver {

class Sessions {
public:
    static constexpr const char* kCookie = "JSESSIONID";
    static constexpr std::size_t kCapacity = 10000;

    explicit Sessions(std::size_t capacity = kCapacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // True when the Cookie header carries an id this table still knows.
    bool known(const std::string& cookieHeader) {
        const std::string key = std::string(kCookie) + "=";
        auto at = cookieHeader.find(key);
        if (at == std::string::npos)
            return false;
        at += key.size();
        const std::string value = cookieHeader.substr(at, cookieHeader.find(';', at) - at);
        std::lock_guard lock(mutex_);
        return ids_.count(value) > 0;
    }

    // A new id, remembered; the oldest is forgotten once the table is full.
    std::string issue() {
        std::lock_guard lock(mutex_);
        std::string id;
        do {
            std::ostringstream text;
            text << std::hex << random_() << random_();
            id = text.str();
        } while (ids_.count(id));
        ids_.insert(id);
        order_.push_back(id);
        while (order_.size() > capacity_) {
            ids_.erase(order_.front());
            order_.pop_front();
        }
        return id;
    }

    // The Set-Cookie value for a caller whose Cookie header brings no known id; nothing when it does.
    std::optional<std::string> setCookieFor(const std::string& cookieHeader) {
        if (known(cookieHeader))
            return std::nullopt;
        return std::string(kCookie) + "=" + issue() + "; Path=/; HttpOnly";
    }

    [[nodiscard]] std::size_t size() {
        std::lock_guard lock(mutex_);
        return ids_.size();
    }

private:
    std::size_t capacity_;
    std::mutex mutex_;
    std::set<std::string> ids_;
    std::deque<std::string> order_;  // oldest first
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace gameserver
