#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/ids/id_toggle_controller.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_ui.h"

namespace game {

class PanelContainerEffect;
class ScrollRectScroller;

/// One league in the tournament list: locked, completed, idle, or hidden where the board of the current league
/// takes its place.
class SlapLeaguePanel : public engine::Component {
public:
    // State ids of `stateToggler`.
    static constexpr char kHided[] = "Hided";
    static constexpr char kLocked[] = "Locked";
    static constexpr char kCompleted[] = "Completed";
    static constexpr char kIdle[] = "Idle";

    // Authored.
    /// The place in the list that the board takes while this league is current.
    int parentIndex = 0;
    engine::Ref<engine::Label> reachDayText;
    /// Moved to this panel's place in the list.
    engine::Ref<engine::Transform> hideRefTarget;
    /// Only the id is authored; the rest comes from the remote league of that id.
    SlapLeagueData data;
    IdToggleController stateToggler;

    void Initialize();
    void ReloadPanel();
    /// The state id shown last.
    const std::string& State() const { return _state; }

private:
    std::string _state;
};

/// The tournament: a list of the leagues, with the board standing in for the current one.
class SlapTournamentPanel : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<RectTransformReload> reloader;
    engine::Ref<SlapLeagueFighterPanel> fighterPanel;
    engine::Ref<ScrollRectScroller> scroller;
    std::vector<engine::Ref<SlapLeaguePanel>> slapLeaguePanels;

    void Initialize();
    void ReloadPanel();
    void SlapTournamentPanelButtonClick();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerMatchEnd(bool isPlayerWon);
    void OnDataUpdated() { ReloadPanel(); }
    void ScrollToBoard();
};

/// Opens the tournament panel.
class SlapTournamentPanelButton : public SlapButton {
public:
    inline static engine::Event<> OnClick;

private:
    void OnButtonClick() override { OnClick.Raise(); }
};

/// Shows the tournament button between matches and puts it away while the player fights.
class SlapTournamentPanelButtonContainer : public engine::Component {
public:
    // Authored.
    engine::Ref<PanelContainerEffect> panel;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSlapFightClick();
    void OnResetCalled();
};

}  // namespace game
