#include <random>

#include "app/options.h"
#include "platform/host/device_events.h"
#include "platform/host/host.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"

namespace Veldra {
namespace {

void Play(const Content& content, const Options& options) {
    const FolderLock lock(options.dataDirectory);
    if (!lock.Problem().empty()) throw std::runtime_error(lock.Problem());
    Log::SetFile(options.dataDirectory / "veldra.log");

    Engine engine(content, {.dataDirectory = options.dataDirectory, .seed = std::random_device()(), .headless = false});
    Host host({.size = {options.windowWidth, options.windowHeight}, .fullscreen = options.fullscreen});
    Engine::Get<Scenes>().Boot();
    host.Run();
}

ExitStatus Run(const Options& options) {
    const QuitSignals quitSignals;
    const std::unique_ptr<Content> content = Content::Load(options.contentDirectory);
    for (const std::string& error : content->Errors()) fmt::print(stderr, "{}\n", error);
    if (!content->Errors().empty()) return ExitCannotRun;
    if (options.checkContent) {
        fmt::print("The content is sound: {} entries.\n", content->All<Asset>().size());
    } else {
        Play(*content, options);
    }
    return ExitFine;
}

}  // namespace
}  // namespace Veldra

int main(int argc, char** argv) {
    const auto parsed = Veldra::ParseOptions(argc, argv);
    if (const auto* status = std::get_if<Veldra::ExitStatus>(&parsed)) return *status;
    try {
        return Veldra::Run(std::get<Veldra::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return Veldra::ExitCannotRun;
    }
}
