#pragma once

#include <functional>

#include "engine/base/binding.h"
#include "engine/base/text.h"
#include "engine/script/value.h"

namespace hollowdeep::script {

// A piece of the game's state, as data.
struct LiveField {
  std::function<notation::Value()> read;
  std::function<bool(const notation::Value&)> write;  // false refuses the value; unset for a field that is read-only
};

// For anything that notation::encode() knows. A write replaces the whole of `state`, which must outlast the scripts.
template <class T>
LiveField live(T& state) {
  return {[&state] { return notation::encode(state); },
          [&state](const notation::Value& data) {
            T fresh{};
            if (!notation::decode(data, fresh)) return false;
            state = std::move(fresh);
            return true;
          }};
}

// A table of exactly these fields. Reads and writes at any depth, such as `t.scores.ann = 5`, go through to the state.
// A value of a kind that the state cannot hold is an error and changes nothing.
Value live_table(Interpreter& interpreter, NameMap<LiveField> fields);

}  // namespace hollowdeep::script
