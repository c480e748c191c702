/*
 * Follows saved state from components through the save slot and the preferences file to disk, and
 * back after a relaunch. SaveToSlot gathers the savers' records into one game text, which the
 * preferences hold under "Save1" and write to a file with a backup beside it. The tests damage,
 * block or replace those files between launches, then check which state comes back, what is set
 * aside and what is logged. The order of saves matters throughout, since each good save can turn
 * the file before it into the backup.
 */
#include "platform/storage/save_system.h"

#include <functional>

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/saver.h"
#include "platform/storage/saver_index.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace Veldra {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct JarData {
    static void Describe(Schema<JarData>& schema) {
        schema.Field(VELDRA_MEMBER(JarData, beans));
        schema.Field(VELDRA_MEMBER(JarData, label));
    }

    int beans = 0;
    std::string label;
};

class TestJar : public Saved<JarData> {
public:
    using Saved::data;
    // Tells a restored jar from one that merely has its content's values.
    int timesApplied = 0;

protected:
    void OnApplied() override { ++timesApplied; }
};

VELDRA_TYPE(TestJar);

// The Jar names no key and is saved under its type, "TestJar". The templates do not restore
// themselves, since their keys are to be completed first. "Shelf2" ends in a digit on purpose:
// "Shelf27" must be understood as that key with the number 7.
constexpr std::string_view Pantry = R"({
  "templates": [{"name": "Placed", "TestJar": {"key": "Placed", "restoreOnStart": false}},
                {"name": "Shelf", "TestJar": {"key": "Shelf2", "restoreOnStart": false}}],
  "scenes": [
    {"name": "Kitchen", "buildIndex": 0, "children": [{"name": "Jar", "TestJar": {"data": {"beans": 5, "label": "a"}}}]},
    {"name": "Cellar", "buildIndex": 1, "children": [{"name": "Crock", "TestJar": {"key": "Crock"}}]}]})";

class SaveTest : public EngineTest {
protected:
    void SetUp() override {
        BootFixture(Pantry);
        Step();
    }

    static SaveSystem& Saves() { return Engine::Get<SaveSystem>(); }
    // Refers into the live component, so it has to be fetched again after a relaunch.
    static int& Beans(std::string_view jar = "Jar") { return Find<TestJar>(jar).data.beans; }
    fs::path File(const char* suffix = "") const {
        return DataDirectory() / (std::string("preferences.json") + suffix);
    }

    // Saves right through to the disk: the slot first, then the file, waiting until it is written.
    // Called with 1 and then 2, it leaves 2 in the file and 1 in the backup.
    static void SaveBeans(int beans) {
        Beans() = beans;
        Saves().SaveToSlot();
        Engine::Get<Preferences>().SaveAndWait();
    }

    void Relaunch() {
        Restart();
        // The first frame is when savers restore themselves.
        Step();
    }

    /// A file of the player's beside the saved game, which no save may write through a link.
    fs::path PlayersNotes() const { return DataDirectory() / "the player's notes"; }

    /// What may stand under a name that a save writes, each made by its function: a folder with a file in it, and a
    /// link to the player's notes.
    std::vector<std::pair<const char*, std::function<void()>>> ThingsInTheWayAt(const fs::path& name) const {
        // Written first, so that the link has a target whose text can show whether a save went
        // through it.
        EXPECT_TRUE(ReplaceFile(PlayersNotes(), "notes"));
        return {{"a folder", [name] { ASSERT_TRUE(fs::create_directory(name) && ReplaceFile(name / "kept", "kept")); }},
                {"a link", [this, name] { fs::create_symlink(PlayersNotes(), name); }}};
    }

    void RelaunchWithFile(std::string_view text) {
        // Quitting writes the preferences, so the text can be put in place only afterwards.
        Quit();
        ASSERT_TRUE(ReplaceFile(File(), text));
        Relaunch();
    }

