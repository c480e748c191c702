/*
 * Checks that the game reaches its world, keeps the right saved game and reports its events when
 * outside services fail, stay silent or hold damaged data. Most tests launch, quit, change the
 * preferences or the cloud files on disk, and launch again, because these files carry the state
 * from one run to the next. Which saved game wins depends on the played time stored beside each
 * copy, so many tests give the cloud copy an enormous claim and check that its content is judged
 * as well. Analytics are checked in a journal of sent events, and the update, review and reminder
 * flows by their log lines and files.
 */
#include "framework/models/game_pause_model.h"
#include "monetization/analytics/analytics.h"
#include "monetization/analytics/game_events.h"
#include "monetization/analytics/remote_config.h"
#include "monetization/services_test.h"
#include "platform/services/device_service.h"
#include "platform/services/services.h"
#include "platform/storage/nrbf.h"
#include "platform/storage/save_system.h"
#include "player/leveling/leveling.h"

namespace Veldra {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// Stands for a component that the update library puts in the scenes.
class LibraryComponent : public Component {};
VELDRA_TYPE(LibraryComponent);

// Holds the tools for reading what was sent and for changing saved games between launches. The
// preferences and the cloud copy should be changed after Quit, since a running game saves over
// them.
class OutsideServicesTest : public ServicesTest {
protected:
    /// How often the analytics service named `service` was sent this event.
    int TimesSent(std::string_view service, std::string_view event) const {
        const std::string journal = ServiceText("analytics.jsonl");
        // Matches the two fields as neighbouring text, so it counts only entries written with the
        // service directly before the event.
        const std::string entry = fmt::format(R"("service":"{}","event":"{}")", service, event);
        int count = 0;
        for (size_t at = journal.find(entry); at != journal.npos; at = journal.find(entry, at + 1)) ++count;
        return count;
    }

    /// Leaves only the cloud copy of a game with 777 coins and about that much play.
    void PlayOnAnotherDevice(double seconds = 55) {
        LaunchIntoWorld();
        GameModels().coinsModel->SetCoins(777);
        RunFor(seconds);
        Quit();
        // Both files must go for the data folder to count as empty. The cloud copy lies among the
        // service files and stays.
        std::filesystem::remove(DataDirectory() / "preferences.json");
        std::filesystem::remove(DataDirectory() / "preferences.json.bak");
    }

    /// Damages "Save1" in the preferences and in their backup, and leaves the rest, play time included, as it was.
    void LoseTheLocalGame() const {
        const std::filesystem::path main = DataDirectory() / "preferences.json";
        // Both files are written from the main one's values, so the backup ends up with the same
        // play time as the main file.
        const Json values = Json::Parse(ReadFile(main).value_or("")).value_or(Json::MakeObject());
        for (const char* name : {"preferences.json", "preferences.json.bak"}) {
            Json damaged = values;
            damaged.Set("Save1", "not a game");
            ASSERT_TRUE(ReplaceFile(DataDirectory() / name, damaged.Dump()));
        }
    }

    // The default metadata claims more play than a real game can reach. The copy would win on time
    // alone, so a refusal must come from what it contains.
    void SetCloudCopy(std::string_view text, std::string_view metadata = R"({"playedSeconds": 1e300})") const {
        ASSERT_TRUE(ReplaceFile(ServiceFile("cloud/save_0.bin"), *Nrbf::WriteString(text)));
        ASSERT_TRUE(ReplaceFile(ServiceFile("cloud/save_0.json"), metadata));
    }

    /// The saved game's text that the cloud holds; nothing when it holds none.
    std::string CloudText() const { return Nrbf::ReadString(ServiceText("cloud/save_0.bin")).value_or(""); }

