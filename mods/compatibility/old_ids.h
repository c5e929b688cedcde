#pragma once

namespace hollowdeep {
struct Actions;
}

namespace hollowdeep::compatibility {

// The fixed list of aliases.
void register_old_ids(const Actions& actions);

}  // namespace hollowdeep::compatibility
