#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/world/asset.h"
#include "foundation/utilities/activity_on_editor_checker.h"
#include "prison/rooms/tween_vector_data.h"

namespace engine {
class FieldList;
class Template;
class Transform;
struct Mesh;
struct Sprite;
}  // namespace engine

namespace game {

class WorldToUIObject;
struct BlockGemPair;

/// One collectible gem.
class GemData : public engine::Asset {
public:
    inline static engine::Event<GemData&> OnDiscovered;
    /// The gem has set off on its flight.
    inline static engine::Event<GemData&> OnDiscoverStarted;

    std::string id;
    std::string displayName;
    /// Chooses the effects on its world object and its entry of GemDataContainer::highlightData.
    int highlightIndex = 0;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> iconDisabled;
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Mesh> highlightMesh;
    /// It sits upright in its block.
    bool lockRotationZ = false;

    void Discover() { OnDiscovered.Raise(*this); }
    void InvokeDiscoverStart() { OnDiscoverStarted.Raise(*this); }
    /// Reports it as collected, once ever.
    void TrySendEvent() const;
    bool IsDiscovered() const;
    WorldToUIObject& CreateItemAt(engine::Transform& target) const;
};

/// How a freed gem flies: first to the highlight point, then to the gem button.
struct GemstoneHighlightData {
    float rotateDelay = 0.35f;
    bool moveForward = false;
    TweenVectorData highlightData;
    TweenVectorData completeData;

    void Fields(engine::FieldList& f);
};

/// All gems, with what they share.
struct GemDataContainer {
    engine::Ref<engine::Template> itemTemplate;  // Of a WorldToUIObject.
    ActivityOnEditorChecker useTestGem;
    std::vector<engine::Ref<GemData>> gems;
    std::vector<GemstoneHighlightData> highlightData;
    float forward = 0;  // How far a freed gem pops out.

    /// Empty when no gem has this id.
    engine::Ref<GemData> GetGemReference(std::string_view gemId) const;
    std::string RandomGemId() const;
    WorldToUIObject& CreateItem(engine::Transform& target) const;
    void UnlockGems(const std::vector<BlockGemPair>& pairs) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
