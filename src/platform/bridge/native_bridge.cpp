/*
 * Imitates the native side of the bridge inside the process. FindClass hands out objects whose
 * methods and fields are looked up by name, and an unknown name ends in a NativeError. Calls in
 * the other direction reach scene objects by name, either through the dispatcher's queue or at
 * once.
 */
#include "platform/bridge/native_bridge.h"

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/world/scene_object.h"
#include "platform/native_plugin/local_plugin.h"

namespace platform {
namespace {

NativeHandle MakePlayerClass() {
    auto activity = std::make_shared<NativeObject>("android.app.Activity");
    activity->DefineMethod("runOnUiThread", [](const NativeHandle& runnable) {
        // Queued, not run inside the call, so the caller goes on before the runnable does. The
        // captured handle keeps the runnable alive until then.
        engine::Dispatcher::Enqueue([runnable] { runnable->Call("run"); });
    });
    auto player = std::make_shared<NativeObject>(NativeBridge::kPlayerClass);
    player->DefineField("currentActivity", activity);
    return player;
}

/// Knows the player class and the local plugin's controller, and nothing else.
class LocalBridge : public NativeBridge {
public:
    NativeHandle FindClass(const std::string& name) override {
        if (name == kPlayerClass) return _player;
        if (name == LocalPlugin::kControllerClass) return LocalPlugin::Instance().ControllerClass();
        throw NativeError("There is no native class " + name + ".");
    }

private:
    // Built once for the bridge, so each lookup of the player class gives the same object and the
    // same activity.
    NativeHandle _player = MakePlayerClass();
};

}  // namespace

NativeValue NativeObject::Invoke(const std::string& method, std::span<const NativeValue> arguments) {
    const auto found = _methods.find(method);
    // Refuse always throws, so the iterator is valid below.
    if (found == _methods.end()) Refuse(method, "is not a method");
    return found->second(arguments);
}

NativeValue NativeObject::ReadField(const std::string& field) const {
    const auto found = _fields.find(field);
    if (found == _fields.end()) Refuse(field, "is not a field");
    return found->second;
}

void NativeObject::Refuse(const std::string& member, const char* problem) const {
    // Calling an undefined "finish" on the activity gives "android.app.Activity.finish is not a
    // method."
    throw NativeError(fmt::format("{}.{} {}.", _className, member, problem));
}

NativeHandle MakeRunnable(std::function<void()> action) {
    return MakeProxy("java.lang.Runnable", "run", std::move(action));
}

NativeBridge& NativeBridge::Local() {
    static LocalBridge bridge;
    return bridge;
}

void PostToSceneObject(std::string objectName, std::string method, std::string argument) {
    // The strings are captured by value because the caller's are gone by the time the message is
    // delivered.
    engine::Dispatcher::Enqueue([=] { SendToSceneObject(objectName, method, argument); });
}

void SendToSceneObject(const std::string& objectName, const std::string& method, const std::string& argument) {
    // Looked up at delivery, so an object that went away after the message was posted leads to the
    // warning, not to a dangling reference.
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(objectName);
    if (object && object->SendMessage(method, argument)) return;
    engine::Log::Warning("No object named {} took the native message {}.", objectName, method);
}

}  // namespace platform
