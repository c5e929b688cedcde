/*
 * Decides whether a JSON reply meets a one-line expectation. meets splits the line into path,
 * operator and JSON value, values_at collects the parts of the reply that the path leads to, and
 * compare tests them; one match is enough, except for lacks, where none may match.
 */
#include "tests/play/expectation.h"

#include "host/words.h"

namespace hollowdeep {
namespace {

std::vector<Json> values_at(const Json& reply, std::string_view path) {
  std::vector<Json> values{reply};
  for (const std::string& key : split(path, '.')) {
    std::vector<Json> inner;
    // The keys of an array are its indexes as text, so main.0 works like a field name. A plain
    // value offers itself as an item, which is_structured keeps out.
    for (const Json& value : values)
      for (const auto& field : value.items())
        if (value.is_structured() && (key == "*" || key == field.key())) inner.push_back(field.value());
    values = std::move(inner);
  }
  return values;
}

// Extra fields in value are ignored, so {"name":"ab","count":2} has the fields of {"count":2};
// arrays must be equal.
bool has_fields(const Json& value, const Json& wanted) {
  if (!value.is_object() || !wanted.is_object()) return value == wanted;
  for (const auto& field : wanted.items())
    if (!value.contains(field.key()) || !has_fields(value[field.key()], field.value())) return false;
  return true;
}

bool holds(const Json& value, const Json& wanted) {
  // A string element is matched whole, so ["stone"] does not contain "ston".
  if (value.is_array()) return std::ranges::any_of(value, [&](const Json& each) { return has_fields(each, wanted); });
  if (!wanted.is_string()) return value.is_object() && has_fields(value, wanted);
  const std::string text = wanted;
  return value.is_string() ? contains(value.get<std::string>(), text) : value.contains(text);
}

bool compare(const Json& value, std::string_view relation, const Json& wanted) {
  const bool equal = has_fields(value, wanted) && has_fields(wanted, value);  // whatever the order of the fields
  if (relation == "==") return equal;
  if (relation == "!=") return !equal;
  if (relation == "contains") return holds(value, wanted);
  if (relation == "<") return value.is_number() && value.get<double>() < wanted.get<double>();
  if (relation == "<=") return value.is_number() && value.get<double>() <= wanted.get<double>();
  if (relation == ">") return value.is_number() && value.get<double>() > wanted.get<double>();
  if (relation == ">=") return value.is_number() && value.get<double>() >= wanted.get<double>();
  throw std::invalid_argument(cat("unknown operator ", relation));
}

}  // namespace

bool meets(const Json& reply, std::string_view expectation) {
  const std::string path = take_word(expectation), relation = take_word(expectation);
  const Json wanted = Json::parse(expectation);
  const bool lacking = relation == "lacks";
  // A misspelt first name fails even with lacks, which would otherwise hold because no value was
  // found.
  if (!reply.contains(path.substr(0, path.find('.')))) return false;
  return lacking != std::ranges::any_of(values_at(reply, path), [&](const Json& value) {
           return compare(value, lacking ? "contains" : relation, wanted);
         });
}

}  // namespace hollowdeep
