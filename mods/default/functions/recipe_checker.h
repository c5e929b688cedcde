#pragma once

namespace hollowdeep {

class Engine;

// In the first step, prints a line for each unknown item in the recipes that are registered after this call. Of the
// aliases it likewise knows only the later ones, and follows them a single step.
void install_recipe_checker(Engine& engine);

}  // namespace hollowdeep
