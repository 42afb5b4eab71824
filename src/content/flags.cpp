/*
 * Turns a fixed table of flag ids into one container of game states, and builds the conditions,
 * groups and components that refer to them. Container is filled from the table, and Get resolves
 * an id against it. The condition builders go through Get, so an id that the table lacks throws
 * when the condition is built and not later in play. The group builders and AddListener take
 * finished conditions, whereas AddInvoker takes bare ids and makes the conditions itself.
 */
#include "content/flags.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/world/scene_object.h"

namespace content::flags {
namespace {

/// Every level load, the first too, clears the flags that are not permanent. So whatever a resident object raises
/// only once, or only on a change, must be permanent.
enum Lifetime { kPerLevel, kPermanent };

// One row of the catalogue, filled by position. The id and the description have the same type, so
// swapping the two would still compile, and lookups by the intended id would then throw.
struct Entry {
    // Must be unique in the table. Callers pass ids as plain strings that the compiler cannot
    // check, so after a rename each caller that still uses the old id throws at run time.
    const char* id;
    // Decides whether the flag outlasts a level load. As kPermanent, money_amount carries over
    // from a prison to the laundry, while in_room, as kPerLevel, starts cleared there.
    Lifetime lifetime;
    const char* description;
};

// Some flags are plain states, some exist for the number they carry, and some do both: day is held
// by day and also carries the day count. Rewards tend to share a stem, as in dyson_shown,
// dyson_claims and dyson_working, but not every stem has all three. The dynamite has no such third
// flag, so asking for mine_dynamite_working throws.
constexpr Entry kCatalogue[] = {
    // Levels.
    {"level_ready", kPerLevel, "A level runs and the splash is gone."},
    {"level_dig", kPerLevel, "The first prison is loaded."},
    {"level_dig2", kPerLevel, "The second prison is loaded."},
    {"level_laundry", kPerLevel, "The laundry is loaded."},
    {"level_food", kPerLevel, "The canteen is loaded."},
    {"level_quest", kPerLevel, "The daily training is loaded."},
    {"level_mine", kPerLevel, "The quarry is loaded."},
    {"level_gym", kPerLevel, "The gym is loaded."},
    {"level_infirmary", kPerLevel, "The infirmary is loaded."},
    {"level_slap", kPerLevel, "The slap ring is loaded."},
    {"slap_ready", kPerLevel, "The player has pressed PLAY in the slap ring, and the match is on."},
    {"fighter_fallen", kPerLevel, "A fighter of the slap ring has fallen, and the match is over."},
    {"dig2_unlocked", kPermanent, "The player has escaped to the second prison."},

    // Economy and work zones.
    {"money_amount", kPermanent, "Its value is the player's total of money."},
    {"gold_amount", kPermanent, "Its value is the player's total of gold."},
    {"golden_items", kPermanent, "Its value is the number of golden items that the player carries."},
    {"diamond_amount", kPermanent, "Its value is the player's total of diamonds."},
    {"key_amount", kPermanent, "Its value is the player's total of keys."},
    {"capsule_amount", kPermanent, "Its value is the player's total of capsules."},
    {"upgrades_maxed", kPermanent, "Every upgrade of the panel is at its last level."},
    {"all_buildings_unlocked", kPerLevel, "Every building of the work room is bought."},

    // Interface and cameras.
    {"dolly_riding", kPerLevel, "The camera is riding between a cell and its mine."},
    {"any_panel_open", kPerLevel, "A critical panel is open."},

    // Digging.
    {"power_up_offer", kPerLevel, "The offer of boosts is open."},
    {"scared", kPerLevel, "The player is flinching at a rat."},
    {"gem_in_flight", kPerLevel, "A gem is on its way to the gem button."},
    {"gem_found", kPerLevel, "The collection holds at least one gem."},
    {"mole_hired", kPerLevel, "The mole digs along with the player."},
    {"countdown", kPerLevel, "The last seconds of a dig run are being counted."},
    {"failed_panel", kPerLevel, "The busted panel is open."},
    {"mining_failed", kPerLevel, "The dig run ended for want of power, and the player has yet to answer."},
    {"caught", kPerLevel, "A guard is catching the player."},
    {"dig_transition", kPerLevel, "The player is through the crawl pipe, and on his way to the next prison."},
    {"level_progress", kPerLevel, "Its value is the share of the prison's tunnel that is dug."},

    // Prison life.
    {"in_room", kPerLevel, "The player stands in a cell."},
    {"outside", kPerLevel, "The player is outside the cells."},
    {"fighter_on", kPerLevel, "The player is fighting."},
    {"facing_inmate", kPerLevel, "The player stands before a cell's inmate."},
    {"room_action", kPerLevel, "An inmate is coming for the player in his cell."},
    {"fight_canvas", kPerLevel, "The choice between fight and bribe, or the punch button, is on the screen."},
    {"dice_rolling", kPerLevel, "The player sits at a game of dice."},
    {"dice_throw", kPerLevel, "A roll of the dice is being thrown and read."},
    {"blast", kPerLevel, "The player is recovering from a blast."},
    {"mop_lock", kPerLevel, "The player is being put back on the mop machine."},
    {"celebrating", kPerLevel, "The player is celebrating the day's work."},
    {"crawling", kPerLevel, "The player is crawling through the pipe."},
    {"lock_picking", kPerLevel, "The player is picking the escape door's lock."},
    {"escape_failed", kPerLevel, "An escape through the door has just failed."},
    {"day", kPerLevel, "It is day. Its value is the total day count."},
    {"night", kPerLevel, "It is night. Its value is the total day count."},
    {"day_or_night", kPerLevel, "The clock has started. Its value is the total day count."},
    {"night_over", kPerLevel, "The night's time ran out in the mine, and the new day has not begun."},
    {"in_mine", kPerLevel, "The player is on or in a cell's mine."},
    {"steal_quest", kPerLevel, "Purses are to be stolen. Its value is the share of the quest that is done."},
    {"mopping", kPerLevel, "The player rides the mop machine."},

    // Quests and work rooms.
    {"current_quest", kPerLevel, "A daily quest is on. Its value is the share that is done."},
    {"mop_quest", kPerLevel, "The floor is to be mopped. Its value is the share of the quest that is done."},
    {"wash_quest", kPerLevel, "Clothes are to be washed. Its value is the share of the quest that is done."},
    {"iron_quest", kPerLevel, "Clothes are to be ironed. Its value is the share of the quest that is done."},
    {"food_quest", kPerLevel, "Diners are to be served. Its value is the share of the quest that is done."},
    {"mine_quest", kPerLevel, "Carts of ore are to be filled. Its value is the share of the quest that is done."},
    {"infirmary_quest", kPerLevel, "Patients are to be healed. Its value is the share of the quest that is done."},
    {"gym_quest", kPerLevel, "Inmates are to be trained. Its value is the share of the quest that is done."},

    // Mini-games and daily events.
    {"training_station_in_use", kPerLevel, "The player has taken a training station."},
    {"training_work_camera", kPerLevel, "The camera is moving onto a training station or back."},
    {"training_progress_lock", kPerLevel, "The player has just taken a training station."},
    {"trainings_done", kPermanent, "All seven daily trainings are done."},
    {"fight_collection_ready", kPerLevel, "The fighters have come out to the yard and wait for the player."},
    {"fight_sequence", kPerLevel, "The player is kicking and punching the fighters."},
    {"fight_alert", kPerLevel, "The alert that the fighters are ready is on the screen."},
    {"fight_earning", kPerLevel, "The money of a fight with the fighters is being paid."},
    {"fight_collection_closed", kPermanent, "The fighters come out no more in this run."},

    // Shop, rewards and ads. A product's flag is raised once per run, while it is owned.
    {"shop_open", kPerLevel, "The shop is open."},
    {"no_ads_owned", kPermanent, "The player owns the product that takes the ads away."},
    {"premium_pack_owned", kPermanent, "The player owns the premium pack."},
    {"machine_pack_owned", kPermanent, "The player owns the machine pack."},
    {"machine_pack_v2_owned", kPermanent, "The player owns the second machine pack."},
    {"starter_bundle_owned", kPermanent, "The player owns the starter bundle."},
    {"squid_pack_owned", kPermanent, "The player owns the squid pack, which dresses the inmates as squids."},
    {"interstitials_watched", kPermanent, "Its value is the number of interstitials requested so far."},
    {"rewarded_ads_watched", kPermanent, "Its value is the number of rewarded ads watched so far."},
    {"shared_count", kPermanent, "Its value is the number of shares of the game that have been paid."},
    {"money_bag_shown", kPerLevel, "A money bag stands in the level, on offer."},
    {"money_bag_claims", kPerLevel, "Its value is the number of money bags claimed since the level started."},
    {"potion_crate_shown", kPerLevel, "A crate of potions stands in the infirmary, on offer."},
    {"potion_crate_claims", kPerLevel, "Its value is the number of potion crates claimed since the level started."},
    {"starter_gift_shown", kPerLevel, "The starter bundle stands on a reward point, on offer."},
    // The quarry's pick and rock, the infirmary's VIP and the laundry's worker: each on offer, its claims since the
    // level started, and its effect at work.
    {"mine_tool_shown", kPerLevel, "The big gold pick stands in the quarry, on offer."},
    {"mine_tool_claims", kPerLevel, "Its value is the number of gold picks claimed since the level started."},
    {"mine_tool_working", kPerLevel, "The player swings the gold pick until the quarry's quest is done."},
    {"mine_rock_shown", kPerLevel, "The chunk of ore that grows a rock back is on offer in the quarry."},
    {"mine_rock_claims", kPerLevel,
     "Its value is the number of rocks grown back for a reward since the level started."},
    {"mine_rock_working", kPerLevel, "A rock grown back for a reward shines until it is broken."},
    {"vip_patient_shown", kPerLevel, "A VIP patient stands in the infirmary, waiting to be let in."},
    {"vip_patient_claims", kPerLevel, "Its value is the number of VIP patients let in since the level started."},
    {"vip_patient_working", kPerLevel, "A VIP patient let in for a reward has not yet been healed."},
    {"reward_worker_shown", kPerLevel, "A worker stands in the laundry, offering to help."},
    {"reward_worker_claims", kPerLevel,
     "Its value is the number of workers hired for a reward since the level started."},
    {"reward_worker_working", kPerLevel, "A worker hired for a reward is at work in the laundry."},
    // The machines that rewards hand over.
    {"dyson_shown", kPerLevel, "A cleaning robot stands by the mop floor, on offer."},
    {"dyson_claims", kPerLevel, "Its value is the number of cleaning robots claimed since the level started."},
    {"dyson_working", kPerLevel, "A claimed cleaning robot tours the mop floor."},
    {"gold_laundry_machine_shown", kPerLevel, "A gold washing machine stands in the laundry, on offer."},
    {"gold_laundry_machine_claims", kPerLevel,
     "Its value is the number of gold washers claimed since the level started."},
    {"gold_laundry_machine_working", kPerLevel, "A claimed gold washer works in the laundry."},
    {"mine_dynamite_shown", kPerLevel, "A box of dynamite stands in the quest mine, on offer."},
    {"mine_dynamite_claims", kPerLevel, "Its value is the number of dynamite boxes claimed since the level started."},
    {"gold_food_shown", kPerLevel, "A tray of gold meals stands in the canteen, on offer."},
    {"gold_food_claims", kPerLevel, "Its value is the number of gold meal trays claimed since the level started."},
    // The tunnel's and the slap ring's rewards.
    {"miner_mole_shown", kPerLevel, "The mole's offer stands in the tunnel beside the player."},
    {"infinite_stamina_shown", kPerLevel, "The button of endless stamina is on the HUD, on offer."},
    {"infinite_stamina_working", kPerLevel, "Digging takes no stamina until the next day."},
    {"infinite_stamina_claims", kPerLevel,
     "Its value is the number of claims of endless stamina since the level started."},
    {"gold_pickaxe_shown", kPerLevel, "The button of the gold pickaxe is on the HUD, on offer."},
    {"gold_pickaxe_working", kPerLevel, "The player digs with the lent gold pickaxe until the next day."},
    {"gold_pickaxe_claims", kPerLevel,
     "Its value is the number of claims of the gold pickaxe since the level started."},
    {"hand_size_shown", kPerLevel, "The button of bigger slaps is on the HUD, on offer."},
    {"hand_size_working", kPerLevel, "The player's slaps hit harder until the arena is rebuilt."},
    {"hand_size_claims", kPerLevel, "Its value is the number of claims of bigger slaps since the level started."},
    {"slap_speed_shown", kPerLevel, "The button of faster slaps is on the HUD, on offer."},
    {"slap_speed_working", kPerLevel, "The player slaps faster and harder until the arena is rebuilt."},
    {"slap_speed_claims", kPerLevel, "Its value is the number of claims of faster slaps since the level started."},
    {"fight_ender_shown", kPerLevel, "The button that beats the fighters in the yard is on the HUD, on offer."},
    {"fight_ender_working", kPerLevel, "Never raised: the yard's fighters give up at the claim itself."},
    {"fight_ender_claims", kPerLevel,
     "Its value is the number of yard fights won by the HUD's reward since the level or the day started."},

    // The work rooms' boosts.
    {"machine_speed_shown", kPerLevel, "The laundry's fast machines are offered on the HUD."},
    {"machine_speed_working", kPerLevel, "The laundry's machines run fast."},
    {"machine_speed_claims", kPerLevel,
     "Its value is the number of fast-machine boosts claimed since the level started."},
    {"clean_table_shown", kPerLevel, "Self-cleaning tables are offered on the HUD in the canteen."},
    {"clean_table_working", kPerLevel, "The canteen's tables clean themselves."},
    {"clean_table_claims", kPerLevel,
     "Its value is the number of self-cleaning tables claimed since the level started."},
    {"clean_radius_shown", kPerLevel, "A wider mop is offered on the HUD."},
    {"clean_radius_working", kPerLevel, "The mop machine cleans a wider path."},
    {"clean_radius_claims", kPerLevel, "Its value is the number of wider mops claimed since the level started."},
    {"gloves_shown", kPerLevel, "A pair of big gloves stands on a reward point, on offer."},
    {"gloves_working", kPerLevel, "The player wears the big gloves and carries more."},
    {"gloves_claims", kPerLevel, "Its value is the number of big gloves claimed since the level started."},

    // Intro, tutorials and prompts.
    {"cut_scene", kPerLevel, "The van is bringing the player in."},
    {"camera_show", kPerLevel, "A tutorial's camera is showing something."},
    {"show_input_lock", kPerLevel, "A camera show keeps the player from moving."},
    {"dig_tutorial_done", kPermanent, "The first night and day are over."},
    {"laundry_tutorial_done", kPermanent, "The washing tutorial is over, or was not due."},
    {"ironing_tutorial_done", kPermanent, "The ironing tutorial is over, or was not due."},
    {"food_tutorial_done", kPermanent, "The canteen's tutorial is over."},
    {"mine_tutorial_done", kPermanent, "The quarry's tutorial is over."},
    {"gym_tutorial_done", kPermanent, "The gym's tutorial is over."},
    {"all_tutorials_done", kPermanent, "The prison, laundry and canteen tutorials are all over."},
    {"key_show_done", kPerLevel, "The escape door has been shown to the player with his first key, or it was not due."},
    {"session_count", kPermanent, "Its value is how many times the game has been started on this device."},
};

// Shared by Held and the three comparisons. Each condition made here asks for an active flag, so a
// comparison never stands alone: AtLeast with money_amount and 100 asks for money_amount to be
// active and for a value of 100 or more.
game::GameStateData Condition(std::string_view id, game::ValueConditionType type, float value) {
    return {.gameState = Get(id), .isActive = true, .type = type, .value = value};
}

}  // namespace

// The function that fills the container is handed to Define together with the name, so a lookup
// needs no separate set-up call before it.
game::GameStatesContainer& Container() {
    // This function must be given an empty container. A second run over a filled one would meet
    // level_ready again and throw at the first row.
    return engine::Assets::Define<game::GameStatesContainer>("GameStates", [](game::GameStatesContainer& container) {
        for (const Entry& entry : kCatalogue) {
            // Looks in the container that is being filled and not through Get, which would call
            // Container again in the middle of the filling. The test comes before the flag is
            // created, so a duplicate id stops the set-up instead of leaving two flags under one
            // id.
            if (engine::Ref<game::GameState> twin; container.GetStateById(entry.id, twin)) {
                throw std::logic_error(fmt::format("The flag \"{}\" is in the catalogue twice.", entry.id));
            }
            auto& flag = engine::Assets::Create<game::GameState>(entry.id);
            flag.stateId = entry.id;
            flag.description = entry.description;
            // A lifetime other than kPermanent ends up as false here, so a third value in the enum
            // would count as per level until this line handles it.
            flag.isPermanent = entry.lifetime == kPermanent;
            container.gameStates.emplace_back(flag);
        }
    });
}

game::GameState& Get(std::string_view id) {
    // The reference is followed only when the lookup has succeeded. Container may be filling the
    // catalogue at this point, so its error about a duplicate can also come out of a call to Get.
    if (engine::Ref<game::GameState> flag; Container().GetStateById(id, flag)) return *flag;
    // There is no null or default result, so callers need no check. A mistyped id such as
    // level_digs fails here, where it would otherwise give a condition on a flag that nobody
    // raises.
    throw std::invalid_argument(fmt::format("There is no flag \"{}\"; add it to the catalogue in flags.cpp.", id));
}

// The 0 is only a filler, since no particular number is asked for. Held with money_amount asks
// whether that flag is active, whatever the total.
game::GameStateData Held(std::string_view id) { return Condition(id, game::ValueConditionType::Any, 0); }
// Leaves type and value out, so they take their defaults from GameStateData. The form has two
// uses: in a listener it tests that a flag is down, and in AddInvoker it names a flag that is to
// go down.
game::GameStateData Absent(std::string_view id) { return {.gameState = Get(id), .isActive = false}; }

// Suits whole numbers, such as key_amount at 3, which a float holds exactly up to 16,777,216. A
// share such as level_progress can miss an expected value by a rounding step, so AtLeast fits a
// share better.
game::GameStateData EqualTo(std::string_view id, float value) {
    return Condition(id, game::ValueConditionType::Equal, value);
}

// The limit itself passes: with golden_items and 3, the condition passes at 3 and 4 and fails at
// 2.
game::GameStateData AtLeast(std::string_view id, float value) {
    return Condition(id, game::ValueConditionType::GreaterOrEqual, value);
}

// The limit itself passes here too. The flag must also be active, so AtMost with key_amount and 0
// does not cover a key_amount that is not raised; that case needs Absent, joined to this one by
// AnyOf.
game::GameStateData AtMost(std::string_view id, float value) {
    return Condition(id, game::ValueConditionType::LowerOrEqual, value);
}

game::GameStateActivityHandler AllOf(std::vector<game::GameStateData> conditions) {
    return {game::GameStateActivityType::AllStatesActive, std::move(conditions)};
}

// One passing condition is enough. A group without conditions has none that could pass, so
// AddListener leaves an empty one out.
game::GameStateActivityHandler AnyOf(std::vector<game::GameStateData> conditions) {
    return {game::GameStateActivityType::AnyStateActive, std::move(conditions)};
}

// The exclusion works one way. If night excludes day, raising night clears day, but raising day
// leaves night up unless the invoker of day lists night in turn. Each call adds another component,
// so keep the returned reference to raise the flag through it.
game::GameStateInvoker& AddInvoker(engine::SceneObject& object, std::string_view id,
                                   const std::vector<std::string_view>& excluded) {
    auto& invoker = object.AddComponent<game::GameStateInvoker>();
    invoker.gameStateData = Held(id);
    // Every excluded id is resolved now, so a misspelt one throws at set-up and not when the flag
    // is first raised. With an empty list nothing is added, and raising the flag clears no other.
    for (const std::string_view other : excluded) invoker.inactiveStateData.push_back(Absent(other));
    return invoker;
}

// The caller builds the conditions before this runs, so an unknown id throws before a component is
// added. With night held in the first list, and in_room and in_mine in the second, the listener
// gets two groups: it holds at night in either place, but not by day, nor at night elsewhere.
game::GameStateListener& AddListener(engine::SceneObject& object, std::vector<game::GameStateData> all,
                                     std::vector<game::GameStateData> any) {
    auto& listener = object.AddComponent<game::GameStateListener>();
    // An empty list adds no group, so a listener with only the second list rests on that one
    // alone, and with both lists empty it has no groups at all. The test must come before the
    // move, which may leave the list empty.
    if (!all.empty()) listener.activityHandlers.push_back(AllOf(std::move(all)));
    // These are alternatives, so they need a group of their own. Put into the first group, in_room
    // and in_mine would have to hold at the same time.
    if (!any.empty()) listener.activityHandlers.push_back(AnyOf(std::move(any)));
    return listener;
}

}  // namespace content::flags
