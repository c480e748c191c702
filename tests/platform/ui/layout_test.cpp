/*
 * Lays out small pages and compares their boxes, text and painted triangles with figures worked
 * out by hand. Show wraps a piece of JSON in a canvas and spawns it, Box reads an element's place
 * on the screen in whole pixels, and PaintedArea sums what is really drawn. Two short suites at
 * the end check the atlas and the errors reported for faulty content.
 */
#include <fstream>

#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UiLayoutTest : public EngineTest {
protected:
    void Show(std::string_view children) {
        // The doubled braces are how fmt writes a single one; the lone pair inside the square
        // brackets takes the children.
        BootFixture(
            fmt::format(R"({{"templates": [{{"name": "Root", "Canvas": {{}}, "children": [{}]}}]}})", children));
        Spawn("Root");
    }

    /// Left, bottom, width and height on the screen.
    static std::vector<int> Box(std::string_view name) {
        const Rect rect = RectTransform::Of(FindObject(name)).ScreenRect();
        return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
    }

    static float PaintedArea() {
        UiSystem& system = Engine::Get<UiSystem>();
        system.Repaint();
        const auto& vertices = system.Triangles().Vertices();
        float area = 0;
        // Vertices come three to a triangle, without indices. Half the determinant of two edges is
        // the signed area, so a triangle wound the other way would subtract. A 200 by 100 box is
        // two triangles of 10000 each.
        for (size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 corner = vertices[i].position;
            area +=
                glm::determinant(glm::mat2(vertices[i + 1].position - corner, vertices[i + 2].position - corner)) / 2;
        }
        return area;
    }
};

TEST_F(UiLayoutTest, AnchorsFollowTheScreen) {
    Show(R"({"name": "Corner", "Rect": {"anchor": "TopRight", "margin": 20, "size": [200, 100]}},
            {"name": "Strip", "Rect": {"anchor": "FillBottom", "margin": [10, 0, 30, 40], "size": [0, 60]}})");
    // On a 1920 by 1080 screen the corner's left is 1920 - 20 - 200 = 1700 and its bottom 1080 -
    // 20 - 100 = 960. The strip's margins run left, top, right, bottom, so its width is 1920 - 10
    // - 30 = 1880.
    EXPECT_THAT(Box("Corner"), ElementsAre(1700, 960, 200, 100));
    EXPECT_THAT(Box("Strip"), ElementsAre(10, 40, 1880, 60));

    Engine::Get<Input>().SetScreenSize({720, 540});
    // A screen of no size is ignored, so the boxes below still follow 720 by 540. Their scale is
    // 540 / 1080 = 0.5, which makes the corner's left 720 - 10 - 100 = 610.
    Engine::Get<Input>().SetScreenSize({0, 0});
    EXPECT_THAT(Box("Corner"), ElementsAre(610, 480, 100, 50));
    Find<RectTransform>("Corner").SetScreenPosition({300, 200});
    // The position given is that of the element's top right corner, where its anchor puts the
    // pivot: 300 - 100 = 200 and 200 - 50 = 150.
    EXPECT_THAT(Box("Corner"), ElementsAre(200, 150, 100, 50));
}

TEST_F(UiLayoutTest, RowSharesSpareRoomAndSkipsInactiveChildren) {
    Show(R"({"Rect": {"anchor": "BottomLeft", "size": [640, 120]}, "Row": {"padding": 10, "spacing": 10}, "children": [
        {"name": "Fixed", "Rect": {"size": [150, 50]}}, {"name": "One", "Rect": {"flex": 1}},
        {"name": "Two", "Rect": {"flex": 2}}]})");
    // Padding and two gaps leave 600 of the 640, and the fixed child takes 150. The other 450 are
    // shared one to two, as 150 and 300. The fixed child keeps its height of 50 and is centred: 10
    // + (100 - 50) / 2 = 35.
    EXPECT_THAT(Box("Fixed"), ElementsAre(10, 35, 150, 50));
    EXPECT_THAT(Box("One"), ElementsAre(170, 10, 150, 100));
    EXPECT_THAT(Box("Two"), ElementsAre(330, 10, 300, 100));

    FindObject("One").SetActive(false);
    FindObject("Two").SetAsFirstSibling();
    // With one child inactive there is a single gap, so the flexible one gets 640 - 20 - 10 - 150
    // = 460.
    EXPECT_THAT(Box("Two"), ElementsAre(10, 10, 460, 100));
}

