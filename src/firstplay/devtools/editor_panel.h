#pragma once

#include "presentation/ui/panel.h"

namespace game {

class IEditorPanel;

/// The developers' panel.
class EditorPanel : public Panel {
public:
    inline static engine::Event<> OnToggleFrameRateOverlayClicked;
    /// The developers asked for the shops, once the shop and the skin shop have been opened: the tool shop opens too.
    inline static engine::Event<> OnOpenPanelClicked;

    engine::Ref<IEditorPanel> listener;

    void ToggleFrameRateOverlay() { OnToggleFrameRateOverlayClicked.Raise(); }
};

}  // namespace game
