#pragma once

#include <string>

namespace game {

class ApplicationUtils {
public:
    inline static bool isQuitting = false;

    /// Run once the first scene has loaded.
    static void RunOnStart();
    static void Quit() { isQuitting = true; }

    /// The block that ends a support mail.
    static std::string GetAppBulkInfo();
};

}  // namespace game
