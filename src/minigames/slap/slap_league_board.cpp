/*
 * Fills the league board, ranks its rows and plays the swap of two rows after a win. Reload
 * rebuilds the opponents' rows only when the current league's id changes, but sorts on every call;
 * the sort writes order, rank and points text together, so they agree. The player's row outlives a
 * change of league and takes its points from the save record, not from what was loaded into it.
 * TryApplySwapEffect relies on the row order that the last sort left, so Reload has to run before
 * it.
 */
#include "minigames/slap/slap_league_board.h"

#include <fmt/format.h>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "minigames/slap/slap_data.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/widgets/scroll_rect_scroller.h"
#include "shop/products/list_reload.h"

namespace game {
namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

/// A league without a picture for this keeps the look the row was built with.
void SetSprite(const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (image && sprite) image->SetSprite(sprite);
}

}  // namespace

// Both the points text and the art go through virtual calls, so the player's row shows the saved
// points and its own pictures although it is loaded by this same method.
void SlapPlayerContainer::LoadData(const SlapFighterData& fighter, const SlapLeagueReferenceData& referenceData) {
    _leaguePoint = fighter.leaguePoint;
    SetText(refs.nameText, fighter.name);
    UpdateLeaguePointText();
    LoadLeaguePointIcon(referenceData);
}

void SlapPlayerContainer::LoadLeaguePointIcon(const SlapLeagueReferenceData& referenceData) {
    SetSprite(refs.leaguePointIcon, referenceData.pointBackground);
    SetSprite(refs.mainBackgroundIcon, referenceData.mainBackground);
}

void SlapPlayerContainer::SetRank(int rank) {
    _rank = rank;
    SetText(refs.rankText, std::to_string(rank));
}

void SlapPlayerContainer::UpdateLeaguePointText() { SetText(refs.leaguePointText, std::to_string(LeaguePoint())); }

void SlapPlayerContainer::MoveFrom(engine::Vector3 position, float duration, float delay) {
    if (!moveFromPoint) return;
    // A swap still running would leave the row half-way.
    engine::tween::Complete(engine::TweenId(GetObject(), "swap"));
    // Only moveFromPoint is displaced; the row itself keeps its place, which is why the slide home
    // always ends at local zero.
    moveFromPoint->GetTransform().SetPosition(position);
    SlideHome(duration, delay);
}

void SlapPlayerContainer::MoveFromOffset(engine::Vector3 offset, float duration, float delay) {
    if (!moveFromPoint) return;
    engine::tween::Complete(engine::TweenId(GetObject(), "swap"));
    moveFromPoint->GetTransform().SetLocalPosition(offset);
    SlideHome(duration, delay);
}

void SlapPlayerContainer::SlideHome(float duration, float delay) {
    engine::tween::LocalMove(moveFromPoint->GetTransform(), {0, 0, 0}, duration)
        .Delay(delay)
        .Ease(engine::Ease::InOutSine)
        .Id(engine::TweenId(GetObject(), "swap"));
}

void PlayerSlapPlayerContainer::LoadLeaguePointIcon(const SlapLeagueReferenceData& referenceData) {
    SetSprite(refs.leaguePointIcon, referenceData.playerPointBackground);
    SetSprite(refs.mainBackgroundIcon, referenceData.playerMainBackground);
}

// Read from the record on every call, so a sort after a win ranks the new points without loading
// the row again.
int PlayerSlapPlayerContainer::LeaguePoint() const { return SlapManager::SlapSaveData().leaguePoint; }

void SlapLeagueFighterPanel::Initialize() {
    if (_initialized) return;
    _initialized = true;
    playerContainer = recycler.AddItem(*playerTemplate, &parent->GetTransform());
}

void SlapLeagueFighterPanel::Reload() {
    Initialize();
    const SlapLeagueData& league = SlapManager::RemoteData().leagueData.CurrentLeague();
    if (_latestLeagueId.empty() || _latestLeagueId != league.id) {
        _latestLeagueId = league.id;
        // The player's row comes from another template and is made only once, so it is spared here
        // and refilled by LoadLeagueData. Without the clearing, the new league's rows would join
        // the old ones.
        recycler.ClearItemsExcept(playerContainer);
        LoadLeagueData(league);
    }
    SortByLeaguePoint();
}

