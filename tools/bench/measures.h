#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Veldra {

/// Measured values, kept sorted for their percentiles.
class Samples {
public:
    void Add(double value) { values.insert(std::ranges::upper_bound(values, value), value); }
    double Percentile(size_t percent) const { return values.empty() ? 0 : values[(values.size() - 1) * percent / 100]; }
    size_t Count() const { return values.size(); }

private:
    std::vector<double> values;
};

double NowMs();
/// The processor time that the calling thread has had: unlike the clock on the wall, it is little moved by other
/// programs that share the machine.
double ThreadCpuMs();
/// The processor time of all the process's threads, the drawing's helpers among them.
double ProcessCpuMs();
/// Of this process, now and at its highest since `ResetPeakMemory`.
double MemoryMib();
double PeakMemoryMib();
void ResetPeakMemory();

/// Each measures one figure that no scene shows, and answers it as a JSON object.
std::string MeasureLaunch();
std::string MeasureTravel();
/// Of the scenes `start`, `forest` and `crowd`, or only the one named.
std::string MeasureDenseScatter(float countScale, int frames, const std::string& only);
std::string MeasureLongPlay(double hours);

}  // namespace Veldra
