#pragma once

#include <vector>

#include "firstplay/onboarding/onboarding_base_handler.h"
#include "firstplay/onboarding/show_groups.h"

namespace game {

class GameStateListener;
struct QuestData;
enum class RoomPartType;

/// Shows where the current quest is done, or the way to the cell when there is none: by itself the first time, and
/// again whenever the quest card is pressed.
class QuestCameraShowHandler : public OnboardingBaseHandler {
public:
    static constexpr char RoomId[] = "room";
    static constexpr char RoomShowedId[] = "room_showed";

    /// A level was unlocked, so the next start shows the player's cell first.
    inline static bool ShowRoomSet = false;

    // Authored.
    std::vector<IdleShowGroup> groups;
    engine::Ref<GameStateListener> roomShowListener;
    /// Must hold for any show.
    engine::Ref<GameStateListener> mainShowListener;
    std::vector<QuestType> discardedQuests;

    static std::string GetOnboardingId(QuestType type);

    bool IsEnabled() override { return true; }
    /// Answers whether a show will start.
    bool TryShowQuest(bool ignoreSave, float delay);
    bool TryShowOnboarding(std::string_view id, float delay, bool showArrows);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void RemoveListeners() override { UnsubRoom(); }

    void OnQuestSelected() { TryShowQuest(false, 0.75f); }
    void OnQuestsCompleted() { TryShowQuest(false, 0.5f); }
    void OnTutorialButtonClicked();
    void OnRoomTypeChanged(RoomPartType roomPartType);

    engine::Routine TryShowWithDelay();
    engine::Routine StartOnboardingWithDelay(size_t group, float delay, bool showArrows);
    bool TryShowWorkplace(QuestType type, bool ignoreSave, float delay);
    bool TryShowRoom(float delay);
    void SubRoom();
    void UnsubRoom();

    bool _roomSubbed = false;
    bool _onTutorial = false;
};

}  // namespace game
