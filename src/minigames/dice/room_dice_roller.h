#pragma once

#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "presentation/effects/effects_container.h"

namespace game {

class DiceRoller;
class FightGroup;
class GameStateInvoker;
struct PrisonRoomData;

/// The table of a dice game: it seats the player and the inmate, decides each roll and acts it out.
class RoomDiceRoller : public engine::Component {
public:
    /// At this chance or above a roll always wins.
    static constexpr int TotalRatio = 100;
    static constexpr int MinimumDiceNumber = 1;
    inline static const std::vector<int> WinDiceNumbers{3, 4, 5, 6};
    /// A roll is over, with whether the player won it.
    inline static engine::Event<bool> OnDiceRollEnded;
    /// The dice are thrown, with the faces that the player's and the inmate's will land on.
    inline static engine::Event<int, int> OnDiceThrown;

    // Authored.
    EffectsContainer activityEffects, rollStartEffects, onRollingEffects, rollCompleteEffects, winEffects, loseEffects;
    engine::Ref<DiceRoller> playerDiceRoller, prisonerDiceRoller;
    /// Raised while a roll is under way.
    engine::Ref<GameStateInvoker> diceRollingInvoker;
    engine::ClipPtr start, win, lose;
    /// The table; the seats and the dice's points are its children.
    engine::Ref<engine::Transform> point;
    engine::Ref<engine::Transform> playerPoint, prisonerPoint;
    /// Where the dice wait out of sight.
    engine::Ref<engine::Transform> diceHidePoint;
    float taskDuration = 2;
    float taskDuration2 = 1;
    float taskDuration3 = 3;
    float rollActionDelay = 0.6f;

    /// Whether a roll at this chance, in percent, is won.
    static bool DecideWin(int chance);
    /// The winner's face and the loser's.
    static std::pair<int, int> DrawFaces();

    bool IsRolling() const { return _isRolling; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnDiceRollStateChanged(bool active, const PrisonRoomData& data, engine::Ref<FightGroup> group);
    void OnDiceRollClicked(engine::Ref<FightGroup> group, int chance);
    void OnRewardPanelFailed(engine::Ref<FightGroup> group);
    engine::Routine RollSequence(engine::Ref<FightGroup> group, int chance);
    void Throw(FightGroup& group, bool won);
    void PlayResult(FightGroup& group, bool won);
    void HideDice();

    bool _isRolling = false;
};

}  // namespace game
