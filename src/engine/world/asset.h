#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/world/system.h"

namespace engine {

/// Authored data that is shared, writable and compared by identity. It lives as long as the world.
class Asset : public Object {
public:
    const std::string& Name() const { return _name; }
    std::string LogName() const override { return _name; }

private:
    friend class Assets;

    std::string _name;
};

/// The world's assets by class and name.
class Assets : public System {
public:
    template <class T, class... Args>
    static T& Create(std::string name, Args&&... args) {
        T* asset = new T(std::forward<Args>(args)...);
        Adopt(std::move(name), asset);
        return *asset;
    }

    /// The first asset of this class and name, or an empty Ref.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        for (const auto& asset : Named(name)) {
            if (T* match = dynamic_cast<T*>(asset.get())) return match;
        }
        return {};
    }

    /// The asset of this class and name. The first call makes it and has author(T&) fill it in.
    template <class T, class Author>
    static T& Define(std::string_view name, Author&& author) {
        if (const Ref<T> existing = Load<T>(name)) return *existing;
        T& asset = Create<T>(std::string(name));
        author(asset);
        return asset;
    }

private:
    using List = std::vector<std::unique_ptr<Asset>>;

    static void Adopt(std::string name, Asset* asset);
    static const List& Named(std::string_view name);

    std::map<std::string, List, std::less<>> _assets;
};

}  // namespace engine
