/*
 * Checks the text files that describe the mod's items and recipes. One test writes the whole set
 * into a temporary folder and reads it back by category, the other compares the recipe text with
 * exact layouts. Items and recipes made up for a test must be registered before the text is
 * produced, since it is built from what the engine and the machines know at that moment.
 */
#include "mods/ampforge/documentation/documentation.h"

#include "mods/ampforge/framework/records.h"
#include "tests/mods/ampforge/machine_world.h"

namespace hollowdeep::ampforge {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Documentation, ListsEachItemInItsOwnCategory) {
  MachineWorld world;
  // Marked as a nuclear part but without any documentation, which has to end in a logged warning
  // and not stop the writing.
  ItemDef undocumented;
  undocumented.extras.set(NuclearPart{});
  world.engine().items.register_craftitem("ampforge:oddity", undocumented);
  const TemporaryFolder folder;
  const std::string doc = folder.path_of("doc");
  write_documentation(world.machines(), doc);
  // A category whose file was not written fails at value() instead of passing as an empty text.
  const auto file = [&](std::string_view name) { return read_file(cat(doc, '/', name, ".txt")).value(); };

  const std::pair<std::string_view, std::string_view> kHomes[] = {{"generators", "windmill"},
                                                                  {"batboxes", "batbox"},
                                                                  {"transformers", "hv_transformer"},
                                                                  {"components", "overclock"},
                                                                  {"consumers", "recycler"}};
  for (const char* category :
       {"generators", "batboxes", "transformers", "tools", "components", "nuclear_parts", "consumers"}) {
    EXPECT_THAT(file(category), Not(HasSubstr("_active")));
    // Each item is looked for in all seven files and must be in its home and in no other. The line
    // break after the name keeps a longer name that starts the same from matching.
    for (const auto& [home, item] : kHomes)
      EXPECT_EQ(contains(file(category), cat("ampforge:", item, '\n')), home == category) << item << " in " << category;
  }
  EXPECT_THAT(file("components"),
              HasSubstr("ampforge:fan\nIn game description is Fan\nSummary:\nSlowly relieves a machine's stress.\n\n"));
  EXPECT_THAT(world.log_lines(), testing::Contains("WARNING! ampforge:oddity does not have documentation table!!!!"));
  EXPECT_EQ(file("crafts"), crafts_text(world.machines()));
}

TEST(Documentation, LaysOutRecipes) {
  MachineWorld world;
  ItemDef gadget;
  gadget.description = "Gadget";
  world.engine().items.register_craftitem("ampforge:gadget", gadget);
  // The ingredients are not registered, as the text prints their names just as they were given.
  // Empty cells become a pair of quotes, and the shapeless recipe is padded to a row of three.
  world.engine().recipes.shaped("ampforge:gadget", {{"a:a", "", "a:b"}, {"", "a:c", ""}});
  world.engine().recipes.shapeless("ampforge:gadget", {"a:a"});
  world.machines().recipes.register_machine_recipe("a:a", "ampforge:gadget 2", "grinding");

  const std::string crafts = crafts_text(world.machines());
  EXPECT_THAT(crafts, HasSubstr("output is ampforge:gadget\nIn game description is Gadget\n"
                                "method is normal\nrecipe is\n   a:a, \"\", a:b, \n   \"\", a:c, \"\"\n"
                                "method is normal\nshapeless is true\nrecipe is\n   a:a, \"\", \"\"\n\n\n"));
  // Sections go by the output including its count, so "gadget 2" gets one of its own, apart from
  // the two crafting recipes for a single gadget.
  EXPECT_THAT(crafts, HasSubstr("output is ampforge:gadget 2\nIn game description is Gadget\n"
                                "method is grinding\nrecipe is a:a\n\n"));
  EXPECT_THAT(crafts, HasSubstr("method is extracting\nrecipe is zubucket:ignis_water\n\n"));
}

}  // namespace
}  // namespace hollowdeep::ampforge
