#pragma once

#include <filesystem>
#include <variant>

namespace Veldra {

enum ExitStatus { ExitFine = 0, ExitCannotRun = 1, ExitBadOptions = 2 };

struct Options {
    /// Empty when it was not given and the environment names none.
    std::filesystem::path dataDirectory;
    std::filesystem::path contentDirectory;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    bool checkContent = false;
};

/// The options, or the status to exit with once help, the version or a complaint has been printed.
std::variant<Options, ExitStatus> ParseOptions(int argc, char** argv);

}  // namespace Veldra
