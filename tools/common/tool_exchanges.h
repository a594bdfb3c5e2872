#pragma once
// Exchanges both tools make in the same way.

#include <optional>

#include "link/link.h"

namespace kt::tool {

// ATTENTION, a pause of n x 10 ms, and whatever was waiting read and thrown away.
void attentionAndDiscard(Link& link, int pause);

// The active channel index as the unit answers it (no range check); empty when the unit
// did not answer. The first answer after ATTENTION is read and not used; the query is
// repeated after a second ATTENTION.
std::optional<int> readActiveChannel(Link& link);

// SELECT_CHANNEL, the index, APPLY_CHANNEL back to back: the tools send no pauses here.
void selectChannel(Link& link, int index);

}  // namespace kt::tool
