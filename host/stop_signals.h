#pragma once

namespace hollowdeep {

// Holds SIGINT, SIGTERM and SIGHUP back for the rest of the process, so that it can stop between steps and save.
class StopSignals {
 public:
  StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
  ~StopSignals();

  bool received() const;
  // Waits until a file can be read. False when a signal came instead.
  bool wait_for_input(int file) const;

 private:
  int signals_;  // readable once one has come; never read, so it stays that way
};

}  // namespace hollowdeep
