// Groups of connected structural walls.
#include "model/WallGroups.h"

#include <cmath>
#include <vector>

#include "model/CCalPara.h"
#include "model/CBaseModel.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/CZivPoly.h"
#include "model/MarkArrays.h"
#include "model/ScratchPools.h"
#include "model/PolygonKernel.h"

CWallGroup::~CWallGroup() = default;

CWallGroup* CWallGroup::clone() const { return new CWallGroup(); }

namespace {

// A wall without an axis line counts as length 0, and an arc wall is measured along its arc.
double AxisLength(const CShearWall& w) {
  if (!w.m_bLine) return 0.0;
  return w.m_bArc ? w.m_arc.Length() : w.m_line.Length();
}

// The node must exist and have its element record; neither is checked here.
int WallsAt(const CBaseModel& m, int node) {
  return static_cast<int>(m.m_aZivNode.GetAt(node)->GetElemOnNode()->m_aWall.GetSize());
}

}  // namespace

int CWallGroup::GetLengthAndThick(const CBaseModel& model, double& length, double& thick) const {
  length = 0.0;
  thick = 0.0;
  if (m_listWall.GetCount() == 1) {
    const CShearWall* w = m_listWall.GetHead();
    length = AxisLength(*w);
    thick = w->GetDefThick(model);
    return 1;
  }
  // Each wall with a free end starts a run, and node is set to its other end, where the walk
  // continues. Walls joined at both ends are skipped, so a closed ring leaves both results at 0.
  for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr;) {
    const CShearWall* w = m_listWall.GetNext(pos);
    int node = -1;
    if (WallsAt(model, w->nbg) == 1)
      node = w->ned;
    else if (WallsAt(model, w->ned) == 1)
      node = w->nbg;
    else
      continue;
    double sum = AxisLength(*w);
    double t = w->GetDefThick(model);
    const CShearWall* cur = w;
    // Walk on through nodes where exactly two parallel walls meet.
    for (int guard = 0; guard <= model.m_aShearWall.GetSize(); ++guard) {
      const CIntArray& at = model.m_aZivNode.GetAt(node)->GetElemOnNode()->m_aWall;
      // One wall here means the far free end, three or more a branch; both end the run.
      if (at.GetSize() != 2) break;
      const CShearWall* a = model.m_aShearWall.GetAt(at[0]);
      const CShearWall* b = model.m_aShearWall.GetAt(at[1]);
      if (!a->m_line.IsParallelTo(b->m_line, xTol::kTolApprox)) break;
      const CShearWall* next = cur != a ? a : b;
      sum += AxisLength(*next);
      // The thinnest wall governs the run: 3000 long and 200 thick followed by 2000 long and 180
      // thick gives 5000 and 180.
      t = std::fmin(t, next->GetDefThick(model));
      node = next->nbg != node ? next->nbg : next->ned;
      cur = next;
    }
    // A run with two free ends is met from both sides; the strict comparison keeps the first
    // result.
    if (sum > length) {
      length = sum;
      thick = t;
    }
  }
  return 1;
}

void ExpandWallFront(const CBaseModel& model, int* wallUsed, int* nodeVisited, const CIntArray& front, CIntArray& found,
                     CIntArray& next) {
  // Both outputs are emptied before front is read, so front must be a different array from either
  // of them.
  found.RemoveAll();
  next.RemoveAll();
  const CShearWallArray& walls = model.m_aShearWall;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i) {
    if (wallUsed[i]) continue;
    const CShearWall* w = walls[i];
    bool taken = false;
    // The front is searched to its end even after the wall is taken, because its second end may
    // also lie on the front; taken keeps the wall from being listed twice.
    for (INT_PTR k = 0; k < front.GetSize(); ++k) {
      const int v = front[k];
      int other = -1;
      if (w->nbg == v && w->ned != v)
        other = w->ned;
      else if (w->ned == v && w->nbg != v)
        other = w->nbg;
      else
        continue;
      if (!taken) {
        found.Add(static_cast<int>(i));
        wallUsed[i] = 1;
        taken = true;
      }
      if (!nodeVisited[other]) {
        nodeVisited[other] = 1;
        next.Add(other);
      }
    }
  }
}

