// The binary that players run, run as they would: killed while it saves, and on a disk that takes no more.

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/cloud/cloud_saves_manager.h"
#include "framework/models/models_holder.h"
#include "framework/purchases/coins_model.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "platform/storage/nrbf.h"
#include "platform/storage/saved_game.h"
#include "support/engine_test.h"

extern char** environ;

namespace Veldra {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// Read and entered by all; written by the owner, or by nobody.
constexpr fs::perms ReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms OpenFolder = ReadOnlyFolder | fs::perms::owner_write;

/// The game in a process of its own, drawing off screen without sound, its output going to a file.
class GameProcess {
public:
    struct Conditions {
        /// The most bytes that it may write to one file; writing past them fails as on a full disk.
        std::optional<rlim_t> fileBytes;
        /// Runs it as this user and group instead.
        std::optional<std::pair<uid_t, gid_t>> user;
        /// Variables to set, or to remove (nothing), in place of the test's own.
        std::map<std::string, std::optional<std::string>> environment;
        std::optional<fs::path> workingDirectory;
        /// Its output goes into a pipe whose reader has gone, instead of the file.
        bool outputUnread;
        /// Starts it in a terminal of its own, as a player's shell does, in place of the output file; false when not
        /// given, as every condition is unset.
        bool inTerminal;
    };

    GameProcess(const std::vector<std::string>& arguments, const fs::path& output, Conditions conditions = {}) {
        std::vector<std::string> texts = {VELDRA_GAME_BINARY};
        texts.insert(texts.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environment = {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                                                "MESA_GLES_VERSION_OVERRIDE=3.0"};
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view entry = *variable;
            const std::string_view name = entry.substr(0, entry.find('='));
            if (name != "SDL_VIDEODRIVER" && name != "ALSOFT_DRIVERS" && name != "DISPLAY" &&
                !conditions.environment.contains(std::string(name))) {
                environment.emplace_back(entry);
            }
        }
        for (const auto& [name, value] : conditions.environment) {
            if (value) environment.push_back(name + "=" + *value);
        }
        // Built before forking: the child may only make calls that are safe in a copy of a threaded process.
        std::vector<char*> argv = Pointers(texts), envp = Pointers(environment);
        std::array<char, 64> terminalName{};
        if (conditions.inTerminal) {
            terminal = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0 ||
                ptsname_r(terminal, terminalName.data(), terminalName.size()) != 0) {
                throw std::runtime_error("no terminal to start the game in");
            }
        }
        pid = fork();
        if (pid != 0) return;
        if (conditions.inTerminal) {
            // The terminal that it opens first in a session of its own becomes the one that can hang up on it.
            const int side = setsid() < 0 ? -1 : open(terminalName.data(), O_RDWR);
            if (side < 0 || ioctl(side, TIOCSCTTY, 0) != 0 || dup2(side, STDIN_FILENO) < 0 ||
                dup2(side, STDOUT_FILENO) < 0 || dup2(side, STDERR_FILENO) < 0) {
                _exit(126);
            }
        } else {
            int file = -1;
            if (int ends[2]; conditions.outputUnread && pipe(ends) == 0) {
                close(ends[0]);
                file = ends[1];
            } else if (!conditions.outputUnread) {
                file = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            }
            if (file < 0 || dup2(file, STDOUT_FILENO) < 0 || dup2(file, STDERR_FILENO) < 0) _exit(126);
        }
        if (conditions.fileBytes) {
            // As a shell's limit does: the game itself must see that a write past it fails rather than ends it.
            signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{*conditions.fileBytes, *conditions.fileBytes};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        if (conditions.workingDirectory && chdir(conditions.workingDirectory->c_str()) != 0) _exit(126);
        if (conditions.user && (setgroups(0, nullptr) != 0 || setgid(conditions.user->second) != 0 ||
                                setuid(conditions.user->first) != 0)) {
            _exit(126);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    ~GameProcess() {
        Kill();
        CloseTerminal();
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// As a player closes the window of the terminal: the game hears that it has hung up.
    void CloseTerminal() {
        if (terminal >= 0) close(std::exchange(terminal, -1));
    }

    bool IsRunning() {
        // What the game says in its terminal is read, so that a full terminal never holds it up.
        std::array<char, 4096> said;
        while (terminal >= 0 && read(terminal, said.data(), said.size()) > 0) {
        }
        if (!status && pid > 0 && waitpid(pid, &status.emplace(), WNOHANG) == 0) status.reset();
        return !status;
    }

    void Signal(int number) const {
        if (!status) kill(pid, number);
    }

    /// The exit status, or minus the signal that ended it; nothing if it still runs after the limit.
    std::optional<int> Wait(Clock::duration limit) {
        for (const auto end = Clock::now() + limit; IsRunning() && Clock::now() < end;)
            std::this_thread::sleep_for(5ms);
        if (IsRunning()) return std::nullopt;
        return WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
    }

    void Kill() {
        Signal(SIGKILL);
        Wait(30s);
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        pointers.reserve(texts.size() + 1);
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t pid = -1;
    std::optional<int> status;
    /// The player's side of the terminal it was started in, if any.
    int terminal = -1;
};

class RealBinaryTest : public EngineTest {
protected:
    fs::path PreferencesFile() const { return DataDirectory() / "preferences.json"; }
    fs::path OutputFile() const { return scratch.Path() / "output.txt"; }
    std::string Output() const { return ReadFile(OutputFile()).value_or(""); }

    std::vector<std::string> Arguments(const fs::path& content = BuildInfo::ContentDirectory()) const {
        return {"--data-dir", DataDirectory().string(), "--content", content.string(), "--window", "320x180"};
    }

    /// A player's first launch, past the consent form and the intro, so that the binary goes on into the world.
    void PlayFirstLaunch() {
        ASSERT_TRUE(ReplaceFile(PreferencesFile(), R"({"CutsceneFinished": 1})"));
        Boot(ShippedContent());
        WaitForWorld();
        RunFor(2);
        Quit();
    }

    /// The shipped content, with the game saving in every frame instead of once a minute.
    fs::path ContentThatSavesAllTheTime() const {
        const fs::path copy = scratch.Path() / "content";
        fs::copy(BuildInfo::ContentDirectory(), copy, fs::copy_options::recursive);
        const fs::path setup = copy / "framework/setup.json";
        std::string text = ReadFile(setup).value();
        const std::string_view usual = R"("TimeAutoSave": {})";
        const size_t at = text.find(usual);
        if (at == text.npos) throw std::runtime_error("the automatic save is not where it was");
        text.replace(at, usual.size(), R"("TimeAutoSave": {"timeBetweenSaves": 0})");
        if (!ReplaceFile(setup, text)) throw std::runtime_error("cannot change the copy of the content");
        return copy;
    }

    /// The play time that the preferences hold; nothing unless the file and the saved game in it are whole.
    std::optional<double> SavedPlayTime() const {
        const std::optional<Json> values = Json::Parse(ReadFile(PreferencesFile()).value_or(""));
        if (!values || !values->IsObject() || !SavedGame::Parse((*values)["Save1"].AsString())) return std::nullopt;
        return (*values)[CloudSavesManager::DefaultPlayTimeKey].AsNumber();
    }

    /// Every file of the data folder, with its bytes.
    std::map<fs::path, std::string> DataFiles() const {
        std::map<fs::path, std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataDirectory())) {
            if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry.path()).value_or("");
        }
        return files;
    }

    /// Waits for the game to say that it cannot be saved, and why, then for it to play on through many more saves
    /// that fail, and to quit with the status that says its game was not saved. Each fault is said once.
    void ExpectToPlayOnAndQuitUnsaved(GameProcess& game, std::string_view reason) const {
        const std::string told = fmt::format("The game cannot be saved: {}", reason);
        for (const auto limit = Clock::now() + 90s; Output().find(told) == std::string::npos;
             std::this_thread::sleep_for(10ms)) {
            ASSERT_TRUE(game.IsRunning()) << Output();
            ASSERT_LT(Clock::now(), limit) << "no failed save was reported: " << Output();
        }
        std::this_thread::sleep_for(2s);
        EXPECT_TRUE(game.IsRunning()) << Output();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(60s), 1) << Output();

        std::map<std::string, int> said;
        std::istringstream lines(Output());
        for (std::string line; std::getline(lines, line);) ++said[line];
        EXPECT_EQ(said[told], 1);
        for (const auto& [line, count] : said) EXPECT_EQ(count, 1) << line;
    }

