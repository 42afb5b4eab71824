#pragma once

#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "foundation/extensions/abbreviation_data.h"

namespace game {

class GameStateInvoker;
class GemData;

/// Keeps the player record's list of discovered gems.
class GemDiscoveryHandler : public engine::Component {
public:
    /// A gem is new to the list.
    inline static engine::Event<GemData&> OnGemDiscoverySuccess;
    /// The list was emptied.
    inline static engine::Event<> OnGemDiscoveryChanged;
    /// Asks for the list to be emptied.
    inline static engine::Event<> OnGemstoneReset;

    // Authored.
    /// Raised while a gem is in flight.
    engine::Ref<GameStateInvoker> isDiscoveringInvoker;
    engine::Ref<GameStateInvoker> hasDiscoveredInvoker;
    /// A level's name, and in lower case the scene whose gems all count as found once that level is unlocked.
    std::vector<AbbreviationGroup> scenePairs;

    static bool IsGemDiscovered(const GemData& gem);
    static bool IsGemDiscovered(std::string_view gemId);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDiscoverStarted(GemData& gem);
    void OnDiscovered(GemData& gem);
    static void DiscoverGem(GemData& gem);
    void UnlockLevelGems();
    void ResetGems();
    void LoadDiscoveringState();
    void LoadDiscoveredState();

    std::vector<engine::Ref<GemData>> _onDiscoveryList;
};

}  // namespace game
