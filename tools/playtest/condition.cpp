#include "condition.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "inspect.h"

namespace playtest {
namespace {

using Json = nlohmann::json;

/// What a text must contain to contain the part.
std::string TextOf(const Json& part) { return part.is_string() ? part.get<std::string>() : part.dump(); }

/// A text contains a part of itself, a list what any of its elements is or contains, and an object its keys.
bool Contains(const Json& whole, const Json& part) {
    const std::string text = TextOf(part);
    if (whole.is_string()) return whole.get_ref<const std::string&>().find(text) != std::string::npos;
    if (whole.is_object()) return whole.contains(text);
    return whole.is_array() && std::ranges::any_of(whole, [&](const Json& element) {
               return element == part || (element.is_string() && Contains(element, part));
           });
}

bool AreOrdered(const Json& a, const Json& b) {
    return (a.is_number() && b.is_number()) || (a.is_string() && b.is_string());
}

const std::map<std::string, bool (*)(const Json&, const Json&)> kOperators = {
    {"==", [](const Json& a, const Json& b) { return a == b; }},
    {"!=", [](const Json& a, const Json& b) { return a != b; }},
    {"<", [](const Json& a, const Json& b) { return AreOrdered(a, b) && a < b; }},
    {"<=", [](const Json& a, const Json& b) { return AreOrdered(a, b) && a <= b; }},
    {">", [](const Json& a, const Json& b) { return AreOrdered(a, b) && a > b; }},
    {">=", [](const Json& a, const Json& b) { return AreOrdered(a, b) && a >= b; }},
    {"contains", Contains},
    {"lacks", [](const Json& a, const Json& b) { return !Contains(a, b); }},
};

std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

/// A step into a list is an index, or "length".
Json Descend(const Json& value, const std::string& step) {
    if (value.is_object()) return value.value(step, Json());
    if (!value.is_array()) return {};
    if (step == "length") return value.size();
    const Json index = Json::parse(step, nullptr, false);
    return index.is_number_unsigned() && index < value.size() ? value[index.get<size_t>()] : Json();
}

}  // namespace

Json Query(std::string_view path) {
    const std::string_view member = TakeStep(path);
    const std::string text = StateMember(member);
    if (text.empty()) throw BadScript("the state has no member \"" + std::string(member) + '"');
    Json value = Json::parse(text);
    while (!path.empty()) value = Descend(value, std::string(TakeStep(path)));
    return value;
}

Condition::Condition(std::string query, std::string op, std::string value, std::string written)
    : _query(std::move(query)), _op(std::move(op)), _value(std::move(value)), _written(std::move(written)) {
    const auto compare = kOperators.find(_op);
    if (compare == kOperators.end()) throw BadScript('"' + _op + "\" is not one of == != < <= > >= contains lacks");
    if (_value.empty()) throw BadScript("the value to compare with is missing");
    _compare = compare->second;
    Json parsed = Json::parse(_value, nullptr, false);
    _expected = std::make_shared<const Json>(parsed.is_discarded() ? Json(_value) : std::move(parsed));
    // A member whole, of texts or keys: it contains the part when a text or key contains or is its text.
    const bool isWhole = _query.find('.') == std::string::npos;
    if (isWhole && (_op == "contains" || _op == "lacks")) _searchedText = TextOf(*_expected);
}

bool Condition::Holds() const {
    if (_searchedText) {
        // Some members answer without being read whole, which would walk the interface or write and parse JSON.
        if (const std::optional<bool> contains = MemberContains(_query, *_searchedText))
            return *contains == (_op == "contains");
    }
    return _compare(Query(_query), *_expected);
}

std::string Condition::Found() const {
    std::string found = _query + " is " + Query(_query).dump();
    if (!_written.empty() && _written != _value) found += ", and " + _written + " is " + _value;
    return found;
}

}  // namespace playtest
