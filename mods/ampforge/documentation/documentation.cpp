/*
 * Writes the unit's documentation as text files: the recipes, one file for each entry of a
 * category table, and one for the energy consumers that no entry claims. For each category the
 * unit's items are gone through again, the category's test picks some, and their texts are joined.
 * Gaps in an item's documentation and failed writes go to the engine's log and do not stop the
 * run.
 */
#include "mods/ampforge/documentation/documentation.h"

#include "mods/ampforge/components/components.h"
#include "mods/ampforge/framework/machine.h"

namespace hollowdeep::ampforge {
namespace {

// `name` is also the file's name without its ending.
struct Category {
  std::string_view name;
  bool (*holds)(const ItemDef&);
};

bool in_group(const ItemDef& item, std::string_view group) { return item.groups[group] != 0; }
bool takes_energy(const ItemDef& item) { return in_group(item, "energy_consumer"); }

// Generators and storage units share the "energy" group; what parts them is whether they take
// energy as well.
bool is_generator(const ItemDef& item) { return in_group(item, "energy") && !takes_energy(item); }
bool is_storage(const ItemDef& item) {
  return in_group(item, "energy") && takes_energy(item) && in_group(item, "energy_storage");
}
bool is_transformer(const ItemDef& item) { return takes_energy(item) && contains(item.name, "transformer"); }
bool is_tool(const ItemDef& item) { return item.tool_capabilities.has_value(); }
bool is_nuclear_part(const ItemDef& item) { return item.extras.find<NuclearPart>(); }

constexpr Category kCategories[] = {
    {"generators", is_generator}, {"batboxes", is_storage},     {"transformers", is_transformer},
    {"tools", is_tool},           {"components", is_component}, {"nuclear_parts", is_nuclear_part},
};

// The catch-all for consumers, worked out from the table so that a new category there takes its
// items out of this one. It must stay out of the table itself: it asks every entry, so it would
// call itself without end.
bool is_other_consumer(const ItemDef& item) {
  return takes_energy(item) &&
         std::ranges::none_of(kCategories, [&](const Category& other) { return other.holds(item); });
}

std::string capitalised(std::string text) {
  // `toupper` is defined for unsigned char values and EOF, so a negative char has to be cast
  // first.
  if (!text.empty()) text.front() = char(std::toupper(static_cast<unsigned char>(text.front())));
  return text;
}

// Without a documentation record the item is left out, with a warning. A missing description or
// summary is only warned about, and the rest is still printed. An item that falls into two
// categories is printed, and warned about, in both.
std::string item_text(const Log& log, const ItemDef& item) {
  const auto warn = [&](std::string_view lack) {
    log.print(cat("WARNING! ", item.name, " does not have ", lack, "!!!!"));
  };
  const Documentation* documentation = item.extras.find<Documentation>();
  if (!documentation) {
    warn("documentation table");
    return "";
  }

  std::string text = cat(item.name, '\n');
  if (item.description.empty()) {
    warn("description");
  } else {
    text += cat("In game description is ", item.description, '\n');
  }
  if (!documentation->texts.contains("summary")) warn("documentation.summary table");
  for (const auto& [name, entry] : documentation->texts) text += cat(capitalised(name), ":\n", entry, '\n');
  return text + '\n';
}

std::string category_text(const Ampforge& a, const Category& category) {
  std::string text;
  // An active twin is a copy of its idle machine, documentation included, so it would repeat the
  // same entry.
  for (const ItemDef* item : own_items(a.items))
    if (!is_active_form(item->name) && category.holds(*item)) text += item_text(a.engine.log, *item);
  return text;
}

}  // namespace

std::vector<const ItemDef*> own_items(const Items& items) {
  std::vector<const ItemDef*> own = items.all();
  std::erase_if(own, [](const ItemDef* item) { return !contains(item->name, "ampforge:"); });
  return own;
}

void write_documentation(const Ampforge& a, const std::string& folder) {
  const auto write = [&](std::string_view name, const std::string& text) {
    if (const auto failure = write_file(cat(folder, '/', name, ".txt"), text)) a.engine.log.print(*failure);
  };
  a.engine.log.print("Generating ampforge documentation.");
  // The folder holds generated files only, so a fresh copy of the sources lacks it.
  if (const auto failure = make_folder(folder)) a.engine.log.print(*failure);
  write("crafts", crafts_text(a));
  for (const Category& category : kCategories) write(category.name, category_text(a, category));
  write("consumers", category_text(a, {"consumers", is_other_consumer}));
}

}  // namespace hollowdeep::ampforge
