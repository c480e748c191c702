/*
 * Boots a world for each chosen scene, steps and draws it frame by frame, and prints the figures
 * as one JSON object. The command line fills the options, which Run hands to the separate studies
 * or, when none of those was asked for, to Measure for the scenes in the map of Bench::Scenes().
 * Results stay in memory until the end, so a run that throws prints no half-finished JSON. Errors
 * go to the standard error and into the exit code: 1 for a failed run, 2 for a bad command line.
 */
#include <CLI/CLI.hpp>

#include "bench/allocations.h"
#include "bench/bench.h"
#include "bench/measures.h"
#include "framework/settings/quality_model.h"
#include "platform/host/host.h"
#include "platform/storage/save_system.h"

namespace Veldra {
namespace {

constexpr int WarmUpFrames = 30;
constexpr int Saves = 5;

struct BenchOptions {
    std::string scene;
    int frames = 300;
    int preset = 1;
    bool launch = false, travel = false;
    // Zero leaves this study out, as it does for `playHours`; the command line takes only positive
    // values for both.
    float scatter = 0;
    double playHours = 0;
    std::string pictures;
};

std::string Measure(const std::string& name, Bench::Scene setUp, const BenchOptions& options) {
    // Cleared before the world boots, so that the peak covers this scene's loading but not the
    // higher mark of an earlier scene.
    ResetPeakMemory();
    Bench bench;
    bench.BootWorld();
    GameModels().qualityModel->SetSelectedQualityConfigIndex(options.preset);
    Host host({.offscreen = true});
    setUp(bench);

    Samples frameMs, simulationMs, mainThreadMs, processMs, allocations, drawCalls, triangles;
    // Negative frames warm up and are not kept: with 300 frames the loop runs from -30 to 299 and
    // keeps 0 to 299.
    for (int frame = -WarmUpFrames; frame < options.frames; ++frame) {
        // The scene's own work comes before the clocks and the allocation count are read, so it is
        // not charged to the frame.
        bench.beforeEachFrame();
        const uint64_t allocationsBefore = AllocationCount();
        const double start = NowMs(), cpuStart = ThreadCpuMs(), allStart = ProcessCpuMs();
        bench.Step();
        // Splits the frame in two: a step of 2 ms and a drawing of 5 ms give a simulation time of
        // 2 and a frame time of 7.
        const double simulated = NowMs();
        const DrawStats stats = host.DrawFrame();
        host.GetWindow().FinishDrawing();
        const double drawn = NowMs(), cpuUsed = ThreadCpuMs() - cpuStart, allUsed = ProcessCpuMs() - allStart;
        // Counted before the samples are kept, whose own growth is not the frame's.
        const uint64_t allocated = AllocationCount() - allocationsBefore;
        if (frame < 0) continue;
        mainThreadMs.Add(cpuUsed);
        processMs.Add(allUsed);
        allocations.Add(static_cast<double>(allocated));
        frameMs.Add(drawn - start);
        simulationMs.Add(simulated - start);
        drawCalls.Add(stats.drawCalls);
        triangles.Add(stats.triangles);
    }
    if (!options.pictures.empty()) {
        std::filesystem::create_directories(options.pictures);
        host.GetWindow().ReadPicture().SavePng(std::filesystem::path(options.pictures) / fmt::format("{}.png", name));
    }
    Samples saveMs;
    for (int save = 0; save < Saves; ++save) {
        // A frame goes by before each save, outside its timing.
        bench.Step();
        const double start = NowMs();
        Engine::Get<SaveSystem>().SaveToSlot();
        saveMs.Add(NowMs() - start);
    }
    // Draw calls and triangles take the 100th percentile, which is the largest sample. Doubled
    // braces come out as single ones.
    return fmt::format(
        R"({{"frame_ms_p50": {:.2f}, "frame_ms_p99": {:.2f}, "main_thread_ms_p50": {:.2f}, "process_cpu_ms_p50": {:.1f}, "sim_ms_p50": {:.3f}, "sim_ms_p99": {:.3f}, )"
        R"("draw_calls": {}, "triangles": {}, "allocations_per_frame": {}, "save_ms": {:.1f}, "peak_rss_mib": {:.0f}}})",
        frameMs.Percentile(50), frameMs.Percentile(99), mainThreadMs.Percentile(50), processMs.Percentile(50),
        simulationMs.Percentile(50), simulationMs.Percentile(99), drawCalls.Percentile(100), triangles.Percentile(100),
        allocations.Percentile(50), saveMs.Percentile(50), PeakMemoryMib());
}

void Run(const BenchOptions& options) {
    // Only the figures go to the standard output.
    const Log::Capture capture([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "{}\n", line);
    });
    std::vector<std::string> results;
    if (options.launch) results.push_back(fmt::format("  \"launch\": {}", MeasureLaunch()));
    if (options.travel) results.push_back(fmt::format("  \"travel\": {}", MeasureTravel()));
    if (options.scatter > 0) {
        results.push_back(
            fmt::format("  \"scatter\": {}", MeasureDenseScatter(options.scatter, options.frames, options.scene)));
    }
    if (options.playHours > 0)
        results.push_back(fmt::format("  \"long_play\": {}", MeasureLongPlay(options.playHours)));
    // One finished study is enough to leave all the scenes out. With `--scatter`, `--scene`
    // therefore only narrows that study.
    const bool onlyStudies = !results.empty();
    for (const auto& [name, setUp] : Bench::Scenes()) {
        if (onlyStudies) break;
        if (!options.scene.empty() && options.scene != name) continue;
        results.push_back(fmt::format("  \"{}\": {}", name, Measure(name, setUp, options)));
    }
    fmt::print("{{\n{}\n}}\n", fmt::join(results, ",\n"));
}

}  // namespace

