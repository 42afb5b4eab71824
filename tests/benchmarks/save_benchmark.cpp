/*
 * Times repeated saves of a fifteen-entry list with AES as the default encryption, writing into a
 * temporary data folder that is opened before the timed loop and closed and removed after it.
 */
#include <benchmark/benchmark.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/save_store.h"
#include "engine/storage/settings_file.h"

namespace {

struct Entry {
    std::string id = "laundry_machine";
    int level = 12;
    float progress = 0.375f;
    bool isUnlocked = true;

    void Fields(engine::FieldList& f) {
        f("id", id);
        f("level", level);
        f("progress", progress);
        f("isUnlocked", isUnlocked);
    }
};

/// What saving an encrypted record of 1 KB costs the main thread.
void SaveCall(benchmark::State& state) {
    const std::string root = engine::DataFolder::CreateTemporary();
    engine::DataFolder::Open(root);
    engine::SaveStore::SetDefaults({engine::Encryption::Aes, engine::SettingsFile::SavePassword()});

    std::vector<Entry> record(15);
    for (auto _ : state) {
        // Makes each pass hand over content that differs from the last, so no two saves in the
        // loop are of identical data.
        ++record[0].level;
        engine::SaveStore::Save("Record", record, "Saves/Record");
    }
    state.counters["bytes"] = static_cast<double>(engine::ToJson(record).size());

    engine::DataFolder::Close();
    engine::files::Remove(root);
}
BENCHMARK(SaveCall)->Unit(benchmark::kMicrosecond);

}  // namespace
