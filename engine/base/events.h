#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/vec.h"

namespace hollowdeep {

// Something that a client or the operator would be shown.
struct Event {
  enum class Type { log, chat, form, sound, sound_stop, particles, death, kick, hp };

  Type type = Type::log;
  std::string player{};  // who is shown it, or who died, was kicked or had a change of HP
  std::string name{};    // the log level, form name, sound name, particle texture or what changed the HP
  std::string text{};    // of an HP change, who or what did it, where that is known
  std::optional<Vec3> pos{};
  int change = 0, hp = 0;  // of an HP change: by how much, and to what
};

using EventSink = std::function<void(Event)>;

class Log {
 public:
  explicit Log(const EventSink& sink) : sink_(sink) {}

  void print(std::string_view text) const { write("print", text); }
  void action(std::string_view text) const { write("action", text); }
  void deprecated(std::string_view text) const { write("deprecated", text); }
  void error(std::string_view text) const { write("error", text); }

  // Runs a game callback. An exception from it is logged as an error, and the caller goes on.
  template <class Callback>
  void guard(std::string_view what, Callback&& callback) const {
    try {
      callback();
    } catch (const std::exception& failure) {
      report(what, failure);
    }
  }

 private:
  void write(std::string_view level, std::string_view text) const;
  void report(std::string_view what, const std::exception& failure) const;

  const EventSink& sink_;
};

}  // namespace hollowdeep
