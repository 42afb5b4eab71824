#pragma once

#include <vector>

#include "presentation/effects/effects_container.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class GemData;
class IdInvokeListener;
class ScrollRectScroller;
class ToggleablePanel;

using GemList = std::vector<engine::Ref<GemData>>;

/// One gem's row in the collection.
class GemVisualItem : public engine::Component {
public:
    // Authored.
    engine::Ref<GemData> gemData;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconDisabled;
    engine::Ref<engine::Label> nameText;
    /// On once the gem is found.
    EffectsContainer activityEffects;
    EffectsContainer unlockEffects;
    /// On while the gem is news.
    EffectsContainer highlightEffects;

    void LoadRefs(const GemData& data);
    void LoadActivity();
    void SetActivity(bool state) { activityEffects.SetActivity(state); }
    void TryHighlight(const GemList& newGems) { SetHighlight(IsNewlyDiscovered(newGems)); }
    bool IsNewlyDiscovered(const GemList& newGems) const;
    void SetHighlight(bool state) { highlightEffects.SetActivity(state); }

private:
    void OnStart() override { LoadRefs(*gemData); }
};

/// The gem collection's panel. It remembers the gems found while it was shut, and points them out when it opens.
class GemVisualizer : public engine::Component {
public:
    inline static engine::Event<> OnHasDiscoverStateChanged;

    // Authored.
    engine::Ref<ScrollRectScroller> scroller;
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<engine::SceneObject> movePoint;
    /// Its ids shut the panel.
    engine::Ref<IdInvokeListener> hideListener;
    std::vector<engine::Ref<GemVisualItem>> items;

    GemList newlyDiscoveredGems;

    static bool HasNewlyDiscoveredGems() { return _hasNewlyDiscoveredGems; }
    void ReloadItems();
    /// For authoring: takes every row under the panel.
    void LoadRefs();

private:
    void OnStart() override { ReloadItems(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnGemButtonClick();
    void OnHideAction();
    void OnGemDiscoverySuccess(GemData& gem);
    void OnWillShow();
    void ClearNewlyDiscovered();
    static void SetHasNewlyDiscoveredGems(bool value);

    inline static bool _hasNewlyDiscoveredGems = false;
};

}  // namespace game
