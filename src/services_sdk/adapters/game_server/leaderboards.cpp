/*
 * Maps leaderboards, tournaments and their records to named fields, with one Fields method serving
 * both reading and writing. The metadata text is the stored form and the dictionary is derived
 * from it, so after reading the text Fields runs the setter to bring the two into step. Player
 * details in a record are then drawn from that dictionary.
 */
#include "services_sdk/adapters/game_server/leaderboards.h"

#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK::Core::Adapters::GameServer {

void Leaderboard::SetMetadata(std::string metadata) {
    _metadata = std::move(metadata);
    // An empty text clears the dictionary. A text that fails to parse leaves the dictionary of the
    // previous text beside the new text.
    ParseMetadata(_metadata, _metadataDict);
}

engine::DateTime Leaderboard::CreateDateUtc() const { return Utils::Parse(CreateTime).ToUtc(); }

void Leaderboard::Fields(engine::FieldList& f) {
    f("Id", Id);
    f("Metadata", _metadata);
    f("CreateTime", CreateTime);
    // Reading fills _metadata directly and bypasses the setter. The setter takes its argument by
    // value, so passing the member itself works on a copy.
    if (f.IsReading()) SetMetadata(_metadata);
}

void LeaderboardList::Fields(engine::FieldList& f) {
    f("Cursor", Cursor);
    f("Leaderboards", Leaderboards);
}

void LeaderboardRecord::SetMetadata(std::string metadata) {
    _metadata = std::move(metadata);
    // Unlike in Leaderboard, an empty text returns early and keeps the dictionary and the player
    // details as they were.
    if (_metadata.empty() || !ParseMetadata(_metadata, MetadataDict)) return;
    // A key that is missing from the new metadata clears the detail, even one set by hand before.
    _avatarUrl = FindText(MetadataDict, MetadataKey::kAvatarUrl);
    _country = FindText(MetadataDict, MetadataKey::kCountry);
    _lang = FindText(MetadataDict, MetadataKey::kLang);
    _displayName = FindText(MetadataDict, MetadataKey::kDisplayName);
}

const OptionalText& LeaderboardRecord::Cached(OptionalText& cache, std::string_view key) const {
    // An empty text counts as absent, so the lookup is repeated on each call until it finds
    // something.
    if (Utils::IsNullOrEmpty(cache) && MetadataDict) cache = FindText(MetadataDict, key);
    return cache;
}

void LeaderboardRecord::Fields(engine::FieldList& f) {
    f("CreateTime", CreateTime);
    f("ExpiryTime", ExpiryTime);
    f("LeaderboardId", LeaderboardId);
    f("MaxNumScore", MaxNumScore);
    f("MetadataDict", MetadataDict);
    f("Metadata", _metadata);
    // Runs after MetadataDict is read, so a valid, non-empty text replaces that dictionary.
    if (f.IsReading()) SetMetadata(_metadata);
    f("NumScore", NumScore);
    f("OwnerId", OwnerId);
    f("Rank", Rank);
    f("Score", Score);
    f("Subscore", Subscore);
    f("UpdateTime", UpdateTime);
    f("Username", Username);
    // The four details come after the metadata, so that values given explicitly in the input can
    // override those taken from it.
    f("AvatarUrl", _avatarUrl);
    f("Country", _country);
    f("Lang", _lang);
    f("DisplayName", _displayName);
}

void RecordList::Fields(engine::FieldList& f) {
    f("NextCursor", NextCursor);
    f("PrevCursor", PrevCursor);
    f("RankCount", RankCount);
    f("OwnerRecords", OwnerRecords);
    f("Records", Records);
}

engine::DateTime Tournament::StartDateUtc() const { return Utils::Parse(StartTime).ToUtc(); }

void Tournament::Fields(engine::FieldList& f) {
    // Also parses the metadata when reading.
    Leaderboard::Fields(f);
    f("Authoritative", Authoritative);
    f("CanEnter", CanEnter);
    f("Category", Category);
    f("Description", Description);
    f("Title", Title);
    f("Duration", Duration);
    f("EndActive", EndActive);
    f("EndTime", EndTime);
    f("MaxNumScore", MaxNumScore);
    f("MaxSize", MaxSize);
    f("NextReset", NextReset);
    f("PrevReset", PrevReset);
    f("Size", Size);
    f("StartActive", StartActive);
    f("StartTime", StartTime);
}

void TournamentList::Fields(engine::FieldList& f) {
    f("Cursor", Cursor);
    f("Tournaments", Tournaments);
}

}  // namespace OrbiskSDK::Core::Adapters::GameServer