    /// Every folder of the data folder open to all, and writable by its owner or by nobody.
    void SetFoldersWritable(bool writable) const {
        const fs::perms mode = writable ? OpenFolder : ReadOnlyFolder;
        fs::permissions(DataDirectory(), mode);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataDirectory())) {
            if (entry.is_directory()) fs::permissions(entry.path(), mode);
        }
    }

    TemporaryFolder scratch;
};

TEST_F(RealBinaryTest, AGameKilledWhileItSavesStartsWithItsLastOrPreviousSave) {
    PlayFirstLaunch();
    const fs::path content = ContentThatSavesAllTheTime();
    Rng dice(5);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        const std::optional<double> atLaunch = SavedPlayTime();
        ASSERT_TRUE(atLaunch);
        GameProcess game(Arguments(content), OutputFile());

        // The file is replaced whole, so that every look at it finds a whole saved game.
        double newest = *atLaunch;
        const auto watch = [&] {
            const std::optional<double> played = SavedPlayTime();
            EXPECT_TRUE(played) << "a look found the preferences damaged";
            newest = std::max(newest, played.value_or(0));
        };
        for (const auto limit = Clock::now() + 90s; newest == *atLaunch; std::this_thread::sleep_for(2ms)) {
            ASSERT_TRUE(game.IsRunning()) << Output();
            ASSERT_LT(Clock::now(), limit) << "the game never saved: " << Output();
            watch();
        }
        // Half the rounds end in the save made on quitting.
        if (round % 2) game.Signal(SIGTERM);
        const auto killing = Clock::now() + std::chrono::microseconds(dice.Range(0, round % 2 ? 300'000 : 1'500'000));
        while (Clock::now() < killing) watch();
        game.Kill();
        const std::optional<int> ended = game.Wait(0s);
        // A game may finish quitting before the kill.
        EXPECT_TRUE(ended == -SIGKILL || (round % 2 && ended == 0)) << ended.value_or(1000);

        const std::optional<double> kept = SavedPlayTime();
        ASSERT_TRUE(kept) << "the preferences are damaged";
        EXPECT_GE(*kept, newest) << "a save that had reached the disk was lost";
        // Any damage would be an error in the log, and fail the test.
        Boot(ShippedContent());
        WaitForWorld();
        for (const std::string& line : LogLines()) EXPECT_THAT(line, testing::Not(HasSubstr("backup")));
        Quit();
    }
}

TEST_F(RealBinaryTest, OnAFullDiskTheGamePlaysOnSaysSoAndKeepsTheOldSaveWhole) {
    PlayFirstLaunch();
    const std::map<fs::path, std::string> before = DataFiles();
    GameProcess game(Arguments(ContentThatSavesAllTheTime()), OutputFile(),
                     {.fileBytes = ReadFile(PreferencesFile())->size() / 2});
    ExpectToPlayOnAndQuitUnsaved(game, "there is no space left for it");
    EXPECT_THAT(Output(), HasSubstr("File too large"));
    // Smaller files may still fit.
    for (const char* file :
         {"preferences.json", "preferences.json.bak", "services/cloud/save_0.bin", "services/cloud/save_0.json"}) {
        EXPECT_EQ(ReadFile(DataDirectory() / file), before.at(DataDirectory() / file)) << file;
    }
    Boot(ShippedContent());
    WaitForWorld();
}

TEST_F(RealBinaryTest, ClosingTheTerminalThatStartedTheGameSavesItAndQuits) {
    PlayFirstLaunch();
    const std::optional<double> before = SavedPlayTime();
    ASSERT_TRUE(before);
    // Saves once a minute, so that the only save is the one made on quitting.
    GameProcess game(Arguments(), OutputFile(), {.inTerminal = true});
    const auto log = [&] { return ReadFile(DataDirectory() / "veldra.log").value_or(""); };
    for (const auto limit = Clock::now() + 90s; log().find("Arrived in scene") == std::string::npos;
         std::this_thread::sleep_for(10ms)) {
        ASSERT_TRUE(game.IsRunning()) << log();
        ASSERT_LT(Clock::now(), limit) << "the world never came: " << log();
    }
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(SavedPlayTime(), before);
    game.CloseTerminal();
    EXPECT_EQ(game.Wait(60s), 0) << log();
    EXPECT_GT(SavedPlayTime().value_or(0), *before) << log();
}

TEST_F(RealBinaryTest, AWriteThatFailsAsTheGameStartsIsToldBeforeTheWorldIsThere) {
    PlayFirstLaunch();
    const std::optional<std::string> backup = ReadFile(PreferencesFile());
    ASSERT_TRUE(backup && ReplaceFile(fs::path(PreferencesFile()) += ".bak", *backup));
    // The backup takes the place of a damaged file and is written at once, which a full disk refuses; the first
    // save of the world comes only a minute later.
    ASSERT_TRUE(ReplaceFile(PreferencesFile(), "junk"));
    // The log of a launch is shorter than the saved game, and must still fit.
    fs::remove(DataDirectory() / "veldra.log");
    GameProcess game(Arguments(), OutputFile(), {.fileBytes = backup->size() / 2});
    const std::string arrived = "Arrived in scene", told = "The game cannot be saved: there is no space left for it";
    const auto log = [&] { return ReadFile(DataDirectory() / "veldra.log").value_or(""); };
    for (const auto limit = Clock::now() + 90s; log().find(arrived) == std::string::npos;
         std::this_thread::sleep_for(10ms)) {
        ASSERT_TRUE(game.IsRunning()) << Output();
        ASSERT_LT(Clock::now(), limit) << "the world never came: " << log();
    }
    EXPECT_LT(log().find(told), log().find(arrived)) << log();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(60s), 1) << Output();
    EXPECT_EQ(ReadFile(fs::path(PreferencesFile()) += ".damaged"), "junk");
    EXPECT_EQ(ReadFile(fs::path(PreferencesFile()) += ".bak"), backup);
}

