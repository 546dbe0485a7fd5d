#pragma once
// Members put straight into the working drawing for the shell's command tests.
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "entities/EntityServices.h"

#include <utility>

namespace shell_test {

/// A rectangular raft region (x0, y0)-(x1, y1) with its number, parent (−1 main slab) and class.
inline w3nUniqueID AddRaftRegion(int lID, int nMainRaftId, int nCeng, int thick, double x0, double y0, double x1,
                                 double y1) {
  auto* raft = new V_qelAppRaft;
  raft->rec.lID = lID;
  raft->rec.nMainRaftId = nMainRaftId;
  raft->rec.nCeng = nCeng;
  raft->rec.thick = thick;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
    V_ClsData_CornerPoint c;
    c.ptx = x;
    c.pty = y;
    raft->rec.corners.push_back(c);
  }
  w3nUniqueID id;
  AddEntityByKind(kKindRaft, raft, id, 0);
  return id;
}

}  // namespace shell_test
