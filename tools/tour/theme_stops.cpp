/*
 * Shows the interface theme on one page, without booting a world. The page is a template written
 * here as JSON and loaded together with the game's content; the stop starts the engine on that
 * content, instantiates the page, fills its grid with the interface icons and takes pictures in
 * three screen shapes.
 */
#include "platform/ui/image.h"
#include "platform/ui/row_cloning.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

// The grid holds a single icon, "Sample", which the stop finds by that name and clones for the
// other icons, so the two names must stay the same.
constexpr char ThemePage[] = R"({"templates": [{"name": "Theme Page", "extends": "Window", "Canvas": {},
  "params": {"windowSize": [1380, 1040]}, "children": [{"name": "Frame", "children": [
    {"name": "Header", "children": [{"name": "Title", "params": {"text": "The theme"}}]},
    {"name": "Body", "children": [
      {"Row": {"spacing": 8}, "children": [
        {"extends": "Tab", "params": {"key": "Key_Craft", "icon": "ui_hammer", "showIcon": true}},
        {"extends": "Tab", "params": {"key": "Key_Shop"}}, {"extends": "Price Tag", "params": {"text": "250"}}]},
      {"Row": {"spacing": 12}, "children": [
        {"extends": "Button", "params": {"key": "Key_Yes"}},
        {"extends": "Secondary Button", "params": {"key": "Key_No"}},
        {"extends": "Danger Button", "params": {"key": "Key_Cancel"}},
        {"extends": "Coin Button", "params": {"text": "120"}},
        {"extends": "Video Button", "params": {"text": "Free"}},
        {"extends": "Hud Button", "params": {"icon": "ui_map"}, "children": [{"extends": "Badge"}]}]},
      {"Row": {"spacing": 20}, "children": [
        {"extends": "Toggle"}, {"extends": "Toggle", "Toggle": {"isOn": true}},
        {"extends": "Slider", "Rect": {"flex": 1}, "Slider": {"value": 0.4}},
        {"extends": "Dropdown", "Dropdown": {"options": ["Low", "Medium", "High"]}},
        {"extends": "Text Field", "TextField": {"text": "42"}}]},
      {"extends": "Bar", "params": {"value": 0.6, "color": "$UiHealth"}},
      {"extends": "Text", "params": {"text": "Text with <b>bold</b> and <color=#8FD16B>colour</color>. Тоже текст."}},
      {"extends": "Scroll Grid", "params": {"cell": 96}, "children": [{"name": "Viewport", "children": [
        {"name": "Content", "children": [{"name": "Sample", "extends": "Icon"}]}]}]}]}]}]}]})";

void ShowInterfaceIcons(Image& first) {
    std::vector<const Sprite*> sprites = GameContent().All<Sprite>();
    // Keeps the sprites named like "ui_hammer" or "ui_map".
    std::erase_if(sprites, [](const Sprite* sprite) { return !sprite->Name().starts_with("ui_"); });
    std::vector<Ref<Image>> images{&first};
    // `images` starts with the sample alone and must hold an image for each sprite afterwards, as
    // the loop below indexes it by sprite.
    ShowClonedRows(images, sprites.size());
    for (size_t index = 0; index < sprites.size(); ++index) images[index]->SetSprite(sprites[index]);
}

}  // namespace

VELDRA_TOUR_STOP(Theme) {
    // Static, so that the content outlives this stop and is loaded only once.
    static const auto content = Content::Load(BuildInfo::ContentDirectory(), {{"theme page", ThemePage}});
    if (!content->Errors().empty()) throw std::runtime_error(content->Errors().front());
    tour.StartEngine(*content);
    Instantiate(Template<>::Named("Theme Page"));
    ShowInterfaceIcons(tour.Find<Image>("Sample"));
    tour.TakePicture("theme_4_3", Tour::Tablet);
    tour.TakePicture("theme_21_9", Tour::UltraWide);
    // Tapped after the first two pictures, so only the last one shows what the tap opens.
    tour.ui.Tap("Dropdown");
    tour.TakePicture("theme_16_9");
}

}  // namespace Veldra
