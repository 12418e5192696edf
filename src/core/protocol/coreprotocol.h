#pragma once
// The game server's paths and function ids (`coreprotocol`).
namespace core {

class coreprotocol {
public:
    static constexpr const char* smallGameUrl = "/quillory/s/Quillory";
    static constexpr const char* clientBugUrl = "/quillory/User";
    static constexpr int saveSmallGameData = 30000;
    static constexpr int getSmallGameData = 30001;
    static constexpr int smallGameOnLine = 30004;
    static constexpr int clentBugTongjiCode = 30005;
    static constexpr int get_http_server_time = 30088;
};

}  // namespace core
