#pragma once
// The exchange both tools start with; the rest of their vocabulary is in link/exchanges.h.

#include <optional>

#include "link/link.h"

namespace kt::tool {

// The active channel index as the unit answers it (no range check); empty when the unit
// did not answer. The first answer after ATTENTION is read and not used; the query is
// repeated after a second ATTENTION.
std::optional<int> readActiveChannel(Link& link);

}  // namespace kt::tool
