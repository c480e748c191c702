/*
 * Reads the clocks, in milliseconds, and the process's memory, in MiB, which Linux reports under
 * /proc.
 */
#include "bench/measures.h"

#include <chrono>
#include <fstream>

namespace Veldra {
namespace {

double StatusMib(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // The number follows its field's name, in kB: 2048 gives 2 MiB. A missing field gives 0.
        if (word == field) status >> kibibytes;
    }
    return kibibytes / 1024;
}

}  // namespace

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MemoryMib() { return StatusMib("VmRSS:"); }

double PeakMemoryMib() { return StatusMib("VmHWM:"); }

// Writing 5 sets the kernel's high-water mark back to the present resident size.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace Veldra
