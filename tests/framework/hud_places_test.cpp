/*
 * Checks the HUD layout constants by turning each one into a bare rectangle under a single canvas
 * and testing the rectangles for overlap at three screen sizes.
 */
#include <fstream>

#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using HudPlacesTest = EngineTest;

TEST_F(HudPlacesTest, NoneOverlapAndTheMiddleStaysClear) {
    std::ifstream file(std::filesystem::path(BuildInfo::ContentDirectory()) / "ui/hud_places.json");
    const Json places = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {})).value();
    // The reserved middle joins the list as an ordinary child, so the pair check below keeps it
    // clear too.
    std::string children = R"({"name": "Middle", "Rect": {"size": [560, 300]}})";
    for (const Json::Member& place : places["constants"].Entries()) {
        children += fmt::format(R"(, {{"name": "{}", "Rect": {}}})", place.key, place.value.Dump());
    }
    BootFixture(fmt::format(R"({{"templates": [{{"name": "Hud", "Canvas": {{}}, "children": [{}]}}]}})", children));
    const std::span<GameObject* const> widgets = Spawn("Hud").Children();

    for (const Vec2 screen : {Vec2(1024, 768), Vec2(1920, 1080), Vec2(2520, 1080)}) {
        Engine::Get<Input>().SetScreenSize(screen);
        for (size_t first = 0; first < widgets.size(); ++first) {
            // Starting one past the first widget compares each pair once and never a widget with
            // itself.
            for (GameObject* second : widgets.subspan(first + 1)) {
                const Rect area = RectTransform::Of(*widgets[first]).ScreenRect();
                EXPECT_FALSE(area.Overlaps(RectTransform::Of(*second).ScreenRect()))
                    << widgets[first]->Name() << " and " << second->Name() << " at a width of " << screen.x;
            }
        }
    }
}

}  // namespace
}  // namespace Veldra