    /// Whether a cloud copy that was set aside holds these bytes.
    bool CloudCopyIsSetAside(const std::string& bytes) const {
        for (const auto& entry : std::filesystem::directory_iterator(ServiceFile("cloud"))) {
            // Only the start of the name is compared, because several copies may have been set
            // aside; the bytes tell which one is meant.
            if (entry.path().filename().string().starts_with("save_0.bin.damaged") && ReadFile(entry.path()) == bytes)
                return true;
        }
        return false;
    }
};

TEST_F(OutsideServicesTest, TheWorldIsReachedWithEveryServiceAbsentFailingOrSilent) {
    for (const char* options :
         {R"({"available": false})", R"({"calls": {"*": {"answer": "Throw"}}})",
          R"({"calls": {"*": {"answer": "Never"}}})", R"({"calls": {"*": {"answer": "Twice"}}})"}) {
        SCOPED_TRACE(options);
        // The same options go into all eight sections. The doubled braces are literal ones for the
        // formatter.
        LaunchIntoWorld(fmt::format(R"({{"store": {0}, "ads": {0}, "consent": {0}, "analytics": {0}, "games": {0},
                                        "review": {0}, "update": {0}, "notifications": {0}}})",
                                    options));
        // The update flow starts some seconds after the world is entered; other tests here wait up
        // to 11 s for its result. This lets it meet the faulty service too.
        RunFor(11);
        TapAndSettle("Store Button");
        TapAndSettle("Store Window/Close");
        EXPECT_TRUE(Engine::Get<SaveSystem>().SaveToSlot());
        // No failed or silent service may leave the game's time held.
        EXPECT_FALSE(Time::IsHeld());
    }
    TakeErrors();
}

TEST_F(OutsideServicesTest, BrokenSettingsCostOnlyTheirSection) {
    Launch("[not json");
    EXPECT_EQ(TimesLogged("the defaults apply"), 1);
    // A wrong type costs only its own section: ads falls back to being available, while the store
    // setting in the same text still applies.
    Launch(R"({"ads": {"available": 3}, "store": {"available": false}})");
    EXPECT_TRUE(Providers().ads.available);
    EXPECT_FALSE(Providers().store.available);
}

TEST_F(OutsideServicesTest, DamagedSettingsNeverKeepThePlayerFromTheWorld) {
    // Well-formed brackets, but 200 levels deep, to try the parser's handling of nesting.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    for (const std::string& settings : std::vector<std::string>{
             R"({"games": {"calls": {"open": {"delaySeconds": 1e300}}}, "ads": {"calls")",
             R"({"store": {"calls": {"*": {"answer": 7, "delaySeconds": -1e300}}}})",
             R"({"games": {"calls": {"*": {"delaySeconds": -5}}}, "ads": [1, "x"]})",
             R"({"consent": {"required": "yes"}, "games": {"userId": 12}})", R"({"analytics": )" + deep + "}", deep}) {
        // The nested texts run to 400 characters and more, so the trace shows only the beginning.
        SCOPED_TRACE(settings.substr(0, 60));
        LaunchIntoWorld(settings);
        RunFor(11);
        EXPECT_TRUE(Engine::Get<SaveSystem>().SaveToSlot());
        EXPECT_FALSE(Time::IsHeld());
        TakeErrors();
    }
}

TEST_F(OutsideServicesTest, DamagedPreferencesCountAsAbsent) {
    for (const char* value : {R"("x")", "-1e300", "1e300", "[{}]"}) {
        SCOPED_TRACE(value);
        Quit();
        // One bad value at a time goes into four keys at once: a text, a negative, a huge number
        // and a list. None of them may stop the launch or the save that follows.
        ASSERT_TRUE(ReplaceFile(DataDirectory() / "preferences.json",
                                fmt::format(R"({{"CutsceneFinished": 1e300, "TotalPlayTime": {0}, "Save1": {0},
                                               "ads_inter_sessions": {0}, "gpgs_local_user_id": {0}}})",
                                            value)));
        LaunchIntoWorld();
        RunFor(2);
        EXPECT_TRUE(Engine::Get<SaveSystem>().SaveToSlotAndWait());
        EXPECT_FALSE(Time::IsHeld());
        TakeErrors();
    }
}

TEST_F(OutsideServicesTest, TheCloudCopyBringsTheGameToAnEmptyDataFolder) {
    PlayOnAnotherDevice();
    LaunchIntoWorld();
    EXPECT_EQ(Coins(), 777);
}

