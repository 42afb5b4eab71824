#pragma once

#include "presentation/buttons/remote_button.h"

namespace game {

class MapButton : public RemoteButton {
public:
    inline static engine::Event<> OnMapButtonClick;

private:
    void OnClick() override { OnMapButtonClick.Raise(); }
};

}  // namespace game
