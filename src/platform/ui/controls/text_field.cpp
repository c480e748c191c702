/*
 * Edits a line of text from the bytes that Input reports as typed. A tap starts the editing;
 * Update then applies the typed bytes to a copy through Type, trims it and hands it to SetText, so
 * listeners hear of one change and not of each byte. SetEditing switches text input and raises
 * OnEndEdit when the editing ends. ShowText derives the label and the marks from the text and the
 * two flags.
 */
#include "platform/ui/controls/text_field.h"

namespace Veldra {
namespace {

// In UTF-8, the bytes after a character's first have the form 10xxxxxx: é is C3 A9, and erasing it
// must remove both.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

VELDRA_TYPE(TextField);

void TextField::Describe(Schema<TextField>& schema) {
    schema.Base<Selectable>();
    schema.Field(VELDRA_MEMBER(TextField, text));
    schema.Field(VELDRA_MEMBER(TextField, wholeNumber));
    schema.Field(VELDRA_MEMBER(TextField, maxLength));
    schema.Field(VELDRA_MEMBER(TextField, label)).Required();
    schema.Field(VELDRA_MEMBER(TextField, placeholder));
    schema.Field(VELDRA_MEMBER(TextField, caret));
    schema.Field(VELDRA_MEMBER(TextField, selection));
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    Listen(Engine::Get<PointerRouter>().OnAnyPointerDown, this, &TextField::EndEditingUnlessTouched);
    ShowText();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    // Disabling ends the editing without OnEndEdit. Only a field that is being edited turns text
    // input off, since another field may be using it.
    if (std::exchange(editing, false)) Engine::Get<Input>().SetWantsText(false);
}

void TextField::SetText(const std::string& value) {
    if (value == text) return;
    SetTextWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void TextField::SetTextWithoutNotify(std::string value) {
    text = std::move(value);
    ShowText();
}

void TextField::Tapped() {
    // Read before SetEditing changes the flag: the first tap selects everything, a second one
    // drops the selection.
    allSelected = !editing;
    SetEditing(true);
}

void TextField::SetEditing(bool value) {
    const bool ends = std::exchange(editing, value) && !value;
    Engine::Get<Input>().SetWantsText(editing);
    ShowText();
    if (ends) OnEndEdit.Raise(text);
}

void TextField::EndEditingUnlessTouched(const PointerEvent& event) {
    if (editing && event.hovered != &Owner()) SetEditing(false);
}

void TextField::Update() {
    const std::string& typed = Engine::Get<Input>().TypedText();
    if (!editing || typed.empty()) return;
    const size_t enter = typed.find('\n');
    std::string edited = text;
    for (const char byte : std::string_view(typed).substr(0, enter)) Type(byte, edited);
    while (edited.size() > maxLength) EraseLastCharacter(edited);
    SetText(edited);
    // A listener of SetText may have ended the editing, which must not start again here. The call
    // also redraws the marks when the text stayed the same.
    SetEditing(editing && enter == std::string::npos);
}

void TextField::Type(char byte, std::string& edited) {
    // A minus may also replace a full selection. A rejected byte leaves the selection as it was.
    const bool startsText = allSelected || edited.empty();
    const bool fitsNumber = (byte >= '0' && byte <= '9') || (byte == '-' && startsText);
    if (byte != '\b' && wholeNumber && !fitsNumber) return;
    if (std::exchange(allSelected, false)) edited.clear();
    if (byte == '\b') {
        EraseLastCharacter(edited);
    } else {
        edited += byte;
    }
}

void TextField::ShowText() {
    label->SetText(text);
    const bool showsSelection = editing && allSelected && !text.empty();
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    if (selection) selection->SetActive(showsSelection);
    if (caret) caret->SetActive(editing && !showsSelection);
}

}  // namespace Veldra
