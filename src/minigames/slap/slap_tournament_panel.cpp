/*
 * Keeps the tournament list in step with the remote leagues and the player's saved points. The
 * panel first fills its league rows from remote data, then has each pick a state, and repeats the
 * second step whenever the slap manager reports new data. Static events from the buttons, the
 * fight and the arena reset drive the rest, so components listen only while enabled.
 */
#include "minigames/slap/slap_tournament_panel.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/saving/persist_manager.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_fight_ui.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_league_board.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/effects/panel_effects.h"
#include "presentation/ui/toggleable_panel.h"
#include "presentation/widgets/scroll_rect_scroller.h"
#include "shop/products/list_reload.h"

namespace game {
namespace {

constexpr float kScrollDelay = 0.25f;
constexpr float kScrollDuration = 0.6f;

}  // namespace

void SlapLeaguePanel::Initialize() {
    // The authored id picks the remote league, which then replaces the whole of data. This has to
    // come before ReloadPanel, which reads the required day from it.
    data = SlapManager::RemoteData().leagueData.GetLeagueData(data.id);
    if (reachDayText) reachDayText->SetText(fmt::format("REACH DAY\n{}", data.requirementDay));
}

void SlapLeaguePanel::ReloadPanel() {
    const SlapLeagueDataCollection& leagues = SlapManager::RemoteData().leagueData;
    // The current league is tested first, so it gives way to the board even when its points are
    // complete or its day has not come. Otherwise locked outranks completed: with a required day
    // of 3, a day count of 3 is still locked and 4 is not.
    if (leagues.CurrentLeague().id == data.id) {
        if (hideRefTarget) hideRefTarget->SetSiblingIndex(parentIndex);
        _state = kHided;
    } else if (data.requirementDay >= PersistManager::Instance()->DayCount()) {
        // The list counts the days of the level being played, not the total that lets the player in.
        _state = kLocked;
    } else if (data.IsLeagueCompleted(SlapManager::SlapSaveData().leaguePoint)) {
        _state = kCompleted;
    } else {
        _state = kIdle;
    }
    stateToggler.SetActiveItem(_state);
}

void SlapTournamentPanel::OnStart() {
    Initialize();
    ReloadPanel();
}

void SlapTournamentPanel::OnEnable() {
    SlapTournamentPanelButton::OnClick.Add(this, &SlapTournamentPanel::SlapTournamentPanelButtonClick);
    SlapFighterContainer::OnPlayerMatchEnd.Add(this, &SlapTournamentPanel::OnPlayerMatchEnd);
    SlapManager::OnDataUpdated.Add(this, &SlapTournamentPanel::OnDataUpdated);
}

// The events are static and outlive this component, so its handlers have to be taken off here.
void SlapTournamentPanel::OnDisable() {
    SlapTournamentPanelButton::OnClick.RemoveAll(this);
    SlapFighterContainer::OnPlayerMatchEnd.RemoveAll(this);
    SlapManager::OnDataUpdated.RemoveAll(this);
}

void SlapTournamentPanel::Initialize() {
    for (const auto& league : slapLeaguePanels) {
        if (league) league->Initialize();
    }
}

void SlapTournamentPanel::ReloadPanel() {
    for (const auto& league : slapLeaguePanels) {
        if (league) league->ReloadPanel();
    }
    // The board and then the layout follow the rows, because a row may just have moved its target
    // within the list.
    if (fighterPanel) fighterPanel->Reload();
    if (reloader) reloader->Reload();
}

// The panel closes on a win and a loss alike.
void SlapTournamentPanel::OnPlayerMatchEnd(bool) { panel->Hide(); }

void SlapTournamentPanel::SlapTournamentPanelButtonClick() {
    panel->Show();
    if (!scroller) return;
    // Reset now for the opening view, and again in ScrollToBoard, so that the glide starts from
    // the reset position even if the list moved during the delay.
    scroller->ResetScroll();
    StartRoutine(ScrollRectScroller::PerformActionWithDelay([this] { ScrollToBoard(); }, kScrollDelay));
}

void SlapTournamentPanel::ScrollToBoard() {
    scroller->ResetScroll();
    if (fighterPanel) scroller->ScrollTo(*engine::UiRect::Of(&fighterPanel->GetTransform()), kScrollDuration);
}

void SlapTournamentPanelButtonContainer::OnStart() { panel->PlayEffect(); }

void SlapTournamentPanelButtonContainer::OnEnable() {
    SlapFightButton::OnSlapFightClick.Add(this, &SlapTournamentPanelButtonContainer::OnSlapFightClick);
    SlapContainerInitializer::OnResetCalled.Add(this, &SlapTournamentPanelButtonContainer::OnResetCalled);
}

void SlapTournamentPanelButtonContainer::OnDisable() {
    SlapFightButton::OnSlapFightClick.RemoveAll(this);
    SlapContainerInitializer::OnResetCalled.RemoveAll(this);
}

void SlapTournamentPanelButtonContainer::OnSlapFightClick() { panel->ResetEffect(); }

void SlapTournamentPanelButtonContainer::OnResetCalled() { panel->PlayEffect(); }

}  // namespace game
