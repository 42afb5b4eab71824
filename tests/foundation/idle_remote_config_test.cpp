/*
 * Feeds small JSON documents to the id parsers and to RemoteConfigData::Initialize, then reads the
 * outcome back through Configs(). A parameter name such as building_gate_buy carries an id and a
 * property, and its value holds levels under lvl_ keys, so the results are maps from id to
 * property to level number. The cases also pin down what is dropped on the way, what a failed
 * initialisation leaves behind and which enum conversions are refused.
 */
#include "foundation/remote/remote_config_data.h"
#include "support/world_test.h"

namespace KelvoStudio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::ThrowsMessage;
using Property = IdleRemotePropertyType;
using IdleRemoteConfigTest = support::WorldTest;

RemoteParameters Parameters(std::string_view json) { return engine::FromJson<RemoteParameters>(json); }

// An id may itself contain underscores and digits: building_laundry_1_input_capacity gives
// laundry_1, with input_capacity taken as one ending. Plain capacity is no ending for buildings,
// so building_gate_capacity yields no id at all instead of a shortened one.
TEST_F(IdleRemoteConfigTest, IdsAreTheLongestTextBeforeAKnownEnding) {
    const auto& buildings = BuildingConfigParser::Instance();
    EXPECT_EQ(buildings.ParseId("building_laundry_1_input_capacity"), "laundry_1");
    EXPECT_EQ(buildings.ParseId("building_gate_buy"), "gate");
    EXPECT_FALSE(buildings.ParseId("building_gate_capacity"));
    EXPECT_EQ(CharacterConfigParser::Instance().ParseId("character_worker_movement_speed"), "worker");
    EXPECT_FALSE(CharacterConfigParser::Instance().ParseId("character_worker_mine_damage"));

    BuildingConfigParser blank;
    blank.SetRegexId("");
    EXPECT_THAT([&] { blank.ParseId("a"); }, ThrowsMessage<std::invalid_argument>("RegexId cannot be empty"));
    // Unlike ParseId, Create lets no exception out here and returns an empty result, although the
    // name is one that the shared parser accepts.
    EXPECT_THAT(blank.Create(Parameters(R"({"building_gate_buy": {"lvl_1": {}}})")), testing::IsEmpty());
}

TEST_F(IdleRemoteConfigTest, ParametersBecomeLevelsByIdAndProperty) {
    // The worker's hire value is a text that itself holds JSON, while its Power value is a nested
    // object, and both forms must be read.
    RemoteConfigData::Initialize(Parameters(R"({
        "character_worker_hire": "{\"lvl_1\": {\"cost\": 50, \"cost_type\": \"Rewarded\"}, \"lvl_2\": {}}",
        "character_worker_Power": {"lvl_x": {}, "lvl_-1": {}, "lvl_03": {"value": 1.5}, "lvl_3": {"value": 9}},
        "character_worker_stamina": {},
        "character_guard_hire": {"lvl_1": {}}, "character_guard_power": {"lvl_1": {}},
        "building_gate_buy": "broken",
        "notificationMessages": "[{\"title\": \"Psst\"}]"
    })"));
    const RemoteConfig& configs = RemoteConfigData::Configs();
    // ElementsAre allows no further entries, so stamina must have vanished. The guard's power,
    // spelled with a small p, must leave no entry either, although the worker's Power does.
    EXPECT_THAT(configs.characters.at("worker"), ElementsAre(Key(Property::Hire), Key(Property::Power)));
    EXPECT_THAT(configs.characters.at("guard"), ElementsAre(Key(Property::Hire)));
    EXPECT_EQ(configs.characters.at("worker").at(Property::Hire).at(1).ToString(),
              "IsFibonacciIncrement: , Cost: 50, CostType: Rewarded, Value: ");

    const IdleRemoteLevels* power = Extensions::TryGetPropertyLevels(configs.characters, "worker", Property::Power);
    // lvl_x and lvl_-1 give no level, and lvl_03 and lvl_3 both mean level 3. The first one in the
    // document wins, so the value is 1.5 and not 9.
    ASSERT_THAT(power, testing::Pointee(ElementsAre(Key(3))));
    EXPECT_EQ(power->at(3).Value, 1.5f);
    EXPECT_FALSE(configs.buildings.HasPropertyType(Property::Buy));
    EXPECT_EQ(configs.notificationMessages.at(0).title, "Psst");
}

// The building parameter is valid, yet it must not show up either: one bad parameter leaves the
// whole set of defaults in place.
TEST_F(IdleRemoteConfigTest, AFailureKeepsTheDefaultsAndStillAnnouncesReadiness) {
    int announcements = 0;
    RemoteConfigData::OnReady.Add([&] { ++announcements; });
    RemoteConfigData::Initialize(Parameters(R"({"notificationMessages": 5, "building_gate_buy": {"lvl_1": {}}})"));
    EXPECT_EQ(Logged("Not an string of array"), 1);
    EXPECT_EQ(RemoteConfigData::Configs().notificationMessages.at(0).title, "We miss you!");
    EXPECT_TRUE(RemoteConfigData::Configs().buildings.empty());
    EXPECT_TRUE(RemoteConfigData::isReady);
    EXPECT_EQ(announcements, 1);
}

TEST_F(IdleRemoteConfigTest, TypesWithoutACounterpartNameTheArgument) {
    EXPECT_EQ(Extensions::ToCharacterUpgradeType(Property::Capacity), game::CharacterUpgradeType::CollectCapacity);
    EXPECT_EQ(Extensions::ToPropertyType(game::BuildingUpgradeType::ProduceDuration), Property::ProduceDuration);
    // The mapping is partial: Capacity has a counterpart for characters but none for buildings.
    // The exception text has to contain the name of the refused argument.
    EXPECT_THAT([] { Extensions::ToBuildingUpgradeType(Property::Capacity); },
                ThrowsMessage<std::out_of_range>(HasSubstr("propertyType")));
    EXPECT_THAT([] { Extensions::ToPropertyType(game::CharacterUpgradeType::Income); },
                ThrowsMessage<std::out_of_range>(HasSubstr("characterUpgradeType")));
}

}  // namespace
}  // namespace KelvoStudio
