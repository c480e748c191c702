#include "framework/controllers/controller_base.h"
#include "framework/models/models_holder.h"
#include "framework/views/view_base.h"
#include "framework/views/view_controller_base.h"
#include "items/crafting/craft_view.h"
#include "platform/building/builder.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_audit.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_tweens.h"
#include "tutorial/tutorial_messages_model.h"

namespace Veldra::Models {

VELDRA_MODEL(TutorialMessagesModel, tutorialMessagesModel);

void TutorialMessagesModel::Describe(Schema<TutorialMessagesModel>& schema) {
    schema.Field(VELDRA_MEMBER(TutorialMessagesModel, defaultMessagePosition));
    schema.Field(VELDRA_MEMBER(TutorialMessagesModel, hudMessagePosition));
}

Vec2 TutorialMessagesModel::GetPositionInCanvas(const RectTransform& element, Views::LayerID layer) {
    const auto found = GameViews().Layers().find(layer);
    const auto* container =
        found != GameViews().Layers().end() && found->second ? found->second->GetComponent<RectTransform>() : nullptr;
    return container ? container->ScreenToLocal(element.ScreenCenter()) : Vec2();
}

}  // namespace Veldra::Models

namespace Veldra::Views {
namespace {

constexpr float FadeSeconds = 0.4f, FadeDelay = 0.25f;
constexpr float DimAlpha = 150.0f / 255;
constexpr float PressedScale = 0.85f;
/// Between a note that had to step aside and what it made way for, in canvas units.
constexpr float NoteGap = 12;
/// How far a note goes to uncover the words of the window below it, in canvas units.
constexpr float NearNote = 300;
/// While the player builds, the note keeps off the middle of the view, where the piece being built stands: this far
/// to each side of the middle, and from a little above it to far below it, in canvas units.
constexpr float ViewMiddleHalfWidth = 260, ViewMiddleAbove = 60, ViewMiddleBelow = 330;

class TutorialMessagesView : public ViewBase {
public:
    static void Describe(Schema<TutorialMessagesView>& schema) {
        schema.Field(VELDRA_MEMBER(TutorialMessagesView, background)).Required();
        schema.Field(VELDRA_MEMBER(TutorialMessagesView, messageFrame)).Required();
        schema.Link(VELDRA_MEMBER(TutorialMessagesView, textMessage)).Required();
        schema.Field(VELDRA_MEMBER(TutorialMessagesView, pointer)).Required();
        schema.Field(VELDRA_MEMBER(TutorialMessagesView, dragPointer)).Required();
    }

    Ref<Image> background;
    Ref<Label> textMessage;
    /// Each pointer has a canvas group to fade by, and a canvas to rise above the lifted control by.
    Ref<RectTransform> messageFrame, pointer, dragPointer;
};

class TutorialMessagesViewController : public ViewControllerBase<TutorialMessagesView, TutorialMessagesViewData> {
    void Show() override {
        RectTransform::Of(View().Owner()).FillParent();
        canvasSortingOrder = View().Owner().GetComponentInParent<Canvas>()->SortingOrder();
        HideElements();
        StartRoutine(ShowWithDelay());
    }

    void Hide() override {
        dragSequence.Kill();
        backgroundAnimation.Kill();
        Destroy(std::exchange(highlightCanvas, nullptr));
        HideElements();
    }

    void HideElements() {
        View().background->Owner().SetActive(false);
        for (RectTransform* element : {View().messageFrame, View().pointer, View().dragPointer}) {
            element->Owner().SetActive(false);
        }
    }

    Routine ShowWithDelay() {
        if (Data().showBackground) {
            View().background->Owner().SetActive(true);
            View().background->SetAlpha(0);
            backgroundAnimation =
                Tweens::Fade(*View().background, DimAlpha, FadeSeconds).SetDelay(FadeDelay).SetUnscaled();
        }
        co_await NextFrame();

        View().textMessage->SetText(Data().message);
        View().messageFrame->Owner().SetActive(true);
        View().messageFrame->SetAnchoredPosition(Data().messagePosition);
        using enum TutorialMessagesViewData::MessageType;
        if (Data().type == PointerMessage) FadeIn(*View().pointer, Data().pointerPosition);
        if (Data().type == DragMessage) ShowDragPointer();
        HighlightUIElement();
        KeepNoteClear();
        // A window of another shape lays the window below out anew.
        for (Vec2 screen = Engine::Get<Input>().ScreenSize();; co_await NextFrame()) {
            if (std::exchange(screen, Engine::Get<Input>().ScreenSize()) == screen) continue;
            View().messageFrame->SetAnchoredPosition(Data().messagePosition);
            KeepNoteClear();
        }
    }

