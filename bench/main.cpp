/*
 * Runs the registered benchmarks and then prints how each declared goal fared. Goals enter
 * themselves in a shared list while the program's globals are being built. GoalReporter prints the
 * usual console output and keeps each figure under a name, and print_goals() looks up the goals in
 * those figures once the runs are over. The exit code tells of benchmarks that reported an error,
 * not of missed goals.
 */
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/goal.h"

namespace hollowdeep {
namespace {

// How far over its figure a goal of "about" so many milliseconds may be.
constexpr double kAboutMargin = 1.25;

// Filled before main() starts, as the benchmarks themselves are.
std::vector<Goal>& declared_goals() {
  // A local static is built on first use. Goals in other files may be constructed before this
  // file's own globals, so a plain global could be used before it existed.
  static std::vector<Goal> goals;
  return goals;
}

class GoalReporter : public benchmark::ConsoleReporter {
 public:
  GoalReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) failed_ = true;
      // With repetitions the median comes last and stands for them all.
      if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")) continue;
      const std::string& args = run.run_name.args;
      // Brings any unit to milliseconds: 2,000,000 ns / 1e9 * 1000 = 2.
      const double millis = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000;
      // Built from the function and its arguments alone, so a goal can say "mobs_step/1000"
      // although that benchmark also fixes its iterations.
      const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
      // A later run of the same name replaces the earlier figure, which is how the median wins
      // over the single repetitions.
      figures_[name] = millis;
      for (const auto& [counter, figure] : run.counters) figures_[name + ":" + counter] = figure.value;
    }
  }

  void print_goals(bool filtered) const {
    std::printf("\n%-72s %12s %16s\n", "Goal", "Figure", "Limit");
    for (const Goal& goal : declared_goals()) print_goal(goal, filtered);
  }

  bool failed() const { return failed_; }

 private:
  void print_goal(const Goal& goal, bool filtered) const {
    const std::string name(goal.name);
    const bool relative = !goal.limit.baseline.empty();
    const auto measured = figures_.find(goal.benchmark);
    const auto baseline = figures_.find(goal.limit.baseline);
    if (measured == figures_.end() || (relative && baseline == figures_.end())) {
      // Under a filter, goals left out of the run are expected and go unmentioned.
      if (!filtered) std::printf("%-72s %12s\n", name.c_str(), "not measured");
      return;
    }
    const double figure = relative ? measured->second / baseline->second : measured->second;
    // Ratios get no margin: 12 ms against a baseline of 3 ms is 4, which meets a limit of 5. Plain
    // figures do, memory included: a goal of about 5 ms is met up to 6.25.
    const bool met = figure <= goal.limit.amount * (relative ? 1 : kAboutMargin);
    const char* unit = relative ? "x" : goal.limit.megabytes ? "MB" : "ms";
    std::printf("%-72s %9.3f %-2s %7s %5g %-2s  %s\n", name.c_str(), figure, unit, relative ? "at most" : "about",
                goal.limit.amount, unit, met ? "met" : "MISSED");
  }

  std::map<std::string, double, std::less<>> figures_;
  bool failed_ = false;
};

}  // namespace

Goal::Goal(std::string_view name, std::string_view benchmark, Limit limit)
    : name(name), benchmark(benchmark), limit(limit) {
  // Stores a copy, but the names in it are still views, so they must point at text that lives
  // until the table is printed, such as literals.
  declared_goals().push_back(*this);
}

}  // namespace hollowdeep

int main(int argc, char** argv) {
  // First, so that the same option on the command line overrides it.
  char short_runs[] = "--benchmark_min_time=0.2";
  std::vector<char*> arguments(argv, argv + argc);
  // After the program's name, which must stay first.
  arguments.insert(arguments.begin() + 1, short_runs);
  int count = int(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;

  hollowdeep::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_goals(!benchmark::GetBenchmarkFilter().empty());
  benchmark::Shutdown();
  return reporter.failed() ? 1 : 0;
}