TEST_F(RealBinaryTest, OnAFolderThatItMayNotWriteTheGamePlaysOnSaysSoAndChangesNothing) {
    PlayFirstLaunch();
    const std::map<fs::path, std::string> before = DataFiles();
    SetFoldersWritable(false);
    // The system's administrator writes anywhere, so that a folder is read-only only to somebody else.
    std::optional<std::pair<uid_t, gid_t>> user;
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        ASSERT_TRUE(nobody);
        user.emplace(nobody->pw_uid, nobody->pw_gid);
    }
    fs::permissions(scratch.Path(), OpenFolder);
    GameProcess game(Arguments(ContentThatSavesAllTheTime()), OutputFile(), {.user = user});
    ExpectToPlayOnAndQuitUnsaved(game, "the data folder may not be written");
    EXPECT_THAT(Output(), HasSubstr("Permission denied"));
    SetFoldersWritable(true);
    EXPECT_EQ(DataFiles(), before);
}

/// The coins of a saved game's text; nothing unless it is a saved game of this version with a coin record.
std::optional<int64_t> CoinsIn(std::string_view text) {
    const std::optional<SavedGame> game = SavedGame::Parse(text);
    if (!game || game->IsFromNewerVersion()) return std::nullopt;
    const Json record = Json::Parse(game->GetData("CoinsModel")).value_or(Json());
    if (!record["coins"].IsInteger()) return std::nullopt;
    return record["coins"].AsInteger();
}

/// The same saved game with other coins.
std::string WithCoins(std::string text, int64_t from, int64_t to) {
    const std::string record = fmt::format(R"(\"coins\":{})", from);
    const size_t at = text.find(record);
    if (at == text.npos || CoinsIn(text) != from) throw std::runtime_error("the coin record is not where it was");
    return text.replace(at, record.size(), fmt::format(R"(\"coins\":{})", to));
}

/// One file of a played data folder made damaged, and what must be true once the game has run on it.
struct DamagedCopy {
    std::string name;
    /// Relative to the data folder.
    std::string file;
    std::string bytes;
    /// The coins of the game that must be in "Save1" afterwards; nothing where the slot holds no game of this version.
    std::optional<int64_t> localCoins;
    /// The same for the cloud copy; nothing where the cloud copy must stay as it was.
    std::optional<int64_t> cloudCoins;
    /// What cannot be read, and so must survive somewhere: as a file's bytes, or as a preference's value.
    std::optional<std::string> unreadableBytes;
    std::optional<Json> unreadableValue;
    /// The cloud copy claims more play than the local game.
    bool cloudClaimsMore = false;
    /// The same damage to the backup of the preferences too.
    bool backupToo = false;
    /// The coins of the game that the backup of the preferences must still hold afterwards; nothing where it may
    /// change.
    std::optional<int64_t> backupCoins;
    /// The play time of the backup of the preferences, in place of its whole one.
    std::optional<Json> backupPlayTime;
    /// Where the cloud copy replaces the game: the coins of the game that must be kept in "preferences.json.replaced"
    /// (or a numbered one).
    std::optional<int64_t> replacedCoins;
    /// The file's permissions, and whether it belongs to somebody else than the game; either runs the game as an
    /// ordinary user, since the system's administrator opens any file.
    std::optional<fs::perms> permissions;
    bool anotherOwner = false;
    /// What the log must say.
    std::optional<std::string> said;
    /// How many paid orders must be granted and confirmed before the game is told to quit.
    int ordersToConfirm = 0;
    /// How the game is told to quit; each way saves, and exits with 0 once it has.
    int quitSignal = SIGTERM;
};

