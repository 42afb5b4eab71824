/*
 * Reads and writes update types as text and names the keys of the announced versions and their
 * texts.
 */
#include "firstplay/prompts/app_version_data.h"

#include "engine/core/log.h"
#include "engine/data/json.h"

namespace game {

void ReadJson(const engine::JsonReader& in, AppUpdateType& type) {
    try {
        // The qualified name picks the engine's reader; an unqualified call could come back to
        // this function.
        engine::ReadJson(in, type);
    } catch (const engine::JsonError& error) {
        engine::Log::Warning("{}", error.what());
    }
}

void WriteJson(engine::JsonWriter& out, AppUpdateType type) { out.String(engine::ToSnakeCase(engine::EnumName(type))); }

void AppVersionData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("updateDataAndroid", updateDataAndroid);
    f("updateDataIOS", updateDataIOS);
    f("updatedTexts", updatedTexts);
    f("updateAvailableTexts", updateAvailableTexts);
}

}  // namespace game
