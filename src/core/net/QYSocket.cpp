#include "core/net/QYSocket.h"

namespace core {

void QYSocket::init() {
    repeatCount_ = 0;
    isSelfClose_ = false;
}

}  // namespace core