    /// The lifted control would hide the words, and the words the hand: a note in their way moves, by the shortest
    /// move that clears them and stays on the screen. Of such places it takes one that hides the fewest other words of
    /// the window below it.
    void KeepNoteClear() const {
        std::vector<Rect> kept;
        if (const RectTransform* element = Data().highlightedElement) kept.push_back(element->ScreenRect());
        using enum TutorialMessagesViewData::MessageType;
        if (Data().type == PointerMessage) kept.push_back(HandArea(*View().pointer));
        // What the HUD draws over the hint would hide its words.
        PaintedOver(View().Owner(), kept);
        // The rows of the crafting grid are where the player looks for what to make; the note may lie over the rest of
        // the hub, whose words it weighs like those of any window.
        const std::vector<Rect> cells = ShownRecipeCells();
        kept.insert(kept.end(), cells.begin(), cells.end());
        if (BuilderBehaviour::IsPlacing()) {
            const Rect view = RectTransform::Of(View().Owner()).ScreenRect();
            const float scale = Canvas::ScaleFactor();
            const Vec2 middle = view.Center();
            kept.push_back({middle - Vec2(ViewMiddleHalfWidth, ViewMiddleBelow) * scale,
                            middle + Vec2(ViewMiddleHalfWidth, ViewMiddleAbove) * scale});
        }
        if (Data().type == DragMessage) {
            const Rect start = HandArea(*View().dragPointer);
            const Affine& toScreen = RectTransform::Of(View().Owner()).ToScreen();
            const Vec2 travel = toScreen.linear * (Data().dragEndPosition - Data().dragStartPosition);
            kept.insert(kept.end(), {start, {start.min + travel, start.max + travel}});
        }

        RectTransform& note = *View().messageFrame;
        const Rect words = note.ScreenRect();
        // Kept within the middle of the narrowest screen, so that another shape does not push it off.
        Rect screen = RectTransform::Of(View().Owner()).ScreenRect();
        const float narrowest = Canvas::ReferenceSize.x * Canvas::ScaleFactor();
        const float middle = screen.Center().x;
        screen.min.x = std::max(screen.min.x, middle - narrowest / 2);
        screen.max.x = std::min(screen.max.x, middle + narrowest / 2);
        const float gap = NoteGap * Canvas::ScaleFactor();
        std::vector<Rect> texts = TextsBelow();
        for (std::vector<Rect>* areas : {&kept, &texts}) {
            for (Rect& area : *areas) area = {area.min - gap, area.max + gap};
        }
        // Only how many words are hidden counts here: a note that covers what it points at is never chosen.
        const auto hidden = [&](Vec2 shift) -> std::optional<std::ptrdiff_t> {
            const Rect moved{words.min + shift, words.max + shift};
            if (std::ranges::any_of(kept, [&](const Rect& area) { return moved.Overlaps(area); })) return std::nullopt;
            return std::ranges::count_if(texts, [&](const Rect& text) { return moved.Overlaps(text); });
        };
        const std::optional<std::ptrdiff_t> here = hidden(Vec2());
        const bool isOnScreen = words.min.x >= screen.min.x && words.max.x <= screen.max.x &&
                                words.min.y >= screen.min.y && words.max.y <= screen.max.y;
        if (here == 0 && isOnScreen) return;

        // Words that went far to hide nothing would be missed: near places come first, and far ones only when none
        // near clears the hand.
        const float near = NearNote * Canvas::ScaleFactor();
        std::optional<std::tuple<bool, std::ptrdiff_t, float>> best;
        Vec2 bestShift;
        const Vec2 least = screen.min - words.min, step(2 * gap);
        const Int2 steps = glm::max(Int2((screen.max - words.max - least) / step), Int2(-1));
        for (int row = 0; row <= steps.y; ++row) {
            for (int column = 0; column <= steps.x; ++column) {
                const Vec2 shift = least + step * Vec2(column, row);
                const std::optional<std::ptrdiff_t> count = hidden(shift);
                if (!count) continue;
                const float distance = glm::length(shift);
                const std::tuple score(distance > near, *count, distance);
                if (!best || score < *best) std::tie(best, bestShift) = std::pair(score, shift);
            }
        }
        if (best && (!here || !isOnScreen || std::get<1>(*best) < *here))
            note.SetScreenPosition(note.ScreenPosition() + bestShift);
    }

    /// The boxes of the words that the window beneath the hint shows.
    std::vector<Rect> TextsBelow() const {
        std::vector<Rect> texts;
        const GameObject* layer = View().Owner().Parent();
        if (!layer) return texts;
        for (const UiSystem::Entry& entry : Engine::Get<UiSystem>().Entries()) {
            GameObject& object = entry.rect->Owner();
            if (entry.opacity <= 0 || !object.IsChildOf(*layer) || object.IsChildOf(View().Owner())) continue;
            const Label* label = FirstEnabled<Label>(object);
            if (!label || label->Text().empty() || label->Alpha() <= 0) continue;
            const Rect box = entry.toScreen.Enclose(entry.localRect);
            if (box.Overlaps(entry.screenClip)) texts.push_back(box);
        }
        return texts;
    }

