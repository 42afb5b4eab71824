#include "engine/data/json.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <charconv>

#include "engine/data/date_time.h"

namespace engine {
namespace {

std::string LooseKey(JsonForm form, std::string_view name, const FieldOptions& options) {
    if (!options.key.empty()) return std::string(options.key);
    return form == JsonForm::SnakeCase ? ToSnakeCase(name) : ToCamelCase(name);
}

class FieldWriter final : public FieldList {
public:
    explicit FieldWriter(JsonWriter& out) : _out(out) {}

    JsonForm Form() const override { return _out.Form(); }
    bool IsReading() const override { return false; }

private:
    void Visit(std::string_view name, JsonSlot value, const FieldOptions& options) override {
        if (value.IsLeftOut(Form())) return;
        IsLoose(Form()) ? _out.Key(LooseKey(Form(), name, options)) : _out.Key(name);
        options.converter ? options.converter->Write(_out, value) : value.Write(_out);
    }

    JsonWriter& _out;
};

class FieldReader final : public FieldList {
public:
    explicit FieldReader(const JsonReader& in) : _form(in.Form()), _members(in.Members()), _isUsed(_members.size()) {}

    JsonForm Form() const override { return _form; }
    bool IsReading() const override { return true; }

    void RefuseUnknownMembers() const {
        for (size_t index = 0; index < _members.size(); ++index) {
            if (!_isUsed[index]) _members[index].Fail("there is no such member");
        }
    }

private:
    void Visit(std::string_view name, JsonSlot value, const FieldOptions& options) override {
        if (_form == JsonForm::Wire && value.IsLeftOut(_form)) return;
        const auto member = IsLoose(_form) ? FindLoosely(LooseKey(_form, name, options))
                                           : std::ranges::find(_members, name, &JsonReader::Key);
        if (member == _members.end()) return;

        _isUsed[member - _members.begin()] = true;
        if (member->IsNull() && IsLoose(_form) && !options.readsNull) return;
        options.converter ? options.converter->Read(*member, value) : value.Read(*member);
    }

    /// An exact match wins over one that differs in case.
    std::vector<JsonReader>::iterator FindLoosely(const std::string& key) {
        const auto exact = std::ranges::find(_members, key, &JsonReader::Key);
        if (exact != _members.end()) return exact;
        return std::ranges::find_if(
            _members, [&](const JsonReader& member) { return strcasecmp(member.Key().c_str(), key.c_str()) == 0; });
    }

    JsonForm _form;
    std::vector<JsonReader> _members;
    std::vector<bool> _isUsed;
};

std::optional<int64_t> ParseWordOrNumber(const std::string& text, std::span<const EnumEntry> entries) {
    if (const auto value = FindEnumValue(entries, text)) return *value;
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

[[noreturn]] void FailUnknownWord(const JsonReader& in, std::string_view word, std::span<const EnumEntry> entries) {
    std::string names;
    for (const EnumEntry& entry : entries) names += fmt::format("{}{}", names.empty() ? "" : ", ", entry.name);
    in.Fail(fmt::format("\"{}\" is none of {}", word, names));
}

}  // namespace

void detail::ReadRecord(const JsonReader& in, void* record, ListFields listFields) {
    FieldReader fields(in);
    listFields(record, fields);
    if (in.Form() == JsonForm::Asset) fields.RefuseUnknownMembers();
}

void detail::WriteRecord(JsonWriter& out, const void* record, ListFields listFields) {
    FieldWriter fields(out);
    out.BeginObject();
    listFields(const_cast<void*>(record), fields);  // The one list serves both ways; a writer changes nothing.
    out.EndObject();
}

int detail::ReadEnum(const JsonReader& in, std::span<const EnumEntry> entries) {
    const auto value = in.Kind() == JsonKind::String ? ParseWordOrNumber(in.Text(), entries) : in.AsInteger();
    if (!value || !std::in_range<int>(*value)) FailUnknownWord(in, in.Text(), entries);
    return static_cast<int>(*value);
}

void detail::WriteEnum(JsonWriter& out, int value, std::span<const EnumEntry> entries) {
    out.Form() == JsonForm::Asset ? out.String(EnumKey(value, entries)) : out.Integer(value);
}

int64_t detail::ReadNumericKey(const JsonReader& member, int64_t min, int64_t max, std::span<const EnumEntry> entries) {
    const auto key = ParseWordOrNumber(member.Key(), entries);
    if (key && *key >= min && *key <= max) return *key;
    if (entries.empty()) member.Fail("the key must be a whole number");
    FailUnknownWord(member, member.Key(), entries);
}

std::string detail::EnumKey(int value, std::span<const EnumEntry> entries) {
    const std::string_view name = FindEnumName(entries, value);
    return name.empty() ? std::to_string(value) : std::string(name);
}

void ReadJson(const JsonReader& in, bool& value) { value = in.AsBool(); }
void ReadJson(const JsonReader& in, float& value) { value = static_cast<float>(in.AsNumber()); }
void ReadJson(const JsonReader& in, double& value) { value = in.AsNumber(); }
void ReadJson(const JsonReader& in, std::string& value) { value = in.AsString(); }
void ReadJson(const JsonReader& in, RawJson& value) { value.text = in.Dump(); }

void ReadJson(const JsonReader& in, DateTime& value) {
    const std::optional<DateTime> date = DateTime::ParseIso(in.AsString());
    if (!date) in.FailExpecting("an ISO date");
    value = IsLoose(in.Form()) ? date->ToLocal() : *date;
}

void WriteJson(JsonWriter& out, bool value) { out.Bool(value); }
void WriteJson(JsonWriter& out, float value) { out.Number(value); }
void WriteJson(JsonWriter& out, double value) { out.Number(value); }
void WriteJson(JsonWriter& out, const std::string& value) { out.String(value); }
void WriteJson(JsonWriter& out, const RawJson& value) { out.Raw(value.text); }

void WriteJson(JsonWriter& out, const DateTime& value) {
    out.String((IsLoose(out.Form()) ? value.ToLocal() : value).ToIso());
}

}  // namespace engine