void BuildWallGroups(const CBaseModel& model, CWallGroupArray& groups) {
  const CBaseModel* m = &model;
  const INT_PTR nodes = m->m_aZivNode.GetSize();
  const INT_PTR walls = m->m_aShearWall.GetSize();
  if (nodes == 0 || walls == 0) return;
  std::vector<int> visited(nodes, 0), used(walls, 0);
  int number = 0;
  // Every wall not yet reached opens a new group, so an isolated wall forms a group of its own.
  // Numbers start at 0 on each call.
  for (INT_PTR first = 0; first < walls; ++first) {
    if (used[first]) continue;
    CShearWall* start = m->m_aShearWall[first];
    CWallGroup* group = new CWallGroup();
    group->m_nID = number++;
    groups.Add(group);
    group->m_listWall.AddTail(start);
    used[first] = 1;
    CIntArray front, found, next;
    front.Add(start->nbg);
    front.Add(start->ned);
    visited[start->nbg] = visited[start->ned] = 1;
    for (;;) {
      ExpandWallFront(model, used.data(), visited.data(), front, found, next);
      // The test is on walls, not nodes: the last walls may close a ring and add no new node. The
      // next step then has an empty front, finds nothing and ends the loop.
      if (found.GetSize() == 0) break;
      for (INT_PTR k = 0; k < found.GetSize(); ++k) group->m_listWall.AddTail(m->m_aShearWall[found[k]]);
      front.Copy(next);
    }
    for (POSITION pos = group->m_listWall.GetHeadPosition(); pos != nullptr;) {
      const CShearWall* w = group->m_listWall.GetNext(pos);
      for (int node : {w->nbg, w->ned}) {
        const int column = m->m_aZivNode.GetAt(node)->GetElemOnNode()->m_nColumn;
        if (column != -1) CElemOnNode::AddUnique(group->m_aColumn, column);
      }
    }
  }
}

int CWallGroup::CountCornerNodes(const CBaseModel& model) const {
  // The marks are one array shared on the thread, so this call wipes those of any walk still in
  // progress.
  ClearNodeMarks2();
  int count = 0;
  for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr;) {
    const CShearWall* w = m_listWall.GetNext(pos);
    for (int node : {w->nbg, w->ned}) {
      // A node shared by several walls is judged once; without a mark array the count stays 0.
      if (g_pNodeMarks2 == nullptr || g_pNodeMarks2[node]) continue;
      const CIntArray& at = model.m_aZivNode.GetAt(node)->GetElemOnNode()->m_aWall;
      if (at.GetSize() > 2)
        ++count;
      else if (at.GetSize() == 2 &&
               !model.m_aShearWall.GetAt(at[0])->m_line.IsParallelTo(model.m_aShearWall.GetAt(at[1])->m_line, xTol::kTolApprox))
        ++count;
      g_pNodeMarks2[node] = 1;
    }
  }
  return count;
}

int CWallGroup::IsShortLegWall(const CBaseModel& model) const {
  const INT_PTR n = m_listWall.GetCount();
  const double r = model.m_pCalPara != nullptr ? model.m_pCalPara->dWallRatioLB : 8.0;
  if (n + m_aColumn.GetSize() <= 1) return 0;
  if (n != 1) {
    // More than one turn or branch rules the group out before any length is measured.
    if (n >= 2 && CountCornerNodes(model) > 1) return 0;
    double length = 0.0, thick = 0.0;
    GetLengthAndThick(model, length, thick);
    // Zero thickness is what a group without free ends yields; returning here avoids the division.
    if (thick == 0.0) return 0;
    // The 0.001 lets a wall exactly on the limit pass: with ratio 8, 1600 / 200 = 8 gives 1, while
    // 1700 / 200 = 8.5 gives 0.
    return r + 0.001 > length / thick ? 1 : 0;
  }
  const CShearWall* w = m_listWall.GetHead();
  return r + 0.001 > AxisLength(*w) / std::fmax(w->GetDefThick(model), 1e-6) ? 1 : 0;
}

int CWallGroup::HasFoundationBeamAtNodes(const CBaseModel& model) const {
  for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr;) {
    const CShearWall* w = m_listWall.GetNext(pos);
    for (int node : {w->nbg, w->ned})
      if (model.m_aZivNode.GetAt(node)->GetElemOnNode()->m_aDiliang.GetSize() > 0) return 1;
  }
  return 0;
}