void SlapLeagueFighterPanel::LoadLeagueData(const SlapLeagueData& league) {
    const SlapData& settings = SlapManager::SettingsData();
    const SlapLeagueReferenceData& art = settings.LeagueReference(league.id);
    for (const SlapFighterData& fighter : league.fighters) {
        recycler.AddItem(&parent->GetTransform()).LoadData(fighter, art);
    }
    SetSprite(icon, art.icon);
    SetSprite(background, art.background);
    SetText(title, art.title);
    const SlapFighterData player{settings.playerName, SlapManager::SlapSaveData().leaguePoint};
    playerContainer->LoadData(player, art);
}

// Highest points first: rows with 30, 50 and 40 points become 50, 40, 30 with ranks 1, 2, 3. Rows
// with equal points still get different ranks, as the rank is the index plus one.
void SlapLeagueFighterPanel::SortByLeaguePoint() {
    recycler.Sort(
        [](const SlapPlayerContainer& a, const SlapPlayerContainer& b) { return a.LeaguePoint() > b.LeaguePoint(); });
    recycler.ForeachItems([this](SlapPlayerContainer& row, int index) {
        row.GetTransform().SetParent(&parent->GetTransform());
        row.GetTransform().SetSiblingIndex(index);
        row.SetRank(index + 1);
        row.UpdateLeaguePointText();
    });
    if (reloader) reloader->Reload();
    if (GetObject().ActiveInHierarchy()) {
        // Stopping the earlier routine leaves one scroll when reloads follow each other within the
        // delay.
        StopRoutine(_scroll);
        _scroll = StartRoutine(ScrollToPlayer(SlapManager::SettingsData().uiData.scrollDelay));
    }
}

engine::Routine SlapLeagueFighterPanel::ScrollToPlayer(float delay) {
    co_await engine::Seconds(delay);
    if (scroller && playerContainer && playerContainer->target) scroller->ScrollTo(*playerContainer->target, 0);
}

void SlapLeagueFighterPanel::TryApplySwapEffect() {
    const SlapSaveData& save = SlapManager::SlapSaveData();
    if (save.rank == save.previousRank) return;
    auto& rows = recycler.Items();
    // With no row below the player's there is nothing to swap with.
    if (rows.empty() || rows.back() == playerContainer) return;

    bool passedPlayer = false;
    for (const engine::Ref<SlapPlayerContainer>& row : rows) {
        if (passedPlayer) {
            const SlapUIData& ui = SlapManager::SettingsData().uiData;
            ApplySwapEffect(*playerContainer, *row, ui.swapDuration, ui.swapDelay);
            return;
        }
        // Set after the check above, so the row that swaps is the one right after the player's. A
        // climb from 5 to 2 also swaps just with the row now third.
        passedPlayer = row == playerContainer;
    }
}

void SlapLeagueFighterPanel::ApplySwapEffect(SlapPlayerContainer& player, SlapPlayerContainer& enemy, float duration,
                                             float delay) {
    // The rows' places under their common parent: the win panel grows from nothing as the swap starts, and while it
    // does their places in the world all but coincide.
    const engine::Vector3 apart = enemy.GetTransform().LocalPosition() - player.GetTransform().LocalPosition();
    // With the player's row at y -100 and the other at -200, apart is -100: the player's starts
    // 100 lower, the other 100 higher, and both slide to zero.
    player.MoveFromOffset(apart, duration, delay);
    enemy.MoveFromOffset(-apart, duration, delay);
}

void SlapLeaderboardRankHandler::LoadText() {
    if (rankText) rankText->SetText(GetRank());
}

std::string SlapLeaderboardRankHandler::GetRank() { return fmt::format("#{}", SlapManager::GetCurrentRank()); }

}  // namespace game
