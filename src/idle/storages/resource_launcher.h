#pragma once

#include <string>

#include "engine/world/template.h"
#include "foundation/saving/save_data.h"

namespace game {

class OutputStorage;

/// Stocks a storage at start, and remembers across runs how many of its items are left.
class ResourceLauncher : public engine::Component, public ISaveData {
public:
    // Authored.
    std::string dataKey;
    /// The first stock; later, what is left of it.
    int itemCount = 0;
    engine::Ref<engine::Template> itemTemplate;
    engine::Ref<OutputStorage> storage;

    std::string DataKey() const override { return dataKey; }
    std::string FilePath() const;
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnItemTaken();
};

}  // namespace game