/// The same saved game with each record changed by `change`, which is told the record's key.
std::string WithRecords(const std::string& text,
                        const std::function<void(const std::string& key, Json& record)>& change) {
    Json game = Json::Parse(text).value();
    for (Json& entry : game.Find("entries")->EditItems()) {
        Json record = Json::Parse(entry["data"].AsString()).value();
        change(entry["key"].AsString(), record);
        entry.Set("data", record.Dump());
    }
    return game.Dump();
}

/// Every value of the record of a kind that its saver does not read.
void SpoilValues(Json& record) {
    for (Json::Member& member : record.EditEntries()) member.value = member.value.IsString() ? Json(7) : Json("seven");
}

/// The user that the game runs as where it must be kept out of files, and whether this test may make it so.
std::optional<std::pair<uid_t, gid_t>> OrdinaryUser() {
    if (geteuid() != 0) return std::nullopt;
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) throw std::runtime_error("there is no user \"nobody\"");
    return std::pair(nobody->pw_uid, nobody->pw_gid);
}

TEST_F(RealBinaryTest, WhateverCopyIsDamagedTheRichestReadableGameSurvivesAndNothingUnreadableIsWrittenOver) {
    // One played game gives three: the local one, the backup's, and the cloud's, which each has less play.
    ASSERT_TRUE(ReplaceFile(PreferencesFile(), R"({"CutsceneFinished": 1})"));
    Boot(ShippedContent());
    WaitForWorld();
    GameModels().coinsModel->SetCoins(111);
    RunFor(2);
    Quit();
    Json played = Json::Parse(ReadFile(PreferencesFile()).value()).value();
    const std::string local = played["Save1"].AsString();
    const std::string backup = WithCoins(local, 111, 333), cloud = WithCoins(local, 111, 222);
    const auto preferences = [&](const std::string& saved, double seconds) {
        Json values = played;
        values.Set("Save1", saved);
        values.Set(CloudSavesManager::DefaultPlayTimeKey, seconds);
        return values;
    };
    const Json localValues = preferences(local, 100), backupValues = preferences(backup, 90);
    const auto withSave = [&](const Json& saved) {
        Json values = localValues;
        values.Set("Save1", saved);
        return values.Dump();
    };
    const std::string cloudBytes = *Nrbf::WriteString(cloud);
    const std::string cloudMetadata = R"({"playedSeconds": 50, "description": "Saved game at noon"})";
    const std::string newer = R"({"version": 2, "sceneName": "Main", "entries": [], "more": "of a later kind"})";
    const std::string hollow = R"({"version": 1, "sceneName": "Main", "entries": []})";
    const std::string unreadableRecords =
        R"({"version": 1, "sceneName": "Main", "entries": [{"key": "CoinsModel", "sceneIndex": -1, "data": "[]"}]})";
    const std::string half = localValues.Dump().substr(0, localValues.Dump().size() / 2);
    const std::string unknownKey =
        R"({"version": 1, "sceneName": "Main", "entries": [{"key": "Nope", "sceneIndex": -1, "data": "{}"}]})";
    const std::string emptyRecords =
        WithRecords(local, [](const std::string&, Json& record) { record = Json::MakeObject(); });
    const std::string spoiled = WithRecords(local, [](const std::string&, Json& record) { SpoilValues(record); });
    const std::string coinsAlone = WithRecords(local, [](const std::string& key, Json& record) {
        if (key != "CoinsModel") SpoilValues(record);
    });

    const auto file = [](std::string name, std::string path, std::string bytes, std::optional<int64_t> coins) {
        DamagedCopy copy{std::move(name), std::move(path), bytes, coins, coins};
        copy.unreadableBytes = std::move(bytes);
        return copy;
    };
    const auto hollowCloudCopy = [](std::string name, const std::string& text) {
        DamagedCopy copy{std::move(name), "services/cloud/save_0.bin", *Nrbf::WriteString(text), 111, 111};
        copy.cloudClaimsMore = true;
        copy.said = "The cloud copy holds no record that this version can read; the local game stays";
        // Refused, and written over by the game's own: it claimed more play, so its bytes go aside first.
        copy.unreadableBytes = copy.bytes;
        return copy;
    };
    const auto cloudFile = [&](std::string name, std::string path, std::string bytes) {
        DamagedCopy copy = file(std::move(name), std::move(path), std::move(bytes), 111);
        copy.cloudClaimsMore = true;
        return copy;
    };
    std::vector<DamagedCopy> copies = {
        {"nothing", "preferences.json", localValues.Dump(), 111, 111},
        file("truncated preferences", "preferences.json", half, 333),
        file("junk preferences", "preferences.json", "\x01\x02 not json", 333),
        file("preferences of the wrong type", "preferences.json", "[1, 2, 3]", 333),
        file("empty preferences", "preferences.json", "", 333),
        file("junk backup", "preferences.json.bak", "{\"Save1\": ", 111),
        {"junk game", "preferences.json", withSave("not a game"), 333, 333, {}, Json("not a game")},
        {"game of the wrong type", "preferences.json", withSave(5), 333, 333, {}, Json(5)},
        {"hollow game", "preferences.json", withSave(hollow), 333, 333, {}, Json(hollow)},
        {"junk game in both copies",
         "preferences.json",
         withSave("not a game"),
         222,
         222,
         {},
         Json("not a game"),
         false,
         true},
        {"game of a newer version", "preferences.json", withSave(newer), {}, {}, {}, Json(newer), true},
        cloudFile("truncated cloud copy", "services/cloud/save_0.bin", cloudBytes.substr(0, cloudBytes.size() / 2)),
        cloudFile("junk cloud copy", "services/cloud/save_0.bin", "junk"),
        cloudFile("empty cloud copy", "services/cloud/save_0.bin", ""),
        {"hollow cloud copy", "services/cloud/save_0.bin", *Nrbf::WriteString(hollow), 111, 111, {}, {}, true},
        {"cloud copy of unreadable records",
         "services/cloud/save_0.bin",
         *Nrbf::WriteString(unreadableRecords),
         111,
         111,
         {},
         {},
         true},
        {"cloud copy of a newer version",
         "services/cloud/save_0.bin",
         *Nrbf::WriteString(newer),
         111,
         {},
         *Nrbf::WriteString(newer),
         {},
         true},
        file("junk cloud metadata", "services/cloud/save_0.json", "{\"playedSeconds\": 1e3", 111),
        file("cloud metadata of the wrong types", "services/cloud/save_0.json",
             R"({"playedSeconds": "long", "description": 3})", 111),
        file("empty cloud metadata", "services/cloud/save_0.json", "", 111),
        file("junk orders", "services/orders.json", "{\"test-1\": \"coi", 111),
        file("orders of the wrong types", "services/orders.json", R"({"test-1": 5})", 111),
        file("truncated reminders", "services/notifications.json", R"({"channels": {}, "sched)", 111),
        file("reminders of the wrong types", "services/notifications.json", R"({"channels": [], "scheduled": {}})",
             111),
        hollowCloudCopy("cloud copy of an unknown key", unknownKey),
        hollowCloudCopy("cloud copy of empty records", emptyRecords),
        {.name = "game of unreadable records",
         .file = "preferences.json",
         .bytes = withSave(spoiled),
         .localCoins = 333,
         .cloudCoins = 333,
         .unreadableValue = Json(spoiled),
         .said = R"("Save1" is unreadable and was set aside as "Save1.damaged")"},
        {.name = "game that kept only its coins",
         .file = "preferences.json",
         .bytes = withSave(coinsAlone),
         .localCoins = 111,
         .cloudCoins = 111,
         .backupCoins = 333,
         .said = "; the backup is kept as it is"},
        {.name = "backup of more play",
         .file = "preferences.json",
         .bytes = localValues.Dump(),
         .localCoins = 111,
         .cloudCoins = 111,
         .backupCoins = 333,
         .backupPlayTime = 150,
         .said = "The backup holds more play (150 s) than the saved game (100 s); the backup is kept as it is"},
    };
    // A cloud copy with a single record that the game reads is no hollow one: it replaces the game, which is kept.
    DamagedCopy oneReadable{"cloud copy of one readable record among spoiled ones", "services/cloud/save_0.bin",
                            *Nrbf::WriteString(WithRecords(cloud,
                                                           [](const std::string& key, Json& record) {
                                                               if (key != "CoinsModel") SpoilValues(record);
                                                           })),
                            222, 222};
    oneReadable.cloudClaimsMore = true;
    oneReadable.replacedCoins = 111;
    copies.push_back(oneReadable);
    // The terminal that started the game closes, or the remote session drops.
    DamagedCopy hangUp{"a hang-up", "preferences.json", localValues.Dump(), 111, 111};
    hangUp.quitSignal = SIGHUP;
    copies.push_back(hangUp);
    // Two paid orders around one whose bytes are damaged; each coin order is worth 100.
    const std::string damagedOrder = R"({"transactionId": "test-b", "produ)";
    DamagedCopy orderLines = file("damaged lines of the orders file", "services/orders.jsonl",
                                  R"({"transactionId": "test-a", "productId": "coins_1"})"
                                  "\n" +
                                      damagedOrder + "\n" + R"({"transactionId": "test-c", "productId": "coins_1"})",
                                  311);
    orderLines.unreadableBytes = damagedOrder + "\n";
    orderLines.ordersToConfirm = 2;
    copies.push_back(orderLines);
    DamagedCopy earlierOrders = file("orders of the earlier kind cut short", "services/orders.json",
                                     R"({"test-d": "coins_1", "test-e": "coins_1", "test-f": "coi)", 311);
    earlierOrders.ordersToConfirm = 2;
    copies.push_back(earlierOrders);
    // A NUL byte ends what the parser reads of a line: the order before it is granted, and what follows goes aside.
    DamagedCopy nulInALine =
        file("orders file with a NUL byte in a line", "services/orders.jsonl",
             R"({"transactionId": "test-g", "productId": "coins_1"})"
             "\n" +
                 std::string(R"({"transactionId": "test-h", "productId": "coins_1"})") + '\0' + "tail\n",
             311);
    nulInALine.unreadableBytes = "tail\n";
    nulInALine.ordersToConfirm = 2;
    copies.push_back(nulInALine);

    // The local game's play time damaged: the backup's counts, or the local game is kept, and the log says which.
    const auto playTime = [&](std::string name, std::string key, Json seconds, std::optional<Json> backupSeconds = {}) {
        Json values = localValues;
        values.Remove(CloudSavesManager::DefaultPlayTimeKey);
        values.Set(key, seconds);
        DamagedCopy copy{std::move(name), "preferences.json", values.Dump(), 111, 111, {}, std::move(seconds)};
        copy.backupPlayTime = std::move(backupSeconds);
        copy.said = copy.backupPlayTime ? "the saved game is kept, whatever play the cloud copy claims"
                                        : "the saved game counts the 90 s of play of its backup";
        return copy;
    };
    const std::string flippedBit = "TotalPlayTimd";
    for (DamagedCopy& copy : std::vector<DamagedCopy>{
             playTime("play time under a key with a flipped bit", flippedBit, 100),
             playTime("play time as text", CloudSavesManager::DefaultPlayTimeKey, "100"),
             playTime("play time of null", CloudSavesManager::DefaultPlayTimeKey, Json()),
             playTime("negative play time", CloudSavesManager::DefaultPlayTimeKey, -100),
             playTime("play time too large for the counter", CloudSavesManager::DefaultPlayTimeKey, 1e308),
             playTime("play time as text in the backup too", CloudSavesManager::DefaultPlayTimeKey, "100", "90"),
         }) {
        copies.push_back(std::move(copy));
    }

    // The cloud copy that replaces the game keeps the game it replaces beside the preferences, numbered.
    DamagedCopy replacing{"cloud copy with more play", "services/cloud/save_0.bin", cloudBytes, 222, 222};
    replacing.cloudClaimsMore = true;
    replacing.replacedCoins = 111;
    replacing.said =
        "The cloud copy (1000000 s of play) replaces the saved game (100 s), which is kept in "
        "preferences.json.replaced";
    copies.push_back(replacing);
    DamagedCopy replacingAgain = file("cloud copy with more play after an earlier one", "preferences.json.replaced",
                                      "an earlier replaced game", 222);
    replacingAgain.cloudClaimsMore = true;
    replacingAgain.replacedCoins = 111;
    replacingAgain.said = "which is kept in preferences.json.replaced-2";
    copies.push_back(replacingAgain);

    // Damage inside a whole stream is set aside before the upload writes over it.
    copies.push_back(cloudFile("cloud copy whose text is no game", "services/cloud/save_0.bin",
                               *Nrbf::WriteString("a text, but no game")));
    copies.push_back(cloudFile("cloud copy whose game is cut short", "services/cloud/save_0.bin",
                               *Nrbf::WriteString(cloud.substr(0, cloud.size() / 2))));

    // A cloud copy that is there but cannot be opened is left as it is, whatever play it claims.
    const auto closed = [&](std::string name, std::string path, fs::perms permissions, bool anotherOwner,
                            bool claimsMore) {
        const std::string bytes = path == "services/cloud/save_0.bin" ? cloudBytes
                                  : claimsMore                        ? R"({"playedSeconds": 1e6, "description": ""})"
                                                                      : cloudMetadata;
        DamagedCopy copy = file(std::move(name), std::move(path), bytes, 111);
        copy.cloudCoins.reset();
        copy.cloudClaimsMore = claimsMore;
        copy.permissions = permissions;
        copy.anotherOwner = anotherOwner;
        copy.said = "cannot be read; it is left as it is";
        return copy;
    };
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    for (DamagedCopy& copy : std::vector<DamagedCopy>{
             closed("cloud copy of mode 000", "services/cloud/save_0.bin", fs::perms::none, false, false),
             closed("cloud copy of mode 000 that claims more play", "services/cloud/save_0.bin", fs::perms::none, false,
                    true),
             closed("cloud copy of another owner", "services/cloud/save_0.bin", ownerOnly, true, true),
             closed("cloud play time of mode 000", "services/cloud/save_0.json", fs::perms::none, false, false),
         }) {
        if (copy.anotherOwner && !OrdinaryUser()) continue;
        copies.push_back(std::move(copy));
    }

    // Each in a folder of its own, a few at a time, so that the table costs what a few launches do.
    const fs::path content = ContentThatSavesAllTheTime();
    constexpr size_t AtOnce = 4;
    for (size_t first = 0; first < copies.size(); first += AtOnce) {
        std::vector<std::unique_ptr<GameProcess>> games;
        std::vector<fs::path> folders;
        for (size_t i = first; i < std::min(first + AtOnce, copies.size()); ++i) {
            const DamagedCopy& copy = copies[i];
            const fs::path folder = scratch.Path() / fmt::format("copy-{}", i);
            fs::copy(DataDirectory(), folder, fs::copy_options::recursive);
            fs::remove(folder / "veldra.log");
            ASSERT_TRUE(ReplaceFile(folder / "preferences.json", localValues.Dump()));
            ASSERT_TRUE(ReplaceFile(folder / "preferences.json.bak", backupValues.Dump()));
            ASSERT_TRUE(ReplaceFile(folder / "services/cloud/save_0.bin", cloudBytes));
            ASSERT_TRUE(
                ReplaceFile(folder / "services/cloud/save_0.json",
                            copy.cloudClaimsMore ? R"({"playedSeconds": 1e6, "description": ""})" : cloudMetadata));
            ASSERT_TRUE(ReplaceFile(folder / copy.file, copy.bytes));
            if (copy.backupToo || copy.backupPlayTime) {
                Json values = backupValues;
                if (copy.backupToo) values.Set("Save1", *copy.unreadableValue);
                if (copy.backupPlayTime) values.Set(CloudSavesManager::DefaultPlayTimeKey, *copy.backupPlayTime);
                ASSERT_TRUE(ReplaceFile(folder / "preferences.json.bak", values.Dump()));
            }
            GameProcess::Conditions conditions;
            if (copy.permissions) {
                conditions.user = OrdinaryUser();
                fs::permissions(scratch.Path(), OpenFolder);
                for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                    if (conditions.user)
                        ASSERT_EQ(chown(entry.path().c_str(), conditions.user->first, conditions.user->second), 0);
                }
                if (conditions.user)
                    ASSERT_EQ(chown(folder.c_str(), conditions.user->first, conditions.user->second), 0);
                if (copy.anotherOwner) ASSERT_EQ(chown((folder / copy.file).c_str(), 0, 0), 0);
                fs::permissions(folder / copy.file, *copy.permissions);
            }
            std::vector<std::string> arguments = Arguments(content);
            arguments[1] = folder.string();
            games.push_back(std::make_unique<GameProcess>(
                arguments, folder.parent_path() / fmt::format("copy-{}.txt", i), conditions));
            folders.push_back(folder);
        }

        // Until it has saved, or refused to, and has dealt with the cloud.
        for (size_t n = 0; n < games.size(); ++n) {
            const DamagedCopy& copy = copies[first + n];
            SCOPED_TRACE(copy.name);
            const auto log = [&] { return ReadFile(folders[n] / "veldra.log").value_or(""); };
            const auto done = [&] {
                const std::string text = log();
                int confirmed = 0;
                for (size_t at = 0; (at = text.find("Purchase confirmed", at)) != text.npos; ++at) ++confirmed;
                return confirmed >= copy.ordersToConfirm && (text.find("OnSavedGameWritten success") != text.npos ||
                                                             text.find("Upload skipped") != text.npos ||
                                                             text.find("The game cannot be saved") != text.npos ||
                                                             text.find("SavedGameWritten error") != text.npos);
            };
            for (const auto limit = Clock::now() + 90s; !done(); std::this_thread::sleep_for(10ms)) {
                ASSERT_TRUE(games[n]->IsRunning()) << log();
                ASSERT_LT(Clock::now(), limit) << "it never saved: " << log();
            }
            games[n]->Signal(copy.quitSignal);
            const std::optional<int> ended = games[n]->Wait(60s);
            ASSERT_TRUE(ended && *ended >= 0) << log();
            if (copy.quitSignal != SIGTERM) EXPECT_EQ(ended, 0) << log();
            if (copy.permissions) {
                // Open again, to see what it holds.
                fs::permissions(folders[n] / copy.file, fs::perms::owner_read | fs::perms::owner_write);
            }
            if (copy.said) {
                EXPECT_THAT(log(), HasSubstr(*copy.said));
            }

            const Json values = Json::Parse(ReadFile(folders[n] / "preferences.json").value_or("")).value_or(Json());
            const std::string cloudNow = ReadFile(folders[n] / "services/cloud/save_0.bin").value_or("");
            if (copy.localCoins) {
                EXPECT_EQ(CoinsIn(values["Save1"].AsString()), copy.localCoins) << log();
            }
            if (copy.cloudCoins) {
                EXPECT_EQ(CoinsIn(Nrbf::ReadString(cloudNow).value_or("")), copy.cloudCoins) << log();
            } else {
                EXPECT_EQ(cloudNow, copy.file == "services/cloud/save_0.bin" ? copy.bytes : cloudBytes);
            }
            if (copy.unreadableBytes) {
                // In its place, or set aside beside it.
                const fs::path damaged = folders[n] / copy.file;
                bool kept = ReadFile(damaged) == copy.unreadableBytes;
                for (const fs::directory_entry& entry : fs::directory_iterator(damaged.parent_path())) {
                    const bool aside =
                        entry.path().filename().string().starts_with(damaged.filename().string() + ".damaged");
                    kept = kept || (aside && ReadFile(entry.path()) == copy.unreadableBytes);
                }
                EXPECT_TRUE(kept) << "the unreadable bytes are gone: " << log();
            }
            if (copy.backupCoins) {
                const Json backupNow =
                    Json::Parse(ReadFile(folders[n] / "preferences.json.bak").value_or("")).value_or(Json());
                EXPECT_EQ(CoinsIn(backupNow["Save1"].AsString()), copy.backupCoins) << log();
            }
            if (copy.unreadableValue) {
                EXPECT_TRUE(std::ranges::any_of(
                    values.Entries(),
                    [&](const Json::Member& member) { return member.value == *copy.unreadableValue; }))
                    << "the unreadable game is gone: " << values.Dump();
            }
            if (copy.replacedCoins) {
                bool kept = false;
                for (const fs::directory_entry& entry : fs::directory_iterator(folders[n])) {
                    if (!entry.path().filename().string().starts_with("preferences.json.replaced")) continue;
                    const Json replaced = Json::Parse(ReadFile(entry.path()).value_or("")).value_or(Json());
                    kept = kept || CoinsIn(replaced["Save1"].AsString()) == copy.replacedCoins;
                }
                EXPECT_TRUE(kept) << "the replaced game is gone: " << log();
            }
        }
    }
}

