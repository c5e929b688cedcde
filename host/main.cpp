/*
 * Runs the program from its arguments to its exit status. After parsing, Program picks an input,
 * builds the console, greets, and then answers one line at a time until the stage stops, the
 * output fails, the input ends or a stop signal comes. The world is shut down after that loop,
 * whichever of these ended it. Standard output carries the replies, and faults outside a command
 * go to standard error.
 */
#include <unistd.h>

#include <iostream>

#include "host/console.h"
#include "host/kill_in_save.h"
#include "host/line_input.h"
#include "host/options.h"
#include "host/progress_line.h"
#include "host/readable_events.h"
#include "host/words.h"

namespace hollowdeep {
namespace {

class Program {
 public:
  // Members are initialised in the order of their declaration, not of this list. The input needs
  // `signals_` and `interactive_`, and the console's progress callback uses `options_`,
  // `progress_` and `signals_`, so the console must stay last.
  explicit Program(const Options& options)
      : options_(options),
        interactive_(!options.json && !options.script && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)),
        input_(interactive_ ? terminal_input(signals_) : plain_input(options.script, signals_)),
        console_(options.world, std::bind_front(&Program::report_progress, this), kill_in_save_from_environment()) {}

  ExitStatus run() {
    greet();
    bool all_ok = true;
    while (const std::optional<std::string> line = next_line())
      if (is_command(*line)) all_ok &= answer(*line);
    const bool saved = shut_down();
    // A failed command spoils the exit status only in a script; a failed last save does so in
    // either case.
    return saved && (all_ok || !options_.script) ? ExitStatus::success : ExitStatus::failure;
  }

 private:
  std::optional<std::string> next_line() {
    const bool going = console_.stage().is_running() && std::cout && !signals_.received();
    return going ? input_->next() : std::nullopt;
  }

  // False asks the work to stop, once a signal has come.
  bool report_progress(std::string_view work, double done) {
    if (!options_.json) progress_.update(work, done);
    return !signals_.received();
  }

  void print(const Reply& reply) {
    std::cout << (options_.json ? json_line(reply.json()) + '\n' : console_.readable(reply)) << std::flush;
  }

  void greet() {
    Reply reply = console_.ready();
    if (!options_.json) {
      // The readable greeting leaves out what was printed during loading; the JSON reply keeps it.
      std::erase_if(reply.events, [](const Event& event) { return is_logged(event, "print"); });
      std::cout << "Hollowdeep, in " << options_.world.folder
                << ". `help` lists the commands, `log` shows what was loaded"
                << (options_.world.singleplayer ? ".\n" : ", `join NAME` enters the world.\n");
    }
    print(reply);
  }

  bool answer(const std::string& line) {
    // Typed lines are already on a terminal. Elsewhere the echo shows which command a reply
    // belongs to.
    if (!options_.json && !interactive_) std::cout << "> " << line << std::endl;
    progress_.begin();
    const Reply reply = console_.run(line);
    progress_.finish();
    print(reply);
    return reply.ok();
  }

  // No command is being answered by now, so what goes wrong is told on standard error.
  bool shut_down() {
    const bool saved = console_.stage().shut_down();
    for (const Event& event : console_.stage().take_events())
      if (is_logged(event, "error")) std::cerr << "hollowdeep: " << event.text << '\n';
    if (saved && interactive_) std::cout << "Saved.\n";
    return saved;
  }

  // Refers to the options inside `parsed` in run_program, which is declared before the program and
  // so outlives it.
  const Options& options_;
  const StopSignals signals_;
  const bool interactive_;
  const std::unique_ptr<LineInput> input_;
  ProgressLine progress_;
  Console console_;
};

ExitStatus run_program(int argc, const char* const* argv) {
  const std::variant<Options, ExitStatus> parsed = parse_options(argc, argv);
  if (const ExitStatus* status = std::get_if<ExitStatus>(&parsed)) return *status;

  // Declared outside the try block so that the handler can tell the cases apart: it is still empty
  // if the constructor threw, which means cannot_start, and filled if run() did.
  std::optional<Program> program;
  try {
    return program.emplace(std::get<Options>(parsed)).run();
  } catch (const std::exception& failure) {
    std::cerr << "hollowdeep: " << failure.what() << '\n';
    return program ? ExitStatus::failure : ExitStatus::cannot_start;
  }
}

}  // namespace
}  // namespace hollowdeep

int main(int argc, char** argv) { return int(hollowdeep::run_program(argc, argv)); }
