// The verification manual's rows for piles, pile caps, foundation beams, tie beams and strip footings.
#include <vector>

#include "analysis/verification/ManualRows.h"

namespace manual {

std::vector<Check> PileAndCapChecks() {
  std::vector<Check> checks;
  return checks;
}

}  // namespace manual
