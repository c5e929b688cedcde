#pragma once

#include <string>
#include <string_view>

namespace hollowdeep {

// A new, empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }
  std::string path_of(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace hollowdeep
