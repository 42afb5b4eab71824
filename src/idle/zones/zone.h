#pragma once

#include "engine/world/component.h"

namespace engine {
class Tween;
}

namespace game {

class Character;
enum class CharacterType;

enum class ZoneState { Idle, CharacterEnter, CharacterStay, CharacterExit, ReadyForAction };

enum class AllowedCharacterBitmaskEnum { Player = 1, AI = 2, All = 3 };

/// A zone's latest report. The zone reuses it, so copy what you keep.
struct ZoneAction {
    /// Can pass 1.
    float progress = 0;
    ZoneState zoneState = ZoneState::Idle;
    engine::Ref<Character> character;
    engine::Ref<engine::Collider> collider;

    void SetFields(float newProgress, ZoneState state, engine::Ref<Character> who, engine::Ref<engine::Collider> body);
};

/// A trigger on the floor that becomes ready, once in a visit, when a character has stood still in it long enough.
class Zone : public engine::Component {
public:
    engine::Event<const ZoneAction&> onZoneAction;
    engine::Event<> onZoneEnter, onZoneReady, onZoneExit;

    // Authored.
    AllowedCharacterBitmaskEnum allowCharacters = AllowedCharacterBitmaskEnum::Player;
    float actionStartDuration = 0;

    ZoneAction zoneAction;

    float Timer() const { return timer; }
    float Progress() const { return progress; }
    bool IsReady() const { return isReady; }
    /// Customers never are.
    bool IsAllowed(CharacterType type) const;

    /// Shrinks away and deactivates. The tween is empty when that happened at once.
    virtual engine::Tween HideZone(float duration);
    virtual void ShowZone(float duration);

protected:
    void OnStart() override { zoneAction = {}; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// A step in which a character inside is moving, whether it is allowed here or not.
    virtual void OnCharacterMoving(Character& character, engine::Collider& collider);

    /// Empty unless the collider is that of a character who may use the zone.
    engine::Ref<Character> AllowedCharacter(const engine::Collider& collider) const;
    /// A step in which an allowed character stands still.
    void CountStanding(Character& character, engine::Collider& collider);
    void ReportStay(Character& character, engine::Collider& collider);
    void ReportReady();
    void ReportExit(engine::Ref<Character> character, engine::Ref<engine::Collider> collider);

    float timer = 0;
    float progress = 0;
    bool isReady = false;
};

}  // namespace game
