#include "engine/base/events.h"

#include "engine/base/text.h"

namespace hollowdeep {

void Log::write(std::string_view level, std::string_view text) const {
  // One entry is one line, whatever it quotes.
  if (sink_) sink_({.type = Event::Type::log, .name = std::string(level), .text = escape_controls(text)});
}

void Log::report(std::string_view what, const std::exception& failure) const { error(cat(what, ": ", failure.what())); }

}  // namespace hollowdeep
