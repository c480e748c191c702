#pragma once

#include <string>
#include <vector>

#include "platform/ui/controls/button.h"
#include "platform/ui/label.h"

namespace Veldra {

/// One choice among several texts. A tap opens the list; a tap anywhere else closes it.
class Dropdown : public Selectable {
public:
    static void Describe(Schema<Dropdown>& schema);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    Event<int> OnValueChanged;

protected:
    void Awake() override;
    void OnEnable() override;
    void Tapped() override;

private:
    void Close();
    void ShowOptions();
    void PlaceList();

    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    /// Inactive while closed. It holds a blocker that covers the screen, and the list.
    Ref<GameObject> popup;
    Ref<Button> blocker;
    Ref<RectTransform> list;
    /// The first row; more are cloned from it as needed.
    std::vector<Ref<Button>> rows;
    Color rowColor, chosenRowColor;
};

}  // namespace Veldra