TEST_F(RealBinaryTest, WhatStandsWhereTheNewFileIsWrittenFirstNeitherStopsTheGameSavingNorIsWrittenThrough) {
    PlayFirstLaunch();
    const fs::path draft = fs::path(PreferencesFile()) += ".tmp", elsewhere = scratch.Path() / "the player's notes";
    ASSERT_TRUE(ReplaceFile(elsewhere, "notes"));
    const fs::path content = ContentThatSavesAllTheTime();
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a link");
        fs::remove_all(draft);
        if (folder) {
            ASSERT_TRUE(fs::create_directory(draft) && ReplaceFile(draft / "kept", "kept"));
        } else {
            fs::create_symlink(elsewhere, draft);
        }
        const std::optional<double> before = SavedPlayTime();
        ASSERT_TRUE(before);
        GameProcess game(Arguments(content), OutputFile());
        for (const auto limit = Clock::now() + 90s; SavedPlayTime().value_or(0) <= *before;
             std::this_thread::sleep_for(10ms)) {
            ASSERT_TRUE(game.IsRunning()) << Output();
            ASSERT_LT(Clock::now(), limit) << "it never saved: " << Output();
        }
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(60s), 0) << Output();
        EXPECT_THAT(Output(), testing::Not(HasSubstr("cannot be saved")));
        EXPECT_EQ(folder ? ReadFile(draft / "kept") : ReadFile(elsewhere), folder ? "kept" : "notes");
        EXPECT_TRUE(folder ? fs::is_directory(draft) : fs::is_symlink(draft));
    }
}

