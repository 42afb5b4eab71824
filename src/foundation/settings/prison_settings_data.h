#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/math/math.h"

namespace engine {
class FieldList;
}

namespace game {

/// The timing and texts of the cells.
struct RoomSettings {
    float fadeDuration = 0.3f;
    float snapDuration = 0.3f;
    float hitDamageDelay = 0.2f;
    float attackDensity = 0.3f;
    std::string roomExitMessage;
    std::string roomEnterMessage;
    std::string roomEnterMessageNight;
    std::string finishYourQuestText;
    float snapDistance = 0.3f;

    void Fields(engine::FieldList& f);
};

/// The timing of guards, inmates and customers. The vectors are ranges to draw from.
struct NpcSettings {
    inline static engine::Event<> OnDayChanged;

    bool overrideDaySystem = true;
    bool isNight = false;
    float snapDuration = 0.3f;
    float customerHealDuration = 1;
    float customerHealWaitDuration = 0.25f;
    float customerBedCompleteDuration = 0.5f;
    float wakeUpSleepDuration = 0.5f;
    float wakeUpSnapDuration = 0.6f;
    float sleepSnapDuration = 0.6f;
    float leftSnapDuration = 0.2f;
    float leftSnapDelay = 1.5f;
    float fightMovementDuration = 4;
    float fightSequenceDuration = 3;
    float kickedDelay = 0.4f;
    engine::Vector2 animationSpeed{0, 0};
    engine::Vector2 animationSpeed2{0.85f, 1.15f};
    engine::Vector2 movementDelay{0.2f, 1.5f};
    engine::Vector2 emoteTimer{4, 10};

    float FightMovementDuration() const;
    float RandomAnimationSpeed() const;
    float RandomAnimationSpeed2() const;
    float MovementDelay() const;
    float EmoteTimer() const;
    /// The field is an authoring aid: in the game, NPCs always follow the day clock.
    bool OverrideDaySystem() const { return false; }
    void SetNight(bool state);
    void Fields(engine::FieldList& f);
};

}  // namespace game