TEST_F(OutsideServicesTest, ACloudCopyWithMorePlaySurvivesAFailedDownload) {
    PlayOnAnotherDevice();
    LaunchIntoWorld(R"({"games": {"calls": {"read": {"answer": "Error"}}}})");
    EXPECT_THAT(TakeErrors(), Contains("OnSavedGameDataRead error: InternalError"));
    // Without the download a new game starts. It has less play than the 777-coin copy, so its
    // upload must be skipped, or the next launch would find nothing to bring back.
    EXPECT_NE(Coins(), 777);
    LaunchIntoWorld();
    EXPECT_GE(TimesLogged("Upload skipped"), 1);
    EXPECT_EQ(Coins(), 777);
}

TEST_F(OutsideServicesTest, ALateDownloadDoesNotLendItsPlayedTimeToAnUploadUnderWay) {
    PlayOnAnotherDevice(200);
    // The cloud answers after 55 s, later than the loading watchdog, so the world is entered with
    // a new game while the download is still under way.
    LaunchIntoWorld(R"({"games": {"calls": {"open": {"delaySeconds": 55}}}})");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("loading Main anyway")));

    // This upload is answered after the download, and before the next automatic save.
    Providers().games.calls["open"].delaySeconds = 57 - Time::Unscaled();
    ASSERT_TRUE(Engine::Get<SaveSystem>().SaveToSlot());
    RunFor(58 - Time::Unscaled());
    // The cloud copy has about 200 s of play and the running game less than 60 s. If the
    // downloaded time counted for the running game, the upload would pass and wipe out the 777
    // coins.
    EXPECT_GE(TimesLogged("Upload skipped"), 1);
    EXPECT_THAT(ServiceText("cloud/save_0.bin"), HasSubstr(":777"));
}

TEST_F(OutsideServicesTest, ACloudCopyThatIsNoSavedGameLeavesTheLocalOneAlone) {
    LaunchIntoWorld();
    GameModels().coinsModel->SetCoins(123);
    Quit();
    // The first is not in the cloud file's format at all; the second is in the right format but
    // holds no game. Both must be refused and kept aside.
    for (const std::string& bytes : {std::string("garbage"), *Nrbf::WriteString("a text, but no game")}) {
        // Both files each time, once the game has quit: it writes over a copy that it could not read.
        Quit();
        ASSERT_TRUE(ReplaceFile(ServiceFile("cloud/save_0.json"), R"({"playedSeconds": 1e300})"));
        ASSERT_TRUE(ReplaceFile(ServiceFile("cloud/save_0.bin"), bytes));
        LaunchIntoWorld();
        EXPECT_EQ(Coins(), 123);
        Quit();
        EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("not a saved game")), Contains(HasSubstr("set aside"))));
        EXPECT_TRUE(CloudCopyIsSetAside(bytes));
    }
}

TEST_F(OutsideServicesTest, ADamagedCloudCopyLeavesTheLocalGameAlone) {
    LaunchIntoWorld();
    GameModels().coinsModel->SetCoins(123);
    Quit();
    // Taken after quitting, so it is the finished upload of the 123-coin game and can be put back
    // in every round.
    const std::string whole = ServiceText("cloud/save_0.bin");
    ASSERT_FALSE(whole.empty());
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // The first three pair bad content with a winning claim of play. The last three pair good
    // content with bad metadata, and since that content is the same game, 123 coins are right
    // whichever copy is used.
    const struct {
        std::string bytes, metadata;
    } damages[] = {
        {whole.substr(0, whole.size() / 2), R"({"playedSeconds": 1e300})"},
        {*Nrbf::WriteString(deep), R"({"playedSeconds": 1e300})"},
        {*Nrbf::WriteString(R"({"version": 1, "entries": [{"key": 5, "data": []}]})"), R"({"playedSeconds": 1e300})"},
        {whole, R"({"playedSeconds": "long"})"},
        {whole, R"({"playedSeconds": -1e300, "description": 3})"},
        {whole, deep},
    };
    for (const auto& [bytes, metadata] : damages) {
        SCOPED_TRACE(metadata);
        ASSERT_TRUE(ReplaceFile(ServiceFile("cloud/save_0.bin"), bytes));
        ASSERT_TRUE(ReplaceFile(ServiceFile("cloud/save_0.json"), metadata));
        LaunchIntoWorld();
        EXPECT_EQ(Coins(), 123);
        Quit();
        TakeErrors();
    }
}

