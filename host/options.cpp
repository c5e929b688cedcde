/*
 * Turns the command line into Options with the CLI11 library, or into an exit status when the
 * program should not start. Most options are written straight into the result, while the seed and
 * the settings arrive as text and are converted after parsing. Errors of these conversions are
 * thrown as CLI11's own, so one handler reports them like those of the parser.
 */
#include "host/options.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace hollowdeep {
namespace {

// The number must fill the whole text: "12x" stops at the x and gives nothing, as do an empty
// text, a leading plus and a number too large for the type.
template <class Whole>
std::optional<std::uint64_t> read_whole(std::string_view text) {
  Whole number = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  return failure == std::errc() && end == text.data() + text.size() ? std::optional(std::uint64_t(number))
                                                                    : std::nullopt;
}

// The sign picks the type, so the range runs from the least signed to the greatest unsigned 64-bit
// number. A negative seed keeps its bits: -1 becomes 18446744073709551615.
std::uint64_t read_seed(const std::string& text) {
  const auto seed = text.starts_with('-') ? read_whole<std::int64_t>(text) : read_whole<std::uint64_t>(text);
  if (!seed) throw CLI::ValidationError("--seed", cat('"', text, "\" is not a whole number of at most 64 bits"));
  return *seed;
}

NameMap<std::string> read_settings(const std::vector<std::string>& assignments) {
  NameMap<std::string> settings;
  for (const std::string_view assignment : assignments) {
    // Splits at the first equals sign, so "a = b=c" sets `a` to "b=c". An empty value is allowed,
    // an empty key is not.
    const std::size_t equals = assignment.find('=');
    const std::string key(trimmed(assignment.substr(0, equals)));
    // Must come before the value is cut out, because `equals + 1` means nothing when there is no
    // sign.
    if (equals == assignment.npos || key.empty())
      throw CLI::ValidationError("--set", cat('"', assignment, "\" is not KEY=VALUE"));
    // When a key is given twice, the later value wins.
    settings[key] = trimmed(assignment.substr(equals + 1));
  }
  return settings;
}

}  // namespace

std::variant<Options, ExitStatus> parse_options(int argc, const char* const* argv) {
  Options options;
  WorldOptions& world = options.world;
  std::string seed, script;
  std::vector<std::string> settings;

  CLI::App app("Runs a Hollowdeep world and takes commands, one a line. The command `help` lists them.", "hollowdeep");
  app.add_option("--world", world.folder, "The world folder, made if missing")->type_name("DIR")->capture_default_str();
  app.add_option("--seed", seed, "The map seed of a new world; also fixes this run's chance and wall clock")
      ->type_name("N");
  app.add_flag("--flat", world.flat, "A new world is stone below y 0 and air above");
  // One value for each `--set`, or the option would also swallow the SCRIPT that follows it.
  app.add_option("--set", settings, "A setting, for this run only")->type_name("KEY=VALUE")->allow_extra_args(false);
  app.add_flag("--singleplayer", world.singleplayer, "Join as the single player");
  app.add_option("--platform", world.platform, "The platform that units are told of")
      ->type_name("NAME")
      ->capture_default_str();
  app.add_flag("--json", options.json, "Reply in JSON, a line for each command");
  app.add_option("SCRIPT", script, "A file of commands, in place of standard input")->check(CLI::ExistingFile);

  try {
    app.parse(argc, argv);
    if (world.folder.empty()) throw CLI::ValidationError("--world", "the folder needs a name");
    // Counted, not tested for being empty, so that an empty seed is an error instead of passing
    // for none.
    if (app.count("--seed") > 0) world.seed = read_seed(seed);
    if (app.count("SCRIPT") > 0) options.script = script;
    world.settings = read_settings(settings);
  } catch (const CLI::ParseError& stop) {
    // exit() prints the help or the error, and gives 0 for the help, which is a success.
    return app.exit(stop) == 0 ? ExitStatus::success : ExitStatus::cannot_start;
  }
  return options;
}

}  // namespace hollowdeep
