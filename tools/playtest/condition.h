#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace playtest {

/// The script itself is wrong.
struct BadScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The value at a dotted path into the state, in which a list takes an index or "length"; what the state lacks is
/// null. Throws BadScript for a member that the state never has.
nlohmann::json Query(std::string_view path);

/// A test of the game's state, such as "currencies.money >= 50". What the state lacks counts as null.
class Condition {
public:
    /// The value is JSON, or else plain text. `written` is the value as the script has it, when that differs, as a
    /// remembered value does. Throws BadScript.
    Condition(std::string query, std::string op, std::string value, std::string written = {});

    bool Holds() const;
    /// What the query gives now, for a failure's message.
    std::string Found() const;

private:
    std::string _query;
    std::string _op;
    std::string _value;
    std::string _written;
    /// The value as it is compared, read once.
    std::shared_ptr<const nlohmann::json> _expected;
    bool (*_compare)(const nlohmann::json&, const nlohmann::json&) = nullptr;
    /// What a search of a whole member for the value looks for.
    std::optional<std::string> _searchedText;
};

}  // namespace playtest
