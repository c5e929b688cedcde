/*
 * Saves the region to the schems folder and brings files back, as Terramold plans or as Gravix
 * schematics. Saving goes through safe_region(), so it may wait for //y and uses the selection of
 * that moment; loading starts from position 1 at once. Plans that are read pass through sound(),
 * which turns a newer version or unreadable content into a Refusal. Node probabilities are
 * collected per player and used up by the next //gxschemcreate.
 */
#include "engine/map/schematic.h"
#include "mods/terramold/commands/commands.h"
#include "mods/terramold/core/region_file.h"

namespace hollowdeep::terramold {
namespace {

constexpr std::string_view kDisallowed = "Disallowed file name: ";

// Has to run before the name becomes part of a path. The caller chooses the wording for an empty
// and for a disallowed name.
void check_name(const std::string& name, const char* when_empty, std::string_view when_disallowed = kDisallowed) {
  if (name.empty()) throw Refusal(when_empty);
  if (!check_filename(name)) throw Refusal(cat(when_disallowed, name));
}

bool write_schematic(Editor& editor, const std::string& name, const std::vector<Probability>& probabilities) {
  // The region must be in memory before it is captured below.
  keep_loaded(editor.map, editor.region());
  std::vector<NodeChance> chances;
  for (const Probability& entry : probabilities) chances.push_back({entry.pos, to_int(entry.prob)});
  const std::string text = format_schematic(capture_schematic(editor.map, editor.region(), chances));
  // write() returns true on failure, so the result is turned round: true from here means written.
  return !editor.engine.folder.write(in_schems(name, ".gxs"), text);
}

void save(Editor& editor, const std::string& name) {
  // The name is captured by value because the body may run long after this command has returned.
  // It is also tested there, so a bad name for a large region is refused only after //y.
  editor.safe_region([name](Editor& e) {
    check_name(name, "invalid usage: ");
    const std::string file = in_schems(name, ".plan");
    Count entries = 0;
    // The count is set while the file is being written, so it holds only once write() has
    // returned.
    if (e.engine.folder.write(file, [&](const TextOut& out) { entries = serialize(e.map, e.region(), out); }))
      throw Refusal(cat("Could not save file to \"", e.engine.folder.path_of(file), "\""));
    // The same region also goes into a schematic, without probabilities. The reply counts the
    // entries of the plan.
    write_schematic(e, name, {});
    e.report(entries, "nodes saved");
  });
}

// `version` is the one that read_header() gives, or 0 for none.
template <class Result>
Result sound(int version, std::optional<Result> read) {
  // The version is tested first: a newer file may well fail to parse, and the player should hear
  // the real reason rather than that it is invalid.
  if (version > LATEST_SERIALIZATION_VERSION) throw Refusal("File was created with newer version of Terramold!");
  if (!read) throw Refusal("File is invalid!");
  return std::move(*read);
}

template <class Result>
Result sound(std::string_view text, std::optional<Result> read) {
  const auto header = read_header(text);
  // Text without a header counts as version 0, so it can only be refused as invalid.
  return sound(header ? header->version : 0, std::move(read));
}

// Reads the file in pieces: the box of a large one is found without holding its text.
void allocate(Editor& editor, const std::string& name) {
  // Asked for first, so a missing position 1 is refused before a file is opened.
  const NodePos origin = editor.pos1();
  check_name(name, "invalid usage: ");
  const std::string file = in_schems(name, ".plan");
  auto pieces = editor.engine.folder.read_in_pieces(file);
  // Serves both a file that does not open and one that fails halfway through.
  const auto could_not_open = [&] {
    return Refusal(cat("could not open file \"", editor.engine.folder.path_of(file), "\""));
  };
  if (!pieces) throw could_not_open();

  int version = 0;
  // Fills in `version` as it reads, so sound() can judge it only afterwards.
  auto read = allocate_with_nodes(
      origin, [&](std::string& text) { return pieces->next(text); }, version);
  // Comes before sound(), or a file cut short by a read error would be called invalid.
  if (pieces->failed()) throw could_not_open();
  const Extent extent = sound(version, std::move(read));
  // A file without nodes has no box and leaves the selection as it was.
  if (extent.box) editor.select(*extent.box);
  editor.report(extent.entries, "nodes allocated");
}

void load(Editor& editor, const std::string& name) {
  const NodePos origin = editor.pos1();
  check_name(name, "invalid usage: ", "invalid file name: ");
  // The name is tried as typed first, so "house.plan" works as well as "house". The first file
  // that can be read decides: if its content is refused, the other endings are not tried.
  for (const char* ending : {"", ".plan", ".planm"})
    if (const auto text = editor.engine.folder.read(in_schems(name, ending)))
      return editor.report(sound(*text, place_entries(editor.map, origin, *text)), "nodes loaded");
  throw Refusal(cat("could not open file \"", name, "\""));
}

void create_schematic(Editor& editor, const std::string& name) {
  editor.safe_region([name](Editor& e) {
    check_name(name, "No filename specified");
    const bool written = write_schematic(e, name, e.terramold.prob_list[e.player]);
    // The list is emptied whether or not the file was written, so the next schematic starts
    // without these probabilities.
    e.terramold.prob_list[e.player].clear();
    e.notify(written ? "Saved Gravix schematic to " + name : "Failed to create Gravix schematic");
  });
}

void put_schematic(Editor& editor, const std::string& name) {
  check_name(name, "no filename specified");
  const NodePos corner = editor.pos1();
  const auto schematic = parse_schematic(editor.engine.folder.read(in_schems(name, ".gxs")).value_or(""));
  if (!schematic) throw Refusal("failed to place Gravix schematic");
  // The schematic's area is moved to the corner and loaded before any node is placed in it.
  keep_loaded(editor.map, schematic->area().moved(corner));
  place_schematic(editor.map, *schematic, corner, editor.engine.random);
  editor.notify(cat("placed Gravix schematic ", name, " at ", format_pos(corner)));
}

void tell_probabilities(Editor& editor) {
  const auto* list = editor.terramold.prob_list.find(editor.player);
  if (!list) return;
  std::string text;
  // 256 stands for 100%, and the result is rounded to two decimals: 128 gives 50%, 127 gives
  // 49.61%.
  for (const Probability& entry : *list)
    text += cat(format_pos(entry.pos), ": ", std::floor(entry.prob / 256 * 10'000 + 0.5) / 100, "% | ");
  editor.notify("currently set node probabilities:");
  editor.notify(text);
}

// "start" drops the earlier entries and puts the player's punches into the "prob" mode. "finish"
// ends that mode but keeps the list, which //gxschemcreate needs.
void probabilities(Editor& editor, const std::string& param) {
  if (param == "start") {
    editor.terramold.set_pos[editor.player] = "prob";
    editor.terramold.prob_list[editor.player].clear();
    editor.notify("select Gravix schematic probability values by punching nodes");
  } else if (param == "finish") {
    editor.terramold.set_pos.erase(editor.player);
    editor.notify("finished Gravix schematic probability selection");
  } else if (param == "get") {
    tell_probabilities(editor);
  } else {
    throw Refusal("unknown subcommand: " + param);
  }
}

// Sees the answers to other forms too and passes over them, as `text` stays null for them.
bool enter_probability(Terramold& terramold, Player& player, std::string_view form, const Fields& fields) {
  const std::string* text = form == "prob_val_enter" ? find_in(fields, "text") : nullptr;
  const auto prob = text ? parse_number(*text) : std::nullopt;
  auto* list = terramold.prob_list.find(player);
  // Adds an entry only if the text is a number and the player has both a list and a chosen node.
  // Entries are appended, so a node entered twice is in the list twice.
  if (const NodePos* pos = terramold.prob_pos.find(player); prob && list && pos) list->push_back({*pos, *prob});
  return false;
}

constexpr Command kCommands[] = {
    {"/save", "<file>", "Save the current Terramold region to \"(world folder)/schems/<file>.plan\"", save},
    {"/allocate", "<file>",
     "Set the region defined by nodes from \"(world folder)/schems/<file>.plan\" as the current Terramold region",
     allocate},
    {"/load", "<file>",
     "Load nodes from \"(world folder)/schems/<file>[.plan[m]]\" with position 1 of the current Terramold region as "
     "the origin",
     load},
    {"/gxschemcreate", "<file>",
     "Save the current Terramold region using the Gravix Schematic format to \"(world folder)/schems/<filename>.gxs\"",
     create_schematic},
    {"/gxschemplace", "<file>",
     "Load nodes from \"(world folder)/schems/<file>.gxs\" with position 1 of the current Terramold region as the "
     "origin",
     put_schematic},
    {"/gxschemprob", "start/finish/get",
     "Begins node probability entry for Gravix schematics, gets the nodes that have probabilities set, or ends node "
     "probability entry",
     probabilities},
};

}  // namespace

void register_file_commands(Terramold& terramold) {
  register_commands(terramold, kCommands);
  // The hook holds a reference, so `terramold` must outlive it.
  terramold.engine.hooks.form.add(std::bind_front(enter_probability, std::ref(terramold)));
}

}  // namespace hollowdeep::terramold
