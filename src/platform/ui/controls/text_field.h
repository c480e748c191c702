#pragma once

#include <string>

#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"

namespace Veldra {

/// One line of typed text. A tap starts the editing with everything selected, so typing replaces it; the enter key or a
/// touch elsewhere ends it.
class TextField : public Selectable {
public:
    static void Describe(Schema<TextField>& schema);

    const std::string& Text() const { return text; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(std::string value);

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Tapped() override;

private:
    void SetEditing(bool value);
    void EndEditingUnlessTouched(const PointerEvent& event);
    void Type(char byte, std::string& edited);
    void ShowText();

    std::string text;
    bool wholeNumber = false;
    /// In bytes.
    size_t maxLength = 64;
    Ref<Label> label;
    /// Optional; each is active only in its state.
    Ref<GameObject> placeholder, caret, selection;

    bool editing = false;
    bool allSelected = false;
};

}  // namespace Veldra
