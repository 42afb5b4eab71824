#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace playtest {

/// Values a script has remembered by name, kept in a file so that the runs of one script, each a restart on the same
/// data folder, share them.
class Memory {
public:
    explicit Memory(std::filesystem::path file) : _file(std::move(file)) {}

    /// Throws BadScript for a name that is not a word of letters, digits and underscores.
    void Remember(const std::string& name, nlohmann::json value);
    /// "$NAME", "$NAME+N" or "$NAME-N" as the JSON of its value; other text as it is. Throws BadScript for a name
    /// never remembered, or for a sum with a value that is not a number.
    std::string Expand(const std::string& text);

private:
    nlohmann::json& Values();

    std::filesystem::path _file;
    std::optional<nlohmann::json> _values;  ///< Read from the file when first needed.
};

}  // namespace playtest
