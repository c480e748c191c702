#pragma once

#include <mutex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/game_driver.h"

namespace Veldra {

/// Base of the tests that run the engine. An error in the log fails the test, unless the test takes it.
class EngineTest : public testing::Test, public GameDriver {
protected:
    EngineTest();
    void TearDown() override;

    /// Starts an engine on this content alone, and launches its scene 0 if it has one.
    void BootFixture(std::string_view json = "{}");
    /// The same, with the shipped content beside it; launches no scene unless one is named.
    void BootWithShippedContent(std::string_view json = "{}", std::optional<int> sceneIndex = std::nullopt);
    /// Clones a template into the main scene.
    static GameObject& Spawn(std::string_view templateName, const Placement& placement = {});

    /// The errors logged since the last call, which no longer fail the test.
    std::vector<std::string> TakeErrors();
    /// Every line logged so far, of any level.
    std::vector<std::string> LogLines();

private:
    const Content& Keep(std::unique_ptr<Content> content);

    std::mutex logMutex;
    std::vector<std::string> errors, lines;
    Log::Capture capture;
    std::vector<std::unique_ptr<Content>> fixtures;
};

/// What the content check says about this content alone, which it calls "test.json".
std::vector<std::string> ContentErrors(std::string_view json);

}  // namespace Veldra
