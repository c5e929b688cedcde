#pragma once

#include <benchmark/benchmark.h>

#include <string_view>

// A benchmark file declares its speed goals beside its benchmarks:
//
//   BENCHMARK(bulk_write);
//   BENCHMARK(plain_fill);
//   BENCHMARK(timer_step)->Arg(100000);
//   const Goal kBulkWrite{"Bulk write of 160^3 nodes", "bulk_write", at_most(20, "plain_fill")};
//   const Goal kTimers{"A step with 100,000 timers", "timer_step/100000", about_ms(1)};
//
// The figure is the real (or manual) time of one iteration. The run ends with a table of the goals that it measured.
namespace hollowdeep {

struct Limit {
  double amount;
  std::string_view baseline;  // empty when the amount is not a ratio
  bool megabytes = false;     // and not milliseconds
};

constexpr Limit at_most(double times, std::string_view baseline) { return {times, baseline}; }
constexpr Limit about_ms(double milliseconds) { return {milliseconds, {}}; }
// For a counter, which is named as in "long_walk:MB".
constexpr Limit about_mb(double megabytes) { return {megabytes, {}, true}; }

// Enters itself in the table, so it must be a constant at namespace scope.
struct Goal {
  Goal(std::string_view name, std::string_view benchmark, Limit limit);

  std::string_view name, benchmark;
  Limit limit;
};

}  // namespace hollowdeep
