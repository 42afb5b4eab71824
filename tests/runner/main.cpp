// The main of the game's test programs. The game keeps state in its classes that outlives a world: the remote
// configuration, the inventory, the managers' instances and the like. So when more than one test is chosen, each runs
// in a process of its own, forked before any test has run, and this one reports them as the test framework would. One
// test alone (as CTest runs them), a listing, or TARNWICK_TESTS_IN_ONE_PROCESS=1 runs in this process, as usual.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = 0;
    std::string output;
};

/// Runs the test framework in a child with the given flags set, and gathers what it printed.
template <class SetFlags>
Outcome RunInChild(SetFlags setFlags) {
    std::fflush(stdout);
    std::fflush(stderr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[1]);
        setFlags();
        const int result = RUN_ALL_TESTS();
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(result);
    }
    close(pipeEnds[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t read; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (read > 0)
            outcome.output.append(buffer, static_cast<size_t>(read));
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    while (waitpid(child, &outcome.status, 0) < 0 && errno == EINTR) {
    }
    return outcome;
}

/// The full names of the tests that the flags choose, from the framework's own listing.
std::vector<std::string> ChosenTests() {
    const Outcome listing = RunInChild([] { GTEST_FLAG_SET(list_tests, true); });
    if (!WIFEXITED(listing.status) || WEXITSTATUS(listing.status) != 0) {
        std::fputs(listing.output.c_str(), stderr);
        std::exit(2);
    }
    std::vector<std::string> tests;
    std::istringstream lines(listing.output);
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const std::string name = line.substr(0, line.find("  #", 2));
        if (name[0] != ' ') {
            suite = name.substr(0, name.find(' '));
        } else {
            tests.push_back(suite + name.substr(name.find_first_not_of(' ')));
        }
    }
    return tests;
}

std::string Describe(int status) {
    if (WIFSIGNALED(status)) return std::string("crashed: ") + strsignal(WTERMSIG(status));
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

int RunEachAlone(const std::vector<std::string>& tests) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::printf("[==========] Running %zu tests, each in a process of its own.\n", tests.size());
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        std::printf("[ RUN      ] %s\n", test.c_str());
        const Clock::time_point began = Clock::now();
        const Outcome outcome = RunInChild([&test] { GTEST_FLAG_SET(filter, test); });
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count();
        if (WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0) {
            std::printf("[       OK ] %s (%lld ms)\n", test.c_str(), static_cast<long long>(took));
        } else {
            std::fputs(outcome.output.c_str(), stdout);
            std::printf("[  FAILED  ] %s (%s, %lld ms)\n", test.c_str(), Describe(outcome.status).c_str(),
                        static_cast<long long>(took));
            failed.push_back(test);
        }
        std::fflush(stdout);
    }
    const auto total = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    std::printf("[==========] %zu tests ran. (%lld ms total)\n", tests.size(), static_cast<long long>(total));
    std::printf("[  PASSED  ] %zu tests.\n", tests.size() - failed.size());
    if (failed.empty()) return 0;
    std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
    for (const std::string& test : failed) std::printf("[  FAILED  ] %s\n", test.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const char* oneProcess = std::getenv("TARNWICK_TESTS_IN_ONE_PROCESS");
    if (GTEST_FLAG_GET(list_tests) || (oneProcess && std::strcmp(oneProcess, "1") == 0)) return RUN_ALL_TESTS();
    const std::vector<std::string> tests = ChosenTests();
    if (tests.size() <= 1) return RUN_ALL_TESTS();
    return RunEachAlone(tests);
}
