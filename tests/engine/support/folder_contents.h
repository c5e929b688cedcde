#pragma once

#include <map>
#include <string>

namespace hollowdeep {

// Everything below a folder, by name: the size and hash of what each file holds, where each link leads, and each
// folder. Two equal results
// are a folder left byte for byte as it was.
std::map<std::string, std::string> contents_of(const std::string& folder);

}  // namespace hollowdeep
