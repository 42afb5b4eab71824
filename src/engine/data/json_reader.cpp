#include "engine/data/json_reader.h"

#include <fmt/core.h>
#include <strings.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

/// Copying and dumping recurse, so a hostile document must not be allowed to nest without end.
constexpr int kMaxDepth = 64;

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& padded) {
    const std::string text = Trimmed(padded);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string AtPath(const std::string& path, std::string_view problem) {
    return path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem);
}

}  // namespace

JsonReader::JsonReader(std::shared_ptr<const Node> node, JsonForm form, std::string path, std::string key)
    : _node(std::move(node)), _form(form), _path(std::move(path)), _key(std::move(key)) {}

JsonReader JsonReader::Parse(std::string_view text, JsonForm form) { return ParseAt(text, form, {}); }

JsonReader JsonReader::ParseEmbedded() const { return ParseAt(AsString(), _form, _path); }

JsonReader JsonReader::ParseAt(std::string_view text, JsonForm form, std::string path) {
    const auto limitDepth = [&](int depth, Node::parse_event_t, Node&) {
        if (depth > kMaxDepth) throw JsonError(AtPath(path, "the JSON is nested too deeply"));
        return true;
    };
    try {
        auto root = std::make_shared<const Node>(Node::parse(text, limitDepth));
        return JsonReader(std::move(root), form, std::move(path), {});
    } catch (const Node::exception& error) {
        // Keep the position and the reason, but not the quoted input: it may be a secret.
        std::string_view reason = error.what();
        reason = reason.substr(reason.find("] ") + 2);
        reason = reason.substr(0, reason.find("; last read"));
        throw JsonError(AtPath(path, fmt::format("not JSON ({})", reason)));
    }
}

JsonKind JsonReader::Kind() const {
    if (_node->is_boolean()) return JsonKind::Boolean;
    if (_node->is_number_integer()) return JsonKind::Integer;
    if (_node->is_number_float()) return JsonKind::Float;
    if (_node->is_string()) return JsonKind::String;
    if (_node->is_array()) return JsonKind::Array;
    return _node->is_object() ? JsonKind::Object : JsonKind::Null;
}

bool JsonReader::AsBool() const {
    if (_node->is_boolean()) return _node->get<bool>();
    if (IsLoose(_form) && _node->is_number()) return _node->get<double>() != 0;
    if (IsLoose(_form) && _node->is_string()) {
        const std::string word = Trimmed(Text());
        if (strcasecmp(word.c_str(), "true") == 0) return true;
        if (strcasecmp(word.c_str(), "false") == 0) return false;
    }
    FailExpecting("true or false");
}

int64_t JsonReader::AsInteger() const {
    if (_node->is_number_unsigned() && !std::in_range<int64_t>(_node->get<uint64_t>())) Fail("the number is too large");
    if (_node->is_number_integer()) return _node->get<int64_t>();
    if (_node->is_number_float()) {
        const double number = _node->get<double>();
        if (number == std::trunc(number) && std::abs(number) < 0x1p63) return static_cast<int64_t>(number);
    }
    if (IsLoose(_form) && _node->is_string()) {
        if (const auto number = ParseNumber<int64_t>(Text())) return *number;
    }
    FailExpecting("a whole number");
}

uint64_t JsonReader::AsUnsigned() const {
    if (_node->is_number_unsigned()) return _node->get<uint64_t>();
    const int64_t number = AsInteger();
    if (number < 0) Fail("the number must not be negative");
    return static_cast<uint64_t>(number);
}

double JsonReader::AsNumber() const {
    if (_node->is_number()) return _node->get<double>();
    if (_node->is_string()) {
        // JSON has no literal for infinity or not-a-number, so those are written as texts.
        const auto number = ParseNumber<double>(Text());
        if (number && (IsLoose(_form) || !std::isfinite(*number))) return *number;
    }
    FailExpecting("a number");
}

std::string JsonReader::AsString() const {
    if (_node->is_string() || (IsLoose(_form) && (_node->is_number() || _node->is_boolean()))) return Text();
    FailExpecting("a text");
}

std::vector<JsonReader> JsonReader::Elements() const {
    if (!_node->is_array()) FailExpecting("a list");
    std::vector<JsonReader> elements;
    elements.reserve(_node->size());
    for (const Node& element : *_node) {
        elements.push_back(JsonReader({_node, &element}, _form, fmt::format("{}[{}]", _path, elements.size()), {}));
    }
    return elements;
}

std::vector<JsonReader> JsonReader::Members() const {
    if (!_node->is_object()) FailExpecting("an object");
    std::vector<JsonReader> members;
    members.reserve(_node->size());
    for (const auto& [key, node] : _node->get_ref<const Node::object_t&>()) members.push_back(MemberReader(key, node));
    return members;
}

std::optional<JsonReader> JsonReader::Member(std::string_view key) const {
    if (!_node->is_object()) FailExpecting("an object");
    for (const auto& [name, node] : _node->get_ref<const Node::object_t&>()) {
        if (name == key) return MemberReader(name, node);
    }
    return std::nullopt;
}

JsonReader JsonReader::MemberReader(const std::string& key, const Node& node) const {
    return JsonReader({_node, &node}, _form, _path.empty() ? key : _path + "." + key, key);
}

std::string JsonReader::Dump() const { return _node->dump(); }

std::string JsonReader::Text() const { return _node->is_string() ? _node->get<std::string>() : Dump(); }

void JsonReader::Fail(std::string_view problem) const { throw JsonError(AtPath(_path, problem)); }

void JsonReader::FailExpecting(std::string_view expected) const {
    static constexpr const char* kKinds[] = {"null",   "a flag", "a number", "a fraction",
                                             "a text", "a list", "an object"};
    Fail(fmt::format("expected {}, found {}", expected, kKinds[static_cast<int>(Kind())]));
}

}  // namespace engine
