#include "mods/ampforge/processing/production.h"

namespace hollowdeep::ampforge {
namespace {

class ProductionRun {
 public:
  ProductionRun(Ampforge& a, NodePos pos) : a_(a), pos_(pos) {}

  void run() {
    bool working = false;
    if (const Product product = look_up(); !product.item.empty()) {
      working = work_on(product);
      discharge_item(a_.map, pos_);
    }
    meta_.set_float("stime", progress_);

    show_working(a_.map, pos_, working && !inventory_.is_empty("src"));
    const double time = look_up().time;
    set_screen(a_.map, pos_, production_screen(a_, pos_).append(get_progressbar(progress_, time > 0 ? time : 1)));
  }

 private:
  Product look_up() const { return a_.recipes.get_craft_result(method_, inventory_.get("src", 1)); }

  // The cost is for the run, however much it makes. A run that finds `dst` full is free, and its progress is banked.
  bool work_on(const Product& product) {
    if (meta_.get_int("energy") < electrics_.energy_cost) return false;
    progress_ += electrics_.speed ? electrics_.speed(pos_) : find_float(meta_, "speed").value_or(1);
    const bool had_room = finish_products(product);
    progress_ = std::max(progress_, 0.0);
    if (had_room) add_int(meta_, "energy", -electrics_.energy_cost);
    return had_room;
  }

  // Progress that outlasts the input is spent on nothing, all at once, however much of it there is.
  bool finish_products(Product product) {
    for (; product.time > 0 && progress_ >= product.time; product = look_up()) {
      if (product.item.empty()) {
        progress_ = std::fmod(progress_, product.time);
        break;
      }
      if (product.item.name == "air") product.item = {};
      if (!inventory_.has_room("dst", product.item)) return false;
      inventory_.add("dst", product.item);
      inventory_.set("src", 1, product.rest);
      progress_ -= product.time;
    }
    return true;
  }

  Ampforge& a_;
  const NodePos pos_;
  const Electrics& electrics_ = electrics_at(a_.map, pos_);
  const std::string_view method_ = a_.map.def(pos_).extras.find<CookingMethod>()->name;
  NodeMeta& meta_ = a_.map.meta(pos_);
  Inventory& inventory_ = meta_.inventory();
  double progress_ = meta_.get_float("stime");
};

}  // namespace

void production_abm(Ampforge& a, NodePos pos) { ProductionRun(a, pos).run(); }

Form production_screen(const Ampforge& a, NodePos pos) {
  return consumers::get_formspec(a, pos).append(production_slots());
}

}  // namespace hollowdeep::ampforge
