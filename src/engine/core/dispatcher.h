#pragma once

#include <functional>
#include <vector>

namespace engine {

class Object;

/// Runs actions on the main thread, in order, in a later frame. It keeps going at time scale 0.
class Dispatcher {
public:
    using Action = std::function<void()>;

    /// Safe on any thread.
    static void Enqueue(Action action);

    /// Drops the action if its owner is destroyed first. Main thread only.
    static void Enqueue(const Object* owner, Action action);

private:
    friend class World;

    static std::vector<Action> TakeAll();
};

}  // namespace engine
