#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// How a record's field list turns into JSON. In every form a missing member keeps its default.
enum class JsonForm {
    /// Save files: declared names, an empty optional is null, unknown members are ignored.
    Declared,
    /// Files in assets/: like Declared, but enums are words and an unknown member is an error, to catch typing slips.
    Asset,
    /// The services backend: declared names; an empty optional text is "" and an empty optional record is a default
    /// one; maps and other optionals are left out.
    Wire,
    /// Remote values: snake_case names, nulls are left out and ignored, texts convert to flags and numbers and back.
    SnakeCase,
    /// Like SnakeCase, with camelCase names.
    CamelCase,
};

/// Text that is not JSON, or a value that does not fit its field. The message names the member at fault.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// True for the forms that rename members and forgive loosely typed values.
constexpr bool IsLoose(JsonForm form) { return form == JsonForm::SnakeCase || form == JsonForm::CamelCase; }

/// "iapEnergyURLList" gives "iap_energy_url_list".
std::string ToSnakeCase(std::string_view name);
/// "IAPEnergy" gives "iapEnergy".
std::string ToCamelCase(std::string_view name);

}  // namespace engine