TEST_F(OutsideServicesTest, AGameLostInBothLocalCopiesComesBackFromTheCloud) {
    LaunchIntoWorld();
    GameModels().coinsModel->SetCoins(777);
    // Gives the game some play time. It stays in the preferences after the game itself is damaged,
    // which makes the new game look as well played as the lost one.
    RunFor(20);
    Quit();

    // The play time counted for the lost game must not let the new game's upload replace the good copy.
    LoseTheLocalGame();
    LaunchIntoWorld(R"({"games": {"calls": {"read": {"answer": "Error"}}}})");
    TakeErrors();
    EXPECT_NE(Coins(), 777);
    // The save may go to the slot, but the upload that follows it must leave the 777-coin copy
    // alone.
    ASSERT_TRUE(Engine::Get<SaveSystem>().SaveToSlot());
    EXPECT_THAT(CloudText(), HasSubstr(":777"));
    LaunchIntoWorld();
    EXPECT_EQ(Coins(), 777);

    // Its play time matches the cloud copy's now, which still comes back.
    Quit();
    LoseTheLocalGame();
    LaunchIntoWorld();
    TakeErrors();
    EXPECT_EQ(Coins(), 777);
}

TEST_F(OutsideServicesTest, ACloudCopyThatHoldsNoRecordIsRefusedAndThenWrittenOver) {
    LaunchIntoWorld();
    GameModels().coinsModel->SetCoins(123);
    Quit();
    // Each copy comes with a piece of the error that its refusal must log, or null when only the
    // setting aside is reported.
    const struct {
        const char* text;
        const char* error;
    } copies[] = {
        {R"({"version": 1, "sceneName": "Main", "entries": []})", "holds no record"},
        {R"({"version": 1, "sceneName": "Main", "entries": [{"key": "CoinsModel", "sceneIndex": -1, "data": "[]"}]})",
         "holds no record"},
        // Records that no saver of the game takes a single value from.
        {R"({"version": 1, "sceneName": "Main", "entries": [{"key": "Nope", "sceneIndex": -1, "data": "{}"}]})",
         "holds no record"},
        {R"({"version": 1, "sceneName": "Main", "entries": [{"key": "CoinsModel", "sceneIndex": -1, "data": "{}"},
            {"key": "LevelingModel", "sceneIndex": -1, "data": "{\"lid\": 1}"}]})",
         "holds no record"},
        {R"({"version": 1, "sceneName": "Main", "entries": [{"key": "CoinsModel", "sceneIndex": -1,
            "data": "{\"coins\": \"many\"}"}]})",
         "holds no record"},
        {"a text, but no game", "not a saved game"},
        // An empty text is nothing to speak of, though it claims more play.
        {"", nullptr},
    };
    for (const auto& [text, error] : copies) {
        SCOPED_TRACE(text);
        // Quitting first keeps the running game from uploading over the copy put in place next.
        Quit();
        SetCloudCopy(text);
        const std::string bytes = ServiceText("cloud/save_0.bin");
        LaunchIntoWorld();
        EXPECT_EQ(Coins(), 123);
        ASSERT_TRUE(Engine::Get<SaveSystem>().SaveToSlot());
        // The refused copy does not block the cloud for good: despite its claim of 1e300 s, the
        // local game's text replaces it.
        EXPECT_EQ(CloudText(), Engine::Get<SaveSystem>().Game().ToText());
        // Written over, since it claimed more play than the game that the cloud now holds, it is kept aside.
        EXPECT_TRUE(CloudCopyIsSetAside(bytes));
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_THAT(errors, Contains(HasSubstr("set aside as save_0.bin.damaged")));
        if (error) {
            EXPECT_THAT(errors, Contains(HasSubstr(error)));
            // One error for the refusal and one for the setting aside. More would mean that the
            // same copy was reported twice.
            EXPECT_EQ(errors.size(), 2);
        } else {
            EXPECT_EQ(errors.size(), 1);
        }
    }
}

