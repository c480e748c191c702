#pragma once

#include "driver/game_driver.h"

namespace Veldra {

/// What a scene of the bench works with: it sets the game up, and the frames that follow are measured.
class Bench : public GameDriver {
public:
    using Scene = void (*)(Bench&);
    static std::map<std::string, Scene>& Scenes();

    /// Runs before each measured frame, outside the clock: the place to keep a fight going or a list scrolling.
    std::function<void()> beforeEachFrame = [] {};
};

}  // namespace Veldra

/// Defines a scene, which gets a `Bench& bench` whose game is already in play: `VELDRA_BENCH_SCENE(forest) { ... }`
#define VELDRA_BENCH_SCENE(name)                                                    \
    static void SetUp_##name(::Veldra::Bench& bench);                               \
    VELDRA_REGISTER(::Veldra::Bench::Scenes().emplace(#name, SetUp_##name).second); \
    static void SetUp_##name([[maybe_unused]] ::Veldra::Bench& bench)
