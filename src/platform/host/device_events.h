#pragma once

namespace Veldra {

class Window;

/// While it lives, SIGINT and SIGTERM do not end the process but wait to be handled like the close button.
struct QuitSignals {
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
};

/// Hands the running engine what has happened since the last call: fingers, mouse and keys, the window's size and
/// focus, pausing and quitting. Also locks the cursor and offers a keyboard when the game asks.
void PumpDeviceEvents(const Window& window);

}  // namespace Veldra
