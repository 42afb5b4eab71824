/*
 * Abstract listeners that keep the panels apart from whatever reacts to their taps. A panel holds
 * a reference to its listener and passes itself along, so one listener can serve several panels.
 * The panel classes are only declared here, which lets the panels' own headers include this one
 * without a cycle.
 */
#pragma once

// What the main interface's panels report their button taps to.
namespace game {

class EditorPanel;
class GamePanel;
class LevelFailedPanel;
class LevelSucceededPanel;
class SettingsPanel;

class IGamePanel {
public:
    virtual ~IGamePanel() = default;
    virtual void GamePanelSettingsButtonTapped(GamePanel& panel) = 0;
    virtual void GamePanelEditorButtonTapped(GamePanel& panel) = 0;
    virtual void GamePanelReplayButtonTapped(GamePanel& panel) = 0;
};

class ISettingsPanel {
public:
    virtual ~ISettingsPanel() = default;
    // Sent on a tap and again when the panel has finished hiding, so one closing can report twice;
    // an implementation must bear the repeat.
    virtual void SettingsPanelCloseButtonTapped(SettingsPanel& panel) = 0;
};

class ILevelFailedPanel {
public:
    virtual ~ILevelFailedPanel() = default;
    virtual void LevelFailedPanelTryAgainButtonTapped(LevelFailedPanel& panel) = 0;
};

class ILevelSucceededPanel {
public:
    virtual ~ILevelSucceededPanel() = default;
    virtual void LevelSucceededPanelReplayButtonTapped(LevelSucceededPanel& panel) = 0;
    virtual void LevelSucceededPanelNextButtonTapped(LevelSucceededPanel& panel) = 0;
};

// Has no taps to report; it gives the tutorial panel's listener a type.
class ITutorialPanel {
public:
    virtual ~ITutorialPanel() = default;
};

class IEditorPanel {
public:
    virtual ~IEditorPanel() = default;
    virtual void EditorPanelCloseButtonTapped(EditorPanel& panel) = 0;
    virtual void EditorPanelClearSaveDataClick(EditorPanel& panel) = 0;
};

}  // namespace game