TEST_F(RealBinaryTest, ASaveFromANewerVersionIsKeptAndTheGameQuitsSayingItWasNotSaved) {
    PlayFirstLaunch();
    const std::string newer = R"({"version": 2, "chapters": []})";
    Json values = Json::Parse(ReadFile(PreferencesFile()).value_or("")).value();
    values.Set("Save1", newer);
    ASSERT_TRUE(ReplaceFile(PreferencesFile(), values.Dump()));
    GameProcess game(Arguments(ContentThatSavesAllTheTime()), OutputFile());
    ExpectToPlayOnAndQuitUnsaved(game, "the saved game is from a newer version, and is kept as it is");
    const std::optional<Json> after = Json::Parse(ReadFile(PreferencesFile()).value_or(""));
    ASSERT_TRUE(after);
    EXPECT_TRUE((*after)["Save1"].AsString() == newer) << "the newer game was overwritten";
}

TEST_F(RealBinaryTest, OnAFullDiskACloudCopyWithMorePlayDoesNotReplaceTheGameThatCannotBeKept) {
    PlayFirstLaunch();
    const Json values = Json::Parse(ReadFile(PreferencesFile()).value()).value();
    const std::string local = values["Save1"].AsString();
    const std::optional<int64_t> coins = CoinsIn(local);
    ASSERT_TRUE(coins);
    const std::string cloudBytes = *Nrbf::WriteString(WithCoins(local, *coins, *coins + 100));
    const fs::path cloud = DataDirectory() / "services/cloud";
    ASSERT_TRUE(ReplaceFile(cloud / "save_0.bin", cloudBytes));
    ASSERT_TRUE(ReplaceFile(cloud / "save_0.json", R"({"playedSeconds": 1e6, "description": ""})"));

    // The copy of the game that it would replace is as large as the preferences, and cannot be written either.
    GameProcess game(Arguments(ContentThatSavesAllTheTime()), OutputFile(),
                     {.fileBytes = ReadFile(PreferencesFile())->size() / 2});
    const auto told = [&] {
        const std::string output = Output();
        return output.find("which could not be kept; the saved game stays") != std::string::npos &&
               output.find("The game cannot be saved: there is no space left for it") != std::string::npos;
    };
    for (const auto limit = Clock::now() + 90s; !told(); std::this_thread::sleep_for(10ms)) {
        ASSERT_TRUE(game.IsRunning()) << Output();
        ASSERT_LT(Clock::now(), limit) << Output();
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(60s), 1) << Output();
    const std::optional<Json> after = Json::Parse(ReadFile(PreferencesFile()).value_or(""));
    ASSERT_TRUE(after);
    EXPECT_EQ(CoinsIn((*after)["Save1"].AsString()), coins);
    EXPECT_EQ(ReadFile(cloud / "save_0.bin"), cloudBytes);
}

