/*
 * Checks the SDK's helpers one at a time: conversion of text, enums, versions, dictionaries and
 * dates, then logging, callbacks, the plugin wrappers, payloads, calls by name and the UI
 * elements. Tests declared with TEST need no running SDK and compare plain results. Those on
 * SdkTest need its clock, settings, log or plugin, and some call Load without Launch, which gives
 * them the settings while the SDK has not been started. The expected values often pin down what
 * happens to unusable input, and callers may depend on that.
 */
#include "engine/storage/settings_file.h"
#include "platform/native_plugin/local_plugin.h"
#include "sdk_test.h"
#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/converters.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/core/utilities/orbisk_extensions.h"
#include "services_sdk/core/utilities/storage.h"
#include "services_sdk/core/utilities/ui_element_extensions.h"
#include "services_sdk/core/utilities/version_check_utils.h"
#include "services_sdk/network/orbisk_android_wrapper.h"
#include "services_sdk/network/plugin_substitutes.h"

namespace sdk_test {
namespace {

using namespace OrbiskSDK;
using engine::DateTime;
using testing::ElementsAre;

TEST(SdkText, ChangesCase) {
    // A run of capitals stays one word, so IAPProduct gives iapproduct, while a digit becomes a
    // word of its own. A blank or hyphen turns into an underscore, and one that is already there
    // is not doubled.
    const std::pair<const char*, const char*> cases[] = {{"AdImpression", "ad_impression"},
                                                         {"IAPProduct", "iapproduct"},
                                                         {"Level2Up", "level_2_up"},
                                                         {"some name", "some_name"},
                                                         {"A_1", "a_1"},
                                                         {"a-b", "a_b"},
                                                         {"", ""}};
    for (const auto& [text, snake] : cases) EXPECT_EQ(StringExtensions::ToSnakeCase(text), snake);
    EXPECT_EQ(StringExtensions::ToPascalCase("AD_IMPRESSION x"), "AdImpressionX");
    // The first character is the key. "a2" shares its key with "a1" and is dropped, as the first
    // of each key is kept.
    EXPECT_THAT(ListExtensions::DistinctBy<std::string>({"a1", "b1", "a2"}, [](const std::string& s) { return s[0]; }),
                ElementsAre("a1", "b1"));
}

TEST(SdkEnums, TravelByNameAndByWord) {
    using enum AdStatus;
    // The pieces are trimmed and matched without regard to case. LoadFail and the empty piece
    // between the two bars add nothing to the result and cause no error.
    EXPECT_EQ(EnumExtensions::Parse<AdStatus>(" load | SKIP|LoadFail||impression"), Load | Skip | Impression);
    EXPECT_EQ(EnumExtensions::Parse<AdStatus>(""), None);
    EXPECT_EQ(EnumExtensions::ToString(Load | Impression), "Load, Impression");
    // A combination of flags is not a single member, so there is no word for it.
    EXPECT_EQ(EnumExtensions::GetEnumMemberValue(Load | Skip), std::nullopt);
    EXPECT_EQ(EnumExtensions::ToEnum<AuthorizationStatus>("dENIED"), AuthorizationStatus::Denied);
    // With false the case has to match. It does not, so the result is the fallback NotDetermined.
    EXPECT_EQ(EnumExtensions::ToEnum<AuthorizationStatus>("dENIED", false), AuthorizationStatus::NotDetermined);
    using enum VersionComparisonResult;
    EXPECT_THAT(EnumExtensions::Values<VersionComparisonResult>(), ElementsAre(Equal, Greater, Lesser));
}

TEST(SdkVersions, CompareByPiece) {
    using enum VersionComparisonResult;
    // Pieces compare as numbers, so 1.10 is above 1.9, and a missing piece counts as zero. So does
    // one that is not a number or is too large: 1.2-beta ranks as 1.0 and equals 1, and
    // 1.99999999999 ranks as 1.0, below 1.1. The blank in "1. 1" does no harm. An empty version is
    // equal to 1 and not below it, so an unknown version never looks outdated here.
    const std::tuple<const char*, const char*, VersionComparisonResult> cases[] = {
        {"1.2", "1.2.0", Equal}, {"1.10", "1.9", Greater}, {"2", "10", Lesser},
        {"", "1", Equal},        {"1.2-beta", "1", Equal}, {"1.99999999999", "1. 1", Lesser}};
    for (const auto& [a, b, order] : cases) EXPECT_EQ(VersionCheckUtils::CompareVersions(a, b), order) << a << " " << b;
}

TEST(SdkDictionaries, ReadLooselyAndFallBack) {
    // The value of "big" is 2^53 + 1, the first whole number that a double cannot hold. It comes
    // back exact only if it never passes through one.
    const Dictionary map = *Utils::ParseDictionary(
        R"({"whole": 3.0, "half": 3.5, "yes": " TRUE ", "one": 1, "none": null, "big": 9007199254740993, "map": {"a": 1}})");
    EXPECT_EQ(Utils::GetIntFromDictionary(map, "whole", -1), 3);
    // A fraction is not rounded and a number beyond the int range is not cut off. Both give the
    // fallback.
    EXPECT_EQ(Utils::GetIntFromDictionary(map, "half", -1), -1);
    EXPECT_EQ(Utils::GetIntFromDictionary(map, "big", -1), -1);
    EXPECT_EQ(Utils::GetLongFromDictionary(map, "big"), 9007199254740993);
    EXPECT_EQ(Utils::GetDoubleFromDictionary(map, "half"), 3.5);
    EXPECT_TRUE(Utils::GetBoolFromDictionary(map, "yes"));
    // The text " TRUE " counts as true, but the number 1 does not.
    EXPECT_FALSE(Utils::GetBoolFromDictionary(map, "one"));
    EXPECT_EQ(Utils::GetStringFromDictionary(map, "none", "x"), "x");
    EXPECT_TRUE(Utils::GetDictionaryFromDictionary(map, "map"));
    EXPECT_FALSE(Utils::GetDictionaryFromDictionary(map, "one"));
    // The two objects are kept, the empty one included. The number and the null are left out
    // without an error.
    EXPECT_EQ(Utils::PropsStringsToList<Dictionary>(R"([{}, 1, null, {"a": 1}])").size(), 2u);
}

// One field for each kind of converter. The type also serves below as the key under which a method
// is registered by name.
struct Converted {
    std::vector<std::string> list;
    // The default matters: it is what remains when the word in the JSON is unknown.
    AdSource source = AdSource::Restart;
    DateTime date;

