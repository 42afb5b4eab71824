#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/world/scene.h"
#include "engine/world/world.h"
#include "support/temporary_data_folder.h"

namespace support {

/// A fresh world and data folder. The test steps it at 60 frames a second. Any fault that the test did not expect fails
/// it.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    WorldTest();
    ~WorldTest() override;

    engine::World& GetWorld() { return *_world; }
    TemporaryDataFolder& GetDataFolder() { return _dataFolder; }

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds, and answers whether it did in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Builds a tree as a template does: inactive until the builder has set its fields.
    engine::SceneObject& Build(const std::string& name, const engine::Template::Builder& build);

    /// A new object with one component, whose fields author(T&) sets before it is created.
    template <class T, class Author>
    T& Spawn(Author author) {
        engine::SceneObject& object = engine::SceneObject::Create("Object", false);
        T& component = object.AddComponent<T>();
        author(component);
        object.SetActive(true);
        return component;
    }
    template <class T>
    T& Spawn() {
        return Spawn<T>([](T&) {});
    }

    /// How many lines of the log contain the text.
    int Logged(std::string_view text);
    /// How many of those would also be printed on the console.
    int Printed(std::string_view text);
    /// The number of faults since the last call. They no longer fail the test.
    int TakeFaults();

private:
    std::mutex _logMutex;
    struct Line {
        engine::LogLevel level;
        std::string text;
        engine::LogOutput output;
    };
    std::vector<Line> _log;
    int _knownFaults;
    TemporaryDataFolder _dataFolder;
    std::unique_ptr<engine::World> _world;
};

/// Matches a Vector3 that lies within a distance of another.
MATCHER_P2(IsNear, expected, tolerance, "") { return engine::Distance(engine::Vector3(arg), expected) <= tolerance; }
inline auto IsAt(float x, float y, float z, float tolerance = 1e-3f) {
    return IsNear(engine::Vector3(x, y, z), tolerance);
}

}  // namespace support

namespace glm {

void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);

}  // namespace glm