TEST_F(OutsideServicesTest, AGameOfANewerVersionIsNeitherReplacedByTheCloudNorWrittenOverThere) {
    LaunchIntoWorld();
    GameModels().coinsModel->SetCoins(123);
    Quit();
    // Only the version number is ahead. This game cannot load the text, but a later one could, so
    // it has to survive unchanged on either side.
    const std::string newer = R"({"version": 2, "sceneName": "Main", "entries": [], "more": "of a later kind"})";
    const std::filesystem::path preferences = DataDirectory() / "preferences.json";
    // Keeps the 123-coin preferences for the second half, in which the newer game lies in the
    // cloud instead.
    const std::string local = ReadFile(preferences).value();
    ASSERT_TRUE(ReplaceFile(preferences, Json::MakeObject({{"CutsceneFinished", 1}, {"Save1", newer}}).Dump()));
    ASSERT_TRUE(ReplaceFile(ServiceFile("cloud/save_0.json"), R"({"playedSeconds": 1e300})"));
    LaunchIntoWorld();
    Quit();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("newer version")));
    // Launching and quitting both had the chance to save. The stored text must still be the same,
    // despite the cloud's larger claim of play.
    EXPECT_EQ(Json::Parse(ReadFile(preferences).value())->Find("Save1")->AsString(), newer);

    ASSERT_TRUE(ReplaceFile(preferences, local));
    SetCloudCopy(newer);
    LaunchIntoWorld();
    EXPECT_EQ(Coins(), 123);
    ASSERT_TRUE(Engine::Get<SaveSystem>().SaveToSlot());
    // The save reaches the slot, but the cloud must not follow it.
    EXPECT_TRUE(CloudText() == newer) << "the newer cloud copy was written over";
}

/// A game of 123 coins whose play time is damaged in the preferences and in their backup, and a cloud copy of
/// another game, of 777 coins and 50 s of play.
class LostPlayTimeTest : public OutsideServicesTest {
protected:
    // Plays and saves the 123-coin game first, so that both copies are real ones. The cloud text
    // is then changed to 777 coins and 50 s, and the local play time to a word.
    void SetUp() override {
        OutsideServicesTest::SetUp();
        LaunchIntoWorld();
        GameModels().coinsModel->SetCoins(123);
        Quit();
        std::string other = CloudText();
        // The replacement below needs the record to be present; without this check a changed save
        // format would make the tests compare a game with itself.
        ASSERT_NE(other.find(record), other.npos);
        other.replace(other.find(record), record.size(), R"(\"coins\":777)");
        SetCloudCopy(other, R"({"playedSeconds": 50})");
        for (const char* name : {"preferences.json", "preferences.json.bak"}) {
            Json values = Json::Parse(ReadFile(DataDirectory() / name).value_or("{}")).value();
            // A text where a number belongs, so the time is unreadable rather than zero, and the
            // game cannot be compared by play.
            values.Set("TotalPlayTime", "long");
            ASSERT_TRUE(ReplaceFile(DataDirectory() / name, values.Dump()));
        }
    }

    // The backslashes belong to the text: each record is JSON stored as a string inside the saved
    // game's JSON, so its quotes are escaped.
    const std::string record = R"(\"coins\":123)";
};

TEST_F(LostPlayTimeTest, AGameWhosePlayTimeIsLostStaysBeforeAnOlderCloudCopyOnLaterLaunchesToo) {
    LaunchIntoWorld();
    EXPECT_EQ(Coins(), 123);
    EXPECT_EQ(TimesLogged("the saved game is kept, whatever play the cloud copy claims"), 1);
    // The lost time is replaced by the copy's 50 s, so the game stands level with it instead of
    // starting from nothing.
    EXPECT_EQ(TimesLogged("is not read: the saved game is kept, and counts as much"), 1);
    // Counted from the copy's play, the game wins the next launch as well, and the copy follows it.
    RunFor(5);
    Quit();
    LaunchIntoWorld();
    EXPECT_EQ(Coins(), 123);
    EXPECT_NE(CloudText().find(record), std::string::npos) << "the cloud holds another game";
    // The 50 s taken from the copy and the 5 s run above make 55. Counted from zero, the game
    // would have stayed behind the copy.
    EXPECT_GE(Json::Parse(ReadFile(DataDirectory() / "preferences.json").value())->Find("TotalPlayTime")->AsNumber(),
              55);
}

