/*
 * Reads the command line and then either visits the tour's stops or, when a sheet is asked for,
 * draws contact sheets instead. Each visited stop gets a Tour of its own, and errors are gathered
 * from exceptions and from the log alike. The exit code is 0 when all went well, 1 when something
 * failed, and 2 when the command line was wrong.
 */
#include <atomic>
#include <regex>

#include <CLI/CLI.hpp>

#include "framework/views/views_mapper.h"
#include "framework/views/views_system.h"
#include "tour/contact_sheet.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

// Tells of shipped views that are missing from the set of pictured ones. Inserting the view while
// asking means that one with several rows is reported once.
void ReportViewsWithoutPicture() {
    for (const Views::ViewConfigData& row : Views::ViewsMapper::Datas()) {
        const bool isShipped = ShippedContent().Find<Views::ViewsProvider>("Views")->Datas().contains(row.viewID);
        if (isShipped && Tour::picturedViews.insert(row.viewID).second)
            Log::Error("No picture shows the view {}", NameOf(row.viewID));
    }
}

/// A stop that fails does not keep the others from being visited. Answers whether all went well.
bool VisitStops(const std::filesystem::path& folder, const std::regex& wanted, const std::string& language) {
    constexpr int MemoryForTheBestPreset = 8192;
    size_t visited = 0;
    // Atomic, as the capture may be called from whichever thread logs a line.
    std::atomic<int> failed = 0;
    // Stays in force until the function returns, so the errors of ReportViewsWithoutPicture count
    // as failures too.
    const Log::Capture capture([&failed](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error) return;
        ++failed;
        fmt::print(stderr, "{}\n", line);
    });
    for (const auto& [name, stop] : Tour::Stops()) {
        // Searches within the name, so "map" finds Map, and the empty pattern used by default fits
        // every name.
        if (!std::regex_search(name, wanted)) continue;
        ++visited;
        try {
            Tour tour(folder);
            // Set before the stop runs, because it is the stop that boots the game.
            tour.deviceLanguage = language;
            tour.deviceMemoryMb = MemoryForTheBestPreset;
            stop(tour);
        } catch (const std::exception& error) {
            ++failed;
            fmt::print(stderr, "{}: {}\n", name, error.what());
        }
    }
    // Only after a full round: with some stops left out, their views would be reported as lacking
    // a picture.
    if (visited == Tour::Stops().size()) ReportViewsWithoutPicture();
    if (visited == 0) fmt::print(stderr, "No stop has such a name.\n");
    // A pattern that fits no stop is a failure, so that a mistyped name does not pass for success.
    return visited > 0 && failed == 0;
}

}  // namespace
}  // namespace Veldra

namespace {

int RunTour(int argc, char** argv) {
    std::filesystem::path folder;
    std::string only, language = "en";
    Veldra::ContactSheetOptions sheet;
    CLI::App app("Writes a picture of every view and notable place of Veldra", "veldra-tour");
    app.add_option("DIR", folder, "Where the pictures go")->required();
    app.add_option("--only", only, "Visit only the stops whose names contain this")->type_name("REGEX");
    app.add_option("--language", language, "The language of the pictures")->check(CLI::IsMember({"en", "ru"}));
    app.add_option("--sheet", sheet.names, "Draw the models and templates so named instead")->type_name("REGEX");
    app.add_option("--level", sheet.level, "The sheet's level of detail")->check(CLI::Range(0, 2));
    app.add_option("--yaw", sheet.yaw, "The side the sheet looks from: 0 is the front, 90 the right");
    try {
        app.parse(argc, argv);
        std::filesystem::create_directories(folder);
        // A malformed pattern makes std::regex throw; main prints the message and returns 1.
        if (sheet.names.empty())
            return Veldra::VisitStops(folder, std::regex(only, std::regex::icase), language) ? 0 : 1;
        Veldra::WriteContactSheets(folder, sheet);
        return 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help as well, and its exit code of 0 is kept; real mistakes become 2,
        // apart from the 1 of a failed stop.
        return app.exit(error) == 0 ? 0 : 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return RunTour(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
