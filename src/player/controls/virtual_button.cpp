#include "player/controls/virtual_button.h"

namespace Veldra {

VELDRA_TYPE(MyVirtualButton);

void MyVirtualButton::Describe(Schema<MyVirtualButton>& schema) {
    schema.Field(VELDRA_MEMBER(MyVirtualButton, m_ButtonName));
    schema.Field(VELDRA_MEMBER(MyVirtualButton, key));
}

void MyVirtualButton::OnEnable() {
    // A press is told for one frame only, so it has to be known before anyone's per-frame step asks.
    Listen(Engine::Get<Input>().OnFrameInput, this, &MyVirtualButton::ReadKey);
}

void MyVirtualButton::ReadKey() {
    const Input& input = Engine::Get<Input>();
    if (input.WentDown(key) && Time::Scale() > 0) SetPressed(true);
    if (input.WentUp(key)) SetPressed(false);
}

}  // namespace Veldra