    /// The jar's beans in the saved game of a preferences file.
    static std::optional<int64_t> BeansIn(const fs::path& file) {
        // The game is text inside the file's JSON, and the record is text inside the game. Damage
        // at either level ends as an empty value, and so as no beans, instead of a crash.
        const Json values = Json::Parse(ReadFile(file).value_or("")).value_or(Json());
        const std::optional<SavedGame> game = SavedGame::Parse(values["Save1"].AsString());
        const Json record = Json::Parse(game ? game->GetData("TestJar") : "").value_or(Json());
        return record["beans"].IsInteger() ? std::optional(record["beans"].AsInteger()) : std::nullopt;
    }

    void RelaunchWithSlot(const std::string& text) { RelaunchWithFile(Json::MakeObject({{"Save1", text}}).Dump()); }

    void Await(const std::shared_ptr<const SceneOperation>& operation) {
        // A failed assertion leaves this helper alone; the calling test goes on, marked as failed.
        ASSERT_TRUE(RunUntil([&] { return operation->isDone; }));
    }
    void LoadCellar() { Await(Engine::Get<Scenes>().LoadAsync(1, LoadMode::Additive)); }
};

TEST_F(SaveTest, WhatWasWrittenJustBeforeQuittingComesBack) {
    // Nothing has been saved yet, so nothing is applied.
    EXPECT_EQ(Find<TestJar>("Jar").timesApplied, 0);
    Beans() = 9;
    Saves().SaveToSlot();
    // Neither this nor the slot is written out explicitly; quitting has to do it.
    Engine::Get<Preferences>().SetFloat("Depth", 0.1f);
    Relaunch();
    EXPECT_EQ(Beans(), 9);
    EXPECT_EQ(Find<TestJar>("Jar").timesApplied, 1);
    // Compared exactly: 0.1f must survive the trip through text without losing a bit.
    EXPECT_EQ(Engine::Get<Preferences>().GetFloat("Depth"), 0.1f);
}

TEST_F(SaveTest, AnUnloadedSceneKeepsTheStateItLeftWith) {
    LoadCellar();
    Beans("Crock") = 3;
    // The crock is gone from the world by the next save, so its 3 beans must have been taken down
    // as the scene left.
    Await(Engine::Get<Scenes>().UnloadAsync(1));
    SaveBeans(1);
    Relaunch();
    // A save without the cellar must carry the crock's record along, and not drop it.
    SaveBeans(2);
    Relaunch();

    // This save falls between the scene's arrival and its first frame.
    Engine::Get<Scenes>().OnSceneLoaded.Add(&Saves(), [] { Saves().SaveToSlot(); });
    // The crock still holds its default of 0 when that save runs; recording it would wipe out the
    // 3.
    LoadCellar();
    EXPECT_EQ(Beans("Crock"), 3);
}

TEST_F(SaveTest, APlacedObjectIsSavedOnlyUnderItsCompletedKeyUntilItIsDeleted) {
    TestJar& jar = *Spawn("Placed").GetComponent<TestJar>();
    Step();
    Saves().SaveToSlot();
    // The bare template key would be shared by all objects placed from it, so nothing is stored
    // under it.
    EXPECT_EQ(Saves().Game().GetData("Placed"), "");

    jar.SetKey(jar.Key() + "7");
    jar.Restore();
    // An inactive object must still be saved.
    jar.Owner().SetActive(false);
    Saves().SaveToSlot();
    EXPECT_THAT(Saves().Game().GetData("Placed7"), HasSubstr("beans"));

    // Removed before the object is destroyed, and the destruction must not write the record again.
    jar.DeleteRecord();
    Destroy(&jar.Owner());
    Step();
    Saves().SaveToSlot();
    EXPECT_EQ(Saves().Game().GetData("Placed7"), "");
}

