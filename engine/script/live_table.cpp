/*
 * Shows named pieces of the game's state to scripts as tables that hold a path instead of data.
 * Reading a key encodes the whole field again and walks down the path; a table found there comes
 * back as another LiveTable with a longer path and the same fields. Setting a key rebuilds the
 * field's data around the new value, writes it and reads it back, and restores the old data if the
 * value was not kept.
 */
#include "engine/script/live_table.h"

#include <span>

#include "engine/script/interpreter.h"

namespace hollowdeep::script {
namespace {

using Data = notation::Value;
using Fields = NameMap<LiveField>;
using Path = std::vector<Data>;  // a field's name, then the keys within it

// Each access encodes a whole field.
constexpr int kAccessSteps = 500;

const Data& follow(const Data& data, std::span<const Data> keys) {
  return keys.empty() ? data : follow(data[keys.front()], keys.subspan(1));
}

// Works from the innermost key outwards. To put 5 at [ann] in {ann = 3}, the inner call has no
// keys left and yields 5, which is then set under ann.
Data with_value_at(Data data, std::span<const Data> keys, const Data& value) {
  if (keys.empty()) return value;
  if (!data.table()) throw Error("the table is no longer part of the game's state");
  data.table()->set(keys.front(), with_value_at(data[keys.front()], keys.subspan(1), value));
  return data;
}

// Decoding passes over what does not fit, so the only way to learn of it is to look at what was stored.
bool was_kept(const Data& given, const Data& stored) {
  // Nil and false count as the same, so a flag can be cleared with nil. For numbers the kind is
  // enough: 2.5 stored as a whole number still passes.
  if (!given.truthy()) return !stored.truthy();
  if (given.number()) return stored.number().has_value();
  if (!given.table()) return given == stored;
  if (!stored.table()) return false;

  // Looks only for what was given, so anything that decoding added does not matter. List keys
  // start at 1, hence the increment before the lookup.
  int index = 0;
  for (const Data& item : given.table()->list())
    if (!was_kept(item, stored[++index])) return false;
  for (const auto& [key, item] : given.table()->fields())
    if (!was_kept(item, stored[key])) return false;
  return true;
}

std::string describe(const Path& path) {
  std::vector<std::string> keys;
  for (const Data& key : path) keys.push_back(key.string() ? *key.string() : notation::literal(key));
  return join(keys, ".");
}

// Stands for a place in the state, not for what was there when it was made.
class LiveTable final : public Table {
 public:
  LiveTable(Interpreter& interpreter, std::shared_ptr<const Fields> fields, Path path)
      : Table(interpreter), interpreter_(interpreter), fields_(std::move(fields)), path_(std::move(path)) {}

  Value get(const Value& key) const override {
    if (key.table() || key.function()) return {};
    Path path = path_to(key);
    const Data data = read(path);
    if (!data.table()) return interpreter_.from_data(data);
    return std::shared_ptr<Table>(std::make_shared<LiveTable>(interpreter_, fields_, std::move(path)));
  }

  Value get_detached(const Value& key) const override { return interpreter_.from_data(read(path_to(key))); }

  void set(const Value& key, Value value) override {
    const Path path = path_to(key);
    const LiveField* field = field_at(path);
    if (!field || !field->write) throw Error(cat("'", describe(path), "' cannot be set"));

    interpreter_.budget().spend(kAccessSteps);
    const auto keys = std::span(path).subspan(1);
    const Data given = interpreter_.to_data(value), before = field->read();
    // A write can succeed and still lose part of the value, so `before` is at hand to put the
    // field back.
    if (field->write(with_value_at(before, keys, given))) {
      if (was_kept(given, follow(field->read(), keys))) return;
      field->write(before);
    }
    throw Error(cat("'", describe(path), "' cannot hold this ", value.type_name(), " value"));
  }

  std::size_t length() const override {
    // read() needs the front of the path, which the topmost table does not have.
    const Data data = path_.empty() ? Data() : read(path_);
    return data.table() ? data.table()->list().size() : 0;
  }

  Values keys() const override {
    Values keys;
    if (path_.empty()) {
      for (const auto& field : *fields_) keys.emplace_back(field.first);
    } else if (const Data data = read(path_); data.table()) {
      for (std::size_t i = 1; i <= data.table()->list().size(); ++i) keys.emplace_back(double(i));
      for (const auto& field : data.table()->fields()) keys.push_back(interpreter_.from_data(field.first));
    }
    return keys;
  }

 private:
  Path path_to(const Value& key) const {
    Path path = path_;
    path.push_back(interpreter_.to_data(key));
    return path;
  }

  const LiveField* field_at(const Path& path) const {
    return path.front().string() ? find_in(*fields_, *path.front().string()) : nullptr;
  }

  Data read(const Path& path) const {
    interpreter_.budget().spend(kAccessSteps);
    const LiveField* field = field_at(path);
    // follow() returns a reference into the data that was just made. The result is a Data by
    // value, copied before that temporary goes away.
    return field ? follow(field->read(), std::span(path).subspan(1)) : Data();
  }

  Interpreter& interpreter_;
  std::shared_ptr<const Fields> fields_;
  Path path_;
};

}  // namespace

Value live_table(Interpreter& interpreter, NameMap<LiveField> fields) {
  return std::shared_ptr<Table>(
      std::make_shared<LiveTable>(interpreter, std::make_shared<const Fields>(std::move(fields)), Path()));
}

}  // namespace hollowdeep::script
