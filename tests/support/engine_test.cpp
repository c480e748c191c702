/*
 * Starts and ends an engine for each test and gathers what it logs. Every boot ends the running
 * engine first, loads its content into `fixtures`, which holds it for as long as the test object
 * lives, and then launches a scene or starts the engine without one. The log capture fills `lines`
 * and `errors` under the mutex that the readers take too.
 */
#include "support/engine_test.h"

namespace Veldra {
namespace {

std::unique_ptr<Content> LoadWith(const std::filesystem::path& folder, std::string_view json) {
    return Content::Load(folder, {{"test.json", std::string(json)}});
}

}  // namespace

EngineTest::EngineTest()
    : capture([this](Log::Level level, std::string_view line) {
          const std::scoped_lock lock(logMutex);
          lines.emplace_back(line);
          if (level == Log::Level::Error) errors.emplace_back(line);
      }) {}

void EngineTest::TearDown() {
    // Quit comes before the check, so errors logged while the engine shuts down count as well.
    Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "errors in the log";
}

const Content& EngineTest::Keep(std::unique_ptr<Content> content) {
    if (!content->Errors().empty()) throw std::runtime_error(fmt::format("{}", fmt::join(content->Errors(), "\n")));
    // The reference is to the content, not to its pointer, so it stays valid when the vector
    // grows.
    return *fixtures.emplace_back(std::move(content));
}

void EngineTest::BootFixture(std::string_view json) {
    Quit();
    const Content& content = Keep(LoadWith({}, json));
    SceneAsset::Find(content, 0) ? Boot(content) : StartEngine(content);
}

void EngineTest::BootWithShippedContent(std::string_view json, std::optional<int> sceneIndex) {
    Quit();
    const Content& content = Keep(LoadWith(BuildInfo::ContentDirectory(), json));
    // The test is for presence, not value: an index of 0 launches scene 0.
    sceneIndex ? Boot(content, *sceneIndex) : StartEngine(content);
}

GameObject& EngineTest::Spawn(std::string_view templateName, const Placement& placement) {
    const auto original = Template<>::Named(templateName);
    if (!original) throw std::runtime_error(fmt::format("there is no template \"{}\"", templateName));
    return Instantiate(original, placement);
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock lock(logMutex);
    return std::exchange(errors, {});
}

std::vector<std::string> EngineTest::LogLines() {
    const std::scoped_lock lock(logMutex);
    return lines;
}

std::vector<std::string> ContentErrors(std::string_view json) { return LoadWith({}, json)->Errors(); }

}  // namespace Veldra
