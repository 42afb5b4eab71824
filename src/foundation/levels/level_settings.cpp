/*
 * Formats the two level lists as text, one name per line with commas between.
 */
#include "foundation/levels/level_settings.h"

#include <fmt/format.h>

namespace game {

std::string LevelOrders::ToString() const {
    return fmt::format("defaults: [\n{}\n]\n---------\nrandoms: [\n{}\n]", fmt::join(defaults, ",\n"),
                       fmt::join(randoms, ",\n"));
}

}  // namespace game