TEST_F(LostPlayTimeTest, AGameWhosePlayTimeIsLostWhileTheCloudIsOutOfReachStaysBeforeItsCopyWhenItComesBack) {
    // With the sign-in failing, there is no copy to take a play time from, and the doubt has to be
    // remembered until the next launch.
    LaunchIntoWorld(R"({"games": {"calls": {"authenticate": {"answer": "Error"}}}})");
    EXPECT_EQ(Coins(), 123);
    // Counted afresh, the game has less play than the copy claims when the cloud is there again.
    RunFor(5);
    Quit();
    LaunchIntoWorld();
    EXPECT_EQ(Coins(), 123);
    // The new count is readable but small, and would lose against the copy's 50 s. The remembered
    // doubt is what keeps the game.
    EXPECT_EQ(TimesLogged("The saved game's play time is still unknown"), 1);
    EXPECT_EQ(TimesLogged("is not read: the saved game is kept, and counts as much"), 1);
    // Once compared, the game counts the copy's play and is no longer in doubt.
    Quit();
    LaunchIntoWorld();
    EXPECT_EQ(Coins(), 123);
    // The count takes in the launch before, so a total of still one means that this launch added
    // no such line.
    EXPECT_EQ(TimesLogged("The saved game's play time is still unknown"), 1);
    EXPECT_NE(CloudText().find(record), std::string::npos) << "the cloud holds another game";
}

TEST_F(OutsideServicesTest, AnalyticsThatAnswerLateGetTheFirstFiftyCalls) {
    Launch(R"({"analytics": {"calls": {"checkDependencies": {"delaySeconds": 20}}}})");
    // Ten more than are kept. The space in the name is sent as an underscore, which is why the
    // journal is searched for Early_bird.
    for (int i = 0; i < 60; ++i) SendAnalyticsEvent("Early bird");
    // The check answers after 20 s, so loading goes on without it at 15 s and the events wait
    // unsent.
    EXPECT_NEAR(SecondsUntilLogged("no answer in 15 s, loading continues"), 15, 0.3);
    EXPECT_EQ(TimesSent("analytics", "Early_bird"), 0);
    SecondsUntilLogged("Firebase initialization completed.");
    EXPECT_EQ(TimesSent("analytics", "Early_bird"), 50);
    EXPECT_EQ(TakeErrors().size(), 1);

    // The prefix is refused for the analytics service in capitals too, while the metrics service
    // still gets the event.
    SendAnalyticsEvent("FIREBASE_reserved");
    EXPECT_EQ(TimesSent("analytics", "FIREBASE_reserved"), 0);
    EXPECT_EQ(TimesSent("metrics", "FIREBASE_reserved"), 1);
}

TEST_F(OutsideServicesTest, ACancelledDependencyCheckIsReportedAndLoadingGoesOn) {
    LaunchIntoWorld(R"({"analytics": {"calls": {"checkDependencies": {"answer": "Cancel"}}}})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Firebase initialization was cancelled.")));
    SendAnalyticsEvent("After cancel");
    RunFor(1);
    // A cancelled check leaves the analytics service closed for the run; the metrics service does
    // not depend on it.
    EXPECT_EQ(TimesSent("analytics", "After_cancel"), 0);
    EXPECT_EQ(TimesSent("metrics", "After_cancel"), 1);
}

TEST_F(OutsideServicesTest, RemoteValuesThatCameBeforeTheControllerMarkATesterAgain) {
    constexpr const char* Tester = R"({"TesterDeviceIds": ["LOCAL-DEVICE"]})";
    LaunchIntoWorld(fmt::format(R"({{"analytics": {{"metricsRemoteValues": {{"isTester": {}}}}}}})", Tester));
    // The values are already there when the controller starts, so it logs the result twice: once
    // when it is enabled and once for the values.
    EXPECT_EQ(TimesLogged("[ByteBrewTester][Android] ConfigKey=isTester, IsTester=True"), 2);
    // Values that never come leave the one look at enabling.
    LaunchIntoWorld(fmt::format(R"({{"analytics": {{"metricsRemoteValues": {{"isTester": {}}},
                                     "calls": {{"fetchMetricsValues": {{"answer": "Never"}}}}}}}})",
                                Tester));
    EXPECT_EQ(TimesLogged("[ByteBrewTester][Android] ConfigKey=isTester, IsTester=False"), 1);
}

