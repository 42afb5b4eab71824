#pragma once

namespace engine {

/// The points of a frame at which systems run, in order.
enum class Phase {
    Input,
    /// Once in each physics step, after the components' OnPhysicsStep.
    Simulate,
    /// After the frame's last physics step, before pending starts and OnFrame.
    AfterPhysics,
    Tweens,
    Agents,
    Animators,
    /// After the components' OnAfterFrame.
    Cameras,
    /// Particles, trails and sound, which follow the final poses.
    Effects,
    Layout,
    Draw,
    /// After destruction.
    FrameEnd,
};

/// State that an area of the engine keeps for one world. World::Get makes it on first use; it outlives every
/// scene object, and systems end in the reverse order of their making.
class System {
public:
    virtual ~System() = default;

    virtual void Run(Phase) {}
    /// After the components have heard of it.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnQuit() {}
};

}  // namespace engine
