#pragma once

#include "mods/ampforge/components/wrapper.h"

namespace hollowdeep::ampforge::components {

// A clock gives a working machine one more step of progress in each run. Any effect may be unset.
struct Clock {
  using TimeEffect = std::function<std::optional<double>(double)>;  // answering nothing keeps the time

  std::function<double(double)> clock_speed_effect{};
  std::function<int(int)> stress_cost_effect{};
  TimeEffect clock_optime_effect{}, clock_fueltime_effect{};
};

// Several clocks in one machine build on each other's times, and every run starts again from the definition's.
Component clock_component(Map& map, Clock clock);

}  // namespace hollowdeep::ampforge::components
