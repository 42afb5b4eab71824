#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_form.h"

namespace engine {

enum class JsonKind { Null, Boolean, Integer, Float, String, Array, Object };

/// One value of a parsed document. It knows its place there, so its errors name the member at fault.
class JsonReader {
public:
    /// Throws JsonError when the text is not JSON.
    static JsonReader Parse(std::string_view text, JsonForm form = JsonForm::Declared);

    /// Parses this text value as a document of its own, in the same form.
    JsonReader ParseEmbedded() const;

    JsonForm Form() const { return _form; }
    JsonKind Kind() const;
    bool IsNull() const { return Kind() == JsonKind::Null; }
    /// The name under which the parent object holds this value.
    const std::string& Key() const { return _key; }
    /// Such as "rooms[2].health"; empty for the root.
    const std::string& Path() const { return _path; }

    // Each of these throws JsonError when the value is of another kind.
    bool AsBool() const;
    int64_t AsInteger() const;
    uint64_t AsUnsigned() const;
    double AsNumber() const;
    std::string AsString() const;
    std::vector<JsonReader> Elements() const;
    std::vector<JsonReader> Members() const;
    std::optional<JsonReader> Member(std::string_view key) const;

    /// The value as compact JSON.
    std::string Dump() const;
    /// A text's own content; any other value as compact JSON.
    std::string Text() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected ..., found ...".
    [[noreturn]] void FailExpecting(std::string_view expected) const;

private:
    using Node = nlohmann::ordered_json;

    JsonReader(std::shared_ptr<const Node> node, JsonForm form, std::string path, std::string key);
    static JsonReader ParseAt(std::string_view text, JsonForm form, std::string path);
    JsonReader MemberReader(const std::string& key, const Node& node) const;

    std::shared_ptr<const Node> _node;  // Shares ownership of the whole document.
    JsonForm _form;
    std::string _path;
    std::string _key;
};

}  // namespace engine
