/*
 * Writes a percentage to standard error, at most every 200 ms on a terminal, where one line is
 * wiped and rewritten, or every five seconds as separate lines elsewhere; begin() holds the first
 * report back a second.
 */
#include "host/progress_line.h"

#include <unistd.h>

#include <iostream>
#include <utility>

namespace hollowdeep {

using namespace std::chrono_literals;

ProgressLine::ProgressLine() : on_terminal_(isatty(STDERR_FILENO)) {}

void ProgressLine::begin() { next_report_ = Timer::now() + 1s; }

void ProgressLine::update(std::string_view work, double done) {
  if (Timer::now() < next_report_) return;
  next_report_ = Timer::now() + (on_terminal_ ? 200ms : 5000ms);
  finish();
  std::cerr << work << "... " << int(done * 100) << (on_terminal_ ? "%" : "%\n");
  // Elsewhere the line already ended, so finish() has nothing to wipe.
  is_shown_ = on_terminal_;
}

void ProgressLine::finish() {
  if (std::exchange(is_shown_, false)) std::cerr << "\r\x1b[K";
}

}  // namespace hollowdeep
