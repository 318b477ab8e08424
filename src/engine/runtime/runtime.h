#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/base/type_map.h"
#include "engine/runtime/time.h"
#include "engine/services/services.h"
#include "engine/storage/settings.h"

namespace corvessa {

class Assets;
class DataFolder;
class Preferences;
class Scenes;
class Scheduler;
class World;

/// The screen that all art and layout are made for, in pixels.
inline constexpr Vec2 REFERENCE_SCREEN{1280, 720};

/// All that a run of the game is given from outside.
struct RuntimeSetup {
    Path assetFolder;
    std::shared_ptr<DataFolder> dataFolder;
    Settings settings;
    /// `Clock`, `Device` and `AudioDevice` at the least.
    Services services;
    std::uint64_t seed = 1;
    Vec2 screenSize = REFERENCE_SCREEN;
};

/// One run of the game: its scenes, clocks, random source, services and class-wide values. All of that ends with it,
/// so the game can be started, quit and started again in one process. There is one at a time.
class Runtime {
public:
    static Runtime& Current() {
        if (!current) ThrowNoRuntime();
        return *current;
    }

    explicit Runtime(RuntimeSetup setup);
    /// The app's quit: `OnAppQuit`, then every scene is taken down, then the preferences are written.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Moves the clocks to what the injected one shows, and runs one frame. While paused it only polls the services.
    void Frame();

    /// The app goes to the background, or comes back.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    Vec2 screenSize() const { return setup_.screenSize; }
    void SetScreenSize(Vec2 pixels) { setup_.screenSize = glm::max(pixels, Vec2{1}); }

    const Settings& settings() const { return setup_.settings; }
    const Services& services() const { return setup_.services; }
    DataFolder& dataFolder() const { return *setup_.dataFolder; }
    Assets& assets() const { return *assets_; }
    Preferences& preferences() const { return *preferences_; }
    World& world() const { return *world_; }
    Scenes& scenes() const { return *scenes_; }
    Scheduler& scheduler() const { return *scheduler_; }
    TypeMap& classWide() { return classWide_; }
    RandomSource& random() { return random_; }

    /// What `Time` reads.
    struct Clocks {
        double game = 0, real = 0;
        float gameDelta = 0, realDelta = 0, scale = 1;
        std::uint64_t frame = 0;
    };
    Clocks& clocks() { return clocks_; }

private:
    [[noreturn]] static void ThrowNoRuntime();

    void AdvanceClocks();
    void RunFirstFrames();
    void RunFixedSteps();
    void ClearAway();

    static inline Runtime* current = nullptr;

    RuntimeSetup setup_;
    RandomSource random_;
    Clocks clocks_;
    double startedAt_ = 0, unsteppedTime_ = 0;
    bool paused_ = false;

    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Preferences> preferences_;
    TypeMap classWide_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Scenes> scenes_;
    std::unique_ptr<Scheduler> scheduler_;
};

/// The one `T` of this run, made when it is first asked for. It takes the place of a static variable.
template <class T>
T& ClassWide() {
    TypeMap& values = Runtime::Current().classWide();
    T* value = values.Find<T>();
    return value ? *value : values.Put(std::make_shared<T>());
}

[[noreturn]] void ThrowNoService(const std::type_info& interface);

/// This run's implementation of a service. Throws when it was given none.
template <class Interface>
Interface& Service() {
    Interface* service = Runtime::Current().services().Find<Interface>();
    if (!service) ThrowNoService(typeid(Interface));
    return *service;
}

inline Preferences& Prefs() {
    return Runtime::Current().preferences();
}

inline const Settings& AppSettings() {
    return Runtime::Current().settings();
}

/// The source of everything that is left to chance in the game.
inline RandomSource& Random() {
    return Runtime::Current().random();
}

}  // namespace corvessa
