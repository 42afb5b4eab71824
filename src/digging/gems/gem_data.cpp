#include "digging/gems/gem_data.h"

#include "engine/data/json.h"
#include "foundation/extensions/list_extensions.h"

namespace game {

engine::Ref<GemData> GemDataContainer::GetGemReference(std::string_view gemId) const {
    for (const engine::Ref<GemData>& gem : gems) {
        if (gem->id == gemId) return gem;
    }
    return {};
}

std::string GemDataContainer::RandomGemId() const { return KelvoStudio::ListExtensions::RandomElement(gems)->id; }

void GemstoneHighlightData::Fields(engine::FieldList& f) {
    f("rotateDelay", rotateDelay);
    f("moveForward", moveForward);
    f("highlightData", highlightData);
    f("completeData", completeData);
}

void GemDataContainer::Fields(engine::FieldList& f) {
    f("highlightData", highlightData);
    f("forward", forward);
}

}  // namespace game
