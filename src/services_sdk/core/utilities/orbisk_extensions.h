#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK {

/// Calls a class's methods by name, so that an optional part can be used without being linked against. A class
/// offers a method by registering it.
class OrbiskExtensions {
public:
    using Arguments = std::vector<std::any>;
    /// The object is null for a static method.
    using Method = std::function<std::any(void* object, const Arguments& arguments)>;

    static void Register(std::type_index t, const std::string& methodName, Method method);

    /// Throws when there is no such method, when it throws, or when its result is not a T.
    template <class T>
    static T Call(std::type_index t, const std::string& method, void* obj, const Arguments& parameters) {
        return std::any_cast<T>(Find(t, method)(obj, parameters));
    }

    // These log a failure, and then give an empty value.
    static void InvokeMethod(std::type_index t, const std::string& methodName);

    template <class T>
    static T InvokeMethod(std::type_index t, const std::string& methodName) {
        return InvokeMethod<T>(t, methodName, nullptr, {});
    }

    template <class T>
    static T InvokeMethod(std::type_index t, const std::string& methodName, T param) {
        return InvokeMethod<T>(t, methodName, nullptr, {std::move(param)});
    }

    template <class T>
    static T InvokeMethod(std::type_index t, const std::string& methodName, void* obj,
                          const std::vector<T>& parameters) {
        T result{};
        LogFailureOf([&] { result = Call<T>(t, methodName, obj, Arguments(parameters.begin(), parameters.end())); });
        return result;
    }

private:
    static const Method& Find(std::type_index t, const std::string& methodName);
};

}  // namespace OrbiskSDK
