#pragma once

#include <string>

#include "engine/world/component.h"
#include "foundation/saving/save_data.h"

namespace game {

class GameStateInvoker;

/// Counts the starts of the game on this device and raises the count as a flag, for conditions on it.
class SessionCountHandler : public engine::Component, public ISaveData {
public:
    // Authored.
    engine::Ref<GameStateInvoker> sessionCountInvoker;

    /// The starts so far, this one included once a handler has started.
    static int Count() { return _count; }

    void IncreaseSessionCount();

    std::string DataKey() const override { return "SessionCount"; }
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    inline static int _count = 0;
};

}  // namespace game
