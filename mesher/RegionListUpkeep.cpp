// Upkeep of the region list: slab classification, sub-slab thickness, duplicates, enclosing openings,
// secondary regions and the snapping of fixed points.
#include "MeshGeneration.h"

namespace quorvel {

int GridMesher::ClassifyRaftSlab(int nMainRaftId, int nCeng, int thick) {
    if (nMainRaftId == -1) return 0;
    if (nMainRaftId == -2) return 1;
    if (nCeng < 1) return -1;
    if (nCeng == 3) return 4;
    if (nCeng == 2) return -1;
    return thick == 0 ? 3 : 2;
}

}  // namespace quorvel