TEST_F(UiLayoutTest, GridWrapsAndGrowsDownwards) {
    Show(R"({"name": "Cells", "Rect": {"anchor": "TopLeft", "size": [210, 0]}, "Grid": {"columns": 2, "spacing": 10},
             "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // Cells are (210 - 10) / 2 = 100 wide and as high. Three of them need two rows, so the height
    // grows from 0 to 210 and the bottom lies at 1080 - 210 = 870.
    EXPECT_THAT(Box("Cells"), ElementsAre(0, 870, 210, 210));
    EXPECT_THAT(Box("B"), ElementsAre(110, 980, 100, 100));
    EXPECT_THAT(Box("C"), ElementsAre(0, 870, 100, 100));
}

TEST_F(UiLayoutTest, TextWrapsThenShrinksThenFailsTheAudit) {
    Show(
        R"({"name": "Grows", "Rect": {"size": [340, 0]}, "Column": {}, "children": [{"name": "Long", "Label": {"size": 40}}]},
            {"name": "Boxed", "Rect": {"size": [300, 50]}, "Label": {"size": 40, "text": "Short"}})");
    Find<Label>("Long").SetText("Каменный <color=#FF0000>топор</color> <b>сломан</b> <3");
    // Counts letters, not bytes, and leaves the tags out. The last "<" opens no tag and counts as
    // text: 8 + 1 + 5 + 1 + 6 + 1 + 2 = 24.
    EXPECT_EQ(Find<Label>("Long").CharacterCount(), 24);
    EXPECT_EQ(Box("Grows")[3], 96);

    Label& boxed = Find<Label>("Boxed");
    EXPECT_EQ(boxed.FittedSize(), 40);
    boxed.SetText("A somewhat longer one");
    EXPECT_LT(boxed.FittedSize(), 40);
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
    // Too long to fit even when shrunk. The two bytes at the end are not valid UTF-8 and must not
    // upset the layout.
    boxed.SetText(std::string(200, 'W') + "\xFF\xD0");
    EXPECT_THAT(ui.Audit(), testing::Contains(HasSubstr("leaves its box")));
}

TEST_F(UiLayoutTest, FillsAndClipsCutTheTriangles) {
    Show(R"({"Rect": {"size": [200, 100], "clip": true}, "children": [
        {"name": "Dial", "Rect": {"size": 200}, "Image": {"fillFrom": "Clockwise"}}]})");
    for (const float amount : {1.0f, 0.75f, 0.25f, 0.0f}) {
        Find<Image>("Dial").SetFillAmount(amount);
        // The clip keeps the middle half of the 200 by 200 dial. Each quarter turn then shows 100
        // by 50, so the visible area stays in proportion to the fill.
        EXPECT_NEAR(PaintedArea(), 200 * 100 * amount, 1) << amount;
    }
}

TEST_F(UiLayoutTest, WhatCannotBeSeenIsNotPainted) {
    Show(R"({"name": "Veil", "Rect": {"size": [300, 200]}, "Image": {"color": "#FFFFFF00"}})");
    EXPECT_EQ(PaintedArea(), 0);
    Find<Image>("Veil").SetAlpha(0.01f);
    EXPECT_NEAR(PaintedArea(), 300 * 200, 1);
}

TEST_F(UiLayoutTest, RepaintsOnlyAfterAChange) {
    Show(R"({"name": "Text", "Image": {}, "Label": {"text": "12"}})");
    UiSystem& system = Engine::Get<UiSystem>();
    EXPECT_TRUE(system.Repaint());
    // The picture and the letters are drawn together in one batch.
    EXPECT_EQ(system.Triangles().Batches().size(), 1u);
    // Setting the same text again must not count as a change.
    Find<Label>("Text").SetText("12");
    Step();
    EXPECT_FALSE(system.Repaint());
    FindObject("Text").SetLocalScale(Vec3(2));
    EXPECT_TRUE(system.Repaint());
}

TEST(UiAtlasTest, ABoxIsOpaqueInTheMiddleWhateverItsRadius) {
    Atlas atlas;
    for (const int radius : {0, 1, 20}) {
        const AtlasRegion& disc = atlas.Disc(radius, 0, 0);
        const Bitmap& page = atlas.Pages()[disc.page].bitmap;
        const Int2 middle = disc.UvAt(Vec2(0.5f)) * Vec2(page.size);
        EXPECT_EQ(page.At(middle.x, middle.y).a, 255) << radius;
    }
}

TEST(UiContentTest, AMissingKeyIsAContentError) {
    EXPECT_THAT(ContentErrors(R"({"templates": [{"name": "A", "Label": {"key": "Key_Nowhere"}}]})"),
                ElementsAre(HasSubstr("Key_Nowhere")));
}

TEST(UiContentTest, ABrokenPictureIsAContentError) {
    const TemporaryFolder folder;
    // The stream is a temporary, closed at the end of this statement, so the torn file is complete
    // on disk before it is loaded.
    std::ofstream(folder.Path() / "torn.svg") << R"(<svg viewBox="0 0 64 64"><path d="M0)";
    EXPECT_THAT(Content::Load(folder.Path())->Errors(), ElementsAre(HasSubstr("torn.svg")));
}

}  // namespace
}  // namespace Veldra
