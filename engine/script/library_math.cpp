#include <cmath>
#include <limits>

#include "engine/script/library.h"

namespace hollowdeep::script {
namespace {

using OfOne = double (*)(double);
using OfTwo = double (*)(double, double);

const std::pair<std::string_view, OfOne> kOfOne[] = {
    {"abs", ::fabs},
    {"ceil", ::ceil},
    {"floor", ::floor},
    {"sqrt", ::sqrt},
    {"exp", ::exp},
    {"log", ::log},
    {"sin", ::sin},
    {"cos", ::cos},
    {"tan", ::tan},
    {"asin", ::asin},
    {"acos", ::acos},
    {"atan", ::atan},
    {"deg", [](double radians) { return radians * 180 / kPi; }},
    {"rad", [](double degrees) { return degrees * kPi / 180; }},
};
const std::pair<std::string_view, OfTwo> kOfTwo[] = {{"atan2", ::atan2}, {"fmod", ::fmod}, {"pow", ::pow}};
const std::pair<std::string_view, OfTwo> kOfMany[] = {{"min", ::fmin}, {"max", ::fmax}};

double fold(OfTwo combine, const Arguments& arguments) {
  double result = arguments.get<double>(0);
  for (std::size_t i = 1; i < arguments.all().size(); ++i) result = combine(result, arguments.get<double>(i));
  return result;
}

double draw(Random& random, std::optional<int> first, std::optional<int> second) {
  if (!first) return random.real();
  const int low = second ? *first : 1, high = second.value_or(*first);
  if (high < low) throw Error("the range of 'random' is empty");
  return random.between(low, high);
}

}  // namespace

void add_math_functions(Module math, Random& random) {
  for (const auto& [name, function] : kOfOne) math.define(name, function);
  for (const auto& [name, function] : kOfTwo) math.define(name, function);
  for (const auto& [name, function] : kOfMany)
    math.define(name, [combine = function](const Arguments& arguments) { return fold(combine, arguments); });
  math.define("random", [&random](std::optional<int> a, std::optional<int> b) { return draw(random, a, b); })
      .constant("pi", kPi)
      .constant("huge", std::numeric_limits<double>::infinity());
}

}  // namespace hollowdeep::script
