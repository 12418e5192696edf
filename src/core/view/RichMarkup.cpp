#include "core/view/RichMarkup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/base/Log.h"

namespace core {
namespace {

// The balanced bracket groups, scanning left to right; a "[" without its match is passed over.
// One pass with a stack of the open brackets pairs every "[" with its "]", so a text of many
// unclosed brackets costs no more than any other.
struct Group {
    std::size_t begin;
    std::size_t end;  // one past the closing bracket
};

std::vector<Group> bracketGroups(const std::string& s) {
    constexpr auto none = std::string::npos;
    std::vector<std::size_t> closeAfter(s.size(), none);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '[') {
            open.push_back(i);
        } else if (s[i] == ']' && !open.empty()) {
            closeAfter[open.back()] = i + 1;
            open.pop_back();
        }
    }
    std::vector<Group> groups;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '[' && closeAfter[i] != none) {
            groups.push_back({i, closeAfter[i]});
            i = closeAfter[i];
        } else {
            ++i;
        }
    }
    return groups;
}

// Where the closing tags "[/NAME]" stand, gathered in one pass, so that finding each piece's
// end does not read the rest of the text again (many tags left open would make that quadratic).
// A name holding a bracket is rare enough to be searched for plainly.
class ClosingTags {
public:
    explicit ClosingTags(const std::string& s) : s_(s) {
        for (std::size_t i = 0; i + 1 < s.size();) {
            if (s[i] != '[' || s[i + 1] != '/') {
                ++i;
                continue;
            }
            std::size_t k = i + 2;
            while (k < s.size() && s[k] != '[' && s[k] != ']')
                ++k;
            if (k < s.size() && s[k] == ']')
                at_[std::string_view(s).substr(i + 2, k - i - 2)].push_back(i);
            i = k;
        }
    }

    // The first closing tag of the name at or after `from`, or npos.
    [[nodiscard]] std::size_t find(const std::string& name, std::size_t from) const {
        if (name.find_first_of("[]") != std::string::npos)
            return s_.find("[/" + name + "]", from);
        const auto it = at_.find(name);
        if (it == at_.end())
            return std::string::npos;
        const auto pos = std::lower_bound(it->second.begin(), it->second.end(), from);
        return pos == it->second.end() ? std::string::npos : *pos;
    }

private:
    const std::string& s_;
    std::unordered_map<std::string_view, std::vector<std::size_t>> at_;
};

std::vector<std::string> splitAt(const std::string& s, char sep) {
    std::vector<std::string> parts{std::string()};
    for (char c : s) {
        if (c == sep)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// A value of digits and dots is a number, or nothing when it is none (empty, two dots).
std::optional<engine::Json> markupValue(const std::string& value) {
    const bool numeric = value.find_first_not_of("0123456789.") == std::string::npos;
    if (!numeric)
        return engine::Json(value);
    const auto dots = std::count(value.begin(), value.end(), '.');
    if (value.empty() || dots > 1 || value == ".")
        return std::nullopt;
    if (dots == 0) {
        long long whole = 0;
        const auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), whole);
        if (err == std::errc() && end == value.data() + value.size())
            return engine::Json(whole);
    }
    // Too long for a whole number: read as a real one, which may still overflow.
    const double real = std::strtod(value.c_str(), nullptr);
    if (!std::isfinite(real)) {
        engine::logError("RichLabel: 数值太大: " + value);
        return std::nullopt;
    }
    return engine::Json(real);
}

}  // namespace

std::vector<std::pair<engine::Json, int>> RichMarkup::read(const std::string& str) {
    std::vector<Group> tags;
    for (const auto& g : bracketGroups(str))
        if (g.end - g.begin < 2 || str[g.begin + 1] != '/')
            tags.push_back(g);
    std::vector<std::pair<engine::Json, int>> pieces;
    if (tags.empty()) {
        pieces.emplace_back(engine::Json{{"text", str}}, 1);
        return pieces;
    }
    const ClosingTags closings(str);
    std::size_t cursor = 0;
    for (std::size_t t = 0; t < tags.size(); ++t) {
        const Group& tag = tags[t];
        if (tag.begin < cursor)  // inside an earlier piece's text: tags do not nest
            continue;
        const std::string inner = str.substr(tag.begin + 1, tag.end - tag.begin - 2);
        if (inner.find('=') == std::string::npos)
            continue;
        engine::Json piece = engine::Json::object();
        const auto attributes = splitAt(inner, ' ');
        std::string name;
        for (std::size_t a = 0; a < attributes.size(); ++a) {
            const auto eq = attributes[a].find('=');
            if (a == 0)
                name = attributes[a].substr(0, eq);
            if (eq == std::string::npos)
                continue;
            const std::string key = attributes[a].substr(0, eq);
            const auto next = attributes[a].find('=', eq + 1);
            const std::string value =
                attributes[a].substr(eq + 1, next == std::string::npos ? next : next - eq - 1);
            if (key == "color") {
                piece[key] = value;
            } else if (auto v = markupValue(value)) {
                piece[key] = *v;
            }
        }
        const auto close = closings.find(name, tag.end);
        std::size_t textEnd = close;
        if (close == std::string::npos) {  // no closing tag: the text runs to the next tag
            textEnd = t + 1 < tags.size() ? tags[t + 1].begin : str.size();
            cursor = textEnd;
        } else {
            cursor = close + name.size() + 3;  // "[/" NAME "]"
        }
        piece["text"] = str.substr(tag.end, textEnd - tag.end);
        if (!piece.contains("type"))
            piece["type"] = 0;
        pieces.emplace_back(std::move(piece), static_cast<int>(t + 1));
    }
    return pieces;
}

}  // namespace core
