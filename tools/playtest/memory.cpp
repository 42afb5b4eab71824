/*
 * Keeps named JSON values in one file and puts them into script text that starts with $. Remember
 * and Expand both go through Values, which loads the file on first use and answers from memory
 * after that, so a later change to the file by another process is not seen. Each Remember writes
 * the whole set out again.
 */
#include "memory.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "condition.h"

namespace playtest {
namespace {

using Json = nlohmann::json;

bool IsName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

}  // namespace

Json& Memory::Values() {
    if (_values) return *_values;
    std::ifstream in(_file);
    if (!in) return _values.emplace(Json::object());
    // With exceptions off, text that does not parse gives a discarded value, which is no object
    // either, so one check catches both cases.
    Json values = Json::parse(in, nullptr, false);
    if (!values.is_object()) throw std::runtime_error(_file.string() + " does not hold remembered values");
    return _values.emplace(std::move(values));
}

void Memory::Remember(const std::string& name, Json value) {
    if (!IsName(name)) throw BadScript(fmt::format("\"{}\" is not a name of letters, digits and _", name));
    Json& values = Values();
    values[name] = std::move(value);
    // Written aside and then moved over, so that a run killed meanwhile leaves the file whole.
    const std::filesystem::path written = _file.string() + ".new";
    std::ofstream out(written);
    out << values.dump() << '\n';
    // Closing flushes the buffer, so a full disk may show only here. The stream is therefore
    // tested after this and before the rename.
    out.close();
    std::error_code error;
    if (out) std::filesystem::rename(written, _file, error);
    if (!out || error) throw std::runtime_error("cannot keep the remembered values in " + _file.string());
}

std::string Memory::Expand(const std::string& text) {
    if (!text.starts_with('$')) return text;
    // The search starts past the $. In "$gold+5" the sign is at index 5 and the name is the 4
    // characters before it; with gold at 10 the result is "15".
    const size_t sign = text.find_first_of("+-", 1);
    const std::string name = text.substr(1, sign == std::string::npos ? std::string::npos : sign - 1);
    if (!IsName(name)) throw BadScript(fmt::format("\"{}\" is not $NAME, $NAME+N or $NAME-N", text));
    const Json& values = Values();
    const auto value = values.find(name);
    if (value == values.end()) throw BadScript(fmt::format("nothing was remembered as \"{}\"", name));
    if (sign == std::string::npos) return value->dump();

    const std::string_view amount = std::string_view(text).substr(sign + 1);
    double step = 0;
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), step);
    if (amount.empty() || error != std::errc() || end != amount.data() + amount.size() || !std::isfinite(step)) {
        throw BadScript(fmt::format("\"{}\" must be followed by a number in \"{}\"", text.substr(0, sign + 1), text));
    }
    if (!value->is_number()) throw BadScript(fmt::format("{} is {}, not a number", name, value->dump()));
    if (text[sign] == '-') step = -step;
    // Whole amounts stay whole, so that a failure shows them as the state does.
    if (value->is_number_integer() && step == std::trunc(step)) {
        return Json(value->get<int64_t>() + static_cast<int64_t>(step)).dump();
    }
    // With gold at 10, "$gold-0.5" ends here and gives "9.5".
    return Json(value->get<double>() + step).dump();
}

}  // namespace playtest
