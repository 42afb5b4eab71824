#pragma once

#include <string_view>

#include "autoplay/autoplay.h"
#include "hands.h"
#include "memory.h"
#include "monkey.h"
#include "words.h"

namespace playtest {

/// Carries out the lines of a play script.
class Script {
public:
    /// `memory` is the file in which `remember` keeps its values.
    Script(Driver& driver, uint64_t seed, std::filesystem::path memory)
        : _driver(driver),
          _hands(driver),
          _autoplay(driver, _hands),
          _monkey(driver, _hands, seed),
          _memory(std::move(memory)) {}

    /// Throws Failure, BadScript or Quit.
    void Run(std::string_view line);

private:
    void Wait(Words& words);
    void Stick(Words& words);
    void Walk(Words& words);
    void Tap(Words& words);
    void Hold(Words& words);
    void Swipe(Words& words);
    void Expect(Words& words);
    void Until(Words& words);
    void Remember(Words& words);
    void PlaySensibly(Words& words);
    void PlayMonkey(Words& words);
    void Focus(Words& words);
    void End(Words& words);
    void Shot(Words& words);
    void Tree(Words& words);
    void PrintState(Words& words);
    void PrintStats(Words& words);
    void PrintTypes(Words& words);

    void Press(const std::string& name, double seconds);
    /// Answers whether it could.
    bool TapIfShown(const std::string& name);

    Driver& _driver;
    Hands _hands;
    Autoplay _autoplay;
    Monkey _monkey;
    Memory _memory;
};

}  // namespace playtest
