#pragma once

#include <stdexcept>
#include <string>

namespace playtest {

/// The script itself is wrong.
struct BadScript : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A test of the game's state, such as "currencies.money >= 50". What the state lacks counts as null.
class Condition {
public:
    /// The value is JSON, or else plain text. Throws BadScript.
    Condition(std::string query, std::string op, std::string value);

    bool Holds() const;
    /// What the query gives now, for a failure's message.
    std::string Found() const;

private:
    std::string _query;
    std::string _op;
    std::string _value;
};

}  // namespace playtest
