#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

class CostButtonHandler;
class RemoteGameStateListener;
class ToggleablePanel;
enum class CostButtonType;

/// Offers to skip the current quest for an ad or a price. It destroys its object when the feature is off.
class QuestSkipController : public engine::Component {
public:
    /// With the id of what was paid.
    inline static engine::Event<const std::string&> OnQuestSkipped;

    // Authored.
    engine::Ref<CostButtonHandler> costButtonHandler;
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<RemoteGameStateListener> activityListener;

    bool ShowConditionAvailable() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Refresh();
    void LoadOffer();
    void OnProcessComplete(CostButtonType type, bool success);
    std::string PaidCurrencyId(CostButtonType type) const;
};

}  // namespace game
