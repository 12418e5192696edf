/*
 * Turns an XML property list into JSON, with convert() calling itself for the values inside
 * dictionaries and arrays. The rectangle and pair parsers are separate: they read numbers out of
 * strings such as "{{2,3},{40,50}}".
 */
#include "engine/render/PropertyList.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json convert(const pugi::xml_node& n) {
    std::string_view tag = n.name();
    if (tag == "dict") {
        Json obj = Json::object();
        std::string key;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element)
                continue;
            // A key is held until the value element after it arrives, so key "w" followed by
            // integer 5 becomes "w": 5. A repeated key overwrites the earlier value.
            if (std::string_view(c.name()) == "key")
                key = c.text().as_string();
            else
                obj[key] = convert(c);
        }
        return obj;
    }
    if (tag == "array") {
        Json arr = Json::array();
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element)
                arr.push_back(convert(c));
        return arr;
    }
    // Text that does not start with a number gives 0 here and for a real, not an error.
    if (tag == "integer")
        return static_cast<long long>(std::strtoll(n.text().as_string(), nullptr, 10));
    if (tag == "real")
        return std::strtod(n.text().as_string(), nullptr);
    if (tag == "true")
        return true;
    if (tag == "false")
        return false;
    // Any other tag ends here as well, and data stays the text it was, undecoded.
    return std::string(n.text().as_string());  // string, data, date
}

}  // namespace

std::optional<nlohmann::ordered_json> parsePropertyList(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size()))
        return std::nullopt;
    pugi::xml_node plist = doc.child("plist");
    if (!plist)
        return std::nullopt;
    // The first element under plist is the root value; an empty plist gives nullopt.
    for (pugi::xml_node c = plist.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            return convert(c);
    return std::nullopt;
}

static bool parseNumbers(std::string_view text, float* out, int count) {
    std::string s;
    // Braces and commas become blanks, which strtof() skips. The copy also provides the
    // terminating zero that a string_view does not promise.
    for (char ch : text)
        s += (ch == '{' || ch == '}' || ch == ',') ? ' ' : ch;
    const char* p = s.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        // No number was found. Those read before it are already in out, so the caller must not use
        // out after false.
        if (end == p)
            return false;
        p = end;
    }
    return true;
}

bool parsePlistRect(std::string_view text, float out[4]) {
    return parseNumbers(text, out, 4);
}
bool parsePlistPair(std::string_view text, float out[2]) {
    return parseNumbers(text, out, 2);
}

}  // namespace engine
