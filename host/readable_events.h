#pragma once

#include "host/stage.h"

namespace hollowdeep {

// Events as a person would want them: chat, forms, deaths and errors in full, and the sounds in one line. Particles
// are left out, and so is the action log, which `log` shows.
std::string readable_events(Stage& stage, std::span<const Event> events);

bool is_logged(const Event& event, std::string_view level);

}  // namespace hollowdeep
