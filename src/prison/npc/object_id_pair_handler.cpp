/*
 * Shows the objects whose ids are in the wanted list and hides the rest, at once or with a scale
 * tween.
 */
#include "prison/npc/object_id_pair_handler.h"

#include <algorithm>

#include "engine/engine.h"

namespace game {
namespace {

constexpr float kPopDuration = 0.4f;

}  // namespace

void IdObjectPair::TrySetActive(const std::vector<std::string>& targetIds) {
    const bool wanted = std::ranges::find(targetIds, id) != targetIds.end();
    // The first call always gets through, so the object is brought into line whatever its authored
    // state.
    if (_dataLoaded && wanted == _state) return;
    // The full size is noted once, before an animation can shrink it.
    if (!std::exchange(_dataLoaded, true)) _scale = go->GetTransform().LocalScale();

    _state = wanted;
    animated ? Animate() : go->SetActive(_state);
}

void IdObjectPair::Animate() {
    engine::Transform& item = go->GetTransform();
    // Ends an earlier pop, so that a quick change back does not leave two tweens scaling the item.
    engine::tween::Kill(*this);
    if (_state) {
        go->SetActive(true);
        item.SetLocalScale(engine::kZero);
    }
    // A hidden item stays active until it has shrunk; only then does the callback switch it off.
    engine::tween::Scale(item, _state ? _scale : engine::kZero, kPopDuration)
        .Ease(_state ? engine::Ease::OutBack : engine::Ease::InBack)
        .Id(*this)
        .OnComplete(this, [this] { go->SetActive(_state); });
}

void ObjectIdPairHandler::EquipItems(const std::vector<std::string>& items) {
    for (const auto& pair : pairs) pair->TrySetActive(items);
}

}  // namespace game
