#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/world/system.h"

namespace engine {

/// Owns all scenes, objects, assets and systems, and runs their frames. There is one at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// The current world's system of this class.
    template <class T>
    static T& Get() {
        static System* cached = nullptr;
        if (!cached) Current().Install(std::make_unique<T>(), &cached);
        return static_cast<T&>(*cached);
    }

    Event<> onBeforeFirstScene;
    Event<> onAfterFirstScene;
    /// Ahead of the components' OnQuit.
    Event<> onQuitting;

    /// Loads the first scene, between the two hooks above.
    void Boot(std::string_view firstScene);
    void Step(float realSeconds);

    /// Counts the changes to what a search of the world meets: a scene opened or closed, an object made, destroyed,
    /// moved in the tree or switched on or off by its own flag, a component added or removed. Enabling a component
    /// is not one, as a search finds it either way. The count only grows, from one world to the next too, so that
    /// what a search found at one count is what it would find again while the count stays.
    static uint64_t TreeChanges() { return _treeChanges; }

    /// Tells components of focus and pause, on a real change only.
    void SetFocus(bool hasFocus);
    void SendLowMemory();

    /// Asks whoever runs the frames to call Quit and stop.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    /// Sends the loss of focus, if it is still held, and then the quit callbacks. Acts once.
    void Quit();
    bool IsQuitting() const { return _quitting; }

private:
    friend class Scenes;
    friend class Transform;

    struct Installed {
        std::unique_ptr<System> system;
        System** cache;
    };

    static uint64_t NoteTreeChange() { return ++_treeChanges; }

    void Install(std::unique_ptr<System> system, System** cache);
    void RunPhysicsSteps();
    void RunSystems(Phase phase);

    /// Lives as long as this world: the subscriptions made in it end with it.
    std::unique_ptr<Object> _era;
    std::vector<Installed> _systems;
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _quitting = false;
    inline static uint64_t _treeChanges = 0;
};

}  // namespace engine
