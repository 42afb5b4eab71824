#pragma once

namespace OrbiskSDK {

/// Base of a plain object of which there is one, made at its first use on whichever thread that is.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace OrbiskSDK
