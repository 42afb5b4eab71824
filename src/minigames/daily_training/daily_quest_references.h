#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/math/math.h"
#include "engine/world/asset.h"

namespace engine {
class Template;
struct Sprite;
}  // namespace engine

namespace game {

/// The stations and the setting of one kind of training.
struct QuestWorkGroup {
    /// Music while the group is loaded.
    std::string soundId = "training_music";
    /// Shown on the day cards.
    std::shared_ptr<engine::Sprite> icon;
    /// Lifts the yard's platform; the stations' stand and work points are lowered by its height to stay on the floor.
    engine::Vector3 areaOffset = engine::kZero;
    /// Decoration placed around the yard.
    std::vector<engine::Ref<engine::Template>> environments;
    /// Station templates (a DailyQuestItem on the root), one per slot in slot order. An empty entry gets the
    /// references' default station. No more entries than the yard has slots.
    std::vector<engine::Ref<engine::Template>> questItems;
};

/// The work groups of the trainings, by the id that a remote training names in `quests`.
class DailyQuestReferences : public engine::Asset {
public:
    engine::OrderedMap<std::string, QuestWorkGroup> workDictionary;
    /// For an id the dictionary lacks.
    QuestWorkGroup defaultWork;
    /// Fills a slot whose group entry is empty.
    engine::Ref<engine::Template> defaultItem;

    const QuestWorkGroup& GetQuestWorkGroup(std::string_view id) const;
};

}  // namespace game
