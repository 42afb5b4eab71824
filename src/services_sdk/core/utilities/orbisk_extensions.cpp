/*
 * Holds the registry behind calls by name: methods are stored under their class and name, and
 * looked up again at each call.
 */
#include "services_sdk/core/utilities/orbisk_extensions.h"

#include <map>
#include <stdexcept>

namespace OrbiskSDK {
namespace {

auto& Methods() {
    // Built on first use, so a class can register during static initialization, whatever the
    // order.
    static std::map<std::pair<std::type_index, std::string>, OrbiskExtensions::Method> methods;
    return methods;
}

}  // namespace

void OrbiskExtensions::Register(std::type_index t, const std::string& methodName, Method method) {
    // Registering the same class and name again replaces the earlier method.
    Methods()[{t, methodName}] = std::move(method);
}

void OrbiskExtensions::InvokeMethod(std::type_index t, const std::string& methodName) {
    // The lookup runs inside the guarded step, so an unregistered name is logged as well.
    LogFailureOf([&] { Find(t, methodName)(nullptr, {}); });
}

const OrbiskExtensions::Method& OrbiskExtensions::Find(std::type_index t, const std::string& methodName) {
    const auto found = Methods().find({t, methodName});
    if (found == Methods().end())
        throw std::invalid_argument("No method " + methodName + " is registered for the class.");
    return found->second;
}

}  // namespace OrbiskSDK
