#pragma once

namespace Veldra {

class Window;

/// Hands the running engine what has happened since the last call: fingers, mouse and keys, the window's size and
/// focus, pausing and quitting. Also locks the cursor and offers a keyboard when the game asks.
void PumpDeviceEvents(const Window& window);

}  // namespace Veldra
