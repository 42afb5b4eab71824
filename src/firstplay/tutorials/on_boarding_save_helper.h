#pragma once

#include <string>
#include <vector>

/// The player record's list of the one-time shows that have run.
namespace game::OnBoardingSaveHelper {

const std::vector<std::string>& Data();
bool IsOnboardingSaved(const std::string& id);
/// An empty or listed id changes nothing.
void SaveOnboarding(const std::string& id);

}  // namespace game::OnBoardingSaveHelper
