#pragma once

#include <string>

#include "engine/world/component.h"
#include "foundation/collections/item_recycler.h"
#include "minigames/slap/remote_slap_data.h"

namespace engine {
class Image;
class Label;
class UiRect;
}  // namespace engine

namespace game {

class RectTransformReload;
class ScrollRectScroller;
struct SlapLeagueReferenceData;

/// The parts of one row of the league board.
struct SlapContainerReferenceHolder {
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> leaguePointText;
    engine::Ref<engine::Label> rankText;
    engine::Ref<engine::Image> leaguePointIcon;
    engine::Ref<engine::Image> mainBackgroundIcon;
};

/// One row of the league board: a fighter with his points and place.
class SlapPlayerContainer : public engine::Component {
public:
    // Authored.
    SlapContainerReferenceHolder refs;
    /// What the board scrolls into view.
    engine::Ref<engine::UiRect> target;
    /// What moves when two rows swap places.
    engine::Ref<engine::UiRect> moveFromPoint;

    void LoadData(const SlapFighterData& fighter, const SlapLeagueReferenceData& referenceData);
    virtual void LoadLeaguePointIcon(const SlapLeagueReferenceData& referenceData);
    /// The points the row is ranked by.
    virtual int LeaguePoint() const { return _leaguePoint; }
    int Rank() const { return _rank; }
    void SetRank(int rank);
    void UpdateLeaguePointText();
    /// Slides in from a world position to the row's own place.
    void MoveFrom(engine::Vector3 position, float duration, float delay);
    /// The same from a place given against the row's own, which holds while a panel grows from nothing.
    void MoveFromOffset(engine::Vector3 offset, float duration, float delay);

private:
    void SlideHome(float duration, float delay);

    int _leaguePoint = 0;
    int _rank = 0;
};

/// The player's row, which reads the saved points as they change.
class PlayerSlapPlayerContainer : public SlapPlayerContainer {
public:
    void LoadLeaguePointIcon(const SlapLeagueReferenceData& referenceData) override;
    int LeaguePoint() const override;
};

/// The current league's board: every opponent and the player, ranked by points.
class SlapLeagueFighterPanel : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::UiRect> parent;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Label> title;
    /// The player's row is made from this, once.
    engine::Ref<engine::Template> playerTemplate;
    /// The row made from it.
    engine::Ref<SlapPlayerContainer> playerContainer;
    engine::Ref<ScrollRectScroller> scroller;
    engine::Ref<RectTransformReload> reloader;
    /// Its own template makes the opponents' rows.
    ItemRecycler<SlapPlayerContainer> recycler;

    void Initialize();
    /// Loads the league afresh only when the current league has changed; then sorts.
    void Reload();
    void LoadLeagueData(const SlapLeagueData& league);
    void SortByLeaguePoint();
    /// After a win that changed the player's place: the player's row swaps with the row below it.
    void TryApplySwapEffect();
    void ApplySwapEffect(SlapPlayerContainer& player, SlapPlayerContainer& enemy, float duration, float delay);

private:
    engine::Routine ScrollToPlayer(float delay);

    std::string _latestLeagueId;
    bool _initialized = false;
    engine::RoutineHandle _scroll;
};

/// "#" and the player's place over the whole tournament.
class SlapLeaderboardRankHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> rankText;

    void LoadText();
    static std::string GetRank();

private:
    void OnEnable() override { LoadText(); }
};

}  // namespace game
