#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/art/ui_kit.h"
#include "minigames/slap/slap_data.h"

namespace engine {
class Scene;
}

namespace game {
class ActivityEffect;
class SlapFightUIHandler;
class SlapLosePanel;
class SlapRewardPanel;
class SlapTournamentPanel;
class SlapWinPanel;
class TimingBarUIHandlerSlapPowerType;
}  // namespace game

/// The slap ring's screens: the fight controls with both fighters' health, the panels at a match's end with the league
/// board, the prize, and the tournament with its button.
namespace content::slap_screens {

/// A stretch of the power bar's sweep, from -1 (the right end) to 1 (the left end), and the slap power it gives.
struct BarSegment {
    float min = 0;
    float max = 0;
    /// A damage modifier id of the remote slap data, and a key of the power pairs.
    std::string id;
    engine::Color color;
};

/// Weak at the ends, critical in a narrow middle. The ranges meet, so that every stop gives a power.
std::vector<BarSegment> DefaultBar();

struct Options {
    /// The ids of the fighters, as the arena names them.
    std::string playerId = "player";
    std::string opponentId = "opponent";
    /// The slap upgrades sold before the first match; none, no panel.
    std::vector<std::string> upgradeIds;
    std::vector<BarSegment> bar = DefaultBar();
    /// The product that the prize grants, and the mine tool that comes with it.
    std::string prizeProduct;
    std::string prizeTool;
    /// What the prize pays besides, or in place of, the tool; its icon has the same name.
    std::string prizeCurrency = "gold";
};

struct Screens {
    engine::Ref<game::SlapFightUIHandler> fight;
    engine::Ref<game::TimingBarUIHandlerSlapPowerType> bar;
    engine::Ref<game::SlapWinPanel> win;
    engine::Ref<game::SlapLosePanel> lose;
    engine::Ref<game::SlapRewardPanel> prize;
    engine::Ref<game::SlapTournamentPanel> tournament;
    /// Frames at the outer side of each health display, where the fighters' portraits go.
    engine::Ref<engine::UiRect> playerPortrait, opponentPortrait;
    /// The prize panel's frame for the champion's face: the player's portrait.
    engine::Ref<engine::UiRect> championPortrait;
    /// Brings up the button of the offer to be rid of ads, hidden until then; it stays away from an owner of it.
    engine::Ref<game::ActivityEffect> noAdsButton;
};

/// Builds them on canvases of their own in the level's scene. The league panels follow the leagues of the remote
/// slap data in force. The resident slap manager must be enabled before them, so that it records a match's end
/// before they read it.
Screens Add(engine::Scene& scene, const Options& options);

/// League art in the game's look: the board's ground, the rows and the player's row, tinted by the league's colour.
game::SlapLeagueReferenceData LeagueArt(std::string title, engine::Color color, std::string_view icon);

}  // namespace content::slap_screens
