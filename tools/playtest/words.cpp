/*
 * Splits a script line into words from left to right. Each call takes its part off the front of
 * _rest and leaves the remainder trimmed, so the order of calls is the grammar of a command. _rest
 * is a view, so the line has to outlive the Words.
 */
#include "words.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

Words::Words(std::string_view line) : _rest(Trimmed(line)) {
    // Only a # that starts the line makes a comment; after a command it is read as a word.
    if (_rest.starts_with('#')) _rest = {};
}

std::string Words::Word(std::string_view meaning) {
    if (IsEmpty()) throw BadScript(fmt::format("{} is missing", meaning));
    const bool quoted = _rest.starts_with('"');
    if (quoted) _rest.remove_prefix(1);
    // For "Main Menu" in quotes followed by 2, the word is 9 characters, and 10 are dropped to
    // take the closing quote too. The min covers a word that ends the line.
    const std::string word(_rest.substr(0, _rest.find_first_of(quoted ? "\"" : kBlanks)));
    _rest = Trimmed(_rest.substr(std::min(word.size() + 1, _rest.size())));
    return word;
}

double Words::Number(std::string_view meaning) {
    const std::string word = Word(meaning);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // A number followed by other text, such as "2s", stops short of the terminator and is refused.
    // from_chars also reads "inf" and "nan", hence the last test.
    if (error != std::errc() || *end != '\0' || !std::isfinite(number)) {
        throw BadScript(fmt::format("{} must be a number, not \"{}\"", meaning, word));
    }
    return number;
}

double Words::Seconds() {
    const double seconds = Number("SECONDS");
    if (seconds < 0) throw BadScript("SECONDS must not be negative");
    return seconds;
}

bool Words::Skip(std::string_view word) {
    const std::string_view next = _rest.substr(0, _rest.find_first_of(kBlanks));
    if (next != word) return false;
    _rest = Trimmed(_rest.substr(next.size()));
    return true;
}

Condition Words::TakeCondition(Memory& memory) {
    std::string query = Word("QUERY");
    std::string op = Word("OP");
    // The value is the whole remainder, blanks and quotes included. Emptying _rest lets the later
    // ExpectEnd pass.
    std::string written(std::exchange(_rest, {}));
    std::string value = memory.Expand(written);
    return {std::move(query), std::move(op), std::move(value), std::move(written)};
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw BadScript(fmt::format("\"{}\" is too much", _rest));
}

}  // namespace playtest
