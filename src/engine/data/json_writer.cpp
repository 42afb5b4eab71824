#include "engine/data/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

bool NeedsNoEscape(unsigned char letter) { return letter >= ' ' && letter < 0x7f && letter != '"' && letter != '\\'; }

}  // namespace

void JsonWriter::Separate() {
    if (_text.empty()) return;
    const char last = _text.back();
    if (last != '{' && last != '[' && last != ':') _text += ',';
}

template <class T>
void JsonWriter::Digits(T value) {
    char digits[32];
    Raw({digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr});
}

template <class T>
void JsonWriter::Fraction(T value) {
    if (std::isfinite(value)) return Digits(value);
    String(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
}

void JsonWriter::BeginObject() { Raw("{"); }
void JsonWriter::EndObject() { _text += '}'; }
void JsonWriter::BeginArray() { Raw("["); }
void JsonWriter::EndArray() { _text += ']'; }

void JsonWriter::Key(std::string_view key) {
    String(key);
    _text += ':';
}

void JsonWriter::Null() { Raw("null"); }
void JsonWriter::Bool(bool value) { Raw(value ? "true" : "false"); }
void JsonWriter::Integer(int64_t value) { Digits(value); }
void JsonWriter::Unsigned(uint64_t value) { Digits(value); }
void JsonWriter::Number(float value) { Fraction(value); }
void JsonWriter::Number(double value) { Fraction(value); }

void JsonWriter::String(std::string_view value) {
    if (!std::ranges::all_of(value, NeedsNoEscape)) {
        // Broken UTF-8 is replaced: left in, it would make the whole document unreadable.
        return Raw(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    Raw("\"");
    _text += value;
    _text += '"';
}

void JsonWriter::Raw(std::string_view json) {
    Separate();
    _text += json;
}

std::string IndentJson(std::string_view json) { return nlohmann::ordered_json::parse(json).dump(4) + "\n"; }

}  // namespace engine
