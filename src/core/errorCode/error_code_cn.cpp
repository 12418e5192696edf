#include "core/errorCode/error_code_cn.h"

namespace core {

const std::string* error_code_cn::descFor(int id) const {
    for (const auto& e : entries_)
        if (e.id == id)
            return &e.desc;
    return nullptr;
}

}  // namespace core