TEST_F(SaveTest, RecordsAreReadKindlyButWhollyOrNotAtAll) {
    TestJar& jar = Find<TestJar>("Jar");
    // The last text has a good label before its bad beans. The label must not be taken either,
    // which is checked below by its still being "a".
    for (const char* text : {"", "{", "[]", "null", R"({"label": "b", "beans": "many"})"}) jar.ApplyData(text);
    EXPECT_EQ(jar.timesApplied, 0);
    // A field that is unknown is passed over, and one that is absent keeps its value.
    jar.ApplyData(R"({"beans": 2, "lid": true})");
    EXPECT_EQ(jar.data.beans, 2);
    EXPECT_EQ(jar.data.label, "a");
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndTheBackupUsed) {
    SaveBeans(1);
    SaveBeans(2);
    RelaunchWithFile("{\"Save1\": \"{");
    EXPECT_EQ(Beans(), 1);
    // The second damaged file gets a numbered name, so the first one set aside is not overwritten.
    RelaunchWithFile("again");
    EXPECT_EQ(Beans(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside"), HasSubstr("set aside")));
    EXPECT_EQ(ReadFile(File(".damaged")), "{\"Save1\": \"{");
    EXPECT_EQ(ReadFile(File(".damaged-2")), "again");
}

TEST_F(SaveTest, ARecordIsReadableOnlyWhereASaverOfItsKeyTakesAValueFromIt) {
    const SaverIndex& index = Engine::Get<SaverIndex>();
    // A record needs at least one known field, and every known field in it must have the right
    // type: "lid" alone is not enough, and a label of 5 spoils good beans.
    const struct {
        const char* key;
        const char* record;
        bool readable;
    } cases[] = {
        {"TestJar", R"({"beans": 2})", true},
        {"TestJar", R"({"beans": 2, "lid": true})", true},
        // The cellar is not loaded; its saver is known from the content.
        {"Crock", R"({"label": "b"})", true},
        // A placed object completes the template's key with its number.
        {"Placed7", R"({"beans": 2})", true},
        {"Shelf27", R"({"beans": 2})", true},
        {"TestJar", "{}", false},
        {"TestJar", R"({"lid": true})", false},
        {"TestJar", R"({"beans": "many"})", false},
        {"TestJar", R"({"beans": 2, "label": 5})", false},
        {"TestJar", "[]", false},
        {"TestJar", "", false},
        {"Nope", R"({"beans": 2})", false},
        {"Placed", R"({"beans": 2})", true},
        {"Placedx", R"({"beans": 2})", false},
        {"7", R"({"beans": 2})", false},
    };
    for (const auto& [key, record, readable] : cases) {
        EXPECT_EQ(index.Reads(key, record), readable) << key << " " << record;
    }
}

TEST_F(SaveTest, AnUnreadableSlotIsSetAsideAndNeverReachesTheBackup) {
    SaveBeans(1);
    SaveBeans(2);
    // The data of an entry is itself JSON text, hence the escaped quotes in the cases below.
    const auto slot = [](std::string_view entries) {
        return fmt::format(R"({{"version": 1, "sceneName": "Kitchen", "entries": {}}})", entries);
    };
    const std::string unreadable[] = {
        R"({"version": 1, "entries": 7})",
        // Saved games from which no saver would take a single value.
        slot(R"([{"key": "TestJar", "sceneIndex": 0, "data": "{\"beans\": \"many\"}"},
                 {"key": "Crock", "sceneIndex": 1, "data": "{\"label\": 5}"}])"),
        slot(R"([{"key": "TestJar", "sceneIndex": 0, "data": "{}"}])"),
        slot(R"([{"key": "Nope", "sceneIndex": -1, "data": "{\"beans\": 3}"}])"),
    };
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text);
        RelaunchWithSlot(text);
        // The file holds valid JSON, so it is the slot inside it that must be rejected in favour
        // of the backup's 1.
        EXPECT_EQ(Beans(), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside as \"Save1.damaged\"")));
        // A second launch must find a good game in the file and not stumble over the same text
        // again.
        Relaunch();
        EXPECT_EQ(Beans(), 1);
        EXPECT_EQ(Engine::Get<Preferences>().GetString("Save1.damaged"), text);
        EXPECT_EQ(BeansIn(File(".bak")), 1);
    }
}

