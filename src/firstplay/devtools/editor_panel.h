#pragma once

#include "presentation/ui/panel.h"

namespace game {

class IEditorPanel;

/// The developers' panel.
class EditorPanel : public Panel {
public:
    inline static engine::Event<> OnToggleFrameRateOverlayClicked;

    engine::Ref<IEditorPanel> listener;

    void ToggleFrameRateOverlay() { OnToggleFrameRateOverlayClicked.Raise(); }
};

}  // namespace game
