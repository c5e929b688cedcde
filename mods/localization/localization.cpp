#include "mods/localization/localization.h"

#include "mods/localization/tables.h"

namespace hollowdeep::localization {
namespace {

// Hidden variants of cables describe themselves as "You hacker, you", and are no work for a translator.
std::string report_chunk(std::string_view description, std::string_view russian) {
  if (description.empty() || contains(description, "You hacker, you")) return {};
  return cat("[\"", description, "\"\nmsgstr \"", russian, "\"\n\n");
}

}  // namespace

Localization::Localization(Engine& engine) {
  Tables tables;
  add_all_rows(tables);

  std::string translated, untranslated;
  int count = 0;
  for (const ItemDef* item : engine.items.all()) {
    const std::string russian(item->name.empty() ? "" : tables.russian_name(item->name, item->description));
    (russian.empty() ? untranslated : translated) += report_chunk(item->description, russian);
    if (russian.empty()) continue;
    engine.items.override_item(item->name, [&](ItemDef& def) {
      def.extras.set(Translation{russian, def.description});
    });
    ++count;
  }

  // Only once the world has started, so that a start that is refused or killed leaves no file of a world behind. The
  // game does not need the report, so a failure to write it is no error.
  engine.hooks.loaded.add([&engine, report = translated + untranslated] {
    static_cast<void>(engine.folder.write("untranslated.txt", report));
  });
  engine.log.print(cat("Названия блоков, предметов, инструментов и крафтов переведены! (Всего ", count, ")"));
  engine.log.print("[OK] Localization loaded");
}

}  // namespace hollowdeep::localization
