/*
 * Checks that one Fields method per type is enough to write and read it in several JSON forms. The
 * sample types nest: a Wing holds Lockers, and a Locker extends Item. Tests compare the exact text
 * of each form, then read text back to check defaults, conversions, error messages and values that
 * are easily damaged on the way.
 */
#include "engine/data/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/asset_file.h"
#include "engine/data/date_time.h"
#include "engine/math/color.h"
#include "engine/world/layers.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// Has a negative value and a gap, so neither the position in the list nor a plain index can stand
// in for the value.
enum class Tool { None = -1, Spoon, PowerDrill = 40 };

struct Item {
    int itemCount = 1;

    void Fields(FieldList& f) { f("itemCount", itemCount); }
};

// Gathers the awkward cases: values that may be absent, a map whose order is not alphabetical, an
// enum and a renamed member.
struct Locker : Item {
    std::optional<std::string> ownerID;
    std::optional<double> weight;
    std::shared_ptr<Item> hidden;
    OrderedMap<std::string, int> byName{{"Zed", 1}, {"Abe", 2}};
    Tool tool = Tool::PowerDrill;
    bool isOpen = false;

    void Fields(FieldList& f) {
        // Listing the base's members first puts itemCount at the front of the written text.
        Item::Fields(f);
        f("ownerID", ownerID);
        f("weight", weight);
        f("hidden", hidden);
        f("byName", byName);
        f("tool", tool);
        // The key replaces the derived name in the snake-case form; the default and wire forms
        // still write isOpen.
        f("isOpen", isOpen, {.key = "Open"});
    }
};

struct Wing {
    std::vector<Locker> lockers;
    OrderedMap<int, Tool> byCell;

    void Fields(FieldList& f) {
        f("lockers", lockers);
        f("byCell", byCell);
    }
};

TEST(Json, OneFieldListGivesEveryForm) {
    const Locker locker;
    EXPECT_EQ(ToJson(locker), R"({"itemCount":1,"ownerID":null,"weight":null,"hidden":null,)"
                              R"("byName":{"Zed":1,"Abe":2},"tool":40,"isOpen":false})");
    // The wire form has no nulls: an absent text becomes "", an absent object is written with its
    // defaults, and an absent number is left out. The map is left out too.
    EXPECT_EQ(ToJson(locker, JsonForm::Wire),
              R"({"itemCount":1,"ownerID":"","hidden":{"itemCount":1},"tool":40,"isOpen":false})");
    // Here absent members are omitted altogether, and names are converted except where a key was
    // given.
    EXPECT_EQ(ToJson(locker, JsonForm::SnakeCase),
              R"({"item_count":1,"by_name":{"Zed":1,"Abe":2},"tool":40,"Open":false})");
    EXPECT_THAT(ToJson(locker, JsonForm::Asset), HasSubstr(R"("tool":"PowerDrill")"));
}

TEST(Json, NamingRulesKeepAbbreviationsWhole) {
    // A run of capitals counts as one word up to the capital that begins the next, so URLList
    // gives url_list.
    EXPECT_EQ(ToSnakeCase("iapEnergyURLList"), "iap_energy_url_list");
    EXPECT_EQ(ToSnakeCase("dig2UnlockID"), "dig2_unlock_id");
    EXPECT_EQ(ToSnakeCase("ads_off"), "ads_off");
    EXPECT_EQ(ToCamelCase("IAPEnergy"), "iapEnergy");
    EXPECT_EQ(ToCamelCase("SessionCount"), "sessionCount");
}

TEST(Json, MissingMembersKeepDefaultsAndAbsentDiffersFromEmpty) {
    // The map in the text replaces the default entries rather than joining them, and keeps its own
    // order. The unknown member is ignored in this form.
    const auto locker = FromJson<Locker>(R"({"ownerID":"","hidden":{},"byName":{"b":1,"a":2},"unknown":[1]})");
    EXPECT_EQ(locker.itemCount, 1);
    EXPECT_EQ(locker.ownerID, "");
    EXPECT_FALSE(locker.weight);
    ASSERT_TRUE(locker.hidden);
    EXPECT_THAT(locker.byName, ElementsAre(Pair("b", 1), Pair("a", 2)));
}

TEST(Json, OnlyTheLooseFormsConvertTextsAndIgnoreNulls) {
    Locker locker;
    locker.weight = 2;
    // The null leaves weight at 2, whereas the default form below clears it.
    FromJsonInto(R"({"item_count":"12","open":"True","owner_id":7,"weight":null})", locker, JsonForm::SnakeCase);
    EXPECT_EQ(locker.itemCount, 12);
    EXPECT_TRUE(locker.isOpen);
    EXPECT_EQ(locker.ownerID, "7");
    EXPECT_EQ(locker.weight, 2);

    FromJsonInto(R"({"weight":null})", locker);
    EXPECT_FALSE(locker.weight);
    EXPECT_THROW(FromJson<Locker>(R"({"itemCount":"12"})"), JsonError);
    // Even the loose form takes a text as a number only when the whole text is one.
    EXPECT_THROW(FromJson<Locker>(R"({"item_count":"12 bars"})", JsonForm::SnakeCase), JsonError);
}