// The map is built on the first call, so code that runs before `main` can add scenes in whatever
// order the files are initialised. Being sorted, it also makes the scenes run by name.
std::map<std::string, Bench::Scene>& Bench::Scenes() {
    static std::map<std::string, Scene> scenes;
    return scenes;
}

}  // namespace Veldra

namespace {

int RunBench(int argc, char** argv) {
    Veldra::BenchOptions options;
    CLI::App app("Measures Veldra's frames at 1280x720, and prints the figures as JSON", "veldra-bench");
    // Takes the names as they are now, so scenes must be registered before this line runs.
    app.add_option("--scene", options.scene, "Measure only this scene")->check(CLI::IsMember(Veldra::Bench::Scenes()));
    app.add_option("--frames", options.frames, "How many frames to measure")->check(CLI::PositiveNumber);
    app.add_option("--preset", options.preset, "The graphics preset; Medium unless given")
        ->transform(CLI::CheckedTransformer(std::map<std::string, int>{{"Low", 0}, {"Medium", 1}, {"High", 2}}));
    app.add_option("--pictures", options.pictures, "Keep the last measured frame of each scene here, as a PNG");
    app.add_flag("--launch", options.launch,
                 "Time the real binary, beside this one, to its first picture and, launched again, to the world");
    app.add_flag("--travel", options.travel, "Time the way into each dungeon and back, drawing as the game does");
    app.add_option("--scatter", options.scatter,
                   "Compare the simulation with this many times the scattered objects against the usual world")
        ->check(CLI::PositiveNumber);
    app.add_option("--long-play", options.playHours,
                   "Follow memory over this many hours of play, stepped without drawing")
        ->check(CLI::PositiveNumber);
    try {
        app.parse(argc, argv);
        Veldra::Run(options);
        return 0;
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as an exception too, but with exit code 0; real parse
        // errors all become 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Parse errors are dealt with inside; what reaches the handler below is a failure of the
        // run, such as a study that gave up waiting.
        return RunBench(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
