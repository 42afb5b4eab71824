/*
 * Holds the quick answers of conditions against slower, plain ones. Each test changes the
 * interface or boots the game, steps where needed, and then asks the same question twice: once
 * through a Condition, once by searching the visible texts or the queried JSON directly. Both
 * "contains" and "lacks" are asked each time, so a shortcut that errs in either direction shows
 * up.
 */
#include "condition.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "encounters.h"
#include "engine/ui/canvas_test.h"
#include "support/boot_test.h"

namespace playtest {
namespace {

using engine::Label;

/// A search of the texts on screen answers as the texts that the interface shows, though it looks first at what the
/// labels read, shown or not.
class TextConditionTest : public engine::CanvasTest {
protected:
    // The reference answer: it searches only the visible texts, and "lacks" is its plain negation,
    // so it holds when nothing is on screen.
    static bool AsShown(const std::string& op, const std::string& part) {
        const bool isShown = std::ranges::any_of(
            engine::ui::VisibleTexts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
        return op == "contains" ? isShown : !isShown;
    }

    // The part is the bare text to look for, while the value is how a condition would write it.
    // They differ when the value is quoted.
    void ExpectAsShown(const std::string& part, const std::string& value, const std::string& when) {
        for (const std::string op : {"contains", "lacks"}) {
            EXPECT_EQ(Condition("texts", op, value).Holds(), AsShown(op, part)) << op << ' ' << value << ", " << when;
        }
    }

    // The canvas must stay declared before the label, which is built on it as the members are
    // initialised in order.
    engine::Canvas& canvas = MakeCanvas();
    Label& label = Add<Label>(canvas, {400, 60});
};

TEST_F(TextConditionTest, FollowsTheLabelsAsTheyChange) {
    // The changes build on one another, since they all act on the same label, so their order
    // matters.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"read as written", [&] { label.SetText("Workouts to run"); }},
        {"read without its tags", [&] { label.SetText("Workouts <b>to</b> <color=red>run</color>"); }},
        {"read with letters beyond ASCII", [&] { label.SetText("Workouts to run \xE2\x80\x94 caf\xC3\xA9"); }},
        {"read without tags, taken as written",
         [&] {
             // With rich text off the tags are plain letters: "<b>" is now found, while "Workouts
             // to run" is not, because "</b>" stands between its first two words.
             label.style.rich = false;
             label.SetText("<b>Workouts</b> to run");
         }},
        {"hidden",
         [&] {
             // Rich text comes back on first, so that being hidden is the only thing that sets
             // this case apart from the first one.
             label.style.rich = true;
             label.SetText("Workouts to run");
             label.GetObject().SetActive(false);
         }},
        {"shown again", [&] { label.GetObject().SetActive(true); }},
        {"another text", [&] { label.SetText("Patients to heal"); }},
    };
    for (const auto& [when, change] : changes) {
        change();
        Step();
        ExpectAsShown("Workouts to run", "Workouts to run", when);
        // The same words as a quoted JSON string: the quotes belong to the notation and must not
        // be searched for.
        ExpectAsShown("to run", "\"to run\"", when);
        ExpectAsShown("caf\xC3\xA9", "caf\xC3\xA9", when);
        ExpectAsShown("<b>", "<b>", when);
    }
    // A search that holds for certain, so the comparisons above cannot have passed merely because
    // nothing was ever found.
    ASSERT_TRUE(Condition("texts", "contains", "heal").Holds());
}

TEST_F(TextConditionTest, SearchesForAValueThatIsNoTextAsItIsWritten) {
    label.SetText("5 left");
    Step();
    // Unquoted, 5 and true would read as a JSON number and a boolean, yet they must be searched
    // for as the letters typed. At first no label reads "true", so both outcomes are covered once
    // the text changes.
    ExpectAsShown("5", "5", "a number");
    ExpectAsShown("true", "true", "true");
    label.SetText("all true");
    Step();
    ExpectAsShown("true", "true", "true shown");
}

// A search of the buttons' paths looks first at the paths of all buttons, whether they can be tapped or not.
TEST_F(TextConditionTest, FollowsTheButtonsThatCanBeTapped) {
    auto& button = AddControl<engine::Button>(canvas, {100, 100}, {0, -200});
    // Asks for the buttons anew on each call, so the answer follows the latest change.
    const auto listed = [](const std::string& part) {
        const nlohmann::json buttons = Query("buttons");
        return std::ranges::any_of(buttons, [&](const nlohmann::json& path) {
            return path.get<std::string>().find(part) != std::string::npos;
        });
    };
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"shown", [] {}},
        {"switched off", [&] { button.SetEnabled(false); }},
        {"switched on", [&] { button.SetEnabled(true); }},
        {"hidden", [&] { button.GetObject().SetActive(false); }},
        {"covered",
         [&] {
             button.GetObject().SetActive(true);
             // The image is 300 by 300 at the same offset as the 100 by 100 button and is added
             // after it, so it covers the button entirely.
             Add<engine::Image>(canvas, {300, 300}, {0, -200});
         }},
    };
    for (const auto& [when, change] : changes) {
        change();
        Step();
        for (const std::string part : {"Canvas/Child", "Child", "Canvas/Ch", "Nothing"}) {
            for (const std::string op : {"contains", "lacks"}) {
                // For "lacks" the left side is false, so the condition must hold exactly when the
                // part is not listed.
                EXPECT_EQ(Condition("buttons", op, part).Holds(), (op == "contains") == listed(part))
                    << op << ' ' << part << ", " << when;
            }
        }
        // Without this check, a button that was never listed would let every comparison pass on
        // empty results.
        if (when == "shown") {
            ASSERT_TRUE(listed("Canvas/Child")) << "the button can be tapped";
        }
    }
}

// The flags and what was met are looked up rather than written out and read, and answer as the JSON of the whole
// member.
class KeyConditionTest : public support::BootTest {
protected:
    // Here contains looks for a whole key of the JSON object, not for a part of one as the text
    // searches do.
    static void ExpectAsRead(const std::string& member, const std::string& key, const std::string& when) {
        const bool has = Query(member).contains(key);
        EXPECT_EQ(Condition(member, "contains", key).Holds(), has) << member << " contains " << key << ", " << when;
        EXPECT_EQ(Condition(member, "lacks", key).Holds(), !has) << member << " lacks " << key << ", " << when;
    }
};

TEST_F(KeyConditionTest, FollowsTheFlagsAndWhatWasMet) {
    Encounters met;
    // Asked before the boot too, so the lookups must also agree with the JSON when no game is
    // running yet.
    for (const std::string flag : {"level_ready", "night", "no_such_flag"}) ExpectAsRead("flags", flag, "at the start");
    ExpectAsRead("met", "prison", "at the start");
    Boot();
    met.Look();
    ASSERT_TRUE(Query("flags").contains("level_ready"));
    ASSERT_TRUE(Query("met").contains("prison"));
    for (const std::string flag : {"level_ready", "night", "no_such_flag"})
        ExpectAsRead("flags", flag, "in the prison");
    // "pris" is only the beginning of a key that is present, which catches a lookup that matches
    // parts of names.
    for (const std::string thing : {"prison", "laundry", "pris"}) ExpectAsRead("met", thing, "in the prison");
}

}  // namespace
}  // namespace playtest
