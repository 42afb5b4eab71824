/*
 * Prepares a slap tournament from two halves that must agree: the remote section gives the
 * numbers, and the art asset gives the titles and clips. The constructor stops the clock, fills
 * the asset, hands it to the settings, loads the section and then stores a new record. Tests start
 * a manager after that, and read the record and the league points through the static helpers.
 */
#pragma once

#include "content/art/character/character_controller.h"
#include "content/art/character/clips.h"
#include "engine/data/date_time.h"
#include "foundation/saving/persist_manager.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_data.h"
#include "minigames/slap/slap_manager.h"
#include "support/economy_test.h"

namespace support {

/// A slap tournament of two leagues on a stopped wall clock, with slaps for a weak and a strong modifier, and a new
/// player's slap record made at the clock's start, in a game with the shipped economy.
class SlapRingTest : public EconomyTest {
protected:
    // The ids here are also the keys of leagueReferences and powerPairs in the constructor, so
    // rename them in both places. Bronze has no requirement_day and three wait durations, while
    // silver sets the day to 2 and has one wait, so both shapes get read. League points rise
    // through the fighters, from 10 up to 70.
    static constexpr char kSection[] = R"({"slap_data": {
        "enabled": true,
        "interstitial_show_after_match_count": 2,
        "join_data": {"reset_minute": 1440, "ad_watch_count": 2, "iap_energy_duration": 60},
        "damage_data": {"timer_duration": 1, "damage_modifiers": [
            {"id": "weak", "value": 1, "ratio": 1, "shake_intensity": 0.2, "shake_duration": 0.1},
            {"id": "strong", "value": 1.25, "ratio": 1, "shake_intensity": 0.5, "shake_duration": 0.3}]},
        "league_data": {"add_point_minute_duration": 30, "collection": [
            {"id": "bronze", "match_win_point": 10, "increase_league_point": 5, "wait_durations": [0, 30, 120],
             "fighters": [{"name": "Al", "league_point": 10, "damage": 5, "health": 20},
                          {"name": "Bo", "league_point": 30, "damage": 6, "health": 30}]},
            {"id": "silver", "requirement_day": 2, "match_win_point": 20, "increase_league_point": 10,
             "wait_durations": [60],
             "fighters": [{"name": "Cy", "league_point": 60, "damage": 8, "health": 40},
                          {"name": "Di", "league_point": 70, "damage": 9, "health": 50}]}
        ]}
    }})";

    SlapRingTest() {
        // Set before the record is made below, so that any time read while making it is kStart.
        engine::WallClock::Set(kStart);
        art.animatorController = content::CharacterController();
        art.leagueReferences = {{"bronze", {.title = "BRONZE"}}, {"silver", {.title = "SILVER"}}};
        // Both modifiers get the same clips, so a clip does not tell a weak slap from a strong
        // one.
        art.powerPairs = {{"weak", {Pair()}}, {"strong", {Pair()}}};
        art.slapperIdleClips = {content::CharacterClip("SlapperIdle")};
        art.slappedIdleClips = {content::CharacterClip("SlappedIdle")};
        art.winClips = {content::CharacterClip("Won")};
        art.loseClips = {content::CharacterClip("SlappedIdle")};
        Settings().customSettings.slapData = art;
        SetRemote(kSection);
        Persist().SetSlapSaveData(game::SlapSaveData());
    }

    static game::SlapPowerData Pair() {
        game::SlapPowerData pair;
        pair.damageDealer.clip = content::CharacterClip("Slap");
        pair.damageTaker.clip = content::CharacterClip("Slapped");
        return pair;
    }

    static game::SlapSaveData& Record() { return game::SlapManager::SlapSaveData(); }
    static game::RemoteSlapData& Slap() { return Remote().remoteSlapData; }
    // Both indices count from zero: with the section as loaded, PointsOf(1, 0) is Cy's 60.
    static int PointsOf(int league, int fighter) {
        return Slap().leagueData.collections.at(league).fighters.at(fighter).leaguePoint;
    }

    /// A manager on an object of its own, started.
    engine::Ref<game::SlapManager> StartManager() {
        // The frame stepped after the spawn is what gets the manager started before a test uses
        // it.
        const engine::Ref<game::SlapManager> manager = Spawn<game::SlapManager>();
        Step();
        return manager;
    }

    static inline const engine::DateTime kStart{2025, 3, 1, 9};
    // Created before the constructor's body runs, which fills it in. As a reference, it lets a
    // test change the asset itself.
    game::SlapData& art = engine::Assets::Create<game::SlapData>("SlapData");
};

}  // namespace support
