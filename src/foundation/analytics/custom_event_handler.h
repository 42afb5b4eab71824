#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "foundation/saving/save_data.h"

namespace engine {
class FieldList;
}

namespace game {

/// The ids of the one-time events that have been sent.
struct EventProgressionData {
    std::vector<std::string> excludedEventIdList;

    void Fields(engine::FieldList& f);
};

/// Sends analytics events that count only the first time, across runs.
class CustomEventHandler : public engine::Component, public ISaveData {
public:
    using Part = std::string_view;

    // Authored.
    bool manualLoad = false;

    void TrySendUniqueEvent(const std::string& id, Part a1, Part b1, Part c1, Part d1, Part e1, bool sendServiceEvent);
    /// The second service gets five parts of its own.
    void TrySendUniqueEvent(const std::string& id, Part a1, Part b1, Part c1, Part d1, Part e1, Part a2, Part b2,
                            Part c2, Part d2, Part e2);

    /// Saves at once.
    void AddId(const std::string& id);
    /// Lets every event whose id contains the text be sent again. Does not save.
    void RemoveExcludedEventIds(std::string_view text);

    std::string DataKey() const override { return "CustomEventProgressionData"; }
    std::string FilePath() const;
    void SaveData() override;
    void LoadData() override;

protected:
    void OnStart() override;

    /// One list for all handlers: they write the same key, so separate ones would erase each other.
    inline static EventProgressionData eventProgressionData;

private:
    bool TryClaim(const std::string& id);
};

}  // namespace game
