/*
 * Draws a random purse for a character kind; an id absent from the pool throws.
 */
#include "prison/stealing/steal_quest_data.h"

#include "foundation/extensions/list_extensions.h"

namespace game {

StealCurrencyData StealQuestData::GetData(engine::Ref<IdHolder> id) const {
    return KelvoStudio::ListExtensions::RandomElement(stealPool.at(id));
}

}  // namespace game
