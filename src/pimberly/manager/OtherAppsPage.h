#pragma once
// The maker's other-apps page on the game server, opened in the system browser from the title's
// overlay, the settings dialog and the play-time reminder. Each caller gives its own platform key
// and os type; every query value is percent-encoded, so no value can change the address.
//
//   OtherAppsPage::open(1, "0", "ios");   // logs "打开连接:http://host:8080/quillory/Jump?gameid=1&..."
//   auto url = OtherAppsPage::url("host", 8080, 0, "000016", "android");
#include <string>

namespace pim {

class OtherAppsPage {
public:
    // "http://server:port/quillory/Jump?gameid=..&platform_key=..&os_type=..".
    [[nodiscard]] static std::string url(const std::string& server, int port, int gameid,
                                         const std::string& platformKey, const std::string& osType);
    // Builds the address on HTTP_SERVER_PATH and HTTP_SERVER_PORT, logs it and opens it; nothing
    // is awaited. Returns the address.
    static std::string open(int gameid, const std::string& platformKey, const std::string& osType);
    // Percent-encoding of a query value: letters, digits and "-._~" stay, every other byte is %XX.
    [[nodiscard]] static std::string encode(const std::string& value);
};

}  // namespace pim
