/*
 * Opens a popup of cloned rows on a tap and turns a tap on a row into a new value. The value is an
 * index into the options, and SetValueWithoutNotify clamps it and updates the caption. Opening
 * activates the popup, fills the rows and then places the list; new options close it again.
 */
#include "platform/ui/controls/dropdown.h"

#include "platform/ui/row_cloning.h"

namespace Veldra {

VELDRA_TYPE(Dropdown);

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Base<Selectable>();
    schema.Field(VELDRA_MEMBER(Dropdown, options));
    schema.Field(VELDRA_MEMBER(Dropdown, value));
    schema.Field(VELDRA_MEMBER(Dropdown, caption)).Required();
    schema.Field(VELDRA_MEMBER(Dropdown, popup)).Required();
    schema.Field(VELDRA_MEMBER(Dropdown, blocker)).Required();
    schema.Field(VELDRA_MEMBER(Dropdown, list)).Required();
    schema.Field(VELDRA_MEMBER(Dropdown, rows)).Required();
    schema.Field(VELDRA_MEMBER(Dropdown, rowColor));
    schema.Field(VELDRA_MEMBER(Dropdown, chosenRowColor));
}

void Dropdown::Awake() { blocker->OnClick.Add(this, &Dropdown::Close); }

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(value);
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // The index is kept, not the text, and clamped without an event: index 4 becomes 2 when three
    // options remain.
    SetValueWithoutNotify(value);
    Close();
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping, so index 9 of three options raises nothing when 2 is already
    // chosen.
    if (value != before) OnValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    caption->SetText(options.empty() ? std::string_view() : options[value]);
}

void Dropdown::Tapped() {
    if (options.empty() || popup->ActiveInHierarchy()) return;
    popup->SetActive(true);
    ShowOptions();
    PlaceList();
}

void Dropdown::Close() { popup->SetActive(false); }

void Dropdown::ShowOptions() {
    ShowClonedRows(rows, options.size());
    for (int index = 0; index < std::ssize(options); ++index) {
        Button& row = *rows[index];
        Label* label = row.Owner().GetComponentInChildren<Label>();
        label->SetText(options[index]);
        label->SetColor(index == value ? chosenRowColor : rowColor);
        // Rows are reused at each opening; without this, old listeners would stay and fire as
        // well.
        row.OnClick.Clear();
        row.OnClick.Add(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
}

/// The list hangs below the control, and moves up where the screen ends.
void Dropdown::PlaceList() {
    // Undoes the shift of an earlier opening before measuring. A lower edge at -30 then moves the
    // list up by 30; one at 40 leaves it.
    list->SetAnchoredPosition({});
    const float belowScreen = std::max(-list->ScreenRect().min.y, 0.0f);
    list->SetScreenPosition(list->ScreenPosition() + Vec2(0, belowScreen));
}

}  // namespace Veldra
