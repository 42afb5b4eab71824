#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/service.h"

namespace platform {

class NativeObject;

using NativeHandle = std::shared_ptr<NativeObject>;
/// What can cross the bridge. The first alternative is the result of a method that has none.
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, NativeHandle>;

/// An unknown class, method or field, or a value of the wrong type.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object or class on the native side of the bridge, whose members are reached by name.
class NativeObject {
public:
    explicit NativeObject(std::string className) : _className(std::move(className)) {}
    virtual ~NativeObject() = default;

    template <class Result = void, class... Args>
    Result Call(const std::string& method, Args... args) {
        const std::vector<NativeValue> arguments{NativeValue(std::move(args))...};
        [[maybe_unused]] const NativeValue result = Invoke(method, arguments);
        if constexpr (!std::is_void_v<Result>) return As<Result>(result, method);
    }

    template <class Result>
    Result Get(const std::string& field) const {
        return As<Result>(ReadField(field), field);
    }

    /// Adds a method. The callable's parameter types are those that callers must pass.
    template <class Callable>
    void DefineMethod(const std::string& name, Callable callable) {
        DefineTyped(name, std::function(std::move(callable)));
    }
    void DefineField(const std::string& name, NativeValue value) { _fields[name] = std::move(value); }

protected:
    // A binding to a real device overrides these two.
    virtual NativeValue Invoke(const std::string& method, std::span<const NativeValue> arguments);
    virtual NativeValue ReadField(const std::string& field) const;

private:
    using Method = std::function<NativeValue(std::span<const NativeValue>)>;

    [[noreturn]] void Refuse(const std::string& member, const char* problem) const;

    template <class T>
    const T& As(const NativeValue& value, const std::string& member) const {
        if (!std::holds_alternative<T>(value)) Refuse(member, "met a value of the wrong type");
        return std::get<T>(value);
    }

    template <class Result, class... Params>
    void DefineTyped(const std::string& name, std::function<Result(Params...)> body) {
        _methods[name] = [this, name, body = std::move(body)](std::span<const NativeValue> arguments) {
            if (arguments.size() != sizeof...(Params)) Refuse(name, "got the wrong number of arguments");
            return Apply(name, body, arguments, std::index_sequence_for<Params...>());
        };
    }

    template <class Result, class... Params, size_t... Index>
    NativeValue Apply([[maybe_unused]] const std::string& name, const std::function<Result(Params...)>& body,
                      [[maybe_unused]] std::span<const NativeValue> arguments, std::index_sequence<Index...>) const {
        if constexpr (std::is_void_v<Result>) {
            body(As<std::remove_cvref_t<Params>>(arguments[Index], name)...);
            return {};
        } else {
            return body(As<std::remove_cvref_t<Params>>(arguments[Index], name)...);
        }
    }

    std::string _className;
    std::map<std::string, Method> _methods;
    std::map<std::string, NativeValue> _fields;
};

/// An object of ours that native code can call: an interface with a single method.
template <class Callable>
NativeHandle MakeProxy(std::string interfaceName, const std::string& method, Callable callable) {
    auto proxy = std::make_shared<NativeObject>(std::move(interfaceName));
    proxy->DefineMethod(method, std::move(callable));
    return proxy;
}

/// What an activity's "runOnUiThread" takes.
NativeHandle MakeRunnable(std::function<void()> action);

/// Finds the classes of the device's native code.
class NativeBridge : public Service<NativeBridge> {
public:
    /// The class whose static field "currentActivity" holds the app's activity.
    static constexpr char kPlayerClass[] = "com.kelvostudio.tarnwick.Player";

    static NativeBridge& Local();

    /// Throws NativeError when there is no such class.
    virtual NativeHandle FindClass(const std::string& name) = 0;
};

/// How native code calls back by name: an operation of the scene object with this name, in a later frame.
void PostToSceneObject(std::string objectName, std::string method, std::string argument);
/// The same at once, for when there will be no later frame.
void SendToSceneObject(const std::string& objectName, const std::string& method, const std::string& argument);

}  // namespace platform
