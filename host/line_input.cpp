/*
 * Reads command lines in two ways behind one interface: from a file descriptor through a buffer,
 * or from a terminal through the libedit editor. Both wait by way of StopSignals before they read,
 * so a stop signal ends the wait instead of leaving the program asleep. The signals are held by
 * reference and must outlive the input.
 */
#include "host/line_input.h"

#include <fcntl.h>
#include <histedit.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <system_error>

namespace hollowdeep {
namespace {

// The line feed must go first, since the carriage return of a Windows ending is last only after
// that.
std::string without_line_ending(std::string line) {
  if (line.ends_with('\n')) line.pop_back();
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

class PlainInput final : public LineInput {
 public:
  PlainInput(int file, const StopSignals& signals) : file_(file), signals_(signals) {}
  ~PlainInput() override { close(file_); }

  // Lines already in the buffer are handed out without waiting. A blank line gives an empty
  // string, which is not the end of the input.
  std::optional<std::string> next() override {
    std::size_t end = pending_.find('\n');
    while (end == pending_.npos && !ended_) {
      if (!signals_.wait_for_input(file_)) return std::nullopt;
      // The bytes before this hold no line feed, so only the new ones are searched.
      const std::size_t searched = pending_.size();
      read_more();
      end = pending_.find('\n', searched);
    }
    if (pending_.empty()) return std::nullopt;

    // At the end of the input `end` may be npos: the last line then needs no line feed, substr
    // takes all that is left, and erase stops at the end of the buffer.
    std::string line = pending_.substr(0, end);
    pending_.erase(0, line.size() + 1);
    return without_line_ending(std::move(line));
  }

 private:
  // An interrupted or empty-handed read leaves `ended_` false, so that next() waits again. Other
  // errors count as the end of the input.
  void read_more() {
    char bytes[4096];
    const ssize_t count = read(file_, bytes, sizeof bytes);
    if (count > 0) pending_.append(bytes, count);
    ended_ = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
  }

  int file_;
  const StopSignals& signals_;
  std::string pending_;
  bool ended_ = false;
};

class TerminalInput final : public LineInput {
 public:
  explicit TerminalInput(const StopSignals& signals) : signals_(signals) {
    // The editor drops letters that the locale lacks, and the game speaks Russian too.
    if (!std::setlocale(LC_CTYPE, "") || MB_CUR_MAX == 1) std::setlocale(LC_CTYPE, "C.UTF-8");
    editor_ = el_init("hollowdeep", stdin, stdout, stderr);
    history(history_, &event_, H_SETSIZE, 1000);
    history(history_, &event_, H_SETUNIQUE, 1);
    // read_letter is a static callback, and finds its way back to this object and its signals
    // through this pointer.
    el_set(editor_, EL_CLIENTDATA, this);
    el_set(editor_, EL_EDITOR, "emacs");
    el_set(editor_, EL_HIST, history, history_);
    el_set(editor_, EL_PROMPT, prompt);
    el_wset(editor_, EL_GETCFN, read_letter);
  }

  ~TerminalInput() override {
    el_end(editor_);
    history_end(history_);
  }

  std::optional<std::string> next() override {
    int length = 0;
    const char* typed = el_gets(editor_, &length);
    // The signal is checked as well as the null, because the editor may hand back a half-typed
    // line when its reader stops.
    if (!typed || signals_.received()) {
      std::fputc('\n', stdout);
      return std::nullopt;
    }
    const std::string line = without_line_ending(typed);
    if (!line.empty()) history(history_, &event_, H_ENTER, line.c_str());
    return line;
  }

 private:
  static const char* prompt(EditLine*) { return "> "; }

  // In place of the editor's own reader, which would sleep through a stop signal.
  static int read_letter(EditLine* editor, wchar_t* letter) {
    void* self = nullptr;
    el_get(editor, EL_CLIENTDATA, &self);
    const StopSignals& signals = static_cast<TerminalInput*>(self)->signals_;

    constexpr auto kInvalid = std::size_t(-1), kIncomplete = std::size_t(-2);
    std::mbstate_t state{};
    // Bytes come one at a time and `state` keeps the unfinished letter between them. For D0 96 the
    // first byte is incomplete and the second completes the Russian letter. An invalid byte clears
    // the state and is skipped.
    for (char byte = 0; signals.wait_for_input(STDIN_FILENO) && read(STDIN_FILENO, &byte, 1) == 1;) {
      const std::size_t result = std::mbrtowc(letter, &byte, 1, &state);
      if (result == kInvalid) state = {};
      if (result != kInvalid && result != kIncomplete) return 1;
    }
    // Zero letters tells the editor that the input has ended.
    return 0;
  }

  const StopSignals& signals_;
  // Made before the constructor's body runs, which already sets its size and hands it to the
  // editor.
  History* history_ = history_init();
  HistEvent event_{};
  EditLine* editor_;
};

}  // namespace

std::unique_ptr<LineInput> plain_input(const std::optional<std::string>& script, const StopSignals& signals) {
  // Standard input is duplicated because PlainInput closes its file when it is destroyed.
  const int file = script ? open(script->c_str(), O_RDONLY | O_CLOEXEC) : dup(STDIN_FILENO);
  if (file < 0) throw std::system_error(errno, std::generic_category(), script.value_or("standard input"));
  return std::make_unique<PlainInput>(file, signals);
}

std::unique_ptr<LineInput> terminal_input(const StopSignals& signals) {
  return std::make_unique<TerminalInput>(signals);
}

}  // namespace hollowdeep
