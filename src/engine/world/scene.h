#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/scene_object.h"
#include "engine/world/system.h"

namespace engine {

/// A loaded scene: a name and its root objects.
class Scene : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    /// A new root. While the scene is being built it stays inactive, so that fields can be set in any order.
    SceneObject& Add(std::string name, Vector3 position = kZero, Vector3 angles = kZero);

    const std::string& Name() const { return _name; }
    const std::vector<Transform*>& Roots() const { return _roots; }

private:
    friend class Scenes;
    friend class SceneObject;
    friend class Transform;

    std::string _name;
    std::vector<Transform*> _roots;
    /// Its objects are inactive: it is being built, or it holds templates' prototypes.
    bool _dormant = false;
    /// Objects marked to survive loads while the scene was being built.
    std::vector<Ref<SceneObject>> _survivors;
};

enum class LoadMode { Single, Additive };

/// Knows the game's scenes and loads them. Requests are carried out in order, one at the start of each frame.
class Scenes : public System {
public:
    using Builder = std::function<void(Scene&)>;
    using Done = std::function<void()>;

    Scenes();

    /// Scenes are numbered in the order of their registration. Registering a name again replaces its builder.
    static void Register(std::string name, Builder build);
    static bool IsRegistered(std::string_view name);

    /// The scene's components are created and enabled, then OnLoaded is raised, then done is called, then they start.
    static void Load(std::string name, LoadMode mode = LoadMode::Single, Done done = {});
    static void Load(int index, LoadMode mode = LoadMode::Single, Done done = {});
    static void Unload(std::string name, Done done = {});
    /// Like Load, at once. Only between frames.
    static void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
    static bool IsLoading();

    static Event<Scene&, LoadMode>& OnLoaded();

    static Ref<Scene> Find(std::string_view name);
    /// The scene that new root objects go to.
    static Scene& Active();
    static void SetActive(Scene& scene);
    /// Every scene with live objects, the survivors' first.
    static const std::vector<std::unique_ptr<Scene>>& Loaded();

private:
    friend class SceneObject;
    friend class Template;
    friend class World;

    struct Registered {
        std::string name;
        Builder build;
    };

    Scene& Survivors() { return *_loaded.front(); }
    Registered* FindRegistered(std::string_view name);
    void RunNextRequest();
    void Open(const std::string& name, LoadMode mode, const Done& done);
    void Close(const std::vector<Scene*>& scenes);
    void DestroyEverything();
    static void DestroyRoots(const std::vector<Scene*>& scenes);

    std::vector<Registered> _registered;
    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene _prototypes{"Prototypes"};
    Ref<Scene> _active;
    std::deque<std::function<void()>> _requests;
    Event<Scene&, LoadMode> _onLoaded;
};

}  // namespace engine
