/*
 * Reads this process's memory use from Linux's /proc.
 */
#pragma once

#include <unistd.h>

#include <fstream>
#include <string>

namespace hollowdeep {

// statm counts in pages: 25,600 resident pages of 4096 bytes make 100 MB. If it can't be read the
// result is 0.
inline double resident_megabytes() {
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The most that has been resident since the last reset_peak_resident().
inline double peak_resident_megabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word != "VmHWM:") continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
  }
  return 0;
}

// Writing 5 makes the kernel restart the peak from the present resident size.
inline void reset_peak_resident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace hollowdeep
