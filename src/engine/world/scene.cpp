/*
 * Keeps the loaded scenes and carries out requests to load or unload them. Load and Unload only
 * queue work by scene name; RunNextRequest takes one entry, which leads to Open or Close. Open
 * builds a scene while it is dormant, then wakes it through Lifecycle, and Close destroys its
 * objects before it frees the scene. The first entry of _loaded holds the survivors, which single
 * loads and searches by name skip.
 */
#include "engine/world/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/world/lifecycle.h"
#include "engine/world/world.h"

namespace engine {
namespace {

Scenes& Self() { return World::Get<Scenes>(); }

// Copies the addresses, since Close erases from the very vector that the span views.
std::vector<Scene*> Pointers(std::span<const std::unique_ptr<Scene>> scenes) {
    std::vector<Scene*> pointers;
    for (const auto& scene : scenes) pointers.push_back(scene.get());
    return pointers;
}

}  // namespace

SceneObject& Scene::Add(std::string name, Vector3 position, Vector3 angles) {
    SceneObject& root = *new SceneObject(std::move(name), this, nullptr, true);
    root.GetTransform().SetLocalPose(position, Euler(angles), kOne);
    return root;
}

Scenes::Scenes() {
    _prototypes._dormant = true;
    _loaded.push_back(std::make_unique<Scene>("Survivors"));
}

void Scenes::Register(std::string name, Builder build) {
    Registered* entry = Self().FindRegistered(name);
    // A new name goes to the end and a known one keeps its place, so the numbers of scenes stay
    // valid.
    if (!entry) entry = &Self()._registered.emplace_back(Registered{std::move(name)});
    entry->build = std::move(build);
}

bool Scenes::IsRegistered(std::string_view name) { return Self().FindRegistered(name); }

void Scenes::Load(std::string name, LoadMode mode, Done done) {
    // The name is looked up when the request runs, so a scene may still be registered after this
    // call.
    Self()._requests.push_back(
        [name = std::move(name), mode, done = std::move(done)] { Self().Open(name, mode, done); });
}

void Scenes::Load(int index, LoadMode mode, Done done) {
    if (index < 0 || index >= std::ssize(Self()._registered)) return Log::Error("There is no scene number {}", index);
    Load(Self()._registered[index].name, mode, std::move(done));
}

void Scenes::Unload(std::string name, Done done) {
    Self()._requests.push_back([name = std::move(name), done = std::move(done)] {
        Scene* scene = Find(name);
        if (!scene) return Log::Error("Scene \"{}\" cannot be unloaded, as it is not loaded", name);
        Self().Close({scene});
        if (done) Guarded(nullptr, done);
    });
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) { Self().Open(name, mode, {}); }
bool Scenes::IsLoading() { return !Self()._requests.empty(); }
Event<Scene&, LoadMode>& Scenes::OnLoaded() { return Self()._onLoaded; }

Ref<Scene> Scenes::Find(std::string_view name) {
    const auto& loaded = Self()._loaded;
    const auto found =
        std::find_if(loaded.begin() + 1, loaded.end(), [&](const auto& scene) { return scene->Name() == name; });
    return found == loaded.end() ? nullptr : found->get();
}

Scene& Scenes::Active() {
    Scenes& self = Self();
    if (self._active) return *self._active;
    // The survivors' scene alone does not count, as a new root placed there would outlive single
    // loads.
    if (self._loaded.size() == 1) {
        self._loaded.push_back(std::make_unique<Scene>("Untitled"));
        World::NoteTreeChange();
    }
    self._active = *self._loaded.back();
    return *self._active;
}

void Scenes::SetActive(Scene& scene) { Self()._active = scene; }
const std::vector<std::unique_ptr<Scene>>& Scenes::Loaded() { return Self()._loaded; }

Scenes::Registered* Scenes::FindRegistered(std::string_view name) {
    const auto found = std::ranges::find(_registered, name, &Registered::name);
    return found == _registered.end() ? nullptr : &*found;
}

void Scenes::RunNextRequest() {
    if (_requests.empty()) return;
    // Moved out and removed before the call, since a request may queue others. With A and B
    // queued, this call runs A and leaves B for the next.
    const std::function<void()> request = std::move(_requests.front());
    _requests.pop_front();
    request();
}

void Scenes::Open(const std::string& name, LoadMode mode, const Done& done) {
    const Registered* entry = FindRegistered(name);
    if (!entry) return Log::Error("Scene \"{}\" cannot be loaded; register it with Scenes::Register", name);
    // Copied because Close lets components run their last callbacks, and one that registers a
    // scene may move the entries of _registered.
    const Builder build = entry->build;
    if (mode == LoadMode::Single) Close(Pointers(std::span(_loaded).subspan(1)));

    // Roots that the builder makes without naming the scene belong to it too.
    Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(name));
    World::NoteTreeChange();
    // The new scene is active while it is built. After an additive load the former active scene
    // takes over again; if a single load has closed that one, the new scene stays active.
    const Ref<Scene> activeBefore = std::exchange(_active, scene);
    scene._dormant = true;
    Guarded(nullptr, [&] { build(scene); });
    // Cleared before the next steps: otherwise SurviveLoads would only list the roots again, and
    // ShouldBeActive would keep them inactive.
    scene._dormant = false;
    if (activeBefore) _active = activeBefore;

    // Listed before survivors move out, so that Refresh reaches them too. With roots A and B, of
    // which B survives, the scene keeps A, yet both are refreshed.
    std::vector<SceneObject*> roots;
    for (Transform* root : scene._roots) roots.push_back(&root->GetObject());
    for (SceneObject* survivor : std::exchange(scene._survivors, {})) survivor->SurviveLoads();

    Lifecycle& lifecycle = World::Get<Lifecycle>();
    lifecycle.Refresh(roots);
    _onLoaded.Raise(scene, mode);
    if (done) Guarded(nullptr, done);
    lifecycle.RunStarts();
}

void Scenes::Close(const std::vector<Scene*>& scenes) {
    DestroyRoots(scenes);
    std::erase_if(_loaded, [&](const auto& scene) { return std::ranges::count(scenes, scene.get()) > 0; });
    World::NoteTreeChange();
}

void Scenes::DestroyEverything() {
    // Last callbacks may make objects of their own, even in a new scene.
    const auto hasRoots = [](const auto& scene) { return !scene->Roots().empty(); };
    while (std::ranges::any_of(_loaded, hasRoots)) DestroyRoots(Pointers(_loaded));
    DestroyRoots({&_prototypes});
    _requests.clear();
}

void Scenes::DestroyRoots(const std::vector<Scene*>& scenes) {
    // Destroy only condemns a root, and DestroyCondemned ends it without waiting for the end of
    // the frame. The loop repeats because last callbacks may add roots to these same scenes.
    while (std::ranges::any_of(scenes, [](const Scene* scene) { return !scene->Roots().empty(); })) {
        for (const Scene* scene : scenes) {
            for (Transform* root : scene->Roots()) Destroy(root->GetObject());
        }
        World::Get<Lifecycle>().DestroyCondemned();
    }
}

}  // namespace engine
