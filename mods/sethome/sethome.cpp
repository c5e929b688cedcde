/*
 * Keeps named homes for players and serves the commands that set, list and visit them. The
 * constructor loads the homes, then registers privileges, commands and a saving hook. The handlers
 * split their parameter with read_request, check the extra privilege when another player is named,
 * and work on homepos. Only sethome changes that map, and it sets the flag that makes the next
 * saving write the file.
 */
#include "mods/sethome/sethome.h"

#include "engine/base/letters.h"
#include "engine/server/text_limits.h"
#include "mods/default/state/damaged_file.h"

namespace hollowdeep::sethome {
namespace {

constexpr std::string_view kFile = "homes.cfg";
constexpr int cooldown = 5;
constexpr double max_distance = 600;

constexpr std::string_view kNoHomes = "The player don't have any home now! Set it using /sethome command.";
constexpr std::string_view kOtherHasNoHome = "The player don't have a home now! Set it using /sethome <player>.";

struct Request {
  std::string bookmark, player;  // each "" when it is not given

  std::string_view bookmark_or_default() const { return bookmark.empty() ? kDefaultBookmark : bookmark; }
};

// Any blank parts words, so that none can break a line of the file. A name is kept, and sought, as others are shown
// it: without control characters or marks that turn it around.
Request read_request(std::string_view param) {
  std::string plain(param);
  std::ranges::replace_if(plain, is_blank, ' ');
  auto words = split(plain, ' ');
  // Pads missing words with "" and drops what follows the second, so both can be read below
  // without a check.
  words.resize(2);
  return {clean_text(words[0], Lines::one), clean_text(words[1], Lines::one)};
}

// An older file may keep a name as it was typed; it is found by the name that /showhomes gives for it.
const Vec3* find_home(const NameMap<Vec3>& homes, std::string_view bookmark) {
  if (const Vec3* place = find_in(homes, bookmark)) return place;
  for (const auto& [kept, place] : homes)
    if (clean_text(kept, Lines::one) == bookmark) return &place;
  return nullptr;
}

}  // namespace

SetHome::SetHome(Engine& engine) : engine_(engine) {
  // Homes that were read before or around a bad line stay in use. The changed flag is still false
  // here, so the file isn't rewritten until somebody sets a home.
  if (const auto text = engine.folder.read_if_exists(kFile); text && !read_homes(*text, homepos))
    keep_damaged_file(engine, kFile, *text);

  engine.access.register_privilege("home", {"Can use /home and /sethome commands"});
  engine.access.register_privilege("home_other", {"Can use /home <player> command"});
  engine.access.register_privilege("sethome_other", {"Can use /sethome <player> command"});
  // The callbacks hold a bare this, so the object must stay at its address for as long as the
  // commands and the hook can run.
  engine.commands.add(
      "home",
      {"[bookmark [player]]", "Teleport you to your home point", {"home"}, std::bind_front(&SetHome::home, this)});
  engine.commands.add(
      "sethome", {"[bookmark [player]]", "Set your home point", {"home"}, std::bind_front(&SetHome::sethome, this)});
  engine.commands.add(
      "showhomes",
      {"[player]", "Show your bookmark homes point", {"home"}, std::bind_front(&SetHome::showhomes, this)});

  engine.hooks.saving.add([this] { save(); });
  engine.log.print("[OK] Set Home loaded");
}

void SetHome::home(Player& caller, std::string_view param) {
  const Request request = read_request(param);
  const bool of_other = !request.player.empty();
  if (of_other && !allowed(caller, "home_other")) return;

  // Looks the owner up by name in the map, so the homes of a player who is not in the game can be
  // visited too.
  const auto* homes = find_in(homepos, of_other ? request.player : caller.name());
  if (const Vec3* place = homes ? find_home(*homes, request.bookmark_or_default()) : nullptr)
    return travel(caller, *place);
  if (of_other) return caller.tell(kOtherHasNoHome);
  if (!homes) return caller.tell(kNoHomes);
  if (request.bookmark.empty()) return caller.tell("You don't have a home now! Set it using /sethome.");
  caller.tell(cat("The player don't have a '", request.bookmark, "' home now! Set it using /sethome <player>."));
}

void SetHome::sethome(Player& caller, std::string_view param) {
  const Request request = read_request(param);
  if (!request.player.empty() && !allowed(caller, "sethome_other")) return;
  // Unlike home, this needs the target in the game, because the place saved is where the target
  // stands and not where the caller does.
  Player* target = request.player.empty() ? &caller : engine_.objects.player(request.player);
  if (!target) return caller.tell("Can't find such user! (Caps?)");
  if (letter_count(request.bookmark) > kNameLetters)
    return caller.tell(cat("That name is too long: a home's name may have at most ", kNameLetters, " letters."));

  target->tell(cat("Saving ", target->name(), " w/ name ", request.bookmark_or_default()));
  // A home of the same name is overwritten. Without a bookmark the name is "-", which gives the
  // file a word in that column.
  homepos[target->name()][std::string(request.bookmark_or_default())] = target->pos();
  changed = true;
  target->tell("Home set!");
}

void SetHome::showhomes(Player& caller, std::string_view param) {
  // The single parameter is a player's name here; it arrives in the bookmark field because that
  // takes the first word.
  const std::string other = read_request(param).bookmark;
  if (!other.empty() && !allowed(caller, "home_other")) return;
  const auto* homes = find_in(homepos, other.empty() ? caller.name() : other);
  if (!homes) return caller.tell(other.empty() ? kNoHomes : kOtherHasNoHome);

  // An older file may hold anything.
  caller.tell("Your bookmarks are:");
  for (const auto& [bookmark, pos] : *homes) caller.tell(cat("  ", clean_text(bookmark, Lines::one)));
}

bool SetHome::allowed(Player& caller, std::string_view privilege) const {
  if (engine_.access.has(caller, privilege)) return true;
  caller.tell(cat("You don't have permission to run this command (missing privileges: ", privilege, ")"));
  return false;
}

void SetHome::travel(Player& caller, Vec3 home) {
  const std::int64_t now = engine_.clock.wall_seconds();
  // After a move at second 100, a try at 103 is refused with 2 seconds to wait, and one at 105
  // passes.
  if (const auto* last = last_moved.find(caller); last && now - *last < cooldown)
    return caller.tell(cat("You can teleport only once in ", cooldown, " seconds. Wait another ",
                           cooldown - (now - *last), " secs..."));
  // The excess is rounded to thousandths: from 712.3456 away the message says 112.346.
  if (const double excess = distance(caller.pos(), home) - max_distance; excess > 0)
    return caller.tell(cat("You are too far away from your home. You must be ", std::round(excess * 1000) / 1000,
                           " meters closer to teleport to home."));

  // The wait starts only after a move that succeeded; a refusal for distance or a failed set_pos
  // costs nothing.
  if (!caller.set_pos(home)) return;
  last_moved[caller] = now;
  caller.tell("Teleported to home!");
}

void SetHome::save() {
  // A failed write leaves the flag set, so the next saving tries again. With nothing changed, the
  // file isn't touched.
  if (changed) changed = !engine_.save_file(kFile, write_homes(homepos));
}

}  // namespace hollowdeep::sethome
