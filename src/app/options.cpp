#include "app/options.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>

#include "platform/core/build_info.h"

namespace Veldra {
namespace {

constexpr int LargestWindowSide = 16384;

std::filesystem::path DefaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "veldra";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/veldra";
}

void ReadWindowSize(const std::string& text, Options& options) {
    std::istringstream stream(text);
    char separator = 0;
    stream >> options.windowWidth >> separator >> options.windowHeight;
    const auto fits = [](int side) { return side > 0 && side <= LargestWindowSide; };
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
        return app.exit(error) == 0 ? ExitFine : ExitBadOptions;
    }
    return options;
}

}  // namespace Veldra
