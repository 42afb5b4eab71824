#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/world/component.h"

namespace game {

class GameStateListener;
class LadderController;
class PrisonLevelController;

/// While a countdown runs in the mine, says the way back to the cell from where the player stands: to the ladder
/// first, as the stick pushed up does nothing beside it, and then up it.
class WayBackHint : public engine::Component {
public:
    // Authored.
    /// While it holds, the way is shown.
    engine::Ref<GameStateListener> activityListener;
    engine::Ref<engine::Label> text;
    std::string walkLeftText = "Walk left to the ladder!";
    std::string walkRightText = "Walk right to the ladder!";
    std::string climbText = "Push the stick up to climb the ladder!";
    std::string onLadderText = "Keep the stick up!";
    std::string surfaceText = "Walk back into the cell!";

    /// What it says now; empty while it is away.
    const std::string& Shown() const { return _shown; }

private:
    void OnFrame() override;
    void Show(const std::string& words);
    std::string WayFromHere();
    /// The ladder of the cell whose mine he is in.
    engine::Ref<LadderController> LadderOfMine(engine::Vector3 feet);
    engine::Ref<LadderController> NearestLadder(engine::Vector3 feet);
    const std::vector<engine::Ref<LadderController>>& LaddersOf(const engine::Ref<PrisonLevelController>& level);

    /// The ladders of the level they were looked up in, found once for it, the inactive ones too.
    std::vector<engine::Ref<LadderController>> _ladders;
    engine::Ref<PrisonLevelController> _laddersLevel;
    std::string _shown;
};

}  // namespace game