int CWallGroup::SplitIntoChains(const CBaseModel& model, std::vector<std::vector<int>>& chains) const {
  for (auto& c : chains) c.clear();
  if (m_listWall.GetCount() <= 20) return 0;
  // Flags are indexed by m_nIndex, which must therefore be the wall's position in the model's
  // array.
  std::vector<int> flag(model.m_aShearWall.GetSize(), -1);
  for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr;) {
    const CShearWall* w = m_listWall.GetNext(pos);
    if (flag[w->m_nIndex] >= 0) continue;
    std::vector<int> chain{w->m_nIndex};
    flag[w->m_nIndex] = 1;
    // The chain grows from the start wall first beyond nbg, then beyond ned, all appended to one
    // list. Its order is therefore not the order along the run.
    for (int side : {w->nbg, w->ned}) {
      const CShearWall* current = w;
      CShearWall* next = FindNextWallAtNode(model, current, model.m_aZivNode.GetAt(side), 2);
      while (next != nullptr && flag[next->m_nIndex] < 0) {
        flag[next->m_nIndex] = 1;
        // Finds the end of next that current does not touch: from wall 5-6 to wall 6-7 node 6 is
        // shared, so the walk goes on at 7.
        const bool startShared = next->nbg == current->nbg || next->nbg == current->ned;
        const int following = startShared ? next->ned : next->nbg;
        chain.push_back(next->m_nIndex);
        current = next;
        next = FindNextWallAtNode(model, current, model.m_aZivNode.GetAt(following), 2);
      }
    }
    chains.push_back(std::move(chain));
  }
  return 1;
}

int CWallGroup::SplitLongGroup(const CBaseModel& model, std::vector<std::vector<int>>& parts, double limit) const {
  if (m_listWall.GetCount() <= 20) return 0;
  std::vector<std::vector<int>> chains;
  SplitIntoChains(model, chains);
  if (chains.size() < 2) return 0;
  std::vector<double> length(chains.size(), 0.0);
  std::vector<std::size_t> selected;
  bool anyLong = false;
  for (std::size_t i = 0; i < chains.size(); ++i) {
    // Chains of fewer than four walls keep length 0 and can never be selected, however long they
    // are.
    if (chains[i].size() < 4) continue;
    anyLong = true;
    for (int w : chains[i]) length[i] += AxisLength(*model.m_aShearWall.GetAt(w));
    if (length[i] > limit) selected.push_back(i);
  }
  // If no chain exceeds the limit, the longest measured one is still split off when it is over
  // 2000.
  if (selected.empty() && anyLong) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < chains.size(); ++i)
      if (length[i] > length[best]) best = i;
    if (length[best] > 2000.0) selected.push_back(best);
  }
  if (model.m_aZivNode.GetSize() == 0) return 0;
  // Cleared only after SplitIntoChains has finished; from here to the return the marks carry the
  // state of the split.
  ClearNodeMarks2();
  ClearWallMarks();
  auto markWall = [&](int w) {
    const CShearWall* wall = model.m_aShearWall.GetAt(w);
    g_pWallMarks[w] = 1;
    g_pNodeMarks2[wall->nbg] = 1;
    g_pNodeMarks2[wall->ned] = 1;
  };
  // Selected chains become parts first, and marking their nodes as visited keeps later expansions
  // from spreading along them to walls beyond.
  for (std::size_t i : selected) {
    parts.push_back(chains[i]);
    for (int w : chains[i]) markWall(w);
  }
  for (;;) {
    const CShearWall* first = nullptr;
    for (POSITION pos = m_listWall.GetHeadPosition(); pos != nullptr && first == nullptr;) {
      const CShearWall* w = m_listWall.GetNext(pos);
      if (!g_pWallMarks[w->m_nIndex]) first = w;
    }
    // Each pass marks at least one wall, so the loop ends here once every wall of the group
    // belongs to a part.
    if (first == nullptr) return 1;
    std::vector<int> part{first->m_nIndex};
    markWall(first->m_nIndex);
    CIntArray front, found, next;
    front.Add(first->nbg);
    front.Add(first->ned);
    for (;;) {
      ExpandWallFront(model, g_pWallMarks, g_pNodeMarks2, front, found, next);
      if (found.GetSize() == 0) break;
      for (INT_PTR k = 0; k < found.GetSize(); ++k) part.push_back(found[k]);
      front.Copy(next);
    }
    parts.push_back(std::move(part));
  }
}
