#include "platform/ui/ui_audit.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_system.h"

namespace Veldra {
namespace {

constexpr float SmallestControl = 96;
constexpr float SmallestText = 28;
/// A long translation may shrink this far.
constexpr float SmallestShrunkText = 22;
constexpr float Slack = 1;

bool IsOffScreen(const UiSystem::Entry& entry) {
    if (entry.rect->Owner().GetComponentInParent<ScrollView>()) return false;
    const Rect screen{Vec2(-Slack), Engine::Get<Input>().ScreenSize() + Slack};
    const Rect shown = entry.toScreen.Enclose(entry.localRect);
    const bool coversScreen = shown.Contains(screen.min) && shown.Contains(screen.max);
    return !coversScreen && !(screen.Contains(shown.min) && screen.Contains(shown.max));
}

/// The view or widget that an object is part of: the highest of its ancestors that stands straight on a layer, a
/// canvas inside another. A canvas inside a view, such as an open list's, stays part of it. None outside layers.
const GameObject* PartOf(const GameObject& object) {
    const GameObject* part = nullptr;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        const GameObject* layer = at->Parent();
        if (layer && layer->GetComponent<Canvas>() && layer->Parent() &&
            layer->Parent()->GetComponentInParent<Canvas>())
            part = at;
    }
    return part;
}

/// Whether the object is raised on a canvas of its own inside its view, as a hand that points at a control is, or an
/// open list: such a thing is meant to stand over what it belongs with.
bool IsLifted(const GameObject& object) {
    const GameObject* part = PartOf(object);
    for (const GameObject* at = &object; at && at != part; at = at->Parent()) {
        if (at->GetComponent<Canvas>()) return true;
    }
    return false;
}

float AreaOf(const Rect& rect) {
    const Vec2 size = glm::max(rect.Size(), Vec2(0));
    return size.x * size.y;
}

bool IsBackdrop(const Rect& rect) {
    return AreaOf(rect) >= AreaOf({Vec2(0), Engine::Get<Input>().ScreenSize()}) * 0.9f;
}

/// Whether the entry paints something that hides what is below it.
bool Paints(const UiSystem::Entry& entry) {
    if (entry.opacity <= 0.5f) return false;
    GameObject& object = entry.rect->Owner();
    if (const Label* label = FirstEnabled<Label>(object)) return !label->Text().empty() && label->Alpha() > 0.5f;
    const Graphic* graphic = FirstEnabled<Graphic>(object);
    return graphic && graphic->Alpha() > 0.5f;
}

/// Texts that another view or widget, drawn later, covers: a notice over a window's figures, a hint over a row of
/// buttons. What a backdrop as large as the screen hides is hidden on purpose.
void FindCoveredTexts(const std::vector<UiSystem::Entry>& entries, std::vector<std::string>& faults) {
    for (size_t index = 0; index < entries.size(); ++index) {
        const UiSystem::Entry& entry = entries[index];
        if (entry.opacity <= 0.5f) continue;
        GameObject& object = entry.rect->Owner();
        const Label* label = FirstEnabled<Label>(object);
        if (!label || label->Text().empty() || label->Alpha() <= 0.5f) continue;
        const Rect text = Shown(entry);
        if (AreaOf(text) <= 0) continue;
        const GameObject* part = PartOf(object);
        if (!part) continue;
        // What a backdrop as large as the screen hides is hidden on purpose.
        const auto isHidden = [&](const UiSystem::Entry& above) {
            return PartOf(above.rect->Owner()) != part && Paints(above) && IsBackdrop(Shown(above));
        };
        if (std::any_of(entries.begin() + index + 1, entries.end(), isHidden)) continue;
        for (size_t later = index + 1; later < entries.size(); ++later) {
            const UiSystem::Entry& above = entries[later];
            const GameObject& cover = above.rect->Owner();
            if (PartOf(cover) == part || !Paints(above) || IsLifted(cover)) continue;
            const Rect covered = Shown(above);
            const Rect both{glm::max(text.min, covered.min), glm::min(text.max, covered.max)};
            // A small badge on a long line hides a word of it as surely as a panel over half of it.
            if (AreaOf(both) < std::min(AreaOf(text), AreaOf(covered)) * 0.3f) continue;
            faults.push_back(
                fmt::format("{}: the text \"{}\" is covered by {}", object.Path(), label->Text(), cover.Path()));
            break;
        }
    }
}

std::string TextFault(Label& label) {
    if (label.Overflows()) return "leaves its box";
    if (label.FontSize() < SmallestText) return fmt::format("has the size {}", label.FontSize());
    if (label.FittedSize() < SmallestShrunkText) return fmt::format("shrinks to {}", label.FittedSize());
    return {};
}

}  // namespace

Rect Shown(const UiSystem::Entry& entry) {
    const Rect shown = entry.toScreen.Enclose(entry.localRect);
    return {glm::max(shown.min, entry.screenClip.min), glm::min(shown.max, entry.screenClip.max)};
}

void PaintedOver(const GameObject& object, std::vector<Rect>& painted) {
    const std::vector<UiSystem::Entry>& entries = Engine::Get<UiSystem>().Entries();
    const GameObject* part = PartOf(object);
    const auto first = std::ranges::find_if(entries, [&](const UiSystem::Entry& entry) {
        const GameObject& owner = entry.rect->Owner();
        return &owner == &object || owner.IsChildOf(object);
    });
    for (auto entry = first; entry != entries.end(); ++entry) {
        if (PartOf(entry->rect->Owner()) == part || !Paints(*entry)) continue;
        const Rect shown = Shown(*entry);
        if (AreaOf(shown) > 0 && !IsBackdrop(shown)) painted.push_back(shown);
    }
}

std::vector<std::string> CoveredTexts() {
    std::vector<std::string> faults;
    FindCoveredTexts(Engine::Get<UiSystem>().Entries(), faults);
    return faults;
}

std::vector<std::string> AuditInterface() {
    std::vector<std::string> faults;
    for (const UiSystem::Entry& entry : Engine::Get<UiSystem>().Entries()) {
        if (entry.opacity <= 0) continue;
        GameObject& object = entry.rect->Owner();
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{}: {}", object.Path(), fault));
        };

        Label* label = FirstEnabled<Label>(object);
        const bool showsText = label && !label->Text().empty() && label->Alpha() > 0;
        if (const std::string fault = showsText ? TextFault(*label) : ""; !fault.empty()) {
            report(fmt::format("the text \"{}\" {}", label->Text(), fault));
        }
        const bool isControl = entry.touchable && FirstEnabled<IPressHandler>(object);
        const Vec2 size = entry.localRect.Size();
        if (isControl && std::min(size.x, size.y) < SmallestControl - Slack) {
            report(fmt::format("the control is only {:.0f} x {:.0f}", size.x, size.y));
        }
        if ((isControl || showsText) && IsOffScreen(entry)) report("is off the screen");
    }
    return faults;
}

}  // namespace Veldra
