#pragma once

#include <string>
#include <vector>

namespace engine {
class FieldList;
}

namespace game {

/// How a condition tests the value of a held flag.
enum class ValueConditionType { Any, Equal, GreaterOrEqual, LowerOrEqual };

/// How a group combines its conditions.
enum class GameStateActivityType { AnyStateActive, AllStatesActive };

/// One remote condition, on the flag whose id is `state`.
struct RemoteStateContainer {
    std::string state;
    bool isActive = false;
    ValueConditionType type = ValueConditionType::Any;
    float value = 0;

    void Fields(engine::FieldList& f);
};

/// One remote group of conditions.
struct RemoteGameStateData {
    GameStateActivityType activityType = GameStateActivityType::AnyStateActive;
    std::vector<RemoteStateContainer> states;

    void Fields(engine::FieldList& f);
};

/// When a remotely controlled feature is active: while all of these groups hold.
struct RemoteStateData {
    std::vector<RemoteGameStateData> data;

    bool IsValid() const { return !data.empty(); }
    void Fields(engine::FieldList& f);
};

struct BasicRemoteStates {
    std::vector<RemoteGameStateData> states;

    void Fields(engine::FieldList& f);
};

}  // namespace game
