#pragma once

#include "engine/world/component.h"

namespace engine {
class Label;
}

namespace game {

class Currency;
class DailyQuestItem;
class FillBarController;

/// The bar over the station in use: work actions done of the target, and the capsules the station pays. Each work
/// action counts one; the one that reaches the target finishes the station and pays its capsules.
class PlayerDailyQuestProgressHandler : public engine::Component {
public:
    static constexpr float FillSeconds = 0.3f;

    /// The station in use has reached its target.
    inline static engine::Event<> OnProgressCompleted;

    // Authored.
    /// Where the capsules fly from.
    engine::Ref<engine::Transform> earnPoint;
    engine::Ref<FillBarController> fillBarController;
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Label> amount;
    /// The capsule currency.
    engine::Ref<Currency> currency;

    int Current() const { return _current; }
    /// At least 1, whatever the remote values say.
    int Target() const { return _target; }
    engine::Ref<DailyQuestItem> CurrentItem() const { return _currentItem; }

    void ResetProgress();
    /// One work action. A finished station or none takes no more, so that each station pays once.
    void AddProgress();
    void FakeProgress();
    /// Redraws the bar at once.
    void LoadProgress();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStateChanged(engine::Ref<DailyQuestItem> item, bool state);
    void SetText();

    engine::Ref<DailyQuestItem> _currentItem;
    int _target = 1;
    int _current = 0;
};

}  // namespace game
