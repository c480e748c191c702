#include "platform/ui/ui_audit.h"

#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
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

std::string TextFault(Label& label) {
    if (label.Overflows()) return "leaves its box";
    if (label.FontSize() < SmallestText) return fmt::format("has the size {}", label.FontSize());
    if (label.FittedSize() < SmallestShrunkText) return fmt::format("shrinks to {}", label.FittedSize());
    return {};
}

}  // namespace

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
