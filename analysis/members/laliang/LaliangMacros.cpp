// Tie-beam lines: consecutive tie beams of an axis with the same section, offset and bottom.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "classlib/CException.h"
#include "members/laliang/CLaliang.h"
#include "members/laliang/LaliangSteps.h"
#include "model/CBaseModel.h"
#include "model/CZivAxis.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

namespace {

// Tie beam of a grid line, -1 when none.
int TieBeamOfLine(const CBaseModel& m, int line) {
  const CZivLine* l = m.m_aZivLine.GetAt(line);
  return l != nullptr && l->GetElemOnGrid() != nullptr ? l->GetElemOnGrid()->m_nLaliang : -1;
}

}  // namespace

// Forwards to BuildLaliangMacros, so both names build the same lines.
void BuildLaliangChains(CBaseModel& model) { BuildLaliangMacros(model); }

// Compares the first two entries; fewer than two, or an index that yields no beam, throws instead
// of answering 0.
int CanJoinLaliangPair(const CBaseModel& model, const CIntArray& pair) {
  if (pair.GetSize() < 2) AfxThrowInvalidArgException();
  const CLaliang* a = model.m_aLaliang.GetAt(pair[0]);
  const CLaliang* b = model.m_aLaliang.GetAt(pair[1]);
  if (a == nullptr || b == nullptr) AfxThrowInvalidArgException();
  if (a->m_nDefIndex != b->m_nDefIndex || a->m_nEc != b->m_nEc) return 0;
  if (std::fabs(a->m_dBotElevat - b->m_dBotElevat) > 1e-6) return 0;
  // An arc joins an arc on the same circle, a straight beam a parallel straight one; a mixed pair
  // gives 0. Contact between the beams is not tested here, so the caller must pass neighbours.
  if (a->m_bArc) return b->m_bArc && a->m_arc.OnSameCircle(b->m_arc) ? 1 : 0;
  return !b->m_bArc && a->m_line.IsParallelTo(b->m_line, xTol::kTolApprox) ? 1 : 0;
}

// breakMarks is indexed by node number, not by position in the chain. Marks are cleared here but
// never set, so the caller fills them with 1 first. A pair in which one grid line has no tie beam
// keeps its break.
void MarkLaliangJoints(const CBaseModel& model, int* breakMarks, int /*chain*/, int lineCount, const int* lines) {
  for (int k = 0; k + 1 < lineCount; ++k) {
    const int t1 = TieBeamOfLine(model, lines[k]), t2 = TieBeamOfLine(model, lines[k + 1]);
    if (t1 < 0 || t2 < 0) continue;
    CIntArray pair;
    pair.Add(t1);
    pair.Add(t2);
    if (CanJoinLaliangPair(model, pair) == 0) continue;
    const CZivLine* a = model.m_aZivLine[lines[k]];
    const CZivLine* b = model.m_aZivLine[lines[k + 1]];
    if (a->GetEdZivNode() == b->GetBgZivNode() || a->GetEdZivNode() == b->GetEdZivNode())
      breakMarks[a->GetEdZivNode()] = 0;
    else if (a->GetBgZivNode() == b->GetEdZivNode() || a->GetBgZivNode() == b->GetBgZivNode())
      breakMarks[a->GetBgZivNode()] = 0;
  }
}

void BuildLaliangMacros(CBaseModel& model) {
  const int nodes = static_cast<int>(model.m_aZivNode.GetSize());
  const int ties = static_cast<int>(model.m_aLaliang.GetSize());
  if (nodes == 0 || ties == 0) return;
  // A second generation builds the lines anew.
  model.m_aLaliangMacro.DeepRemoveAll();
  // Nodes store line indices, which mean nothing once the old lines are gone, so their lists are
  // emptied too.
  for (CZivNode* z : model.m_aZivNode)
    if (z != nullptr && z->GetElemOnNode() != nullptr) z->GetElemOnNode()->m_aLaliangMacro.RemoveAll();

  std::map<int, std::vector<int>> byAxis;
  for (int i = 0; i < model.m_aZivLine.GetSize(); ++i) {
    const CZivLine* l = model.m_aZivLine[i];
    if (l == nullptr) continue;
    std::vector<int>& list = byAxis[l->GetAxisID()];
    if (std::find(list.begin(), list.end(), i) == list.end()) list.push_back(i);
  }
  // placed keeps a tie beam from entering two lines, even when several grid lines refer to it.
  std::vector<int> placed(ties, 0), marks(nodes, 1);
  // This order decides the line numbers: the model's axis list first, then the remaining axis ids
  // in ascending order.
  std::vector<int> axisOrder;
  for (int a = 0; a < model.m_aZivAxis.GetSize(); ++a)
    if (model.m_aZivAxis[a] != nullptr) axisOrder.push_back(model.m_aZivAxis[a]->GetIndex());
  for (const auto& [axis, lines] : byAxis)  // grid lines on no listed axis still form lines
    if (std::find(axisOrder.begin(), axisOrder.end(), axis) == axisOrder.end()) axisOrder.push_back(axis);

  for (const int axis : axisOrder) {
    const auto found = byAxis.find(axis);
    if (found == byAxis.end() || found->second.empty()) continue;
    std::vector<std::vector<int>> chainLines, chainNodes;
    CZivAxis::GetLineChains(model, found->second, chainLines, chainNodes);
    for (size_t c = 0; c < chainLines.size(); ++c) {
      const std::vector<int>& lines = chainLines[c];
      const std::vector<int>& cn = chainNodes[c];
      // The ends of lines[k] are cn[k] and cn[k + 1], so n grid lines need n + 1 nodes.
      if (lines.empty() || cn.size() < lines.size() + 1) continue;
      // Marks from the previous chain must not carry over, as chains of different axes can share a
      // node.
      std::fill(marks.begin(), marks.end(), 1);
      MarkLaliangJoints(model, marks.data(), static_cast<int>(c), static_cast<int>(lines.size()), lines.data());
      const int n = static_cast<int>(lines.size());
      for (int k = 0; k < n; ++k) {
        const int t = TieBeamOfLine(model, lines[k]);
        if (t < 0 || t >= ties || marks.at(cn[k]) == 0 || placed[t] != 0) continue;
        CLaliangMacro* line = new CLaliangMacro();
        line->m_nNode1 = cn[k];
        line->m_arrLaliang.Add(t);
        placed[t] = 1;
        int last = k;
        while (marks.at(cn[last + 1]) == 0 && last + 1 < n) {
          const int next = TieBeamOfLine(model, lines[last + 1]);
          if (next < 0 || next >= ties || placed[next] != 0) break;
          line->m_arrLaliang.Add(next);
          placed[next] = 1;
          ++last;
        }
        line->m_nNode2 = cn[last + 1];
        model.m_aLaliangMacro.Add(line);
      }
    }
  }
  for (int i = 0; i < model.m_aLaliangMacro.GetSize(); ++i) {
    CLaliangMacro* line = model.m_aLaliangMacro[i];
    line->m_nIndex = i;
    line->CalcuPostion(model);
  }
  // The index is final by now, so it can be registered. Just the two end nodes receive it, not the
  // nodes inside the line.
  for (int i = 0; i < model.m_aLaliangMacro.GetSize(); ++i) {
    const CLaliangMacro* line = model.m_aLaliangMacro[i];
    for (const int node : {line->m_nNode1, line->m_nNode2}) {
      CZivNode* z = model.m_aZivNode.GetAt(node);
      if (z != nullptr && z->GetElemOnNode() != nullptr) z->GetElemOnNode()->AddLaliangMacro(i);
    }
  }
}
