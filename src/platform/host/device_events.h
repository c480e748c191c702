#pragma once

namespace Veldra {

class Window;

/// While it lives, SIGINT, SIGTERM and SIGHUP do not end the process but wait to be handled like the close button,
/// so that a terminal closed under the game, or a remote session that drops, still saves the game. A signal that the
/// process was started to ignore (as `nohup` does) stays ignored.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    bool handlesHangUp = false;
};

/// Hands the running engine what has happened since the last call: fingers, mouse and keys, the window's size and
/// focus, pausing and quitting. Also locks the cursor and offers a keyboard when the game asks.
void PumpDeviceEvents(const Window& window);

}  // namespace Veldra
