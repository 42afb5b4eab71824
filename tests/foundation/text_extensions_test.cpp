/*
 * Pins down the exact results of the text, number, enum, date and screen helpers, mostly through
 * tables of inputs and expected values. Most helpers are plain functions and need no world; the
 * typewriter runs as a routine on a label and needs one. The clock and the screen are global, so
 * the tests that read them set them first.
 */
#include <limits>

#include "engine/core/screen.h"
#include "engine/ui/label.h"
#include "foundation/extensions/abbreviation_data.h"
#include "foundation/extensions/date_extensions.h"
#include "foundation/extensions/device_type_checker.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/extensions/text_label_extensions.h"
#include "foundation/extensions/type_extensions.h"
#include "foundation/scenes/scene_type.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace KelvoStudio::StringExtensions;

TEST(StringExtensionsTest, ShortensMoney) {
    // Amounts below 10,000, negative ones included, are written whole. Above that there are two
    // decimals below a hundred units and one from there on, without trailing zeros: 12,345 gives
    // 12.35K and 250,050 gives 250.1K. The unit is chosen before rounding, so 999,999 becomes
    // 1000K and not 1M.
    const std::pair<int, const char*> cases[] = {
        {-25'000, "-25000"}, {9'999, "9999"},    {10'000, "10K"},      {12'345, "12.35K"},      {99'999, "100K"},
        {250'050, "250.1K"}, {999'999, "1000K"}, {1'234'567, "1.23M"}, {123'456'789, "123.5M"}, {INT_MAX, "2147.5M"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(ToKiloFormat(amount), text);
}

TEST(StringExtensionsTest, FormatsAndConverts) {
    // Minutes run past 59 and part seconds are dropped. Truncate counts characters, not bytes.
    // RemoveBetween empties the closest pair of marks, so the "y" after an opening mark without
    // its own end stays, and a pair split by a line break is left alone. Abbreviations build on
    // each other: "level_complete" becomes "lv_complete", whose "lv_c" then becomes "C", giving
    // "Complete".
    const std::pair<std::string, const char*> cases[] = {
        {ToTimeFormat(59.9f), "00:59"},
        {ToTimeFormat(7500), "125:00"},
        {WithZero(9) + WithZero(10) + WithZero(-5), "09100-5"},
        {FormatByItemValue("VALUE to xVALUE", 1.5f), "1.5 to x1.5"},
        {FormatByItemValue("VALUE", 0) + FormatByItemValue(" VALUE", -0.256f), "0 -0.26"},
        {Truncate("Çay", 2), "Ça"},
        {ToTitleCaseFromSnakeCase("daily_money_bank"), "Daily Money Bank"},
        {ToSpacedTitleCase("WORK_room"), "Work Room"},
        {ToSnakeCase("ÇayBahçesi"), "cay_bahcesi"},
        {ToSnakeCase("IdleItem"), "idleitem"},
        {ToCamelCase("Hello 2 World"), "helloworld"},
        {Substring("key=value;", "=", ";"), "value"},
        {Substring("KEY=value", "key", {}, Comparison::IgnoreCase), "=value"},
        {RemoveBetween("a[b]x[/b]c[b]y[b]z[/b]", "[b]", "[/b]"), "a[b][/b]c[b]y[b][/b]"},
        {RemoveBetween("<1> <2\n3>", "<", ">"), "<> <2\n3>"},
        {AbbreviationData{{{"level", "lv"}, {"lv_c", "C"}}}.GetValue("level_complete"), "Complete"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    EXPECT_THAT(RandomString(12), testing::MatchesRegex("[A-Z0-9]{12}"));
    EXPECT_THROW(Substring("key=value", "#"), std::invalid_argument);
    // An end mark counts only after the start mark, so the earlier ";" does not help and the call
    // throws.
    EXPECT_THROW(Substring("key;=value", "=", ";"), std::invalid_argument);
}

// A remote value may be any float: past the hundredths that a float can hold it is written whole, and infinity (what
// 1e300 becomes) and NaN have a text of their own.
TEST(StringExtensionsTest, FormatsAnyItemValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // Large values show what the float really holds, hence the odd digits of -1e20. 123456.78f is
    // stored as 123456.78125 and is rounded back to hundredths.
    const std::pair<float, const char*> cases[] = {
        {static_cast<float>(1e300), "inf"},
        {-inf, "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
        {-1e20f, "-100000002004087734272"},
        {0x1p45f, "35184372088832"},
        {123456.78f, "123456.78"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatByItemValue("xVALUE", value), std::string("x") + text);
}

TEST(StringExtensionsTest, FillsAPatternFromMembers) {
    // Returning nullopt marks a name as unknown, and ToString then leaves its placeholder as
    // written, just like the stray braces.
    const auto members = [](std::string_view name, std::string_view format) -> std::optional<std::string> {
        if (name != "Count") return std::nullopt;
        return format == "D2" ? "03" : "3";
    };
    EXPECT_EQ(ToString(members, "} n={Count}, {Count:D2}, m={Missing} {"), "} n=3, 03, m={Missing} {");
}

TEST(NumberExtensionsTest, RemapsAndRounds) {
    using namespace NumberExtensions;
    // Without the last argument a value outside the source range is carried on past the target: 15
    // in 0..10 gives 150. With it the result stops at 100.
    EXPECT_EQ(Remap(15.0f, 0.0f, 10.0f, 0.0f, 100.0f), 150);
    EXPECT_EQ(Remap(15.0, 0.0, 10.0, 0.0, 100.0, true), 100);
    // With a source range that runs backwards the value comes back unmapped.
    EXPECT_EQ(Remap(3, 10, 0, 0, 1), 3);
    EXPECT_EQ(Remap(2, 0, 3, 0, 10), 6);
    // Halves go to the even multiple: 1.5 tens become 2, and so do 2.5 tens.
    EXPECT_EQ(RoundToNearest(15, 10), 20);
    EXPECT_EQ(RoundToNearest(25, 10), 20);
    EXPECT_FALSE(ToBool(-0.9f));
}

TEST(TypeExtensionsTest, ReadsExactNamesAndNumbers) {
    using TypeExtensions::ToEnum;
    EXPECT_EQ(ToEnum<SceneType>("Dig2"), SceneType::Dig2);
    EXPECT_EQ(ToEnum<SceneType>("6"), SceneType::Gym);
    for (const char* bad : {"dig2", "6x", ""}) EXPECT_THROW(ToEnum<SceneType>(bad), std::invalid_argument) << bad;
}

TEST(DateExtensionsTest, CountsHoursStrictly) {
    engine::WallClock::Set({2030, 1, 2, 12});
    EXPECT_EQ(DateExtensions::SetRemainingSeconds(23, 10), engine::DateTime(2030, 1, 1, 12, 0, 10));
    // Exactly two hours is not more than two; one second longer is.
    EXPECT_FALSE(DateExtensions::IsMoreThanHours(2, {2030, 1, 2, 10}));
    EXPECT_TRUE(DateExtensions::IsMoreThanHours(2, {2030, 1, 2, 9, 59, 59}));
}

TEST(DeviceTypeCheckerTest, ATabletIsLargeAndNotNarrow) {
    // The first screen measures 2560 pixels across, or 9.7 inches at 264 dpi. The second, at 6.6
    // inches, is narrow, and the third is only 5 inches. A dpi of zero does not rule a tablet out,
    // but a width of zero does.
    const std::tuple<int, int, float, bool> cases[] = {{2048, 1536, 264, true},
                                                       {1080, 2400, 400, false},
                                                       {1080, 1920, 440, false},
                                                       {600, 800, 0, true},
                                                       {0, 800, 0, false}};
    for (const auto& [width, height, dpi, isTablet] : cases) {
        engine::Screen::SetSize(width, height);
        engine::Screen::SetDpi(dpi);
        EXPECT_EQ(DeviceTypeChecker::IsTablet(), isTablet) << width << 'x' << height;
    }
}

using TypeWriterTest = support::WorldTest;

TEST_F(TypeWriterTest, TypesWholeCharactersAndWaitsAfterTheLast) {
    auto& label = Spawn<engine::Label>();
    // The first character appears as the routine starts, the others at 0.5 and 1.0 seconds. The
    // wait after the last keeps it running until 1.5, between the two checks.
    const auto typing = label.StartRoutine(TextLabelExtensions::TypeWriter(label, "Çok", 0.5f));
    EXPECT_EQ(label.Text(), "Ç");
    RunFor(1.2f);
    EXPECT_EQ(label.Text(), "Çok");
    EXPECT_TRUE(typing);
    RunFor(0.4f);
    EXPECT_FALSE(typing);
}

}  // namespace
}  // namespace game
