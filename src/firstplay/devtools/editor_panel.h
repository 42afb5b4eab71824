#pragma once

#include "presentation/panels/panel.h"

namespace game {

class IEditorPanel;

/// The developers' panel.
class EditorPanel : public Panel {
public:
    engine::Ref<IEditorPanel> listener;
};

}  // namespace game
