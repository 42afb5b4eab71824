#pragma once

#include <optional>

#include "engine/world/component.h"
#include "foundation/states/remote_state_data.h"

namespace game {

class BaseButton;
class RemoteGameStateListener;

/// Gives a feature button's remote listener the conditions of the feature's remote record, when it starts.
class ButtonActivityDataLoader : public engine::Component {
public:
    // Authored.
    engine::Ref<RemoteGameStateListener> listener;
    engine::Ref<BaseButton> button;

    void LoadRemote();

protected:
    virtual std::optional<RemoteStateData> ActivityData() const = 0;
    virtual bool IsEnabled() const = 0;

    void OnStart() override { LoadRemote(); }
};

}  // namespace game
