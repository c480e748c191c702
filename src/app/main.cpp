#include <csignal>
#include <random>

#include "app/options.h"
#include "platform/host/device_events.h"
#include "platform/host/host.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/save_system.h"

namespace Veldra {
namespace {

/// Plays until the player quits, and answers whether the game was saved on the way out.
bool Play(const Content& content, const Options& options) {
    const FolderLock lock(options.dataDirectory);
    if (!lock.Problem().empty()) throw std::runtime_error(lock.Problem());
    Log::SetFile(options.dataDirectory / "veldra.log");

    Engine engine(content, {.dataDirectory = options.dataDirectory, .seed = std::random_device()(), .headless = false});
    {
        Host host({.size = {options.windowWidth, options.windowHeight}, .fullscreen = options.fullscreen});
        Engine::Get<Scenes>().Boot();
        host.Run();
    }
    engine.Quit();
    return Engine::Get<SaveSystem>().Fault() == SaveFault::None;
}

ExitStatus Run(const Options& options) {
    const QuitSignals quitSignals;
    if (!options.checkContent && options.dataDirectory.empty()) {
        fmt::print(stderr,
                   "There is no folder to keep the game in: set HOME or XDG_DATA_HOME to an absolute path, "
                   "or give --data-dir\n");
        return ExitCannotRun;
    }
    const std::unique_ptr<Content> content = Content::Load(options.contentDirectory);
    for (const std::string& error : content->Errors()) fmt::print(stderr, "{}\n", error);
    if (!content->Errors().empty()) return ExitCannotRun;
    // Content without a start scene passes every other check, and would open a window that stays black.
    if (!SceneAsset::Find(*content, 0)) {
        fmt::print(stderr, "{} holds no game: it has no start scene (a scene with build index 0)\n",
                   options.contentDirectory.string());
        return ExitCannotRun;
    }
    if (options.checkContent) {
        fmt::print("The content is sound: {} entries.\n", content->All<Asset>().size());
    } else if (!Play(*content, options)) {
        fmt::print(stderr, "The game could not be saved as it quit\n");
        return ExitCannotRun;
    }
    return ExitFine;
}

}  // namespace
}  // namespace Veldra

int main(int argc, char** argv) {
    // Output that nobody reads any more, as once a pipe's reader has gone, and a file grown past the size that the
    // shell allows fail to be written, as on a full disk, rather than ending the game unsaved.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const auto parsed = Veldra::ParseOptions(argc, argv);
    if (const auto* status = std::get_if<Veldra::ExitStatus>(&parsed)) return *status;
    try {
        return Veldra::Run(std::get<Veldra::Options>(parsed));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return Veldra::ExitCannotRun;
    }
}
