#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/data/ordered_map.h"
#include "foundation/remote/idle_remote_data.h"

namespace KelvoStudio {

/// Remote parameters by key. A value is a JSON object, or a text that holds one.
using RemoteParameters = engine::OrderedMap<std::string, engine::RawJson>;

/// Turns flat parameters such as "character_worker_hire" into records by id, property and level.
class IRemoteConfigParser {
public:
    virtual ~IRemoteConfigParser() = default;

    virtual const std::string& Prefix() const = 0;
    virtual void SetPrefix(std::string prefix) = 0;
    virtual const std::string& RegexId() const = 0;
    virtual void SetRegexId(std::string regexId) = 0;

    /// The first match of RegexId in the key.
    virtual std::optional<std::string> ParseId(const std::string& key) const = 0;
    /// Each id once, in the order found.
    virtual std::vector<std::string> ParseIdList(const RemoteParameters& remotes) const = 0;
    /// Nothing for a value without members; an empty dictionary for one that cannot be read.
    virtual std::optional<IdleRemotePropertyDictionary> CreateProperty(IdleRemotePropertyType type,
                                                                       const engine::RawJson& value) const = 0;
    virtual IdleRemoteItems Create(const RemoteParameters& remotes) const = 0;
};

/// All of a parser but its shared instance.
class RemoteConfigParserBase : public IRemoteConfigParser {
public:
    RemoteConfigParserBase(std::string prefix, std::string regexId)
        : _prefix(std::move(prefix)), _regexId(std::move(regexId)) {}

    const std::string& Prefix() const override { return _prefix; }
    void SetPrefix(std::string prefix) override { _prefix = std::move(prefix); }
    const std::string& RegexId() const override { return _regexId; }
    void SetRegexId(std::string regexId) override { _regexId = std::move(regexId); }

    std::optional<std::string> ParseId(const std::string& key) const override;
    std::vector<std::string> ParseIdList(const RemoteParameters& remotes) const override;
    std::optional<IdleRemotePropertyDictionary> CreateProperty(IdleRemotePropertyType type,
                                                               const engine::RawJson& value) const override;
    IdleRemoteItems Create(const RemoteParameters& remotes) const override;

private:
    std::string _prefix;
    std::string _regexId;
};

template <class T>
class RemoteConfigParser : public RemoteConfigParserBase {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    using RemoteConfigParserBase::RemoteConfigParserBase;
};

class BuildingConfigParser : public RemoteConfigParser<BuildingConfigParser> {
public:
    BuildingConfigParser()
        : RemoteConfigParser("building", "(?<=building_).*(?=_buy|_.*_capacity|_.*_speed|_.*_duration)") {}
};

class CharacterConfigParser : public RemoteConfigParser<CharacterConfigParser> {
public:
    CharacterConfigParser()
        : RemoteConfigParser("character", "(?<=character_).*(?=_hire|_capacity|_.*_speed|_.*_duration)") {}
};

}  // namespace KelvoStudio
