/*
 * Keeps a list of ids in the player record, where SaveOnboarding adds each id at most once.
 */
#include "firstplay/tutorials/on_boarding_save_helper.h"

#include <algorithm>

#include "foundation/saving/persist_manager.h"

namespace game::OnBoardingSaveHelper {

const std::vector<std::string>& Data() { return PersistManager::Instance()->CompletedOnboardings(); }

bool IsOnboardingSaved(const std::string& id) { return std::ranges::count(Data(), id) > 0; }

void SaveOnboarding(const std::string& id) {
    if (id.empty() || IsOnboardingSaved(id)) return;
    // Data is read-only, so the id goes onto a copy that replaces the list.
    std::vector<std::string> ids = Data();
    ids.push_back(id);
    PersistManager::Instance()->SetCompletedOnboardings(ids);
}

}  // namespace game::OnBoardingSaveHelper
