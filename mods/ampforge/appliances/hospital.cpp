/*
 * Heals players near a powered hospital, and adds the medpack as food. Each run looks for hurt
 * players in reach, counts a cycle if there are both patients and energy, and after enough cycles
 * pays once to give every patient a point of health. The count and the energy live in the node's
 * metadata, and the screen is redrawn from there at the end of the run.
 */
#include "mods/ampforge/appliances/appliances.h"
#include "mods/ampforge/components/wrapper.h"
#include "mods/ampforge/framework/bases.h"

namespace hollowdeep::ampforge {
namespace {

constexpr double kReach = 3;
constexpr double kHealingTime = 10;  // in cycles
constexpr int kHealingCost = 80;     // however many patients there are

constexpr NodeRow kHospital{"ampforge:hospital",
                            "Hospital",
                            {"ampforge_hospital_top.png", "ampforge_hospital_bottom.png", "ampforge_hospital_side.png",
                             "ampforge_hospital_side.png", "ampforge_hospital_back.png", "ampforge_hospital_front.png"},
                            cracky(15000 + wood_id),
                            0,
                            {{"energy_consumer", 1}}};

void show_screen(Ampforge& a, NodePos pos) {
  const double progress = a.map.read_meta(pos).get_float("stime");
  set_screen(a.map, pos, consumers::get_formspec(a, pos).append(get_progressbar(progress, kHealingTime)));
}

// Those who died in this step are past help, and about to respawn.
std::vector<Player*> patients_of(const Objects& objects, NodePos hospital) {
  std::vector<Player*> patients = objects.players_within(hospital, kReach);
  std::erase_if(patients, [](const Player* player) { return player->hp() == 0 || player->hp() >= Player::kMaxHp; });
  return patients;
}

void run_hospital(Ampforge& a, NodePos pos) {
  discharge_item(a.map, pos);
  NodeMeta& meta = a.map.meta(pos);
  // Reads the energy afresh at each call, since the loop below spends it.
  const auto powered = [&] { return meta.get_int("energy") >= kHealingCost; };
  const std::vector<Player*> patients = patients_of(a.engine.objects, pos);

  // Without patients or energy the count stands still, but it is not lost.
  const bool healing = !patients.empty() && powered();
  meta.set_int("active", healing);
  add_float(meta, "stime", healing ? 1 : 0);
  // The count must pass 10, not just reach it: from 0 the eleventh run heals and leaves 1, and
  // later healings come ten runs apart.
  while (meta.get_float("stime") > kHealingTime && powered()) {
    add_float(meta, "stime", -kHealingTime);
    add_int(meta, "energy", -kHealingCost);
    // patients_of() left out those at full health, so one more point stays within the limit.
    for (Player* patient : patients) patient->set_hp(patient->hp() + 1, {.cause = "healing", .by = a.map.name(pos)});
  }
  show_screen(a, pos);
}

}  // namespace

void register_hospital(Ampforge& a) {
  NodeDef def =
      machine_from(a, kHospital, "A building that heals nearby players when powered.", node_sound_stone_defaults());
  face_placer(def);
  // A full store of 120 pays for one healing and keeps 40, so more energy must come in before the
  // count goes on.
  def.extras.set(Electrics{.max_energy = 120,
                           .max_psize = 128,
                           .max_tier = 2,
                           .max_stress = kMaxStress,
                           .energy_cost = kHealingCost,
                           .optime = always(kHealingTime)});
  def.on_construct = [&a](NodePos pos) {
    consumers::on_construct(a.map, pos);
    // Shows the progress bar from the start, before the first run.
    show_screen(a, pos);
  };
  register_node(a.engine, def);
  const auto run = [&a](NodePos pos, Node) { run_hospital(a, pos); };
  components::register_abm(a, {.nodes = {def.name}, .interval = 3, .action = run});

  register_item(a.engine, food_from(a.engine, {"ampforge:medpack", "Medpack", "ampforge_medpack.png", 8}));
}

}  // namespace hollowdeep::ampforge
