/*
 * Draws the raft's outline, tagged with its index; without a drawer the layer is 0.
 */
#include "drawing/CZiziRedave.h"
#include "drawing/MemberOutline.h"
#include "members/raft/CRaft.h"

void CRaft::Draw(CZiziRedave* drawer) const {
  const std::uint64_t layerId = drawer != nullptr ? drawer->layer->raftLayer : 0;
  DrawTaggedOutline(m_poly, layerId, L"筏板", L"qz_Raft", m_nIndex);
}
