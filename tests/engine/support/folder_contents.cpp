#include "tests/engine/support/folder_contents.h"

#include <filesystem>

#include "engine/base/text.h"
#include "engine/storage/world_folder.h"

namespace hollowdeep {
namespace {

// Short enough to read in a failure, and different for any two contents that a test could make.
std::string summary(const std::string& content) {
  return cat(content.size(), " bytes, hash ", std::to_string(std::hash<std::string>{}(content)));
}

}  // namespace

std::map<std::string, std::string> contents_of(const std::string& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::string& content = contents[entry.path().lexically_relative(folder)];
    if (entry.is_symlink())
      content = cat("a link to ", fs::read_symlink(entry.path()).string());
    else if (entry.is_directory())
      content = "a folder";
    else if (entry.is_regular_file())
      content = summary(read_file(entry.path()).value_or("unreadable"));
    else
      content = "neither file nor folder";
  }
  return contents;
}

}  // namespace hollowdeep
