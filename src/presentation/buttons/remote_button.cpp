/*
 * Decides at the start whether a button stays, then wires its click and design. The check comes
 * first because it also fills data, on which OnInitialized and OnClick may rely.
 */
#include "presentation/buttons/remote_button.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "presentation/audio/sound_manager.h"

namespace game {

void RemoteButton::OnStart() {
    if (!IsEnabled()) {
        engine::Destroy(GetObject());
        return;
    }
    button->onClick.Add(this, &RemoteButton::OnButtonClick);
    newSpriteHandler.LoadSprite(*button);
    OnInitialized();
}

void RemoteButton::OnDestroy() {
    if (button) button->onClick.Remove(this, &RemoteButton::OnButtonClick);
}

bool RemoteButton::IsEnabled() {
    const RemoteButtonData* found = RemoteManager::Config().buttonDataCollection.GetData(id);
    // Copied, so the button keeps its record apart from the collection.
    if (found) data = *found;
    return found != nullptr;
}

void RemoteButton::OnButtonClick() {
    SoundManager::Instance()->PlaySound("button");
    OnClick();
}

}  // namespace game
