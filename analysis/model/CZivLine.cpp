#include "model/CZivLine.h"

#include <cmath>
#include <vector>

#include "fea/CFeaBeam.h"
#include "model/CBaseModel.h"
#include "model/ElementChain.h"
#include "model/CZivNode.h"

CElemOnGrid::~CElemOnGrid() = default;

CZivLine::CZivLine() : m_pElemOnGrid(new CElemOnGrid) {}

CZivLine::~CZivLine() { delete m_pElemOnGrid; }

CZivLine* CZivLine::clone() const {
  auto* p = new CZivLine;
  p->m_aPos = m_aPos;
  p->m_line = m_line;
  p->m_arc = m_arc;
  p->m_nIndex = m_nIndex;
  p->m_nBgNode = m_nBgNode;
  p->m_nEdNode = m_nEdNode;
  p->m_nArcCenter = m_nArcCenter;
  p->m_nAxis = m_nAxis;
  p->m_nCeng = m_nCeng;
  p->m_nGridSlab = m_nGridSlab;
  p->m_bStrip = m_bStrip;
  *p->m_pElemOnGrid = *m_pElemOnGrid;
  return p;
}

CGridSlab* CZivLine::GetGridSlabPtr() const {
  if (m_nGridSlab < 0) return nullptr;
  return g_pCurModel->m_aGridSlab.GetAt(m_nGridSlab);
}

CZivNode* CZivLine::GetBgZivPtr() const { return g_pCurModel->m_aZivNode.GetAt(m_nBgNode); }

CZivNode* CZivLine::GetEdZivPtr() const { return g_pCurModel->m_aZivNode.GetAt(m_nEdNode); }

void CZivLine::CalcuZivLinePos() {
  const gePoint2d s = GetBgZivPtr()->GetPos().To2d();
  const gePoint2d e = GetEdZivPtr()->GetPos().To2d();
  m_aPos.RemoveAll();
  m_aPos.Add(s);
  m_aPos.Add(e);
  m_line.Set(s, e);
  if (m_nArcCenter >= 0) {
    const gePoint2d c = g_pCurModel->m_aZivNode.GetAt(m_nArcCenter)->GetPos().To2d();
    m_aPos.Add(c);
    m_arc.SetC2P(c, s, e, 0);
  }
}

void CZivLine::OrderFeaBrims(CFeaBrimList& list) const {
  const int n = static_cast<int>(list.GetSize());
  if (n == 0) return;
  const bool arc = IsArcGrid();
  const gePoint2d a = m_line.Point1(), b = m_line.Point2();
  const double len = a.DistanceTo(b);
  const double cs = len > 0.0 ? (b.x - a.x) / len : 1.0, sn = len > 0.0 ? (b.y - a.y) / len : 0.0;
  auto along = [&](const gePoint2d& p) { return sn * p.y + cs * p.x; };
  std::vector<CFeaBrim*> work(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    CFeaBrim* e = list.GetAt(i);
    work[static_cast<size_t>(i)] = e;
    const gePoint2d s = e->m_line.Point1(), t = e->m_line.Point2();
    bool keep;
    if (arc) {
      const gePoint2d c = m_arc.Center();
      const bool cw = (s.x - c.x) * (t.y - c.y) - (s.y - c.y) * (t.x - c.x) < 0.0;
      keep = cw == m_arc.IsClockwise();
    } else {
      keep = along(t) > along(s);
    }
    if (!keep) {
      e->m_line.Set(t, s);
      std::swap(e->m_nBgNode, e->m_nEdNode);
    }
  }
  list.RemoveAll();
  std::vector<char> taken(static_cast<size_t>(n), 0);
  auto ends = [&work](int k) { return std::pair<int, int>(work[static_cast<size_t>(k)]->m_nBgNode, work[static_cast<size_t>(k)]->m_nEdNode); };
  auto key = [&](const CFeaBrim* e) { return sn * e->m_line.Point2().y + cs * e->m_line.Point1().x; };
  for (int first = 0; first < n; ++first) {
    if (taken[static_cast<size_t>(first)] != 0) continue;
    const std::vector<int> chain = elemchain::GrowChain(first, taken, ends);
    if (list.GetSize() == 0 || key(work[static_cast<size_t>(chain.front())]) > key(list.GetAt(0))) {
      for (int k : chain) list.Add(work[static_cast<size_t>(k)]);
    } else {
      for (size_t j = 0; j < chain.size(); ++j) list.InsertAt(static_cast<INT_PTR>(j), work[static_cast<size_t>(chain[j])]);
    }
  }
}