    /// The hand and the finger that reaches out of it.
    static Rect HandArea(const RectTransform& hand) {
        Rect area = hand.ScreenRect();
        for (GameObject* part : hand.Owner().Children()) {
            if (!part->ActiveSelf()) continue;
            const Rect more = RectTransform::Of(*part).ScreenRect();
            area = {glm::min(area.min, more.min), glm::max(area.max, more.max)};
        }
        return area;
    }

    void FadeIn(RectTransform& hand, Vec2 position) const {
        hand.Owner().SetActive(true);
        hand.SetAnchoredPosition(position);
        hand.GetComponent<Canvas>()->SetSortingOrder(canvasSortingOrder + 2);
        CanvasGroup& group = *hand.GetComponent<CanvasGroup>();
        Tweens::Kill(&group);
        group.SetAlpha(0);
        Tweens::Fade(group, 1, FadeSeconds).SetDelay(FadeDelay).SetUnscaled();
    }

    void ShowDragPointer() {
        RectTransform& hand = *View().dragPointer;
        FadeIn(hand, Data().dragStartPosition);
        hand.Owner().SetLocalScale(Vec3(1));
        dragSequence = Tweens::Sequence(&hand)
                           .Append(Tweens::AnchoredMove(hand, Data().dragStartPosition, 0))
                           .AppendInterval(0.5f)
                           .Append(Tweens::Scale(hand.Owner(), Vec3(PressedScale), 0.3f).SetEase(Ease::Linear))
                           .AppendInterval(0.3f)
                           .Append(Tweens::AnchoredMove(hand, Data().dragEndPosition, 1).SetEase(Ease::Linear))
                           .Append(Tweens::Scale(hand.Owner(), Vec3(1), 0.3f))
                           .AppendInterval(0.5f)
                           .SetLoops(Tween::Forever)
                           .SetUnscaled();
    }

    void HighlightUIElement() {
        const RectTransform* element = Data().highlightedElement;
        if (!element || element->GetComponent<Canvas>()) return;
        highlightCanvas = &element->Owner().AddComponent<Canvas>();
        highlightCanvas->SetOverrideSorting(true);
        highlightCanvas->SetSortingOrder(canvasSortingOrder + 1);
    }

    Tween dragSequence, backgroundAnimation;
    Ref<Canvas> highlightCanvas;
    int canvasSortingOrder = 0;
};

/// Shows each hint that the model is asked for as one overlay in the layer it names, in place of the one before.
class ActivateTutorialMessagesViewController : public Controllers::ControllerBase {
    using Data = TutorialMessagesViewData;

    void OnEnable() override {
        Models::TutorialMessagesModel& model = *GameModels().tutorialMessagesModel;
        Listen(model.OnShowMessage, this,
               [this](const std::string& message, Vec2 messagePosition, LayerID layer, bool showBackground,
                      RectTransform* highlightedElement) {
                   ShowView(
                       Make(Data::MessageType::Message, message, messagePosition, showBackground, highlightedElement),
                       layer);
               });
        Listen(model.OnShowMessageWithPointer, this,
               [this](const std::string& message, Vec2 messagePosition, Vec2 pointerPosition, LayerID layer,
                      bool showBackground, RectTransform* highlightedElement) {
                   Data data = Make(Data::MessageType::PointerMessage, message, messagePosition, showBackground,
                                    highlightedElement);
                   data.pointerPosition = pointerPosition;
                   ShowView(std::move(data), layer);
               });
        Listen(model.OnShowDragMessage, this,
               [this](const std::string& message, Vec2 messagePosition, Vec2 dragStartPosition, Vec2 dragEndPosition,
                      LayerID layer, bool showBackground, RectTransform* highlightedElement) {
                   Data data = Make(Data::MessageType::DragMessage, message, messagePosition, showBackground,
                                    highlightedElement);
                   data.dragStartPosition = dragStartPosition;
                   data.dragEndPosition = dragEndPosition;
                   ShowView(std::move(data), layer);
               });
        Listen(model.OnHideMessage, this, [this] { view.Hide(); });
    }

    static Data Make(Data::MessageType type, const std::string& message, Vec2 messagePosition, bool showBackground,
                     RectTransform* highlightedElement) {
        Data data;
        data.type = type;
        data.message = message;
        data.messagePosition = messagePosition;
        data.showBackground = showBackground;
        data.highlightedElement = highlightedElement;
        return data;
    }

    /// Without a container of its own the overlay goes to the view's own layer.
    void ShowView(Data data, LayerID layer) {
        const auto container = GameViews().Layers().find(layer);
        GameObject* parent = container != GameViews().Layers().end() ? container->second.Get() : nullptr;
        view.Show(ViewConfigID::TutorialMessages, std::move(data), parent);
    }

    ShownView view;
};

}  // namespace

VELDRA_TYPE(TutorialMessagesView);
VELDRA_TYPE(TutorialMessagesViewController);
VELDRA_TYPE(ActivateTutorialMessagesViewController);

}  // namespace Veldra::Views
