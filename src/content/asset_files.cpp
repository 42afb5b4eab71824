/*
 * Runs the loaders of the game's data files in turn and drops their results; what matters is how a
 * loader reacts to a file it cannot read.
 */
#include "content/asset_files.h"

#include "content/economy/upgrades.h"
#include "content/quests/quest_lists.h"
#include "content/scenes/canteen/tuning.h"
#include "content/scenes/dig/cells.h"
#include "content/scenes/dig/tunnel_layout.h"
#include "content/scenes/gym/tuning.h"
#include "content/scenes/infirmary/tuning.h"
#include "content/scenes/prison/prison_layout.h"
#include "content/scenes/quest_mine/tuning.h"
#include "content/scenes/slap/tuning.h"
#include "engine/data/asset_file.h"
#include "prison/day_cycle/countdown_data.h"
#include "prison/rooms/prison_room_data.h"

namespace content {

// A data file is covered only if its loader is called here, so a new one needs a line too.
void CheckAssetFiles() {
    LoadRoomData();
    upgrades::All();
    CanteenTuningFile();
    QuestMineTuningFile();
    InfirmaryTuningFile();
    SlapTuningFile();
    GymTuningFile();
    engine::ReadAssetFile<game::CountdownData>("countdown.json");
    // A further level has to be named here to have its layouts and quests loaded.
    for (const char* level : {"dig", "dig2"}) {
        LoadPrisonLayout(level);
        LoadTunnelLayout(level);
        QuestList(level);  // With the purses.
    }
}

}  // namespace content
