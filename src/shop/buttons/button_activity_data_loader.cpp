#include "shop/buttons/button_activity_data_loader.h"

#include "foundation/states/remote_game_state_listener.h"
#include "shop/buttons/base_button.h"

namespace game {

void ButtonActivityDataLoader::LoadRemote() {
    if (IsEnabled()) listener->LoadRemoteData(ActivityData());
    // The button may have gone with its feature.
    if (button) button->UpdateState();
}

}  // namespace game
