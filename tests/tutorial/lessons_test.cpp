#include "driver/tutorial_driver.h"
#include "framework/tutorial_model.h"
#include "support/items_fixture.h"

namespace Veldra {
namespace {

/// Single lessons, each begun from a save that has the ones before it done.
class LessonsTest : public ItemsFixture {
protected:
    void SetUp() override {
        tutorial = true;
        ItemsFixture::SetUp();
    }

    void StartLesson(int number) {
        GameModels().TutorialModel->SetCompletedStep(number - 1);
        RestartWorld();
        RunFor(1);
    }

    static int LessonsDone() { return GameModels().TutorialModel->CompletedStep(); }

    TutorialDriver newcomer{*this};
};

TEST_F(LessonsTest, AFireCanBeBuiltAfterItsMaterialsWereLostOnTheWay) {
    StartLesson(8);
    Bag().RemoveItem(Def("Stone"), InBag("Stone"));
    newcomer.PlayThrough(8);
    EXPECT_EQ(LessonsDone(), 8);
}

}  // namespace
}  // namespace Veldra
