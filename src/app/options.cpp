/*
 * Turns the command line into filled options or a status to exit with. Defaults from the
 * environment and the build go in first, and parsing then overwrites what the player gave. A
 * malformed window size is thrown as one of the parser's own errors, so it ends in the same
 * printed complaint and status as an unknown option.
 */
#include "app/options.h"

#include <cstdlib>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>

#include "platform/core/build_info.h"

namespace Veldra {
namespace {

constexpr int LargestWindowSide = 16384;

/// An absolute path from the environment; nothing when the variable is unset, empty or relative. A relative one
/// would put the player's data wherever the game happened to be started.
std::optional<std::filesystem::path> AbsolutePathFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

/// `$XDG_DATA_HOME/veldra`, else `$HOME/.local/share/veldra`; empty when neither names an absolute folder.
std::filesystem::path DefaultDataDirectory() {
    // A relative XDG_DATA_HOME counts as unset: with "data" there and HOME=/home/me, the result is
    // /home/me/.local/share/veldra.
    if (const auto dataHome = AbsolutePathFrom("XDG_DATA_HOME")) return *dataHome / "veldra";
    if (const auto home = AbsolutePathFrom("HOME")) return *home / ".local/share/veldra";
    return {};
}

void ReadWindowSize(const std::string& text, Options& options) {
    std::istringstream stream(text);
    char separator = 0;
    stream >> options.windowWidth >> separator >> options.windowHeight;
    const auto fits = [](int side) { return side > 0 && side <= LargestWindowSide; };
    // Reading the last number must reach the end of the text: 1280x720 passes, 1280x720p stops
    // before the p and is refused, 1280x fails to read a height, and 1280x0 is out of range.
    if (stream.fail() || !stream.eof() || separator != 'x' || !fits(options.windowWidth) ||
        !fits(options.windowHeight)) {
        throw CLI::ValidationError("--window", "expected a size such as 1280x720");
    }
}

}  // namespace

std::variant<Options, ExitStatus> ParseOptions(int argc, char** argv) {
    Options options{.dataDirectory = DefaultDataDirectory(), .contentDirectory = BuildInfo::ContentDirectory()};
    CLI::App app("Veldra, a first-person survival and crafting game", "veldra");
    app.set_version_flag("--version", "veldra " + std::string(BuildInfo::Version()));
    app.add_option("--data-dir", options.dataDirectory, "Where saves, preferences and the log are kept")
        ->type_name("DIR");
    app.add_option("--content", options.contentDirectory, "Content to use in place of the shipped one")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--window", [&](const std::string& text) { ReadWindowSize(text, options); }, "The window's size")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--check-content", options.checkContent, "Report every fault in the content, and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive here as errors too, but with code 0; the library's
        // other codes all become ExitBadOptions.
        return app.exit(error) == 0 ? ExitFine : ExitBadOptions;
    }
    return options;
}

}  // namespace Veldra
