#pragma once

#include <string_view>

#include "shop/buttons/base_button.h"
#include "shop/buttons/button_activity_data_loader.h"

namespace game {

/// The HUD's way to the trainings. Its dot shows while a training is ready; a press opens the day cards.
class DailyQuestButton : public BaseButton {
public:
    inline static engine::Event<> OnDailyQuestClick;

    // Authored.
    engine::Ref<engine::SceneObject> notifyObject;

    void UpdateState() override { LoadBothListeners(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;
    void OnInitialized() override;
    void Subscribe() override;
    void Unsubscribe() override {}

    void LoadNotificationActivity();
    void SendEvent(std::string_view ending) const;

    bool _showSent = false;
};

/// The training button's remote conditions, from the training collection.
class DailyQuestButtonDataLoader : public ButtonActivityDataLoader {
protected:
    std::optional<RemoteStateData> ActivityData() const override;
    bool IsEnabled() const override;
};

/// The daily money bank button's remote conditions.
class DailyRewardButtonDataLoader : public ButtonActivityDataLoader {
protected:
    std::optional<RemoteStateData> ActivityData() const override;
    bool IsEnabled() const override;
};

/// The share button's remote conditions.
class NativeShareButtonDataLoader : public ButtonActivityDataLoader {
protected:
    std::optional<RemoteStateData> ActivityData() const override;
    bool IsEnabled() const override;
};

}  // namespace game
