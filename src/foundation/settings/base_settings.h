#pragma once

#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/world/asset.h"
#include "engine/world/component.h"

namespace game {

class GameSettings;

/// Publishes the game settings when it is created.
class GameSettingHandler : public engine::Component {
public:
    inline static engine::Ref<game::GameSettings> GameSettings;

    // Authored.
    engine::Ref<game::GameSettings> settings;

private:
    void OnCreate() override { GameSettings = settings; }
};

/// Base of a settings asset that is named like its class.
template <class T>
class BaseSettings : public engine::Asset {
public:
    /// Looks the asset up, which works at any time.
    static engine::Ref<T> CurrentSetting() { return engine::Assets::Load<T>(engine::TypeName(typeid(T))); }

    /// The published game settings; empty until a GameSettingHandler has been created.
    static engine::Ref<GameSettings> Current() { return GameSettingHandler::GameSettings; }
};

}  // namespace game
