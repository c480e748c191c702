#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The game's log. Any thread may write to it.
namespace Veldra::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs the exception being handled as an error of `where`. Call it only inside a catch block.
void CurrentException(std::string_view where);

/// Runs `action`, and logs what it throws: one fault must not end the game, nor keep it from being saved.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        CurrentException(where);
    }
}

/// Also writes to this file from now on, kept to a bounded size. An empty path closes it.
void SetFile(const std::filesystem::path& path);

/// While it lives, lines go to `receiver` in place of the terminal. The newest capture wins.
class Capture {
public:
    using Receiver = std::function<void(Level, std::string_view)>;

    explicit Capture(Receiver receiver);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    Receiver receiver;
};

}  // namespace Veldra::Log
