#pragma once

#include <string>
#include <vector>

#include "platform/core/service.h"

namespace platform {

/// Hands a web or mail address to the device.
class UrlOpener : public Service<UrlOpener> {
public:
    static UrlOpener& Local();

    virtual void Open(const std::string& url) = 0;
};

/// Logs and records the addresses, and starts no other program.
class LocalUrlOpener : public UrlOpener {
public:
    static LocalUrlOpener& Instance();

    void Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

inline void OpenUrl(const std::string& url) { UrlOpener::Get().Open(url); }

}  // namespace platform