    void Fields(engine::FieldList& f) {
        // Static, because the field list is given a pointer to the converter, which has to stay
        // valid after this call.
        static const DateConverter kDay("dd.MM.yyyy");
        f("list", list, {.converter = &kStringListConverter});
        f("source", source, {.converter = &kEnumConverter<AdSource>});
        f("date", date, {.converter = &kDay});
    }
};

TEST(SdkConverters, ReadEmbeddedListsWordsAndDates) {
    const auto read = [](const char* json) { return engine::FromJson<Converted>(json, kDefaultJsonForm); };
    // The list arrives as a string that itself contains JSON, and is written back as a real array.
    // The enum is read by its name InMeta and written as the word in_meta.
    EXPECT_EQ(
        engine::ToJson(read(R"({"list": "[\"a\"]", "source": "InMeta", "date": "09.03.2025"})"), kDefaultJsonForm),
        R"({"list":["a"],"source":"in_meta","date":"09.03.2025"})");
    // An unknown word is forgiven, but a number in place of a list is an error.
    EXPECT_EQ(read(R"({"source": "nowhere"})").source, AdSource::Restart);
    EXPECT_THROW(read(R"({"list": 5})"), engine::JsonError);
}

TEST_F(SdkTest, TellsTimesAndLanguages) {
    // Each unit takes over at its first whole step, so 60 seconds are already "1 minutes"; there
    // is no singular form. 45 days make one month, as the remainder is dropped.
    const std::pair<double, const char*> ages[] = {{59, "59 seconds ago"},       {60, "1 minutes ago"},
                                                   {7200, "2 hours ago"},        {29 * 86400, "29 days ago"},
                                                   {45 * 86400, "1 months ago"}, {400 * 86400, "1 years ago"}};
    // The clock moves with the frames and none is run here, so the ages come out exact.
    for (const auto& [seconds, text] : ages) EXPECT_EQ(Utils::ToTimeAgo(DateTime::UtcNow().AddSeconds(-seconds)), text);
    EXPECT_THAT(Utils::NowToBinaryString(), testing::StartsWith("-"));
    // Reading the text back must give the same moment. The two calls can be compared for equality
    // because the clock stands still between them.
    EXPECT_EQ(Utils::ToDateTime(Utils::NowToBinaryString()), DateTime::Now());

    // Hebrew and Belarusian get codes other than those of their locale. A language without a code,
    // such as xx, ends up as English, and so does zh_CN.
    const std::pair<const char*, const char*> languages[] = {
        {"he_IL", "iw"}, {"be", "by"}, {"vi", "vi"}, {"zh_CN", "en"}, {"xx", "en"}};
    for (const auto& [locale, code] : languages) {
        engine::SettingsFile::Set("locale", locale);
        EXPECT_EQ(Utils::GetLanguageCode(), code);
    }
}

TEST_F(SdkTest, SuppressingTheLogLeavesOnlyWhatIsLoggedAlways) {
    Load();
    OrbiskLogger::Log("first", "Tag");
    Orbisk::Settings()->logLevel = OrbiskLogLevel::Suppress;
    OrbiskLogger::LogError("second");
    OrbiskLogger::LogException(std::runtime_error("second"));
    // An empty tag still prints its brackets, as the "<>" below shows.
    OrbiskLogger::LogAlways("third", OrbiskLogType::Info, "");
    EXPECT_EQ(Logged("[OrbiskSDK]<Tag> first"), 1);
    EXPECT_EQ(Logged("second"), 0);
    EXPECT_EQ(Logged("[OrbiskSDK]<> third"), 1);
}

// Tells apart two records: Logged finds all four lines, while Printed finds just those that were
// put out in spite of the suppression.
TEST_F(SdkTest, WhileSuppressedOnlyErrorsAndDamagedFilesArePrinted) {
    Load();
    Orbisk::Settings()->logLevel = OrbiskLogLevel::Suppress;
    OrbiskLogger::LogAlways("a note");
    OrbiskLogger::LogAlways("a warning", OrbiskLogType::Warning);
    OrbiskLogger::LogAlways("an error", OrbiskLogType::Error);
    WriteFile(FileType::OpenResponseCache, "{");
    // The "{" is cut-off JSON, so the read throws. It has also reported the damaged file by then,
    // and that report counts as important enough to be printed.
    EXPECT_ANY_THROW(FileUtils::ReadFromFile<std::string>(FileType::OpenResponseCache));
    const std::string damaged = FileUtils::PathOf(FileType::OpenResponseCache) + " cannot be read";
    const std::tuple<std::string, int> lines[] = {{"[OrbiskSDK] a note", 0},
                                                  {"[OrbiskSDK] a warning", 0},
                                                  {"[OrbiskSDK] an error", 1},
                                                  {"[OrbiskSDK] " + damaged, 1}};
    for (const auto& [text, printed] : lines) {
        EXPECT_EQ(Logged(text), 1) << text;
        EXPECT_EQ(Printed(text), printed) << text;
    }

    // The level is looked up for each line, so a change takes effect at once and the warning is
    // printed again.
    Orbisk::Settings()->logLevel = OrbiskLogLevel::Debug;
    OrbiskLogger::LogAlways("another warning", OrbiskLogType::Warning);
    EXPECT_EQ(Printed("[OrbiskSDK] another warning"), 1);
}

TEST_F(SdkTest, AListenersExceptionEndsTheRaiseButNeverReachesThePlugin) {
    int later = 0;
    // Listeners run in the order in which they were added. This one throws first, so the second is
    // not reached in either of the two raises, and its counter stays at 0.
    OrbiskCallbacks::OnPluginInitialized.Add([] { throw std::runtime_error("oops"); });
    OrbiskCallbacks::OnPluginInitialized.Add([&] { ++later; });
    const std::string ready = R"({"name":"OnPluginInitialized"})";
    // The direct way lets the exception through to the caller. The entry that the plugin uses, on
    // the next line, catches and logs it.
    EXPECT_THROW(OrbiskCallbacks::ForwardEvent(ready), std::runtime_error);
    OrbiskPlugin::HandleBackgroundCallback(ready);
    EXPECT_EQ(Logged("Unable to notify due to an error in the callback 'OnPluginInitialized' due to exception: oops"),
              1);
    EXPECT_EQ(later, 0);

    // A list, a null, a cut-off object and plain text: none is an event object. Each gives one
    // line in the log, four in all, and no exception.
    for (const char* text : {"[]", "null", "{", "text"}) OrbiskCallbacks::ForwardEvent(text);
    EXPECT_EQ(Logged("Failed to forward event due to invalid event data"), 4);
}

TEST_F(SdkTest, OnlyARaiseThatReachesAListenerIsLogged) {
    // Nobody listens yet, so this raise leaves no line.
    OrbiskCore::ReportProgress(Tag::OrbiskSocial, 0.1f, 0.5f);
    OrbiskCallbacks::OnLoadingProgress.Add([] {});
    // A single number does not fit the parameters of this event. No listener is reached, and
    // nothing is logged.
    OrbiskCallbacks::InvokeEvent(CallbackType::OnLoadingProgress, 5);
    EXPECT_EQ(Logged("Invoking event"), 0);
    OrbiskCore::ReportProgress(Tag::OrbiskSocial, 0.1f, 0.5f);
    EXPECT_EQ(Logged("Invoking event: OnLoadingProgress. Params: OrbiskSocial, 0.1, 0.5"), 1);
}

TEST_F(SdkTest, TheDeviceBridgeAnswersHarmlesslyUntilThePluginStartsAndThenPassesEverythingOn) {
    Load();
    // The bridge exists before its plugin is initialized, so the answers up to InitializePlugin
    // are its own fixed ones.
    OrbiskAndroidWrapper bridge;
    EXPECT_EQ(bridge.GetMemoryUsage(), 1);
    EXPECT_EQ(bridge.GetMemoryUsagePercentage(), 1);
    EXPECT_EQ(bridge.GetFirstInstallTime(), 0);
    EXPECT_EQ(bridge.GetConsentStatus(), "Authorized");
    EXPECT_EQ(bridge.TestBridge("x"), "");
    EXPECT_EQ(bridge.GetSdkVersion(), "0.8.0");
    EXPECT_FALSE(bridge.CanShowAds() || bridge.CanTrackAnalytics() || bridge.HasSupportedCmp());
    // Dropped, not kept for later: just the three popups shown after the start are counted below.
    bridge.ShowPopupView(PopupType::Content, "t", "c", "b", "", "", "", "", "", "");

    platform::LocalPlugin& plugin = platform::LocalPlugin::Instance();
    // Turns the consent answer into Denied. As that differs from the fixed "Authorized", it proves
    // that the answer now comes from the plugin.
    plugin.options.limitAdTracking = true;
    bridge.InitializePlugin("ignored");
    EXPECT_EQ(bridge.TestBridge("x"), "x");
    EXPECT_EQ(bridge.GetConsentStatus(), "Denied");
    EXPECT_GT(bridge.GetFirstInstallTime(), 0);
    for (const PopupType type : {PopupType::Loading, PopupType::Error, PopupType::Content}) {
        bridge.ShowPopupView(type, "t", "c", "b", "p", "https://a.example/p", "s", "https://a.example/s", "d",
                             "https://a.example/d");
    }
    // The popups wait for the device's interface thread, which takes them in a later frame.
    EXPECT_EQ(plugin.calls.Count("showPopupView"), 0);
    Step(2);
    const auto popups = plugin.calls.Of("showPopupView");
    ASSERT_EQ(popups.size(), 3u);
    // The ten arguments are all different where it matters, so two of them swapped on the way
    // would be noticed.
    EXPECT_THAT(popups[0], ElementsAre("LOADING", "t", "c", "b", "p", "https://a.example/p", "s", "https://a.example/s",
                                       "d", "https://a.example/d"));
    EXPECT_EQ(popups[1].front(), "ERROR");
    EXPECT_EQ(popups[2].front(), "CONTENT");
}

TEST_F(SdkTest, TheWebSubstituteReportsAtOnceAndKeepsItsFirstInstallTime) {
    Load();
    int reports = 0;
    OrbiskCallbacks::OnPluginInitialized.Add([&] { ++reports; });
    OrbiskWebGLWrapper web;
    // Taken before the first start. The wall clock then moves on by 60 seconds, so a second start
    // that stored the time anew would be caught.
    const int64_t installed = Utils::TimestampMilliseconds();
    web.InitializePlugin("");
    Pass(60);
    web.InitializePlugin("");
    web.ShowAlert("a", "b");
    // Checked without running a frame: each start has reported before its call returned.
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(web.GetFirstInstallTime(), installed);
    EXPECT_EQ(Logged("No-Opt on WebGL"), 1);
    // The editor's substitute returns its mode, the name of the method and the argument, one to a
    // line.
    EXPECT_EQ(OrbiskEditorWrapper().TestBridge("x"), "Orbisk Editor Mode\nTestBridge\nx");
}

TEST_F(SdkTest, TheUnsentPayloadsAddTheirFieldsAfterTheEvents) {
    // The closing brace before "startTime" ends a nested object, so the payload's own fields come
    // after it. Their order is part of the check, and values of zero are written and not left out.
    EXPECT_THAT(SessionPayload::New()->ToJson(), testing::AllOf(testing::HasSubstr(R"("activityKind":"session")"),
                                                                testing::EndsWith(R"(},"startTime":0,"endTime":0})")));
    EXPECT_THAT(TransactionPayload("buy", 1, "", 0, {}, "shop", -5, 20).ToJson(),
                testing::EndsWith(R"(},"source":"shop","amount":-5,"remainAmount":20})"));
}

TEST_F(SdkTest, CallsByNameGiveEmptyValuesWhenTheyFail) {
    // The registered function gets the object, which is unused here, and the list of arguments.
    OrbiskExtensions::Register(typeid(Converted), "Twice",
                               [](void*, const auto& in) { return std::any_cast<int>(in.at(0)) * 2; });
    EXPECT_EQ(OrbiskExtensions::InvokeMethod<int>(typeid(Converted), "Twice", 4), 8);
    // Without an argument, at(0) throws. InvokeMethod catches that, logs it and returns the empty
    // value of the type, here 0.
    EXPECT_EQ(OrbiskExtensions::InvokeMethod<int>(typeid(Converted), "Twice"), 0);
    // Nothing is registered for int, which gives the second logged failure.
    OrbiskExtensions::InvokeMethod(typeid(int), "Twice");
    EXPECT_EQ(Logged("Exception msg: "), 2);
    // Call is the strict form: it passes the error on to the caller instead of logging it.
    EXPECT_THROW(OrbiskExtensions::Call<int>(typeid(Converted), "Thrice", nullptr, {}), std::invalid_argument);
}

TEST(SdkElements, ABoxPutsItsTitleFirstAndIndentsTheRest) {
    int clicks = 0;
    const auto link = UiElementExtensions::CreateClickableLabel("more", [&] { ++clicks; });
    const auto box = UiElementExtensions::CreateBoxWithElements("Ads", {link});
    // Set on the box, but it has to reach the children too, as the title's size below shows.
    UiElementExtensions::SetFontSize(*box, 30);
    // The title takes index 0, so the link is the second child.
    box->children.at(1)->Click();
    EXPECT_EQ(box->children[0]->name, "title-label");
    EXPECT_EQ(box->children[0]->style.fontSize, 30);
    EXPECT_EQ(link->style.margin, (platform::ElementEdges{.left = 5, .right = 5}));
    EXPECT_EQ(clicks, 1);
    // Without a title no label is made, so the list does not begin with an empty entry.
    EXPECT_TRUE(UiElementExtensions::CreateBoxWithElements("", {})->children.empty());
}

}  // namespace
}  // namespace sdk_test
