/*
 * Describes rankings at two levels: the boards themselves, with Tournament extending Leaderboard,
 * and the pages of player records on them. Metadata arrives as JSON text and is parsed when set,
 * and the title, description and player details are looked up in the result. List types carry
 * cursors for fetching further pages.
 */
#pragma once

// The game server's leaderboards and tournaments. Times are kept as the server's own texts.

#include <optional>
#include <string>
#include <vector>

#include "engine/data/date_time.h"
#include "services_sdk/adapters/game_server/metadata.h"

namespace OrbiskSDK::Core::Adapters::GameServer {

enum class LeaderboardType { Global, Weekly, Monthly };

// Keep the text and the dictionary in step by changing the metadata only through SetMetadata.
class Leaderboard {
public:
    std::string Id;
    std::string CreateTime;

    /// A JSON object.
    const std::string& Metadata() const { return _metadata; }
    void SetMetadata(std::string metadata);
    // Parses CreateTime on each call, so it follows any change to that field.
    engine::DateTime CreateDateUtc() const;
    // Looks only in the metadata. On a Tournament it ignores the separate Title field.
    OptionalText GetTitle() const { return FindText(_metadataDict, "title"); }
    OptionalText GetDescription() const { return FindText(_metadataDict, "description"); }
    void Fields(engine::FieldList& f);

private:
    std::string _metadata;
    std::optional<Dictionary> _metadataDict;
};

struct LeaderboardList {
    OptionalText Cursor;
    std::vector<Leaderboard> Leaderboards;

    void Fields(engine::FieldList& f);
};

/// One player's place on a leaderboard or in a tournament.
class LeaderboardRecord {
public:
    std::string CreateTime;
    std::string ExpiryTime;
    std::string LeaderboardId;
    int MaxNumScore = 0;
    // Can be changed directly, which does not alter the text that Metadata returns.
    std::optional<Dictionary> MetadataDict;
    int NumScore = 0;
    std::string OwnerId;
    // Rank and the scores are texts, so convert them before comparing: as text, "10" sorts before
    // "9".
    std::string Rank;
    std::string Score;
    std::string Subscore;
    std::string UpdateTime;
    std::string Username;

    const std::string& Metadata() const { return _metadata; }
    void SetMetadata(std::string metadata);

    // These come from the metadata unless they were set.
    const OptionalText& AvatarUrl() const { return Cached(_avatarUrl, MetadataKey::kAvatarUrl); }
    const OptionalText& Country() const { return Cached(_country, MetadataKey::kCountry); }
    const OptionalText& Lang() const { return Cached(_lang, MetadataKey::kLang); }
    const OptionalText& DisplayName() const { return Cached(_displayName, MetadataKey::kDisplayName); }
    // Setting nothing or an empty text makes the getter fall back on the metadata again.
    void SetAvatarUrl(OptionalText value) { _avatarUrl = std::move(value); }
    void SetCountry(OptionalText value) { _country = std::move(value); }
    void SetLang(OptionalText value) { _lang = std::move(value); }
    void SetDisplayName(OptionalText value) { _displayName = std::move(value); }

    void Fields(engine::FieldList& f);

private:
    // Const, yet it may write to the cache, which is why the four details are mutable. Threads
    // that share a record must therefore guard even their reads.
    const OptionalText& Cached(OptionalText& cache, std::string_view key) const;

    std::string _metadata;
    mutable OptionalText _avatarUrl;
    mutable OptionalText _country;
    mutable OptionalText _lang;
    mutable OptionalText _displayName;
};

/// One page of a ranking.
struct RecordList {
    // The cursors are optional, so check that one is present before asking for a further page.
    OptionalText NextCursor;
    OptionalText PrevCursor;
    OptionalText RankCount;
    std::vector<LeaderboardRecord> OwnerRecords;
    std::vector<LeaderboardRecord> Records;

    void Fields(engine::FieldList& f);
};

// Separate types keep leaderboard and tournament pages from being mixed up in signatures, while
// both inherit the same Fields.
struct LeaderboardRecordList : RecordList {};
struct TournamentRecordList : RecordList {};

// Fields is not virtual, so calling it through a Leaderboard reference handles only the base
// fields.
class Tournament : public Leaderboard {
public:
    bool Authoritative = false;
    bool CanEnter = false;
    int Category = 0;
    std::string Description;
    std::string Title;
    /// Seconds.
    int Duration = 0;
    int EndActive = 0;
    std::string EndTime;
    int MaxNumScore = 0;
    int MaxSize = 0;
    int NextReset = 0;
    int PrevReset = 0;
    int Size = 0;
    int StartActive = 0;
    std::string StartTime;

    // With a StartTime of 10:00 UTC and a Duration of 3600, this gives 10:00 and EndDateUtc gives
    // 11:00.
    engine::DateTime StartDateUtc() const;
    /// The end of the first round, whatever EndTime says.
    engine::DateTime EndDateUtc() const { return StartDateUtc().AddSeconds(Duration); }
    void Fields(engine::FieldList& f);
};

struct TournamentList {
    OptionalText Cursor;
    std::vector<Tournament> Tournaments;

    void Fields(engine::FieldList& f);
};

}  // namespace OrbiskSDK::Core::Adapters::GameServer
