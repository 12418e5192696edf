/*
 * Makes an empty node; the row passed in is never read.
 */
#include "pimberly/view/hoseitem/HoseItem.h"

namespace pim {

HoseItem::HoseItem(const engine::Json& row) {}

}  // namespace pim
