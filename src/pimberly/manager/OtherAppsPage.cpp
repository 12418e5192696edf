/*
 * Builds the link, writes it to the log and hands it to the device, with no result checked. The
 * query values go through the encoder, while server and port are inserted as given.
 */
#include "pimberly/manager/OtherAppsPage.h"

#include "core/global/Globals.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace pim {

std::string OtherAppsPage::encode(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Read as unsigned, so a byte above 127 stays positive and its high half is a valid index from
    // 0 to 15.
    for (unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // High half first: a space, 0x20, becomes %20 and an ampersand, 0x26, becomes %26.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string OtherAppsPage::url(const std::string& server, int port, int gameid,
                               const std::string& platformKey, const std::string& osType) {
    return "http://" + server + ":" + std::to_string(port) +
           "/quillory/Jump?gameid=" + encode(std::to_string(gameid)) +
           "&platform_key=" + encode(platformKey) + "&os_type=" + encode(osType);
}

std::string OtherAppsPage::open(int gameid, const std::string& platformKey, const std::string& osType) {
    const auto& g = core::G();
    std::string address = url(g.HTTP_SERVER_PATH, g.HTTP_SERVER_PORT, gameid, platformKey, osType);
    engine::log("打开连接:" + address);
    engine::Device::instance().openURL(address);
    return address;
}

}  // namespace pim