TEST(Json, EnumsAreReadByWordOrNumber) {
    // Words match in snake case as well, and a number without a name, such as 5, is kept as it is.
    const auto wing = FromJson<Wing>(R"({"byCell":{"3":"power_drill","-1":"None","7":0,"8":5}})");
    EXPECT_THAT(wing.byCell, ElementsAre(Pair(3, Tool::PowerDrill), Pair(-1, Tool::None), Pair(7, Tool::Spoon),
                                         Pair(8, static_cast<Tool>(5))));
    EXPECT_THAT(EnumValues<Tool>(), ElementsAre(Tool::None, Tool::Spoon, Tool::PowerDrill));
    // As a map key the enum is written by name, though the same form writes enum values as
    // numbers.
    EXPECT_EQ(ToJson(OrderedMap<Tool, int>{{Tool::Spoon, 2}}), R"({"Spoon":2})");
}

TEST(Json, ErrorsNameTheMemberAtFault) {
    // The messages carry the full path to the fault, with list indices. The asset form used here
    // also rejects unknown members, such as the misspelt "wieght".
    const std::pair<std::string, std::string> cases[] = {
        {R"({"lockers":[{},{"hidden":{"itemCount":true}}]})", "lockers[1].hidden.itemCount: expected a whole number"},
        {R"({"lockers":[{"itemCount":1.5}]})", "lockers[0].itemCount: expected a whole number"},
        {R"({"lockers":[{"itemCount":3000000000}]})", "lockers[0].itemCount: the number is out of range"},
        {R"({"lockers":[{"tool":"Fork"}]})", "lockers[0].tool: \"Fork\" is none of None, Spoon, PowerDrill"},
        {R"({"lockers":[{"wieght":1}]})", "lockers[0].wieght: there is no such member"},
        {R"({"lockers":{}})", "lockers: expected a list"},
        {R"({"byCell":{"first":0}})", "byCell.first: the key must be a whole number"},
        {R"({"lockers":[)", "not JSON"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        const std::string& json = text;
        EXPECT_THAT([&] { FromJson<Wing>(json, JsonForm::Asset); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
    EXPECT_THAT([] { ReadAssetFile<Wing>("absent.json"); }, ThrowsMessage<JsonError>(HasSubstr("assets/absent.json")));
}

template <class T>
T RoundTrip(const T& value) {
    return FromJson<T>(ToJson(value));
}

TEST(Json, AwkwardValuesSurviveTheRoundTrip) {
    // This is 2^53 + 1, the first whole number a double can't hold; going through one would give
    // ...992.
    EXPECT_EQ(RoundTrip(int64_t{9007199254740993}), 9007199254740993);
    EXPECT_EQ(RoundTrip(INT64_MIN), INT64_MIN);
    EXPECT_EQ(RoundTrip(UINT64_MAX), UINT64_MAX);
    EXPECT_EQ(RoundTrip(0.1f), 0.1f);
    EXPECT_EQ(RoundTrip(-INFINITY), -INFINITY);
    // NaN differs from itself, so it can't be compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(RoundTrip(NAN)));
    EXPECT_EQ(RoundTrip(DateTime::MinValue()), DateTime::MinValue());

    const std::vector<std::string> texts = {"", "ends with:", "{", "\"quoted\"\n\\", "🤑"};
    EXPECT_EQ(RoundTrip(texts), texts);
    // A lone 0xFF byte is not valid UTF-8 and comes back as the replacement character.
    EXPECT_EQ(RoundTrip(std::string("broken \xff")), "broken \uFFFD");
}

TEST(Json, VectorsColoursAndMasksHaveShortForms) {
    EXPECT_EQ(FromJson<Vector3>("[1,2,3]"), Vector3(1, 2, 3));
    EXPECT_EQ(RoundTrip(Vector2(4, 5)), Vector2(4, 5));
    // Three numbers are read as Euler angles in degrees, not as quaternion parts.
    EXPECT_EQ(FromJson<Quaternion>("[0,90,0]"), Euler(0, 90, 0));
    EXPECT_EQ(FromJson<Color>(R"("#FF000000")"), (Color{1, 0, 0, 0}));
    // Without a fourth number, alpha is 1.
    EXPECT_EQ(FromJson<Color>("[0,1,0]"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(RoundTrip(LayerMask::Of({"Default", "Block"})), LayerMask::Of({"Block", "Default"}));
    EXPECT_THROW(FromJson<Vector3>("[1,2]"), JsonError);
    EXPECT_THROW(FromJson<Color>(R"("#GG0000")"), JsonError);
}

TEST(Json, ReplaceTakesAValueWholeOrNotAtAll) {
    Locker locker;
    locker.itemCount = 5;
    const JsonSlot slot = JsonSlot::Of(locker);
    // The fault comes after a valid itemCount, so the 6 must not have reached the locker when the
    // error is thrown.
    EXPECT_THROW(slot.Replace(JsonReader::Parse(R"({"itemCount":6,"isOpen":3})")), JsonError);
    EXPECT_EQ(locker.itemCount, 5);
    slot.Replace(JsonReader::Parse(R"({"isOpen":true})"));
    // A member missing from the new value returns to its default of 1 instead of keeping the old
    // 5.
    EXPECT_EQ(locker.itemCount, 1);
}

}  // namespace
}  // namespace engine
