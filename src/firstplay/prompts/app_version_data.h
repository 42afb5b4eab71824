#pragma once

#include <string>
#include <vector>

#include "engine/data/ordered_map.h"
#include "foundation/remote/remote_item_data.h"

namespace engine {
class FieldList;
class JsonReader;
class JsonWriter;
}  // namespace engine

namespace game {

enum class AppUpdateType { None, Hidden, Soft, Hard };

/// An update type travels as its lower-case name. One that this build does not know is skipped, not an error.
void ReadJson(const engine::JsonReader& in, AppUpdateType& type);
void WriteJson(engine::JsonWriter& out, AppUpdateType type);

/// The announced versions of the game, and the texts of their panels.
struct AppVersionData : BaseRemoteItem {
    engine::OrderedMap<std::string, AppUpdateType> updateDataAndroid;
    engine::OrderedMap<std::string, AppUpdateType> updateDataIOS;
    std::vector<std::string> updatedTexts;
    std::vector<std::string> updateAvailableTexts;

    bool Enabled() const override { return enabled && !UpdateData().empty(); }
    const engine::OrderedMap<std::string, AppUpdateType>& UpdateData() const { return updateDataAndroid; }
    void Fields(engine::FieldList& f);
};

}  // namespace game
