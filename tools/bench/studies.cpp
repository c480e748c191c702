/*
 * Runs the studies that need more than one stepped and drawn scene: starting the real game,
 * travelling between scenes, comparing two densities of scattered objects, and hours of simulated
 * play. Launch follows the game from outside through its log, RealFrames paces steps by the wall
 * clock, and MeasureSimulation times steps without drawing. Each study boots its own worlds and
 * answers a JSON object as text. One that waits too long throws instead, so it gives no figure at
 * all.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "bench/bench.h"
#include "bench/measures.h"
#include "driver/dungeon_driver.h"
#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/startup/load_main_scene.h"
#include "platform/host/host.h"
#include "platform/terrain/scatter.h"
#include "platform/terrain/terrain.h"
#include "player/damage/player_damageable.h"
#include "player/vitals/vitals.h"

extern char** environ;

namespace Veldra {
namespace {

constexpr double FrameMs = 1000.0 / 60;

// ---- Launching the real binary

/// The game as players start it, beside this program, drawing without a display.
class Launch {
public:
    // Starts the game at once; SecondsUntilLogged then counts from that moment. The log's path and
    // present length are noted first, because the child may write to it as soon as it runs.
    explicit Launch(const std::filesystem::path& dataDirectory) : log(dataDirectory / "veldra.log") {
        std::error_code ignored;
        // Only text beyond this point is searched, so that a line left by an earlier launch in the
        // same folder is not taken for this one's. Without a log yet, the search starts at 0.
        logStart = std::filesystem::exists(log) ? std::filesystem::file_size(log, ignored) : 0;
        // The link leads to this program's own file, so the game is found beside it whatever the
        // working directory is.
        const std::string game = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "veldra").string();
        const std::string folder = dataDirectory.string();
        std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
        for (char** entry = environ; *entry; ++entry) {
            // An inherited video driver is dropped, since two entries of the same name would leave
            // it open which one the game obeys.
            if (!std::string_view(*entry).starts_with("SDL_VIDEODRIVER=")) environment.emplace_back(*entry);
        }
        std::vector<char*> arguments{const_cast<char*>(game.c_str()), const_cast<char*>("--data-dir"),
                                     const_cast<char*>(folder.c_str()), nullptr};
        // These pointers lead into the strings of `environment`, which must neither grow nor go
        // away before the spawn has returned. The null at the end marks where the array stops.
        std::vector<char*> variables;
        variables.reserve(environment.size() + 1);
        for (std::string& variable : environment) variables.push_back(variable.data());
        variables.push_back(nullptr);

        // The game's own output goes to /dev/null, or it would mix with the JSON that this process
        // prints.
        posix_spawn_file_actions_t silence;
        posix_spawn_file_actions_init(&silence);
        posix_spawn_file_actions_addopen(&silence, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&silence, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // Read last before the spawn, so that the preparations above are not counted but the
        // creation of the process is.
        started = NowMs();
        const int failure = posix_spawn(&process, game.c_str(), &silence, nullptr, arguments.data(), variables.data());
        posix_spawn_file_actions_destroy(&silence);
        // posix_spawn answers the error number itself and does not go through errno. Throwing from
        // the constructor also means that the destructor does not run, so nothing is signalled
        // when no game was started.
        if (failure != 0) throw std::runtime_error(fmt::format("cannot start {}: {}", game, std::strerror(failure)));
    }

    // Asks the game to end and then waits until it has, which also reaps the process. The wait
    // matters where launches follow one another in the same data folder: the next must not start
    // while this one still writes there.
    ~Launch() {
        kill(process, SIGTERM);
        int status = 0;
        waitpid(process, &status, 0);
    }

    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    /// Seconds from the start until the game has logged the line, which it does as soon as that happens.
    double SecondsUntilLogged(std::string_view line) {
        // Counted from the start of the process, not from this call. If the first line took 20
        // seconds, a second call has 40 left.
        constexpr double LimitMs = 60'000;
        while (NowMs() - started < LimitMs) {
            // Opened and read anew on each pass: a log that does not exist yet just gives no text,
            // and a line that is only half written is found on a later pass.
            std::ifstream file(log);
            file.seekg(static_cast<std::streamoff>(logStart));
            const std::string text{std::istreambuf_iterator<char>(file), {}};
            if (text.find(line) != std::string::npos) return (NowMs() - started) / 1000;
            int status = 0;
            // WNOHANG answers 0 while the game runs and its process id once it has ended. An early
            // end is thus reported at once, not after the full minute.
            if (waitpid(process, &status, WNOHANG) == process) throw std::runtime_error("the game ended by itself");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        throw std::runtime_error(fmt::format("the game never logged \"{}\"", line));
    }

private:
    std::filesystem::path log;
    uintmax_t logStart = 0;
    pid_t process = 0;
    double started = 0;
};

// Both must match the game's log text to the letter; otherwise the wait runs into its limit and
// throws.
constexpr std::string_view FirstPicture = "The first picture is on the screen";
constexpr std::string_view Arrived = "Arrived in scene";

// ---- Frames as the game's own loop runs them

/// Steps by the time that really went by and draws, at most 60 times a second.
class RealFrames {
public:
    RealFrames(Bench& bench, Host& host) : bench(bench), host(host) {}

    /// Answers how long the frame took, drawing included.
    double Next() {
        const double start = NowMs();
        // The step covers the time since the last frame began, but at least 16.7 ms. After a frame
        // of 50 ms the next one steps by 0.05 seconds, so a slow frame is made up for in game
        // time.
        bench.frameSeconds = std::max(start - last, FrameMs) / 1000;
        last = start;
        bench.Step();
        host.DrawFrame();
        host.GetWindow().FinishDrawing();
        const double took = NowMs() - start;
        // A frame of 5 ms sleeps for the remaining 11.7. The sleep is not part of the answer,
        // since `took` was read before it.
        if (took < FrameMs) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(FrameMs - took));
        return took;
    }

private:
    Bench& bench;
    Host& host;
    // Set when the object is made, so loading done before that does not swell the first step.
    double last = NowMs();
};

// Starts one transition and runs frames until it is over, keeping the longest frame and each
// change of the progress bar. Throws if the transition is still going after 60 seconds.
std::string Journey(RealFrames& frames, int scene, const std::string& exit) {
    Models::SceneTransitionModel& transitions = *GameModels().sceneTransitionModel;
    const double start = NowMs();
    transitions.TransitScene(scene, exit);
    double longestFrame = 0;
    int frameCount = 0;
    std::vector<float> barsShown;
    // At least one frame runs before the first look at whether the transition is over, so there is
    // a longest frame to report even for a very short one.
    do {
        longestFrame = std::max(longestFrame, frames.Next());
        ++frameCount;
        const float progress = transitions.SceneTransitionProgress();
        // Repeated values count once: progress of 0, 0, 0.5, 0.5, 1 makes three bar steps. A bar
        // that hardly moves during a long load shows up as a low number.
        if (transitions.IsSceneTransition() && (barsShown.empty() || barsShown.back() != progress)) {
            barsShown.push_back(progress);
        }
    } while (transitions.IsSceneTransition() && NowMs() - start < 60'000);
    if (transitions.IsSceneTransition()) throw std::runtime_error(fmt::format("scene {} never arrived", scene));
    return fmt::format(R"({{"seconds": {:.2f}, "frames": {}, "longest_frame_ms": {:.0f}, "bar_steps": {}}})",
                       (NowMs() - start) / 1000, frameCount, longestFrame, barsShown.size());
}

// ---- Simulation alone

/// Frames as the bench's scenes are measured, with what a scene does before each frame outside the measure. Kept
/// apart, so that a profiler can be told to count only these frames.
[[gnu::noinline]] void MeasureSimulation(Bench& bench, int frames, Samples& milliseconds, Samples& processorMs) {
    constexpr int WarmUpFrames = 30;
    for (int frame = -WarmUpFrames; frame < frames; ++frame) {
        bench.beforeEachFrame();
        const double start = NowMs(), processorStart = ThreadCpuMs();
        bench.Step();
        const double took = NowMs() - start, used = ThreadCpuMs() - processorStart;
        if (frame < 0) continue;
        milliseconds.Add(took);
        processorMs.Add(used);
    }
}

}  // namespace

std::string MeasureLaunch() {
    constexpr int SecondLaunches = 3;
    // `fresh` stays without a saved game for the first launch, while `played` is given one below.
    const TemporaryFolder fresh, played;
    double firstPicture = 0;
    {
        // The block ends the game before the next part begins, so the two do not compete for the
        // processor.
        Launch launch(fresh.Path());
        firstPicture = launch.SecondsUntilLogged(FirstPicture);
    }

    // A first launch in this process leaves a saved game, as a player's first session does.
    {
        std::ofstream(played.Path() / "preferences.json") << R"({"CutsceneFinished": 1})";
        // This bench must be gone before the real game opens the same folder, hence the block
        // around it.
        Bench first;
        first.options.dataDirectory = played.Path();
        first.Boot(ShippedContent());
        first.WaitForWorld();
        first.RunFor(2);
        first.Quit();
    }
    Samples againPicture, playable;
    for (int i = 0; i < SecondLaunches; ++i) {
        Launch launch(played.Path());
        againPicture.Add(launch.SecondsUntilLogged(FirstPicture));
        // Both times count from the same start, so this one includes the wait for the first
        // picture. The order of the calls follows the order in which the game gets there.
        playable.Add(launch.SecondsUntilLogged(Arrived));
    }
    return fmt::format(R"({{"first_picture_s": {:.2f}, "again_first_picture_s": {:.2f}, "again_playable_s": {:.2f}}})",
                       firstPicture, againPicture.Percentile(50), playable.Percentile(50));
}

// Goes from the island into each dungeon and back in one single world, so later journeys also
// carry whatever the earlier ones left in memory.
std::string MeasureTravel() {
    Bench bench;
    bench.BootWorld();
    Host host({.offscreen = true});
    RealFrames frames(bench, host);
    // Thirty frames take at least half a second, which lets the world settle so that work left
    // over from an arrival weighs less on the next journey.
    for (int i = 0; i < 30; ++i) frames.Next();
    std::vector<std::string> journeys;
    for (const auto& [scene, name] :
         {std::pair{MineScene, "mine"}, {TempleScene, "temple"}, {HallScene, "hall"}, {TowerScene, "tower"}}) {
        journeys.push_back(fmt::format(R"("{}_in": {})", name, Journey(frames, scene, "Start")));
        for (int i = 0; i < 30; ++i) frames.Next();
        journeys.push_back(fmt::format(R"("{}_out": {})", name, Journey(frames, IslandScene, "Start")));
        for (int i = 0; i < 30; ++i) frames.Next();
    }
    return fmt::format("{{{}}}", fmt::join(journeys, ", "));
}

std::string MeasureDenseScatter(float countScale, int frames, const std::string& only) {
    std::vector<std::string> results;
    for (const std::string scene : {"start", "forest", "crowd"}) {
        // A name other than these three leaves no result, and the answer is then `{}`.
        if (!only.empty() && scene != only) continue;
        Samples milliseconds[2], processorMs[2];
        int placed[2] = {};
        // Index 0 is the usual world and index 1 the dense one. Each gets a new Bench, so the
        // second does not inherit the first one's objects.
        for (const int dense : {0, 1}) {
            Bench bench;
            // Boot and the wait for the world are kept apart, so that the density can be set in
            // between, before the world is ready.
            bench.Boot(ShippedContent(), LoadMainScene::MainSceneIndex);
            // The world's things, not its creatures: those have a scene of their own.
            Engine::Get<ScatterDensity>().countScale = dense ? countScale : 1.0f;
            Engine::Get<ScatterDensity>().unscaled = {"Island Creatures"};
            bench.WaitForWorld();
            // `at` throws if no scene of that name is registered, so the three names above must
            // stay in step with the scenes.
            Bench::Scenes().at(scene)(bench);
            MeasureSimulation(bench, frames, milliseconds[dense], processorMs[dense]);
            placed[dense] = Engine::Get<ScatterDensity>().placed;
        }
        // Writes the usual world's figure first and the dense one's second. The cost ratio below
        // divides them the other way round: medians of 2 ms and 3 ms give 1.50.
        const auto both = [](const Samples(&samples)[2], size_t percent) {
            return fmt::format("[{:.3f}, {:.3f}]", samples[0].Percentile(percent), samples[1].Percentile(percent));
        };
        // The main thread's processor time leaves out the waits for navigation tiles that time on the wall has.
        results.push_back(
            fmt::format(R"("{}": {{"objects": [{}, {}], "sim_ms_p50": {}, "sim_ms_p99": {}, "cost_ratio": {:.2f}, )"
                        R"("main_thread_ms_p99": {}}})",
                        scene, placed[0], placed[1], both(milliseconds, 50), both(milliseconds, 99),
                        milliseconds[1].Percentile(50) / milliseconds[0].Percentile(50), both(processorMs, 99)));
    }
    return fmt::format("{{{}}}", fmt::join(results, ", "));
}

std::string MeasureLongPlay(double hours) {
    constexpr double Minute = 60;
    constexpr int MinutesAtEachPlace = 10, MinutesBetweenDungeons = 30;
    // Places that the player walks to in the walking tests, away from the dungeons' doors.
    const Vec3 places[] = {
        {407.77f, 28.67f, 357.55f}, {832.86f, 13.29f, 309.72f}, {166.14f, 15.03f, 541.52f}, {854.35f, 34.73f, 609.74f}};
    ResetPeakMemory();
    Bench bench;
    // Coarser steps than a drawn game's: a simulated minute takes 1,800 of them.
    bench.frameSeconds = 1.0 / 30;
    bench.BootWorld();
    // The swamp's creatures would end the walk long before two hours, and a player eats and drinks.
    PlayerDamageable::OfPlayer().SetImmunity(true);
    const auto eatAndDrink = [] {
        GameModels().playerFoodModel->SetFood(GameModels().playerFoodModel->Maximum());
        GameModels().playerWaterModel->SetWater(GameModels().playerWaterModel->Maximum());
    };
    const int minutes = RoundToInt(hours * 60);
    std::vector<double> memory;
    const double start = NowMs();
    for (int minute = 0; minute < minutes; ++minute) {
        if (minute % MinutesAtEachPlace == 0) {
            // Minutes 0 to 9 are spent at the first place, 10 to 19 at the second, and minute 40
            // starts over at the first.
            bench.player.PlaceAt(places[minute / MinutesAtEachPlace % std::size(places)] + Axis::Up * 0.2f);
        }
        // Minutes 29, 59, 89 and 119 visit the four dungeons in turn, as 29 / 30 is 0 and 59 / 30
        // is 1; minute 149 begins again. This relies on the dungeons' scene numbers following
        // MineScene without a gap. The minute after a trip is a multiple of ten, so the player is
        // then put back at one of the places.
        if (minute % MinutesBetweenDungeons == MinutesBetweenDungeons - 1) {
            TravelTo(bench, static_cast<WorldScene>(MineScene + minute / MinutesBetweenDungeons % 4));
            TravelTo(bench, IslandScene);
        }
        eatAndDrink();
        const double before = Time::Now();
        bench.RunFor(Minute);
        // If game time moved by less than 30 seconds, the game was not really playing, and its
        // steady memory would look like a good result.
        if (Time::Now() - before < Minute / 2)
            throw std::runtime_error(fmt::format("the game stood still in minute {}", minute));
        memory.push_back(MemoryMib());
    }
    // Turns a share of the run into a sample, one per minute: of 120 samples, 0.1 gives index 12
    // and 0.5 index 60. The growth of the second half is the last sample less the one at 0.5.
    const auto at = [&](double share) { return memory[std::min(memory.size() - 1, size_t(share * memory.size()))]; };
    return fmt::format(
        R"({{"hours": {:.2f}, "wall_s": {:.0f}, "rss_mib_at": {{"0.1": {:.0f}, "0.5": {:.0f}, "end": {:.0f}}}, )"
        R"("peak_rss_mib": {:.0f}, "second_half_growth_mib": {:.1f}}})",
        hours, (NowMs() - start) / 1000, at(0.1), at(0.5), memory.back(), PeakMemoryMib(), memory.back() - at(0.5));
}

}  // namespace Veldra
