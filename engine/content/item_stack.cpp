/*
 * Turns item strings into stacks and back, and splits and wears stacks. Parsing eats the text word
 * by word and hands the parts to the main constructor, which clamps the numbers. take() and
 * add_wear() reset a spent stack whole, so that no wear or metadata lingers and it equals any
 * other default stack.
 */
#include "engine/content/item_stack.h"

#include <algorithm>

#include "engine/base/text.h"

namespace hollowdeep {
namespace {

std::string_view take_word(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find(' '));
  text = trimmed(text.substr(word.size()));
  return word;
}

// The word is used up even when it isn't a number and the fallback is returned.
int take_number(std::string_view& text, int fallback) {
  const std::optional<double> number = parse_number(take_word(text));
  return number ? to_int(*number) : fallback;
}

std::string quote_if_needed(const std::string& meta) {
  if (meta.find_first_of(" \t\n\r\f\v\"") == meta.npos) return meta;
  return quote(meta);
}

std::string unquote(std::string_view text) {
  if (!text.starts_with('"')) return std::string(text);
  std::string plain;
  for (std::size_t i = 1; i < text.size() && text[i] != '"'; ++i) {
    const bool escaped = text[i] == '\\' && i + 1 < text.size();
    if (escaped) ++i;
    plain += escaped && text[i] == 'n' ? '\n' : text[i];
  }
  return plain;
}

ItemStack parse_item_string(std::string_view text) {
  text = trimmed(text);
  const std::string_view name = take_word(text);
  const int count = take_number(text, 1);
  const int wear = take_number(text, 0);
  return {name, count, wear, unquote(text)};
}

}  // namespace

ItemStack::ItemStack(std::string_view name, int count, int wear, std::string_view meta) {
  if (name.empty() || count <= 0) return;
  this->name = name;
  this->count = std::min(count, kMaxCount);
  this->wear = std::clamp(wear, 0, kMaxWear);
  this->meta = meta;
}

ItemStack::ItemStack(std::string_view item_string) : ItemStack(parse_item_string(item_string)) {}

std::string ItemStack::to_string() const {
  if (empty()) return {};
  // Fields are read back by position, so metadata forces the count and wear to be written too,
  // even at 1 and 0.
  if (!meta.empty()) return cat(name, ' ', count, ' ', wear, ' ', quote_if_needed(meta));
  if (wear != 0) return cat(name, ' ', count, ' ', wear);
  return count == 1 ? name : cat(name, ' ', count);
}

ItemStack ItemStack::with_count(int n) const { return {name, n, wear, meta}; }

ItemStack ItemStack::take(int n) {
  ItemStack taken = with_count(std::min(n, count));
  count -= taken.count;
  if (empty()) *this = {};
  return taken;
}

void ItemStack::add_wear(int amount) {
  // Comparing with the wear still left, not with the sum, can't overflow for a large `amount`. At
  // wear 65000, 535 more leaves the stack at 65535 and 536 destroys it.
  if (empty() || amount > kMaxWear - wear)
    *this = {};
  else
    wear = std::max(0, wear + amount);
}

}  // namespace hollowdeep