/// Where the game is started, so that a data folder taken from a relative path would show up here.
class DataFolderTest : public RealBinaryTest {
protected:
    fs::path StartingFolder() const { return scratch.Path() / "started here"; }
    /// A scene of its own, which needs nothing of the shipped game.
    static fs::path TestContent() {
        return fs::path(BuildInfo::ContentDirectory()).parent_path() / "tests/app/content";
    }

    GameProcess Start(std::optional<std::string> home, std::optional<std::string> dataHome) const {
        fs::create_directories(StartingFolder());
        return GameProcess(
            {"--content", TestContent().string(), "--window", "320x180"}, OutputFile(),
            {.environment = {{"HOME", home}, {"XDG_DATA_HOME", dataHome}}, .workingDirectory = StartingFolder()});
    }
};

TEST_F(DataFolderTest, WithoutAnAbsoluteHomeOrDataHomeTheGameRefusesToStartAndWritesNothing) {
    const std::optional<std::string> none;
    for (const auto& [home, dataHome] : std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>{
             {none, none}, {"", ""}, {none, "data"}, {"home", none}, {"home", "data"}}) {
        SCOPED_TRACE(fmt::format("HOME {}, XDG_DATA_HOME {}", home.value_or("unset"), dataHome.value_or("unset")));
        fs::remove(OutputFile());
        GameProcess game = Start(home, dataHome);
        EXPECT_EQ(game.Wait(30s), 1) << Output();
        EXPECT_THAT(Output(), HasSubstr("There is no folder to keep the game in"));
        EXPECT_TRUE(fs::is_empty(StartingFolder()));
    }
}

