#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/ui/toggles.h"

namespace game {

struct IdTogglePair {
    std::string id;
    ObjectToggle objectToggle;
};

/// Looks of which one is shown at a time, chosen by id.
struct IdToggleController {
    std::vector<IdTogglePair> pairs;

    /// Switches off every pair with another id, and then on the last with this one.
    void SetActiveItem(std::string_view id);
};

struct IdStarterTogglePair {
    std::string id;
    ToggleStarterPack toggle;
};

struct IdStarterToggleController {
    std::vector<IdStarterTogglePair> pairs;

    /// Switches on the first pair with this id. The others keep their state unless `hideAll` is set.
    void SetActiveItem(std::string_view id, bool hideAll);

private:
    void HideAll();
};

}  // namespace game
