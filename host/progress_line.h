#pragma once

#include <chrono>
#include <string_view>

namespace hollowdeep {

// Tells a person, on standard error, how far a command has come once it has taken a while.
class ProgressLine {
 public:
  ProgressLine();

  void begin();
  void update(std::string_view work, double done);
  void finish();  // wipes the line from a terminal

 private:
  using Timer = std::chrono::steady_clock;

  bool on_terminal_;
  bool is_shown_ = false;
  Timer::time_point next_report_;
};

}  // namespace hollowdeep
