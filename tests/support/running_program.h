#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace hollowdeep {

// The real program in a process of its own: the one built beside the test, or else the one that the environment
// variable HOLLOWDEEP_PROGRAM names. It is killed if it outlives this object. `environment` holds "NAME=VALUE" texts
// that it has besides this process's own.
class RunningProgram {
 public:
  struct Outcome {
    int status;  // negative: the signal that ended it
    std::string output, errors;
  };

  explicit RunningProgram(std::vector<std::string> arguments, std::vector<std::string> environment = {});
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  ~RunningProgram();

  void send(const std::string& line);
  std::string read_line();  // "" at the end of its output
  std::string ask(const std::string& line);
  void signal(int number);

  Outcome wait();    // for it to end by itself, with its input left open
  Outcome finish();  // ends its input first

 private:
  pid_t pid_ = 0;
  int input_;
  std::FILE *output_, *errors_;
};

}  // namespace hollowdeep
