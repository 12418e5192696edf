#pragma once
// What a channel SDK's share plug-in reports after a share.
namespace engine {

enum class ShareResultCode { Success = 0, Fail = 1, Cancel = 2, NetworkError = 3 };

}  // namespace engine
