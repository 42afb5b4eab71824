/*
 * Turns flat remote parameters into a tree of id, property type and level. Create drives it:
 * ParseIdList pulls the ids out of the keys with the configured expression, then the key for each
 * id and property type is rebuilt and looked up, and CreateProperty parses the value found. During
 * Create, an unusable expression is logged and unreadable JSON becomes an empty property, so
 * neither stops the caller.
 */
#include "foundation/remote/remote_config_parser.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <stdexcept>

#include "engine/core/log.h"

namespace KelvoStudio {
namespace {

/// The standard library's expressions cannot look behind. A leading look-behind is therefore matched as ordinary
/// text, and the rest of the expression becomes the group that holds the id.
std::regex CompileIdExpression(const std::string& expression) {
    constexpr std::string_view kLookBehind = "(?<=";
    if (!expression.starts_with(kLookBehind)) return std::regex("(" + expression + ")");
    // The first ")" has to be the one that closes the look-behind, so the look-behind can hold no
    // group of its own. "(?<=building_).*(?=_buy)" becomes "(?:building_)(.*(?=_buy))", and group
    // 1 of "building_mine_buy" is then "mine".
    const size_t end = expression.find(')');
    const std::string before = expression.substr(kLookBehind.size(), end - kLookBehind.size());
    return std::regex("(?:" + before + ")(" + expression.substr(end + 1) + ")");
}

/// "lvl_3" gives 3.
std::optional<int> ParseLevel(std::string name) {
    constexpr std::string_view kMark = "lvl_";
    for (size_t at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at)) name.erase(at, kMark.size());
    int level = -1;
    const char* end = name.data() + name.size();
    // The whole rest of the name must be a number: "3x" stops before the end, and an empty or
    // overflowing one leaves -1 in place, so each of these gives nothing.
    if (std::from_chars(name.data(), end, level).ptr != end || level == -1) return std::nullopt;
    return level;
}

}  // namespace

std::optional<std::string> RemoteConfigParserBase::ParseId(const std::string& key) const {
    if (RegexId().empty()) throw std::invalid_argument("RegexId cannot be empty");
    std::smatch match;
    if (!std::regex_search(key, match, CompileIdExpression(RegexId()))) return std::nullopt;
    return match.str(1);
}

std::vector<std::string> RemoteConfigParserBase::ParseIdList(const RemoteParameters& remotes) const {
    std::vector<std::string> ids;
    // An exception ends the scan, but the ids found before it are still returned.
    try {
        for (const auto& [key, value] : remotes) {
            const std::optional<std::string> id = key.empty() ? std::nullopt : ParseId(key);
            if (id && std::ranges::find(ids, *id) == ids.end()) ids.push_back(*id);
        }
    } catch (const std::exception& error) {
        engine::Log::Error("Remote keys could not be scanned: {}", error.what());
    }
    return ids;
}

std::optional<IdleRemotePropertyDictionary> RemoteConfigParserBase::CreateProperty(IdleRemotePropertyType type,
                                                                                   const engine::RawJson& value) const {
    engine::OrderedMap<std::string, IdleRemoteItem> members;
    try {
        const auto json = engine::JsonReader::Parse(value.text, engine::JsonForm::SnakeCase);
        if (json.Text().empty()) return std::nullopt;
        engine::JsonSlot::Of(members).Read(json.Kind() == engine::JsonKind::String ? json.ParseEmbedded() : json);
    } catch (const engine::JsonError&) {
        // Create takes this as a property that was found, so the id still gets a record; a result
        // of nothing makes it skip the type.
        return IdleRemotePropertyDictionary();
    }
    if (members.empty()) return std::nullopt;

    IdleRemotePropertyDictionary property;
    IdleRemoteLevels& levels = property[type];
    for (const auto& [name, item] : members) {
        if (const std::optional<int> level = ParseLevel(name)) levels.TryAdd(*level, item);
    }
    return property;
}

IdleRemoteItems RemoteConfigParserBase::Create(const RemoteParameters& remotes) const {
    IdleRemoteItems items;
    for (const std::string& id : ParseIdList(remotes)) {
        for (const IdleRemotePropertyType type : engine::EnumValues<IdleRemotePropertyType>()) {
            // Prefix "character", id "worker" and the word "hire" look up "character_worker_hire";
            // an absent key skips the type.
            const engine::RawJson* value = remotes.Find(Prefix() + "_" + id + "_" + RemoteWord(type));
            const auto property = value ? CreateProperty(type, *value) : std::nullopt;
            // The first property of an id creates its record; later ones join that record under
            // their type.
            if (property && !items.TryAdd(id, *property)) items[id].TryAdd(type, *property);
        }
    }
    return items;
}

}  // namespace KelvoStudio
