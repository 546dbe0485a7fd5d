// Waterproof slab: pile springs at its nodes, pile reactions, beam results and the supports file.
#include <cstdio>
#include <vector>

#include "common/ReportFile.h"
#include "classlib/CArray.h"
#include "common/SpringShares.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "fea/CFsbModel.h"
#include "model/RunContext.h"
#include "stages/ExtraModelRuns.h"
#include "session/ProjectFiles.h"
#include "members/pile/CPile.h"
#include "model/CResult.h"
#include "stages/NodeSprings.h"
#include "winapi/WinCrt.h"

namespace {

// Carries pile stiffness to the slab model's nodes and brings pile reactions back from their
// displacements. Both directions use the same CNodeKi links, each a node and its share of the
// pile. So the links are built first, then summed into m_dKv, and the reactions follow once a run
// has stored the node displacements. The rest stores beam forces by station and writes the
// supports file.
template <class T>
void DeleteItems(T& list) {
  for (auto* item : list) delete item;
  list.RemoveAll();
}

// Reaction of one pile for one case from the displacements (value 4, mm) of its spring nodes.
void PileReaction(CPile& pile, int caseIndex, int caseNumber) {
  const INT_PTR n = pile.m_aKi.GetSize();
  // A pile without links keeps whatever reaction it had.
  if (n <= 0) return;
  const double k0 = FsbPileStiffness(pile);
  std::vector<double> k(static_cast<size_t>(n)), d(static_cast<size_t>(n));
  for (INT_PTR i = 0; i < n; ++i) {
    const CNodeKi* s = pile.m_aKi[i];
    k[static_cast<size_t>(i)] = k0 * s->dShare;
    const CFeaPointResult* r = s->pNode != nullptr && caseIndex < s->pNode->m_aCaseResult.GetSize()
                                   ? s->pNode->m_aCaseResult[caseIndex]
                                   : nullptr;
    // Back from mm to m. A node without a result for this case counts as not displaced, but its
    // stiffness still takes part.
    d[static_cast<size_t>(i)] = r != nullptr ? r->dValue[3] * 0.001 : 0.0;
  }
  double out = 0.0;
  CalcuPileR(static_cast<int>(n), k.data(), d.data(), out);
  // Two indexes are in play: the case's position picks the node result, its nNumber picks the pile
  // result. A number with no result in the pile is dropped.
  if (caseNumber >= 0 && caseNumber < pile.m_aCaseResult.GetSize() && pile.m_aCaseResult[caseNumber] != nullptr)
    pile.m_aCaseResult[caseNumber]->dValue[0] = out;
}

void PileReactions(CFsbModel& w, int onlyType) {
  const std::vector<CResult*> cases(w.m_aCaseResult.begin(), w.m_aCaseResult.end());
  for (size_t i = 0; i < cases.size(); ++i) {
    const CResult* c = cases[i];
    // onlyType 0 lets every case type through.
    if (c == nullptr || (onlyType != 0 && c->nType != onlyType)) continue;
    for (CPile* p : w.m_aPile)
      if (p != nullptr) PileReaction(*p, static_cast<int>(i), c->nNumber);
  }
}

}  // namespace

double FsbPileStiffness(const CPile& pile) {
  // Any number but -1 is itself the stiffness, not an index: 50000 gives 50000.0.
  return pile.m_nKcDef == -1 ? pile.m_dKc : static_cast<double>(pile.m_nKcDef);
}

void ClearFsbSprings(const RunContext& run) {
  CFsbModel* w = run.fsb;
  if (w == nullptr) return;
  // The links are deleted as well as removed, so no other holder may keep a pointer to them. The
  // sums in m_dKv are not touched.
  for (CPile* p : w->m_aPile)
    if (p != nullptr) DeleteItems(p->m_aKi);
  for (CFeaPlate* p : w->m_aFeaPlate)
    if (p != nullptr) {
      DeleteItems(p->m_aKiA);
      DeleteItems(p->m_aKiB);
    }
}

void BuildFsbPileSprings(const RunContext& run) { LinkFsbPilesToNodes(run.model, run.fsb); }

void SumFsbNodeStiffness(const RunContext& run) {
  CFsbModel* w = run.fsb;
  if (w == nullptr) return;
  // Zeroed first so that a repeated call does not add up. A pile of 100000 with a share of 0.25
  // then adds 25000 to that node, on top of what other piles give it.
  for (CFeaPoint* n : w->m_aFeaPoint)
    if (n != nullptr) n->m_dKv = 0.0;
  for (const CPile* p : w->m_aPile) {
    if (p == nullptr) continue;
    const double k = FsbPileStiffness(*p);
    for (const CNodeKi* s : p->m_aKi)
      if (s != nullptr && s->pNode != nullptr) s->pNode->m_dKv += k * s->dShare;
  }
}

void CFsbModel::CalcuPileReactions() { PileReactions(*this, 0); }

void CFsbModel::CalcuPileReactionsFloatKf() { PileReactions(*this, 112); }

int CFsbModel::SetBeamCaseResult(int caseIndex, int beam, const double* forces) {
  // Bad indexes throw rather than return 0, so a caller must size the result list beforehand.
  if (beam < 0 || beam >= m_aFeaBeam.GetSize() || m_aFeaBeam[beam] == nullptr) AfxThrowInvalidArgException();
  CFeaBeam& b = *m_aFeaBeam[beam];
  if (caseIndex < 0 || caseIndex >= b.m_aCaseResult.GetSize() || b.m_aCaseResult[caseIndex] == nullptr)
    AfxThrowInvalidArgException();
  CFeaBeamResult& r = *b.m_aCaseResult[caseIndex];
  // Six forces per station: station 2 reads entries 17 and 13, the first with its sign changed.
  for (int s = 0; s < 9; ++s) {
    r.dValue[1][s] = -forces[6 * s + 5];
    r.dValue[2][s] = forces[6 * s + 1];
  }
  return 1;
}

void TakeOverFsbNodeValues(const RunContext& run) { CopyFsbPlateForcesToBaseNodes({&run.model, run.fsb}); }

void WriteFsbSupportFile(const RunContext& run) {
  CFsbModel* w = run.fsb;
  CString path;
  GetResultPath(run.projectPath, run.edition, path);
  path += L"\\FSBSUPPORT.txt";
  CReportFile file;
  if (!file.OpenPath(path)) return;
  FILE* fp = file.Fp();
  std::vector<const CFeaPoint*> nodes;
  // Only supports with exactly five case results are listed. Without a slab model the file holds
  // just the count 0.
  if (w != nullptr)
    for (const CFeaPoint* n : w->m_aFeaPoint)
      if (n != nullptr && (n->m_nKind & 1) != 0 && n->m_aCaseResult.GetSize() == 5) nodes.push_back(n);
  std::fprintf(fp, "%d\n", static_cast<int>(nodes.size()));
  for (const CFeaPoint* n : nodes) {
    double v[7] = {n->m_pos.x, n->m_pos.y};
    for (int c = 0; c < 5; ++c) v[2 + c] = n->m_aCaseResult[c] != nullptr ? n->m_aCaseResult[c]->dValue[0] : 0.0;
    for (int f = 0; f < 7; ++f) {
      char field[64];
      // Each number is padded to a column of 20 characters, 12.34 as "12.3" and blanks.
      std::snprintf(field, sizeof field, f < 6 ? "%.1f " : "%.1f", v[f]);
      std::fprintf(fp, "%-20s", field);
    }
    std::fputs("\n", fp);
  }
  file.Close();
}
