#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Veldra {

/// While it lives, no file that this process writes may grow past `bytes`: the write fails as on a full disk. Unlike
/// a folder's permissions, it stops the system's administrator too.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 1) {
        getrlimit(RLIMIT_FSIZE, &before);
        // A write past the limit then fails with an error, instead of ending the process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    void (*previousHandler)(int) = nullptr;
};

}  // namespace Veldra