TEST_F(SaveTest, NoSaveRotatesOutABackupThatHoldsMoreOfTheGameThanItWasReadWith) {
    LoadCellar();
    // Both saves below hold two records, so the backup does as well.
    Beans("Crock") = 3;
    SaveBeans(1);
    SaveBeans(2);
    // The backup holds the jar and the crock; the file is left with the jar alone.
    Quit();
    Json values = Json::Parse(*ReadFile(File())).value();
    SavedGame game = SavedGame::Parse(values["Save1"].AsString()).value();
    game.DeleteData("Crock");
    values.Set("Save1", game.ToText());
    ASSERT_TRUE(ReplaceFile(File(), values.Dump()));
    Relaunch();
    EXPECT_THAT(LogLines(), Contains(HasSubstr("fewer readable records than its backup (1 of 2)")));
    const std::optional<std::string> backup = ReadFile(File(".bak"));
    // Three saves in a row, each with one record against the backup's two, so none may replace it.
    for (int beans = 3; beans <= 5; ++beans) SaveBeans(beans);
    EXPECT_EQ(ReadFile(File(".bak")), backup);
    Relaunch();
    EXPECT_EQ(Beans(), 5);

    // Once the game holds as much again, the backup follows it as before.
    LoadCellar();
    // With the crock back in the world the game has two records again. After the relaunch, saving
    // 7 and then 8 leaves 7 in the backup.
    SaveBeans(6);
    Relaunch();
    SaveBeans(7);
    SaveBeans(8);
    EXPECT_EQ(BeansIn(File(".bak")), 7);
}

TEST_F(SaveTest, TheGameOfANewerVersionIsLeftAlone) {
    const std::string newer = R"({"version": 2, "chapters": []})";
    RelaunchWithSlot(newer);
    // Both saves must be refused, or they would replace a game that this version cannot read.
    SaveBeans(1);
    SaveBeans(2);
    EXPECT_EQ(Engine::Get<Preferences>().GetString("Save1"), newer);
    EXPECT_EQ(Saves().Fault(), SaveFault::NewerVersion);
    // Once on loading, and once for all the saves that it refuses.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("newer version")).Times(2));
}

TEST_F(SaveTest, AFailedWriteLeavesTheOldFileWholeAndIsTriedAgainOnQuitting) {
    SaveBeans(1);
    const std::optional<std::string> before = ReadFile(File());
    {
        // Writes fail for as long as this object lives, so the braces mark how long the disk is
        // full.
        const FullDisk full;
        SaveBeans(2);
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Could not write")));
    EXPECT_EQ(ReadFile(File()), before);

    // The 2 beans are still in memory, and quitting writes them now that there is room.
    Relaunch();
    EXPECT_EQ(Beans(), 2);
}

TEST_F(SaveTest, WhateverStandsWhereTheNewFileIsWrittenFirstIsPassedByAndLeftAsItIs) {
    const fs::path draft = File(".tmp");
    // All obstacles are made later, one to a round, by calling their functions.
    auto obstacles = ThingsInTheWayAt(draft);
    obstacles.emplace_back("a file of its own left by a write cut off",
                           [&] { ASSERT_TRUE(ReplaceFile(draft, "half a sav")); });
    int beans = 0;
    for (const auto& [name, place] : obstacles) {
        SCOPED_TRACE(name);
        // Clears away the last round's obstacle. Of a link it removes the link itself, not the
        // notes it points to.
        fs::remove_all(draft);
        place();
        SaveBeans(++beans);
        EXPECT_EQ(Saves().Fault(), SaveFault::None);
        Relaunch();
        EXPECT_EQ(Beans(), beans);
        EXPECT_EQ(ReadFile(PlayersNotes()), "notes");
        // Nothing is left beside the file but what stood in the way.
        for (const fs::directory_entry& entry : fs::directory_iterator(DataDirectory())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with("preferences.json.tmp-")) << entry.path();
        }
    }
    // The last obstacle was a half-written draft, an ordinary file, and that one is cleaned up.
    EXPECT_FALSE(fs::exists(draft));
    fs::remove_all(draft);
    // A folder is put there once more, to see that its contents survive a save.
    ASSERT_TRUE(fs::create_directory(draft) && ReplaceFile(draft / "kept", "kept"));
    SaveBeans(++beans);
    EXPECT_EQ(ReadFile(draft / "kept"), "kept");
}

