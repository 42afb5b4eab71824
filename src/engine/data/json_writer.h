#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/json_form.h"

namespace engine {

/// Appends compact JSON to a text. It builds no tree, which keeps saving cheap enough for every frame.
class JsonWriter {
public:
    explicit JsonWriter(JsonForm form = JsonForm::Declared) : _form(form) {}

    JsonForm Form() const { return _form; }
    std::string Take() { return std::move(_text); }

    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    void Number(float value);
    void Number(double value);
    void String(std::string_view value);
    /// A value that already is JSON.
    void Raw(std::string_view json);

private:
    void Separate();
    template <class T>
    void Digits(T value);
    template <class T>
    void Fraction(T value);

    JsonForm _form;
    std::string _text;
};

/// The same document laid out for people.
std::string IndentJson(std::string_view json);

}  // namespace engine
