/*
 * Compares id holders by their id text, not by object identity, and finds one in a list by a
 * linear scan that skips empty entries.
 */
#include "foundation/ids/id_holder.h"

namespace game {

bool IdHolder::IsIdHolderEqual(engine::Ref<IdHolder> holder1, engine::Ref<IdHolder> holder2) {
    return holder1 && holder2 ? holder1->id == holder2->id : !holder1 && !holder2;
}

engine::Ref<IdHolder> IdHolder::GetIdHolder(const std::vector<engine::Ref<IdHolder>>& idHolders, std::string_view id) {
    for (const engine::Ref<IdHolder>& holder : idHolders) {
        if (holder && holder->id == id) return holder;
    }
    return {};
}

}  // namespace game
