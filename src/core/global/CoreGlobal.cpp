/*
 * Hands out one shared instance of each name table, built at first use.
 */
#include "core/global/CoreGlobal.h"

namespace core {

const CoreMesgType& CoreMesgType::table() {
    static const CoreMesgType names;
    return names;
}

const CoreSkinType& CoreSkinType::table() {
    static const CoreSkinType names;
    return names;
}

}  // namespace core
