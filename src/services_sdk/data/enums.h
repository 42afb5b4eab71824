#pragma once

namespace OrbiskSDK {

/// What an event for the backend is about. It travels in snake_case.
enum class ActivityKind { Install, Session, Event, AttUpdate, AdImpression, Iap };

/// The player's consent to tracking. It travels by name.
enum class AuthorizationStatus { NotDetermined, Authorized, Denied, Restricted };

enum class LevelStatus { Start, Success, Fail };

/// Which part of the SDK reports its progress during the start.
enum class Tag { OrbiskSDK, OrbiskAttribution, OrbiskAdMediation, OrbiskSocial, OrbiskAnalytics, OrbiskGameServer = 6 };

struct Platform {
    static constexpr char Android[] = "android";
    static constexpr char Ios[] = "ios";
    static constexpr char Webgl[] = "webgl";
    static constexpr char Editor[] = "editor";
    static constexpr char Unsupported[] = "unsupported";
};

}  // namespace OrbiskSDK