TEST_F(OutsideServicesTest, GameEventsAreSentAndAPurchaseOnlyOnceAndNeverForATester) {
    // A game saved in the middle of the tutorial: its record, applied at launch, tells the model where it stood.
    LaunchIntoWorld();
    LaunchIntoWorld();
    EXPECT_EQ(TimesSent("analytics", "TutorialComplete"), 0) << "a launch only tells the tutorial where it stood";
    // The event follows the call and not the value: even false sends one, and completing the
    // tutorial below makes it two.
    GameModels().TutorialModel->SetIsTutorialComplete(false);
    EXPECT_EQ(TimesSent("analytics", "TutorialComplete"), 1);
    CompleteTutorial();
    EXPECT_EQ(TimesSent("analytics", "TutorialComplete"), 2);
    Models::LevelingModel& leveling = *GameModels().levelingModel;
    // Adding exactly the experience that the next level asks for raises a new player to level 2.
    leveling.AddExperience(leveling.TryGetNexLevelInfo()->experience);
    EXPECT_THAT(ServiceText("analytics.jsonl"), HasSubstr(R"("event":"LevelComplete","data":{"Level":"2"})"));

    OrvaneFirebaseAnalytics::Instance().Purchase("order-1", "coins_1", "Coins", 0.99, "usd");
    LaunchIntoWorld();
    EXPECT_EQ(TimesSent("analytics", "TutorialComplete"), 2) << "nor when the tutorial was finished";
    // The same order after a new launch: the sent order is remembered across launches, so it must
    // not be sent again.
    OrvaneFirebaseAnalytics::Instance().Purchase("order-1", "coins_1", "Coins", 0.99, "usd");
    LaunchIntoWorld(R"({"analytics": {"remoteValues": {"isTester": {"TesterDeviceIds": ["LOCAL-DEVICE"]}}}})");
    OrvaneFirebaseAnalytics::Instance().Purchase("order-2", "coins_1", "Coins", 0.99, "usd");
    // Of the three calls, the second repeats an order and the third comes from a tester's device.
    // Only the first is sent.
    EXPECT_EQ(TimesSent("analytics", "purchase"), 1);
}

TEST_F(OutsideServicesTest, MetricsThatFailToSendLoseTheLineAndTellNobody) {
    for (const char* answer : {"Error", "Throw"}) {
        SCOPED_TRACE(answer);
        LaunchIntoWorld(fmt::format(R"({{"analytics": {{"calls": {{"logMetric": {{"answer": "{}"}}}}}}}})", answer));
        SendAnalyticsEvent("Lost at sea");
        // The metrics service swallows its own failure, even when the call below it throws, so
        // game code needs no guard around it.
        EXPECT_NO_THROW(Services().metrics->SetUserAttribute("Castaway", true));
        EXPECT_EQ(TimesSent("analytics", "Lost_at_sea"), 1);
        EXPECT_EQ(TimesSent("metrics", "Lost_at_sea"), 0);
        EXPECT_THAT(ServiceText("analytics.jsonl"), testing::Not(HasSubstr("Castaway")));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // The journal is only ever added to, so the next answer needs an empty one for its counts
        // to be right.
        std::filesystem::remove(ServiceFile("analytics.jsonl"));
    }
}

TEST_F(OutsideServicesTest, RemoteValuesOfTheLastRunStayWhenTheFetchIsTooSlow) {
    // Values are read leniently: the word False becomes 0, and the spaces around 45.5 are dropped.
    LaunchIntoWorld(R"({"analytics": {"remoteValues": {"inter_enabled": "False", "inter_cooldown_sec": " 45.5 "}}})");
    Launch(R"({"analytics": {"remoteValues": {"inter_cooldown_sec": 99}, "calls": {"fetch": {"delaySeconds": 8}}}})");
    EXPECT_NEAR(SecondsUntilLogged("timeout; using defaults/cache"), 6, 0.6);
    // The late fetch, answered at 8 s, falls within these 4 s after the timeout at 6 s. Its 99
    // must not change the values that this run has already settled on.
    RunFor(4);
    EXPECT_EQ(OrvaneRemoteConfig::Instance().TryRemoteNumber("inter_cooldown_sec"), 45.5f);
    EXPECT_EQ(OrvaneRemoteConfig::Instance().TryRemoteNumber("inter_enabled"), 0);
    EXPECT_EQ(OrvaneRemoteConfig::Instance().TryRemoteNumber("inter_max_per_session"), std::nullopt);
    // Infinity, numbers outside the int range and plain words count as no value. As a float,
    // 2147483647 rounds up to 2147483648, one more than an int can hold.
    for (const char* text : {"inf", "2147483647", "-3e9", "soon"}) EXPECT_EQ(ParseRemoteNumber(text), std::nullopt);
}

