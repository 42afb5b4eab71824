// The main of the game's test programs. The game keeps state in its classes that outlives a world: the remote
// configuration, the inventory, the managers' instances and the like. So when more than one test is chosen, each runs
// in a process of its own, forked before any test has run, and this one reports them as the test framework would. One
// test alone (as CTest runs them), a listing, or TARNWICK_TESTS_IN_ONE_PROCESS=1 runs in this process, as usual.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// A child that runs the test framework with some flags set, and writes what it prints to a file of its own.
struct Child {
    pid_t pid = 0;
    std::FILE* output = nullptr;
    std::string test;
    Clock::time_point began;
};

template <class SetFlags>
Child Start(SetFlags setFlags) {
    std::fflush(stdout);
    std::fflush(stderr);
    Child child{.output = std::tmpfile(), .began = Clock::now()};
    if (!child.output) {
        std::perror("tmpfile");
        std::exit(2);
    }
    child.pid = fork();
    if (child.pid < 0) {
        std::perror("fork");
        std::exit(2);
    }
    if (child.pid == 0) {
        dup2(fileno(child.output), STDOUT_FILENO);
        dup2(fileno(child.output), STDERR_FILENO);
        setFlags();
        const int result = RUN_ALL_TESTS();
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(result);
    }
    return child;
}

/// What the child printed, which closes its file.
std::string TakeOutput(Child& child) {
    std::string text;
    std::rewind(child.output);
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, child.output)) > 0;) text.append(buffer, read);
    std::fclose(std::exchange(child.output, nullptr));
    return text;
}

int Wait(pid_t pid, int* status) {
    int found;
    while ((found = waitpid(pid, status, 0)) < 0 && errno == EINTR) {
    }
    return found;
}

/// The full names of the tests that the flags choose, from the framework's own listing.
std::vector<std::string> ChosenTests() {
    Child listing = Start([] { GTEST_FLAG_SET(list_tests, true); });
    int status = 0;
    Wait(listing.pid, &status);
    const std::string output = TakeOutput(listing);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fputs(output.c_str(), stderr);
        std::exit(2);
    }
    std::vector<std::string> tests;
    std::istringstream lines(output);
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

long long MillisecondsSince(Clock::time_point then) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - then).count();
}

/// How many tests run at once: TARNWICK_TEST_JOBS, or else as many as there are cores, up to four.
size_t Jobs() {
    if (const char* jobs = std::getenv("TARNWICK_TEST_JOBS"); jobs && std::atoi(jobs) > 0) return std::atoi(jobs);
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
}

int RunEachAlone(const std::vector<std::string>& tests) {
    const Clock::time_point start = Clock::now();
    const size_t jobs = Jobs();
    std::printf("[==========] Running %zu tests, each in a process of its own, %zu at a time.\n", tests.size(), jobs);
    std::vector<std::string> failed;
    std::vector<Child> running;
    size_t next = 0;
    while (next < tests.size() || !running.empty()) {
        while (next < tests.size() && running.size() < jobs) {
            const std::string& test = tests[next++];
            Child& child = running.emplace_back(Start([&test] { GTEST_FLAG_SET(filter, test); }));
            child.test = test;
        }
        int status = 0;
        const pid_t ended = Wait(-1, &status);
        const auto found = std::ranges::find(running, ended, &Child::pid);
        if (found == running.end()) continue;
        Child child = std::move(*found);
        running.erase(found);
        const std::string output = TakeOutput(child);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::printf("[       OK ] %s (%lld ms)\n", child.test.c_str(), MillisecondsSince(child.began));
        } else {
            std::fputs(output.c_str(), stdout);
            std::printf("[  FAILED  ] %s (%s, %lld ms)\n", child.test.c_str(), Describe(status).c_str(),
                        MillisecondsSince(child.began));
            failed.push_back(child.test);
        }
        std::fflush(stdout);
    }
    std::printf("[==========] %zu tests ran. (%lld ms total)\n", tests.size(), MillisecondsSince(start));
    std::printf("[  PASSED  ] %zu tests.\n", tests.size() - failed.size());
    if (failed.empty()) return 0;
    std::ranges::sort(failed);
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
