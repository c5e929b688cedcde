#include "host/stop_signals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace hollowdeep {

StopSignals::StopSignals() {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) sigaddset(&stops, SIGHUP);  // unless we were started under nohup
  sigprocmask(SIG_BLOCK, &stops, nullptr);
  signals_ = signalfd(-1, &stops, SFD_CLOEXEC);
  if (signals_ < 0) throw std::system_error(errno, std::generic_category(), "cannot watch for signals");

  // A reader that went away, or a file size limit, must show as a failed write and not end the process unsaved.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

StopSignals::~StopSignals() { close(signals_); }

bool StopSignals::received() const {
  pollfd watched{.fd = signals_, .events = POLLIN};
  return poll(&watched, 1, 0) > 0;
}

bool StopSignals::wait_for_input(int file) const {
  pollfd watched[] = {{.fd = signals_, .events = POLLIN}, {.fd = file, .events = POLLIN}};
  while (poll(watched, 2, -1) < 0)
    if (errno != EINTR) return false;
  return watched[0].revents == 0;
}

}  // namespace hollowdeep
