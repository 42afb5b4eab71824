#pragma once

#include <string>
#include <string_view>

#include "condition.h"
#include "memory.h"

namespace playtest {

/// The words of one script line, taken from the left. A missing or malformed one throws BadScript.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }

    /// Double quotes make one word of several.
    std::string Word(std::string_view meaning);
    double Number(std::string_view meaning);
    double Seconds();
    /// Takes the next word if it is `word`.
    bool Skip(std::string_view word);
    /// Takes the rest of the line, in which the value may be a remembered one.
    Condition TakeCondition(Memory& memory);
    void ExpectEnd() const;

private:
    std::string_view _rest;
};

}  // namespace playtest