TEST_F(OutsideServicesTest, EachStartReplacesTheFourReminders) {
    LaunchIntoWorld();
    // The second start comes a day later, so its reminders have other times than the first one's.
    // Exactly four entries show that the old ones were taken out.
    ShiftWallClock(Day);
    LaunchIntoWorld();
    const Json file = Json::Parse(ServiceText("notifications.json")).value();
    std::vector<std::string> times;
    for (const Json& entry : file["scheduled"].Items()) times.push_back(entry["fireTime"].AsString());
    EXPECT_THAT(times, testing::ElementsAre("2026-06-17 19:00:00", "2026-06-19 19:00:00", "2026-06-22 19:00:00",
                                            "2026-07-15 19:00:00"));
    EXPECT_EQ(file["channels"]["default_channel_id"]["importance"].AsString(), "Default");
}

TEST_F(OutsideServicesTest, AnUpdateIsImmediateWhenUrgentAndOtherwiseOffersARestart) {
    // Only the days since the update appeared vary. With priority 3, 7 days make it immediate,
    // while 6 days lead to a download that ends with the offer to restart.
    constexpr const char* Update = R"({{"update": {{"availability": "UpdateAvailable", "immediateAllowed": true,
                                       "flexibleAllowed": true, "priority": 3, "stalenessDays": {}}}}})";
    LaunchIntoWorld(fmt::format(Update, 7));
    SecondsUntilLogged("done: Immediate completed: status=Installed", 11);
    LaunchIntoWorld(fmt::format(Update, 6));
    SecondsUntilLogged("offering restart", 11);
    TapAndSettle("Service Dialog/Positive");
    EXPECT_EQ(TimesLogged("done: CompleteUpdate returned"), 1);
}

TEST_F(OutsideServicesTest, TheUpdateFlowNamesTheStepThatFailedAndClearsAwayWhatTheLibraryLeft) {
    LaunchIntoWorld(R"({"update": {"availability": "UpdateAvailable", "immediateAllowed": true, "priority": 4,
                                   "calls": {"start": {"answer": "Throw"}}}})");
    // Objects with the names that the update library uses. The first must be destroyed, which
    // empties its reference; the second stays, and only its component is switched off.
    const Ref<GameObject> handler = &GameObject::Create("AppUpdateHandler");
    const Ref<LibraryComponent> events = &GameObject::Create("PlayCoreEventHandler").AddComponent<LibraryComponent>();
    SecondsUntilLogged("[InAppUpdate] done: error in start: ServiceError", 11);
    RunFor(0.1);
    EXPECT_FALSE(handler);
    EXPECT_FALSE(events->Enabled());
    // The failing step must be named alone; the step before it went through.
    EXPECT_EQ(TimesLogged("error in info"), 0);
}

TEST_F(OutsideServicesTest, TheReviewFlowWaitsForItsDelayAndOnlyWebAddressesAreOpened) {
    promotions = true;
    LaunchIntoWorld();
    GameModels().levelingModel->SetPlayerLevel(7);
    // The wait has to go on while the game is paused, so it is measured on the unscaled clock: the
    // dialog comes after 300 s, and the limit of 310 s leaves a little room.
    GameModels().gamePauseModel->Pause(Models::GamePauseSource::SettingsWindow);
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Service Dialog"); }, 310));
    EXPECT_GT(Time::Unscaled(), 300);

    EXPECT_TRUE(Services().device->OpenWebAddress("https://example.org/a?b=c"));
    // Another scheme, a text that looks like a command-line option, an address with a space and an
    // empty one are all turned away.
    for (const char* address : {"file:///etc/passwd", "--help", "https://example.org/a b", ""}) {
        EXPECT_FALSE(Services().device->OpenWebAddress(address));
    }
}

}  // namespace
}  // namespace Veldra
