/*
 * Carries out one script line at a time: the first word picks a handler from a table, and the
 * handler takes its own arguments from the same Words. Handlers report by exception: BadScript for
 * a line that is wrongly written, Failure when the game does not do what was asked, Quit to end
 * the run. Autoplay and the monkey act through the same Hands as the commands, so what one leaves
 * held is still held for the next. Conditions are read against the Memory that Remember fills.
 */
#include "script.h"

#include <cstdio>
#include <map>
#include <optional>

#include "engine/engine.h"
#include "engine/world/scene.h"
#include "inspect.h"

namespace playtest {
namespace {

constexpr double kLongestWalk = 60;
constexpr double kSwipeSeconds = 0.4;

// Flushes each time, so that a reader on a pipe gets the text when the command prints it and not
// when the buffer fills.
void Print(const std::string& text) {
    fmt::print("{}{}", text, text.ends_with('\n') ? "" : "\n");
    std::fflush(stdout);
}

// Never returns an empty list, which Walk relies on when it takes the front.
std::vector<engine::Ref<engine::SceneObject>> Require(const std::string& name) {
    auto objects = FindObjects(name);
    if (objects.empty()) throw Failure(fmt::format("there is no object \"{}\"", name));
    return objects;
}

}  // namespace

void Script::Run(std::string_view line) {
    static const std::map<std::string, void (Script::*)(Words&)> kCommands = {
        {"wait", &Script::Wait},         {"stick", &Script::Stick},      {"walk", &Script::Walk},
        {"tap", &Script::Tap},           {"hold", &Script::Hold},        {"swipe", &Script::Swipe},
        {"expect", &Script::Expect},     {"until", &Script::Until},      {"autoplay", &Script::PlaySensibly},
        {"monkey", &Script::PlayMonkey}, {"focus", &Script::Focus},      {"quit", &Script::End},
        {"shot", &Script::Shot},         {"tree", &Script::Tree},        {"state", &Script::PrintState},
        {"stats", &Script::PrintStats},  {"types", &Script::PrintTypes}, {"remember", &Script::Remember},
    };

    Words words(line);
    if (words.IsEmpty()) return;
    const std::string name = words.Word("the command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw BadScript(fmt::format("there is no command \"{}\"", name));
    (this->*command->second)(words);
    // Checked after the command has run, so "wait 2 3" first waits 2 seconds and is then refused
    // for the "3".
    words.ExpectEnd();
}

void Script::Wait(Words& words) { _driver.Wait(words.Seconds()); }

void Script::Stick(Words& words) {
    // X and Y are taken in statements of their own: within the call below, SECONDS could be read
    // before them.
    const double x = words.Number("X");
    const double y = words.Number("Y");
    _hands.Stick({x, y}, words.Seconds());
}

void Script::Walk(Words& words) {
    const std::string name = words.Word("OBJECT");
    // Without SECONDS the walk may take up to kLongestWalk. Only the first match is walked to,
    // even when several objects share the name.
    const double seconds = words.IsEmpty() ? kLongestWalk : words.Seconds();
    if (_hands.WalkTo(Require(name).front()->GetTransform(), seconds)) return;
    throw Failure(fmt::format("the player did not get there, and is at {}", StateMember("player")));
}

void Script::Tap(Words& words) { Press(words.Word("OBJECT"), Hands::kTap); }

void Script::Hold(Words& words) {
    const std::string name = words.Word("OBJECT");
    Press(name, words.Seconds());
}

void Script::Swipe(Words& words) {
    const std::string name = words.Word("OBJECT");
    const double x = words.Number("DX");
    const double y = words.Number("DY");
    for (const auto& object : Require(name)) {
        const std::optional<engine::Vector2> from = engine::ui::TouchPointOf(*object);
        if (!from) continue;
        _hands.Drag(*from, *from + engine::Vector2(x, y), kSwipeSeconds);
        return;
    }
    throw Failure(fmt::format("\"{}\" is hidden or covered; the buttons are {}", name, StateMember("buttons")));
}

// Tries the matches in the order found and stops at the first that takes the press, so a hidden
// namesake does not fail the command while another can be pressed.
void Script::Press(const std::string& name, double seconds) {
    for (const auto& object : Require(name)) {
        if (_hands.Press(*object, seconds)) return;
    }
    throw Failure(fmt::format("\"{}\" is hidden or covered; the buttons are {}", name, StateMember("buttons")));
}

void Script::Expect(Words& words) {
    const Condition condition = words.TakeCondition(_memory);
    if (!condition.Holds()) throw Failure(condition.Found());
}

void Script::Until(Words& words) {
    const double seconds = words.Seconds();
    const std::optional<std::string> tapping =
        words.Skip("tapping") ? std::optional(words.Word("OBJECT")) : std::nullopt;
    // Takes all that is left of the line, so "tapping OBJECT" has to be read before it. A $NAME in
    // it is expanded once, here, and not at each check.
    const Condition condition = words.TakeCondition(_memory);
    if (!tapping) {
        if (!_driver.WaitUntil(seconds, [&] { return condition.Holds(); })) throw Failure(condition.Found());
        return;
    }
    // A tap takes a few frames, so the time is read from the clock.
    const double end = _driver.Now() + seconds;
    // The condition is tested before the clock, so one that already holds passes even with 0
    // seconds, and one that a last, overrunning tap fulfils still counts. When nothing could be
    // tapped, a step moves the game on.
    while (!condition.Holds()) {
        if (_driver.Now() >= end) throw Failure(condition.Found());
        if (!TapIfShown(*tapping)) _driver.Step();
    }
}

void Script::Remember(Words& words) {
    const std::string name = words.Word("NAME");
    _memory.Remember(name, Query(words.Word("QUERY")));
}

// Looks the name up afresh on each call, so Until also taps an object that appears later. Finding
// none is no failure here, unlike in Press.
bool Script::TapIfShown(const std::string& name) {
    for (const auto& object : FindObjects(name)) {
        if (object && _hands.Press(*object, Hands::kTap)) return true;
    }
    return false;
}

void Script::PlaySensibly(Words& words) {
    const double seconds = words.Seconds();
    const std::optional<Condition> goal = words.IsEmpty() ? std::nullopt : std::optional(words.TakeCondition(_memory));
    // Without a goal the callback stays false and the time simply runs out, which is no failure.
    // With one, running out of time fails the line.
    if (!_autoplay.Play(seconds, [&] { return goal && goal->Holds(); }) && goal) throw Failure(goal->Found());
}

void Script::PlayMonkey(Words& words) { _monkey.Play(words.Seconds()); }

void Script::Focus(Words& words) {
    const std::string state = words.Word("on or off");
    if (state != "on" && state != "off") throw BadScript("focus is either on or off");
    _driver.GetWorld().SetFocus(state == "on");
}

void Script::End(Words& words) {
    // The throw skips the check at the end of Run, so spare words have to be refused here first.
    words.ExpectEnd();
    throw Quit();
}

void Script::Shot(Words& words) { _driver.Shoot(words.Word("FILE")); }

void Script::Tree(Words& words) {
    if (!words.IsEmpty()) {
        for (const auto& object : Require(words.Word("OBJECT"))) Print(DescribeTree(*object));
        return;
    }
    for (const auto& scene : engine::Scenes::Loaded()) {
        for (const engine::Transform* root : scene->Roots()) Print(DescribeTree(root->GetObject()));
    }
}

void Script::PrintState(Words&) { Print(State()); }
void Script::PrintStats(Words&) { Print(_driver.Stats().TakeReport()); }
void Script::PrintTypes(Words&) { Print(CreatedTypes()); }

}  // namespace playtest
