// Bearing capacity, groups and base-area overlap of strip footings.
#include <algorithm>
#include <cmath>
#include <vector>

#include "classlib/CException.h"
#include "codes/BearingCapacity.h"
#include "model/CCalPara.h"
#include "model/CDijiCap.h"
#include "members/pile/MemberSettle.h"
#include "members/tiaoji/CTiaoji.h"
#include "members/tiaoji/TiaojiOverlap.h"
#include "members/tiaoji/TiaojiSteps.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"
#include "model/ModelParams.h"

// Derives each strip's bearing capacity, joins strips that share end nodes into groups, and turns
// their overlap at the nodes into one area ratio per group. The groups hold indices into the
// model's arrays, so BuildTiaojiGroups must run before CalcuTiaojiAreaRatio and again once the
// strips change. The ratio ends in m_dAreaRatio, by which the ACI bearing rows divide the peak
// pressure.
void CTiaoji::CalcuDijiCap(const CBaseModel& model) {
  static const CCalPara defaults;
  const CCalPara& p = model.m_pCalPara != nullptr ? *model.m_pCalPara : defaults;
  CDijiCap& cap = *m_pDijiCap;
  // ACI 318M-14: the permissible pressure fak, raised by ξa under wind or earthquake alone (the rows' rule).
  if (model.m_nCodeType == 2) {
    cap.fa = cap.fk;
    cap.faE = p.UsSoilCapModify * cap.fk;
    return;
  }
  const double b = GetDefPtr(model)->b * 0.001, len = GetAxisLength() * 0.001, d = cap.dd;
  cap.CalcuByMethod(p, b, len, d, 1);
}

double CTiaoji::GetSettleDz(const CBaseModel& model) const {
  return LayerThickByWidth(CalParaOf(model), GetDefPtr(model)->b * 0.001);
}

void ApplyTiaojiDijiCapPara(CBaseModel& model) {
  CBaseModel* m = &model;
  if (m->m_pCalPara == nullptr) return;
  const CCalPara& p = *m->m_pCalPara;
  for (CTiaoji* t : m->m_aTiaoji) {
    if (t == nullptr) continue;
    // With the option at 0 each strip keeps its own fk, factors and depth. The copy comes before
    // CalcuDijiCap, which reads them.
    if (p.bSoilCapOption != 0) {
      t->m_pDijiCap->fk = p.fk;
      t->m_pDijiCap->amb = p.amb;
      t->m_pDijiCap->amd = p.amd;
      t->m_pDijiCap->dd = p.fk_dd;
    }
    t->CalcuDijiCap(*m);
  }
}

// Spreads breadth first from each strip not yet assigned, so every non-null strip lands in exactly
// one group. With strips 0-1, 1-2 and 5-6, the first starts with front {0, 1}, takes the second
// and moves on to {2}, where nothing is added; the third opens a new group.
void BuildTiaojiGroups(CBaseModel& model) {
  CBaseModel* m = &model;
  m->m_aTiaojiGroup.DeepRemoveAll();
  const INT_PTR count = m->m_aTiaoji.GetSize();
  const INT_PTR nodes = m->m_aZivNode.GetSize();
  std::vector<char> assigned(count, 0), visited(nodes, 0);
  const auto visit = [&](int node, std::vector<int>& front) {
    // Rejects unset or out-of-range nodes before they index visited, and stops loops of strips
    // from being walked again.
    if (node < 0 || node >= nodes || visited[node]) return;
    visited[node] = 1;
    front.push_back(node);
  };
  for (INT_PTR first = 0; first < count; ++first) {
    if (assigned[first] || m->m_aTiaoji[first] == nullptr) continue;
    CTiaojiGroup* g = new CTiaojiGroup();
    g->m_nIndex = static_cast<int>(m->m_aTiaojiGroup.GetSize());
    m->m_aTiaojiGroup.Add(g);
    assigned[first] = 1;
    g->m_aTiaoji.Add(static_cast<int>(first));
    std::vector<int> front;
    visit(m->m_aTiaoji[first]->m_nBg, front);
    visit(m->m_aTiaoji[first]->m_nEd, front);
    while (!front.empty()) {
      std::vector<int> next, added;
      for (INT_PTR i = 0; i < count; ++i) {
        const CTiaoji* t = m->m_aTiaoji[i];
        if (assigned[i] || t == nullptr) continue;
        for (int v : front) {
          int other = -1;
          if (v == t->m_nBg && v != t->m_nEd) other = t->m_nEd;
          else if (v == t->m_nEd && v != t->m_nBg) other = t->m_nBg;
          else continue;
          // Both ends of a strip can lie in the front; the second match must not add it twice.
          if (!assigned[i]) {
            assigned[i] = 1;
            added.push_back(static_cast<int>(i));
          }
          visit(other, next);
        }
      }
      for (int i : added) g->m_aTiaoji.Add(i);
      if (added.empty()) break;
      front.swap(next);
    }
  }
  for (CTiaojiGroup* g : m->m_aTiaojiGroup) {
    // The marks are reused to list a node once per group, however many axis lines meet there.
    std::fill(visited.begin(), visited.end(), 0);
    for (int i : g->m_aTiaoji) {
      const int line = m->m_aTiaoji[i]->ngrid;
      g->m_aZivLine.Add(line);
      if (line < 0 || line >= m->m_aZivLine.GetSize()) continue;
      for (int node : {m->m_aZivLine[line]->GetBgZivNode(), m->m_aZivLine[line]->GetEdZivNode()})
        if (node >= 0 && node < nodes && !visited[node]) {
          visited[node] = 1;
          g->m_aZivNode.Add(node);
        }
    }
  }
}

