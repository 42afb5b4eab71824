#include "engine/data/json_form.h"

namespace engine {
namespace {

bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }
char Lowered(char letter) { return IsUpper(letter) ? static_cast<char>(letter - 'A' + 'a') : letter; }

/// A capital starts a word unless it continues an abbreviation.
bool StartsWord(std::string_view name, size_t index) {
    if (index == 0 || !IsUpper(name[index]) || name[index - 1] == '_') return false;
    if (!IsUpper(name[index - 1])) return true;
    return index + 1 < name.size() && !IsUpper(name[index + 1]) && name[index + 1] != '_';
}

}  // namespace

std::string ToSnakeCase(std::string_view name) {
    std::string result;
    for (size_t index = 0; index < name.size(); ++index) {
        if (StartsWord(name, index)) result += '_';
        result += Lowered(name[index]);
    }
    return result;
}

std::string ToCamelCase(std::string_view name) {
    std::string result(name);
    for (size_t index = 0; index < name.size() && IsUpper(name[index]) && !StartsWord(name, index); ++index) {
        result[index] = Lowered(name[index]);
    }
    return result;
}

}  // namespace engine
