#pragma once

namespace OrbiskSDK {

/// A part of the SDK that is started with a configuration record.
template <class T>
class IStarter {
public:
    virtual ~IStarter() = default;

    virtual const T& StarterConfig() const { return _starterConfig; }
    virtual void SetStarterConfig(const T& config) { _starterConfig = config; }
    virtual void StartWith(const T& config) = 0;

private:
    T _starterConfig{};
};

/// A part of the SDK that keeps a record from run to run.
template <class T>
class ISave {
public:
    virtual ~ISave() = default;

    virtual const T& PersistData() const = 0;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
};

}  // namespace OrbiskSDK
