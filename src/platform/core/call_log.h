#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The latest calls that a local layer received, for tests to read. Secrets are never put in it.
class CallLog {
public:
    using Arguments = std::vector<std::string>;

    void Record(std::string name, Arguments arguments = {});

    /// The arguments of each call of this name, oldest first.
    std::vector<Arguments> Of(std::string_view name) const;
    int Count(std::string_view name) const { return static_cast<int>(Of(name).size()); }
    std::vector<std::string> Names() const;
    void Clear() { _calls.clear(); }

private:
    static constexpr size_t kCapacity = 1000;

    struct Call {
        std::string name;
        Arguments arguments;
    };

    std::deque<Call> _calls;
};

}  // namespace platform
