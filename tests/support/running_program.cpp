/*
 * Starts the program with its standard input on a socket, its output on a pipe and its errors in a
 * temporary file, and talks to it in lines. The constructor spawns it, send and read_line exchange
 * lines, and wait or finish collects what is left; after that pid_ is 0, so signal and the
 * destructor leave the process alone.
 */
#include "tests/support/running_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>
#include <utility>

namespace hollowdeep {
namespace {

std::string program_path() {
  if (const char* chosen = std::getenv("HOLLOWDEEP_PROGRAM")) return chosen;
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("hollowdeep");
}

std::string read_until(std::FILE* file, int stop) {
  std::string text;
  for (int byte = 0; (byte = std::fgetc(file)) != EOF && byte != stop;) text += char(byte);
  return text;
}

}  // namespace

RunningProgram::RunningProgram(std::vector<std::string> arguments, std::vector<std::string> environment)
    : errors_(std::tmpfile()) {
  // A socket, because a write to it can be told not to raise SIGPIPE.
  int in[2], out[2];
  if (!errors_ || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0 || pipe2(out, O_CLOEXEC) != 0)
    throw std::system_error(errno, std::generic_category());
  input_ = in[1];
  output_ = fdopen(out[0], "r");

  std::string path = program_path();
  // argv and envp point into the strings of this function, so those must stay unchanged until the
  // spawn.
  std::vector<char*> argv{path.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (char** variable = environ; *variable; ++variable) envp.push_back(*variable);
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, fileno(errors_), STDERR_FILENO);
  const int failure = posix_spawn(&pid_, path.c_str(), &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  close(in[0]);
  // While this copy is open, reading the output would not reach its end.
  close(out[1]);
  if (failure != 0) throw std::system_error(failure, std::generic_category(), path);
}

RunningProgram::~RunningProgram() {
  if (pid_ != 0) {
    signal(SIGKILL);
    wait();
  }
  close(input_);
  std::fclose(output_);
  std::fclose(errors_);
}

void RunningProgram::send(const std::string& line) {
  ::send(input_, (line + '\n').c_str(), line.size() + 1, MSG_NOSIGNAL);
}

std::string RunningProgram::read_line() { return read_until(output_, '\n'); }

std::string RunningProgram::ask(const std::string& line) {
  send(line);
  return read_line();
}

void RunningProgram::signal(int number) {
  if (pid_ != 0) kill(pid_, number);
}

RunningProgram::Outcome RunningProgram::wait() {
  // The output is read to its end first, since a child blocked on a full pipe would not exit.
  std::string output = read_until(output_, EOF);
  int status = 0;
  waitpid(std::exchange(pid_, 0), &status, 0);
  // The child wrote through the same file offset, which now stands at the end of its text.
  std::rewind(errors_);
  // A program ended by SIGKILL gives -9.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), std::move(output), read_until(errors_, EOF)};
}

RunningProgram::Outcome RunningProgram::finish() {
  // Ends the child's input but keeps the descriptor, which the destructor closes.
  shutdown(input_, SHUT_WR);
  return wait();
}

}  // namespace hollowdeep
