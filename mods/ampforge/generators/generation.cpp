#include "mods/ampforge/generators/generation.h"

namespace hollowdeep::ampforge {
namespace {

void check_definition(const std::string& name, const Electrics& electrics) {
  const std::string_view missing = !electrics.psize ? "psize" : !electrics.energy_type_image ? "energy_type_image" : "";
  if (!missing.empty()) throw std::logic_error(cat("ERROR: ", name, "'s ", missing, " was not set in definition!"));
}

// A fuel item is used up at the end of its burn, not at the start.
void burn_fuel(NodeMeta& meta, double speed, std::optional<double> fueltime) {
  double burnt = meta.get_float("ftime") + speed;
  if (fueltime > 0.0 && burnt >= *fueltime) {
    ItemStack fuel = meta.inventory().get("fuel", 1);
    fuel.take(to_int(burnt / *fueltime));
    meta.inventory().set("fuel", 1, std::move(fuel));
    burnt = std::fmod(burnt, *fueltime);
  }
  meta.set_float("ftime", burnt);
}

// No generator of the game sends more than a few packets a run. Progress beyond this many, which only written meta
// can hold, is lost rather than sent for hours.
constexpr double kMostPacketsPerRun = 1000;

// A run that completes no operation offers what earlier packets left in the store. False once the generator is gone.
bool send_packets(Ampforge& a, NodePos pos, double speed, int psize) {
  const double optime = optime_at(a.map, pos);
  if (optime <= 0)
    throw std::logic_error(cat("ERROR: Optime equals 0, causing loop in ", a.map.name(pos), " at ", format_pos(pos)));

  double progress = a.map.read_meta(pos).get_float("stime") + speed;
  if (progress < optime && !generators::produce(a, pos, use_stored_energy(a.map, pos, psize))) return false;
  if (progress >= kMostPacketsPerRun * optime) progress = kMostPacketsPerRun * optime + std::fmod(progress, optime);
  for (; progress >= optime; progress -= optime)
    if (!generators::produce(a, pos, psize)) return false;
  a.map.meta(pos).set_float("stime", progress);
  return true;
}

}  // namespace

NodeDef generator_from(Ampforge& a, NodeRow row, std::string_view summary, Electrics electrics) {
  row.dig = cracky(15000 + iron_id);
  NodeDef def = machine_from(a, row, summary);
  def.on_construct = [&a, image = electrics.energy_type_image](NodePos pos) {
    generators::on_construct(a.map, pos);
    show_generator_screen(a, pos, image(pos));
  };
  electrics.max_tier = 1;
  electrics.max_stress = kMaxStress;
  def.extras.set(std::move(electrics));
  return def;
}

bool generation_abm(Ampforge& a, NodePos pos) {
  const Electrics& electrics = electrics_at(a.map, pos);
  if (a.debug) check_definition(a.map.name(pos), electrics);
  const double speed = speed_at(a.map, pos);
  const std::string image = electrics.energy_type_image(pos);

  NodeMeta& meta = a.map.meta(pos);
  const bool burns = meta.inventory().has_list("fuel");
  const bool working = speed != 0 && !(burns && meta.inventory().is_empty("fuel"));
  burn_fuel(meta, speed, burns ? fueltime_at(a.map, pos) : std::nullopt);
  if (!send_packets(a, pos, speed, electrics.psize.value())) return false;

  show_working(a.map, pos, working);
  show_generator_screen(a, pos, image);
  return true;
}

void show_generator_screen(Ampforge& a, NodePos pos, std::string_view source_image) {
  Form screen = generators::get_formspec(a, pos);
  screen.append(picture(image_location, source_image));
  if (a.map.read_meta(pos).inventory().has_list("fuel")) screen.append(fuel_slot());
  set_screen(a.map, pos, screen);
}

}  // namespace hollowdeep::ampforge
