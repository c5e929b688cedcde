#pragma once

#include <unistd.h>

#include <fstream>

namespace hollowdeep {

inline double resident_megabytes() {
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace hollowdeep
