#include "mods/default/state/save_file.h"

#include "mods/default/state/save_format.h"
#include "mods/default/state/saved_fields.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kRestoreFailed =
    "Save data is corrupted or not found!\n"
    "[probably, due to an upgrade]\n"
    "All saved stuff is to be re-initialized.\n"
    "Sorry, pals...";

struct BlockWriter {
  std::string& text;

  template <class Field>
  void operator()(std::string_view name, const Field& field) const {
    append_save_block(text, name, notation::encode(field));
  }
};

struct BlockReader {
  const NameMap<notation::Value>& values;
  std::vector<std::string>& mistyped;

  template <class Field>
  void operator()(std::string_view name, Field& field) const {
    const notation::Value* value = find_in(values, name);
    if (value && !value->is_nil() && !notation::decode(*value, field)) mistyped.emplace_back(name);
  }
};

// The next save replaces the file, so this is the operator's only chance to mend it by hand.
void keep_damaged(Engine& engine, std::string_view text) { engine.save_file(cat(kSaveFile, ".bad"), text); }

}  // namespace

void save_statuses(const Default& d) {
  std::string text;
  visit_saved(d, BlockWriter{text});
  d.engine.save_file(kSaveFile, text);
}

void load_statuses(Default& d) {
  Engine& engine = d.engine;
  // A file that is there but cannot be read stops the start, since the next save would write over it.
  const std::optional<std::string> stored = engine.folder.read_if_exists(kSaveFile);
  if (!stored) return engine.log.print(kRestoreFailed);

  const std::string text = convert_older_save(*stored);
  const std::optional<NameMap<notation::Value>> values = parse_save(text);
  if (!values) {
    keep_damaged(engine, *stored);
    return engine.log.print(kRestoreFailed);
  }

  std::vector<std::string> mistyped;
  visit_saved(d, BlockReader{*values, mistyped});
  if (!mistyped.empty()) {
    keep_damaged(engine, *stored);
    engine.log.print(cat("Save data is corrupted in: ", join(mistyped, ", ")));
  }
  if (text != *stored) engine.save_file(kSaveFile, text);

  // Nobody sleeps through a restart.
  d.beds = {};
  d.in_bed = {};
}

void register_saving(Default& d) {
  d.engine.hooks.saving.add([&d] {
    for (Player* player : d.engine.objects.players()) d.services.save_ginv(*player);
    save_statuses(d);
  });
}

}  // namespace hollowdeep
