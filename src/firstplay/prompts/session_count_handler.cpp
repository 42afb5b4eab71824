#include "firstplay/prompts/session_count_handler.h"

#include <limits>

#include "engine/storage/save_store.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"

namespace game {

void SessionCountHandler::OnStart() {
    LoadData();
    IncreaseSessionCount();
}

// A handler made later in the same run counts from the file, not from what this one left behind.
void SessionCountHandler::OnDestroy() { _count = 0; }

void SessionCountHandler::IncreaseSessionCount() {
    if (_count < std::numeric_limits<int>::max()) ++_count;
    if (sessionCountInvoker) sessionCountInvoker->SetActiveState(true, static_cast<float>(_count));
    SaveData();
}

void SessionCountHandler::SaveData() {
    engine::SaveStore::Save(DataKey(), _count, GameSettings::AppendFilePath(DataKey()));
}

void SessionCountHandler::LoadData() {
    _count = engine::SaveStore::LoadOrDefault(DataKey(), GameSettings::AppendFilePath(DataKey()), _count);
}

}  // namespace game