TEST_F(SaveTest, WhatStandsWhereTheBackupGoesStopsNoSaveAndIsLeftAsItIs) {
    const fs::path backup = File(".bak");
    int beans = 0;
    for (const auto& [name, place] : ThingsInTheWayAt(backup)) {
        SCOPED_TRACE(name);
        // Makes sure there is a good file, which the next save will try to turn into the backup.
        SaveBeans(++beans);
        fs::remove_all(backup);
        place();
        SaveBeans(++beans);
        EXPECT_EQ(Saves().Fault(), SaveFault::None);
        // The failed backup is logged, though the save itself counts as a success.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not write " + backup.string())));
        // A link must still be a link, and a folder must still have its file.
        EXPECT_TRUE(fs::is_symlink(backup) || ReadFile(backup / "kept") == "kept");
        // Read at the next launch as a backup that is damaged, it is moved aside whole.
        Relaunch();
        EXPECT_EQ(Beans(), beans);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged and was set aside")));
        EXPECT_EQ(ReadFile(PlayersNotes()), "notes");
    }
    // The folder came first, so it has the plain name; the link set aside in the next round did
    // not replace it.
    EXPECT_EQ(ReadFile(File(".bak.damaged") / "kept"), "kept");
    // Once the way is clear, the backup is made again.
    fs::remove_all(backup);
    // Two saves, so that there is an earlier file to become the backup.
    SaveBeans(++beans);
    SaveBeans(++beans);
    EXPECT_TRUE(fs::is_regular_file(backup));
}

TEST_F(SaveTest, EverySaveThatFailsIsToldWithItsReasonButLoggedOnceAndSoIsTheRecovery) {
    std::vector<SaveFault> outcomes;
    Saves().OnSaveOutcome.Add(&Saves(), [&](SaveFault fault) { outcomes.push_back(fault); });
    SaveBeans(1);
    {
        const FullDisk full;
        // Three failures in a row, to tell what is announced each time from what is logged once.
        for (int beans = 2; beans <= 4; ++beans) SaveBeans(beans);
    }
    EXPECT_EQ(Saves().Fault(), SaveFault::NoSpace);
    // One line for the file and one for the game, not three of each.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not write"), HasSubstr("The game cannot be saved")));

    SaveBeans(5);
    EXPECT_EQ(Saves().Fault(), SaveFault::None);
    using enum SaveFault;
    // Listeners hear the outcome of all five saves, so a display can follow the current state.
    EXPECT_THAT(outcomes, ElementsAre(None, NoSpace, NoSpace, NoSpace, None));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("saved again")).Times(1));
    Relaunch();
    EXPECT_EQ(Beans(), 5);
}

TEST(SaveFolder, HasOneUserAtATime) {
    const TemporaryFolder folder;
    // Held in an optional so that the lock can be let go while the folder stays.
    std::optional<FolderLock> first(folder.Path());
    EXPECT_EQ(first->Problem(), "");
    // This second lock fails and is destroyed at once, which must not release the first.
    EXPECT_THAT(FolderLock(folder.Path()).Problem(), HasSubstr("already running"));
    first.reset();
    EXPECT_EQ(FolderLock(folder.Path()).Problem(), "");
}

TEST(SaveKeys, AreUniqueAcrossScenes) {
    // The first jar names no key and so falls back to its type's name, which the second one spells
    // out. They clash although they stand in different scenes, because all scenes share one saved
    // game.
    EXPECT_THAT(ContentErrors(R"({"scenes": [
        {"name": "A", "buildIndex": 0, "children": [{"name": "Jar", "TestJar": {}}]},
        {"name": "B", "buildIndex": 1, "children": [{"name": "Jar", "TestJar": {"key": "TestJar"}}]}]})"),
                ElementsAre(HasSubstr("two savers have the key \"TestJar\"")));
}

}  // namespace
}  // namespace Veldra
