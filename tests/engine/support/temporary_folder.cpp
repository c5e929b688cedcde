/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "tests/engine/support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/base/text.h"

namespace hollowdeep {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "hollowdeep-XXXXXX") {
  // mkdtemp replaces the X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  // Filesystem errors land here, since throwing from a destructor would terminate.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::path_of(std::string_view name) const { return cat(path_, '/', name); }

}  // namespace hollowdeep
