#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/notation.h"
#include "engine/base/random.h"
#include "engine/script/budget.h"
#include "engine/script/value.h"

// The evaluator behind the administrator's code commands; docs/scripting.md describes the language. A script reaches
// nothing but what is bound into it, with module.h and live_table.h.
namespace hollowdeep::script {

class Heap;

struct Compiled {
  Value function;
  std::optional<std::string> error;
};

struct Outcome {
  Values values;
  std::optional<std::string> error;
};

// Work that native calls make the engine do beyond their own, such as the land that they load, as totals that only
// grow.
struct OutsideWork {
  std::int64_t steps = 0;  // about as long as this many steps of a script would take
  std::size_t bytes = 0;   // what it holds in memory
};

// Global variables last from one run to the next.
class Interpreter {
 public:
  using PrintSink = std::function<void(std::string_view line)>;

  // `random` serves `math.random`, and must last as long as scripts are run.
  Interpreter(PrintSink print, Random& random, Limits limits = {});
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;
  ~Interpreter();  // empties every table, also those that are still held elsewhere

  // Makes the code the body of a function with these parameters. Runs nothing.
  Compiled compile(std::string_view code, const std::vector<std::string>& parameters = {});
  // One run, with limits of its own unless a script is running already. What it did before an error stays done.
  Outcome call(const Value& function, Values arguments = {});
  Outcome run(std::string_view code);  // both of the above

  Table& globals() { return *globals_; }
  std::shared_ptr<Table> new_table();

  // Deep copies. to_data() throws Error for a function, a table that contains itself or one that is a key.
  Value from_data(const notation::Value& data);
  notation::Value to_data(const Value& value);

  // For native functions: a call whose errors pass on, and the means to pay for long work.
  Values invoke(const Value& function, Values arguments);
  Budget& budget() { return budget_; }

  // Each run pays for what the totals grow by while it lasts: the steps among its steps, the bytes with its new tables.
  // They are read as each native call begins, so that a call which passes a limit still does all of its work, and the
  // next call ends the run before it does any. `what` names the work in the error.
  void meter_outside_work(std::string what, std::function<OutsideWork()> meter);
  void charge_outside_work();  // as a native call begins

  // While one lives, the runs that it spans pay for the outside bytes as one run would, from its making on: for a walk
  // of runs that keeps what each one loaded.
  class SharedAccount {
   public:
    explicit SharedAccount(Interpreter& interpreter);
    SharedAccount(const SharedAccount&) = delete;
    ~SharedAccount() { --interpreter_.shared_accounts_; }

   private:
    Interpreter& interpreter_;
  };

  // For the evaluator.
  const std::shared_ptr<Heap>& heap() const { return heap_; }
  const Value& string_methods() const { return string_methods_; }
  void at_line(int line) { line_ = line; }

 private:
  Budget budget_;
  std::shared_ptr<Heap> heap_;
  std::string outside_work_;
  std::function<OutsideWork()> outside_meter_;
  OutsideWork outside_at_start_;  // of the run for the steps, and of the account for the bytes
  std::int64_t outside_steps_paid_ = 0;
  int shared_accounts_ = 0;
  std::shared_ptr<Table> globals_;
  Value string_methods_;
  int line_ = 0;
};

}  // namespace hollowdeep::script