namespace {

// Direction of a footing at one of its end nodes.
geVector2d StripDirectionAt(const CTiaoji& t, int node) {
  if (t.m_bArc == 0) return t.m_line.Point2() - t.m_line.Point1();
  // The radius at the node turned by a quarter circle is the tangent, (1, 0) giving (0, -1). Its
  // sign does not matter, as the caller uses the absolute sine.
  geVector2d v = node == t.m_nBg ? t.m_arc.Vector1() : t.m_arc.EndPoint() - t.m_arc.Center();
  return v.RotateBy(-M_PI / 2);
}

}  // namespace

// Fills two parallel arrays: values[r] is the share of strips[r]. Both stay empty when the node
// has no element record, and a null node throws.
void GetTiaojiOverlapsAtNode(const CBaseModel& model, int node, CIntArray& strips, CArray<double, double>& values) {
  const CZivNode* z = model.m_aZivNode.GetAt(node);
  if (z == nullptr) AfxThrowInvalidArgException();
  strips.RemoveAll();
  values.RemoveAll();
  const CElemOnNode* e = z->GetElemOnNode();
  if (e == nullptr) return;
  for (int i : e->m_aTiaoji) strips.Add(i);
  for (INT_PTR r = 0; r < strips.GetSize(); ++r) {
    const CTiaoji* a = model.m_aTiaoji.GetAt(strips[r]);
    double sum = 0.0;
    const geVector2d da = StripDirectionAt(*a, node);
    for (INT_PTR s = 0; s < strips.GetSize(); ++s) {
      if (s == r) continue;
      const CTiaoji* b = model.m_aTiaoji.GetAt(strips[s]);
      const geVector2d db = StripDirectionAt(*b, node);
      const double la = std::hypot(da.x, da.y), lb = std::hypot(db.x, db.y);
      // A direction without length has no angle and would divide by zero below.
      if (la < 1e-9 || lb < 1e-9) continue;
      const double sine = std::fabs(da.x * db.y - da.y * db.x) / (la * lb);
      // Each strip of a pair takes b1·b2/8, so together they carry a quarter of the crossing.
      // Widths 1000 and 800 at a right angle give 100000 mm² each; at 30° the sine halves that.
      // Parallel strips add nothing.
      if (da.IsPerpTo(db))
        sum += a->GetDefPtr(model)->b * static_cast<double>(b->GetDefPtr(model)->b) * 0.125;
      else if (!da.IsParallelTo(db))
        sum += a->GetDefPtr(model)->b * static_cast<double>(b->GetDefPtr(model)->b) * 0.125 * sine;
    }
    values.Add(sum);
  }
}

double CTiaoji::GetOverlapArea(const CBaseModel& model) const {
  double sum = 0.0;
  for (int node : {m_nBg, m_nEd}) {
    CIntArray strips;
    CArray<double, double> values;
    GetTiaojiOverlapsAtNode(model, node, strips, values);
    INT_PTR at = -1;
    // The node lists hold positions in m_aTiaoji, so m_nIndex must equal the strip's own position
    // there.
    for (INT_PTR i = 0; i < strips.GetSize(); ++i)
      if (strips[i] == m_nIndex) at = i;
    // Missing from either node's list, the strip counts 1 mm², which hardly moves the ratio, and
    // the other end's share is dropped.
    if (at < 0) return 1.0;
    sum += values[at];
  }
  return sum < 0.0 ? 1.0 : sum;
}

void CalcuTiaojiAreaRatio(CBaseModel& model, int overlap) {
  CBaseModel* m = &model;
  for (CTiaojiGroup* g : m->m_aTiaojiGroup) {
    if (g == nullptr) continue;
    double ratio = 1.0;
    if (overlap != 0) {
      double area = 0.0, over = 0.0;
      for (int i : g->m_aTiaoji) {
        const CTiaoji* t = m->m_aTiaoji.GetAt(i);
        area += t->GetDefPtr(*m)->b * t->GetAxisLength();
        over += t->GetOverlapArea(*m);
      }
      // Two strips 1000 wide and 4000 long meeting at a right angle give 1 - 250000 / 8000000 =
      // 0.969. The floor of 1.0 keeps an empty area from dividing by zero.
      ratio = 1.0 - over / std::max(area, 1.0);
      // A ratio outside 0.1 to 1.001 is discarded for 1.0, that is, no reduction.
      if (ratio > 1.001 || ratio < 0.1) ratio = 1.0;
    }
    // The whole group shares the ratio; with the overlap switched off this resets it to 1.0.
    for (int i : g->m_aTiaoji) m->m_aTiaoji.GetAt(i)->m_dAreaRatio = ratio;
  }
}

// The overlap switch of the staged run.
void SetTiaojiOverlapOption(CBaseModel& model, int option) { CalcuTiaojiAreaRatio(model, option); }
