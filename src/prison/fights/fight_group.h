#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/world/component.h"

namespace engine {
class AnimationClip;
}

namespace game {

class AppearanceAttributeGroup;
class PrisonerBrain;
class PrisonRoom;

/// The inmates of one cell. It passes on to them whatever the player does about the cell.
class FightGroup : public engine::Component {
public:
    // Authored.
    /// The first is the fighter.
    std::vector<engine::Ref<PrisonerBrain>> prisonerBrain;
    /// In the cell. Its inmates come home to it.
    engine::Ref<engine::Transform> point;
    /// How a fight here faces.
    engine::Quaternion rotate = engine::kIdentity;

    engine::Ref<engine::Transform> Point() const { return point; }
    /// Throws when the group is empty.
    PrisonerBrain& FirstPrisoner() const;
    std::string GetAppearanceId() const;
    engine::Vector3 PlayerPrisonerMidPosition() const;
    void ForEachPrisonerBrain(const std::function<void(PrisonerBrain&)>& action) const;

    // Setting up.
    void AssignBrain(engine::Ref<PrisonRoom> prisonRoom);
    void SetPower(int power);
    void GetGangMemberData(engine::Ref<AppearanceAttributeGroup> appearanceAttributeGroup);
    void InitProperties();
    /// True removes the inmates from play.
    void RemoveArea(bool removeFighter);

    // The player has broken in.
    void GoFightInvader();
    void OnFightButtonClicked();
    void OnBribeAccepted();
    void OnBribeNotAccepted();
    void SetDiceRolling(bool state);
    void SetBehavioursAnimation(const engine::AnimationClip& prisonerClip);
    void OnDiceRollComplete(bool isPlayerWon);
};

}  // namespace game
