/*
 * Follows the notice that tells the player why saving fails, from the first failure until saving
 * works again. Most of it runs through real saves, forced by pausing and resuming the game,
 * against a full disk or a save file prepared before the boot. The last test raises the outcomes
 * by hand, which reaches each reason without provoking it.
 */
#include "framework/views/views_system.h"
#include "platform/content/json.h"
#include "platform/core/time.h"
#include "platform/storage/files.h"
#include "platform/storage/save_system.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace Veldra {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view Notice = "Save Problem Notice";

class SaveProblemNoticeTest : public EngineTest {
protected:
    /// Sends the game to the background and back, which saves and waits for the disk.
    void SaveAsInTheBackground() {
        Engine::Current().SetPaused(true);
        Engine::Current().SetPaused(false);
        Step();
    }

    // Counts the active views, because a check by name would not tell one notice from two stacked
    // ones.
    static size_t NoticesShown() { return GameViews().ActiveViews(Views::ViewConfigID::SaveProblem).size(); }
};

TEST_F(SaveProblemNoticeTest, SaysWhyTheGameCannotBeSavedComesBackAfterBeingPutAwayAndGoesWhenSavingWorks) {
    BootWorld();
    SaveAsInTheBackground();
    EXPECT_FALSE(ui.IsShown(Notice));

    // Held in an optional so that the disk can be freed in the middle of the test.
    std::optional<FullDisk> full(std::in_place);
    SaveAsInTheBackground();
    // A second failure in a row must keep the one notice and not open another.
    SaveAsInTheBackground();
    ASSERT_TRUE(ui.IsShown(Notice));
    EXPECT_EQ(NoticesShown(), 1);
    EXPECT_THAT(ui.TextOf("Save Problem Notice/Reason"), HasSubstr("the disk is full"));
    EXPECT_THAT(ui.Audit(), IsEmpty());
    // It does not stand in the way of play.
    EXPECT_EQ(Time::Scale(), 1);

    ui.Tap("Save Problem Notice/Close");
    EXPECT_FALSE(ui.IsShown(Notice));
    // Closing holds while time passes; only the next failed save brings the notice back.
    RunFor(1);
    EXPECT_FALSE(ui.IsShown(Notice));
    SaveAsInTheBackground();
    EXPECT_TRUE(ui.IsShown(Notice));

    full.reset();
    SaveAsInTheBackground();
    EXPECT_FALSE(ui.IsShown(Notice));
    EXPECT_THAT(ui.ShownTexts(), Contains("The game is saved again"));
    // Said once: a message on every later save would fill a line of its own.
    RunFor(1);
    SaveAsInTheBackground();
    EXPECT_THAT(ui.ShownTexts(), Contains("The game is saved again").Times(1));
    // Three saves failed above, yet the log has the error once.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("The game cannot be saved")).Times(1));
}

TEST_F(SaveProblemNoticeTest, ASaveOfANewerVersionIsNamedAsTheReason) {
    const std::string newer = R"({"version": 2, "chapters": []})";
    // The save is a text inside the preferences, and it has to be on disk before the boot that
    // reads it.
    ASSERT_TRUE(ReplaceFile(DataDirectory() / "preferences.json",
                            Json::MakeObject({{"CutsceneFinished", 1}, {"Save1", newer}}).Dump()));
    BootWorld();
    SaveAsInTheBackground();
    ASSERT_TRUE(ui.IsShown(Notice));
    EXPECT_THAT(ui.TextOf("Save Problem Notice/Reason"), HasSubstr("from a newer version"));
    TakeErrors();
}

TEST_F(SaveProblemNoticeTest, EveryReasonFitsTheNoticeInEveryLanguage) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        // Language and data are set while the game is down, so each pass starts fresh in its own
        // language.
        Quit();
        std::filesystem::remove_all(DataDirectory());
        deviceLanguage = language;
        BootWorld();
        std::set<std::string> reasons;
        for (const SaveFault fault :
             {SaveFault::NoSpace, SaveFault::NoPermission, SaveFault::NewerVersion, SaveFault::CannotWrite}) {
            Engine::Get<SaveSystem>().OnSaveOutcome.Raise(fault);
            Step();
            const std::string reason = ui.TextOf("Save Problem Notice/Reason");
            EXPECT_THAT(reason, HasSubstr(std::string_view(language) == "ru" ? "сохранить" : "saved"));
            reasons.insert(reason);
            EXPECT_THAT(ui.Audit(), IsEmpty()) << reason;
        }
        // A set drops duplicates, so four entries mean that no two faults share a text.
        EXPECT_EQ(reasons.size(), 4u);
    }
}

}  // namespace
}  // namespace Veldra
