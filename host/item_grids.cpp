/*
 * Draws the item buttons of a form as text tables, in the places they have on the screen. Buttons
 * are sorted into rows and cut into grids at vertical gaps, pictures next to a grid are added, and
 * the cells are set out by rounded position, or as a plain list when too wide. The sort must come
 * first, as the cutting compares a button only with the one before it.
 */
#include "host/item_grids.h"

#include <algorithm>
#include <cmath>

#include "host/text_table.h"

namespace hollowdeep {
namespace {

using Cell = FormContents::Label;

constexpr int kMostColumns = 5;  // a wider grid would not fit a line, and is given as a list

struct Grid {
  std::vector<Cell> cells;
  NameSet fields;  // what `submit` takes, with ITEM in the place of the item
};

double slots_between(Vec2 a, Vec2 b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// Rows that touch make one grid.
std::vector<Grid> grids_of(std::vector<FormContents::Button> buttons) {
  std::erase_if(buttons, std::not_fn(is_grid_cell));
  std::ranges::stable_sort(buttons, {}, [](const auto& each) { return std::pair(each.item_at->y, each.item_at->x); });

  std::vector<Grid> grids;
  for (const FormContents::Button& button : buttons) {
    // Rows at y 1, 2 and 4 give two grids, as 4 lies more than one slot past 2.
    if (grids.empty() || button.item_at->y > grids.back().cells.back().at.y + 1) grids.emplace_back();
    const std::string &name = button.name, &item = button.picture;
    grids.back().cells.push_back({*button.item_at, name.empty() ? cat('[', item, ']') : item});
    // A button give_boats:boat with the picture boats:boat is noted as give_ITEM, so buttons that
    // differ only in their item share one entry. is_grid_cell has made sure that the name ends in
    // the picture.
    if (!name.empty()) grids.back().fields.insert(name.substr(0, name.size() - item.size()) + "ITEM");
  }
  return grids;
}

// A picture under a button is only its background.
std::vector<Cell> with_pictures_beside(const std::vector<Cell>& items, const std::vector<Cell>& images) {
  std::vector<Cell> cells = items;
  for (const Cell& image : images) {
    const auto away = [&](const Cell& item) { return slots_between(item.at, image.at); };
    // Distance 0 is a background and 1 a neighbour, diagonals included; any other picture is left
    // out.
    if (away(std::ranges::min(items, {}, away)) == 1) cells.push_back({image.at, cat('(', image.text, ')')});
  }
  return cells;
}

TextRows laid_out(const std::vector<Cell>& cells) {
  const auto [left, right] = std::ranges::minmax(cells, {}, [](const Cell& cell) { return cell.at.x; });
  if (right.at.x - left.at.x >= kMostColumns) {
    std::vector<std::string> names;
    for (const Cell& cell : cells) names.push_back(cell.text);
    return in_columns(names);
  }

  const double top = std::ranges::min(cells, {}, [](const Cell& cell) { return cell.at.y; }).at.y;
  TextRows rows;
  for (const Cell& cell : cells) {
    const std::size_t row = std::lround(cell.at.y - top), column = std::lround(cell.at.x - left.at.x);
    rows.resize(std::max(rows.size(), row + 1));
    // Holes before a cell are filled with dashes, and of two cells that round to one place the
    // later stays.
    rows[row].resize(std::max(rows[row].size(), column + 1), "-");
    rows[row][column] = cell.text;
  }
  return rows;
}

}  // namespace

bool is_grid_cell(const FormContents::Button& button) {
  return button.item_at && button.label.empty() && (button.name.empty() || button.name.ends_with(button.picture));
}

std::string item_grids(const FormContents& form) {
  std::string text;
  for (const Grid& grid : grids_of(form.buttons)) {
    TextRows rows = laid_out(with_pictures_beside(grid.cells, form.images));
    for (auto& row : rows) row.insert(row.begin(), "");
    const std::vector<std::string> fields(grid.fields.begin(), grid.fields.end());
    text += cat(fields.empty() ? "  items" : "  buttons ", join(fields, ", "), ":\n", text_table(rows));
  }
  return text;
}

}  // namespace hollowdeep