TEST_F(DataFolderTest, ARelativeDataHomeIsIgnoredForTheHomeFolder) {
    const fs::path home = scratch.Path() / "home";
    GameProcess game = Start(home.string(), "data");
    const fs::path log = home / ".local/share/veldra/veldra.log";
    for (const auto limit = Clock::now() + 60s; !fs::exists(log); std::this_thread::sleep_for(10ms)) {
        ASSERT_TRUE(game.IsRunning()) << Output();
        ASSERT_LT(Clock::now(), limit) << Output();
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(60s), 0) << Output();
    EXPECT_TRUE(fs::is_empty(StartingFolder()));
}

TEST_F(RealBinaryTest, OnceNothingReadsItsOutputTheGamePlaysOnAndSavesAsItQuits) {
    PlayFirstLaunch();
    // Every rewarded video fails to load, so that the game writes a warning now and then.
    ASSERT_TRUE(ReplaceFile(DataDirectory() / "services/settings.json",
                            R"({"ads": {"calls": {"loadRewarded": {"answer": "Error"}}}})"));
    const std::optional<double> before = SavedPlayTime();
    ASSERT_TRUE(before);
    GameProcess game(Arguments(), OutputFile(), {.outputUnread = true});
    const fs::path log = DataDirectory() / "veldra.log";
    const auto failedLoads = [&] {
        const std::string text = ReadFile(log).value_or("");
        int count = 0;
        for (size_t at = text.find("Rewarded load failed"); at != text.npos;
             at = text.find("Rewarded load failed", at + 1))
            ++count;
        return count;
    };
    for (const auto limit = Clock::now() + 90s; failedLoads() < 2; std::this_thread::sleep_for(10ms)) {
        ASSERT_TRUE(game.IsRunning()) << ReadFile(log).value_or("");
        ASSERT_LT(Clock::now(), limit) << ReadFile(log).value_or("");
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(60s), 0);
    EXPECT_GT(SavedPlayTime().value_or(0), *before);
}

TEST_F(RealBinaryTest, ContentWithoutAStartSceneIsRefusedInOnePlainMessage) {
    const fs::path empty = scratch.Path() / "empty";
    fs::create_directory(empty);
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check ? "checking" : "playing");
        fs::remove(OutputFile());
        std::vector<std::string> arguments = Arguments(empty);
        if (check) arguments.emplace_back("--check-content");
        GameProcess game(arguments, OutputFile());
        EXPECT_EQ(game.Wait(30s), 1) << Output();
        EXPECT_EQ(Output(), fmt::format("{} holds no game: it has no start scene (a scene with build index 0)\n",
                                        empty.string()));
    }
}

}  // namespace
}  // namespace Veldra
