/*
 * Sends each line to the log file, if one is open, and then to the newest capture; with no
 * capture, warnings and errors go to stderr. The outputs are one shared object behind one mutex,
 * which SetFile and Capture also take to change them.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace Veldra::Log {
namespace {

constexpr size_t MaxFileBytes = 2 << 20;
constexpr size_t OlderFilesKept = 1;

struct Outputs {
    std::mutex mutex;
    std::unique_ptr<spdlog::logger> file;
    std::vector<const Capture::Receiver*> captures;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum FileLevel(Level level) {
    if (level == Level::Error) return spdlog::level::err;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    Outputs& outputs = TheOutputs();
    // Held while the receiver runs, so a receiver must not log or create a capture: the mutex is
    // not recursive.
    const std::scoped_lock lock(outputs.mutex);
    if (outputs.file) outputs.file->log(FileLevel(level), message);
    if (!outputs.captures.empty()) {
        (*outputs.captures.back())(level, message);
    } else if (level != Level::Info) {
        // The precision bounds the read, since a string_view need not end in a null.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    }
}

void CurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled, so that the clauses below can sort it by type.
        throw;
    } catch (const std::exception& exception) {
        Error("{}: {}", where, exception.what());
    } catch (...) {
        Error("{}: unknown exception", where);
    }
}

void SetFile(const std::filesystem::path& path) {
    // Built before the lock is taken, because Warning locks the same mutex. If opening fails, the
    // warning still reaches the previous file, and then the null pointer replaces it.
    std::unique_ptr<spdlog::logger> file;
    try {
        if (!path.empty()) {
            using Sink = spdlog::sinks::rotating_file_sink_st;
            file =
                std::make_unique<spdlog::logger>("veldra", std::make_shared<Sink>(path, MaxFileBytes, OlderFilesKept));
            file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
            file->flush_on(spdlog::level::info);
        }
    } catch (const spdlog::spdlog_ex&) {
        Warning("Cannot write the log file {}", path.string());
    }
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().file = std::move(file);
}

Capture::Capture(Receiver receiver) : receiver(std::move(receiver)) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().captures.push_back(&this->receiver);
}

Capture::~Capture() {
    const std::scoped_lock lock(TheOutputs().mutex);
    // Erasing by address lets captures end in any order.
    std::erase(TheOutputs().captures, &receiver);
}

}  // namespace Veldra::Log
