// Pile-cap reinforcement, section, shear and settlement checks (JGJ 94-2008 4.2.1, 4.2.3, 5.5.4,
// 5.9.10, 5.9.14; GB 50010-2010 6.3.1, 6.3.4, 11.3.3, 11.3.4, G.0.2-G.0.12) and the section
// geometry of the cap's own axes.
#include "checks/JcAudit_Dais.h"

#include "checks/AuditCheckSupport.h"
#include "checks/JCCodeNames.h"
#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "members/JCRaft.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "results/JCDaisResult.h"
#include "results/JCRaftResult.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace jcaudit;

namespace {

constexpr int kCapMember = 6;
constexpr double kFar = 1.0e7;  // half length of a section line, mm

const JCDaisDef* DefOf(const JCBaseModel& m, const JCDais& cap) {
  return cap.m_nDef >= 0 && cap.m_nDef < m.m_DaisDefArray.GetSize() ? m.m_DaisDefArray[cap.m_nDef] : nullptr;
}

// A ratio whose denominator is not a positive size is not finite: its limit is skipped.
double Ratio(double value, double size) {
  return size > 0.0 ? value / size : std::numeric_limits<double>::quiet_NaN();
}

// Every pile under the cap at this position, in model order.
std::vector<JCPile*> PilesOf(const JCBaseModel& m, int capIndex) {
  // Ownership is coded as 10000 plus the cap's position, so the piles of cap 3 carry 10003.
  // GetTwoPileSectionWidth takes the first two entries, which makes the order of this list matter.
  std::vector<JCPile*> piles;
  for (int i = 0; i < m.m_PileArray.GetSize(); ++i) {
    JCPile* p = m.m_PileArray[i];
    if (p != nullptr && p->m_nOwnerID == 10000 + capIndex) piles.push_back(p);
  }
  return piles;
}

// Diameter (side) of a pile's definition, mm; 0 for a stale definition index.
double PileSize(const JCBaseModel& m, const JCPile& p) {
  return p.m_nDef >= 0 && p.m_nDef < m.m_PileDefArray.GetSize() && m.m_PileDefArray[p.m_nDef]
             ? m.m_PileDefArray[p.m_nDef]->m_nB
             : 0.0;
}

// A plan point in the cap's own axes.
gePoint2d ToCapAxes(JCDais& cap, const gePoint2d& plan) {
  const gePoint2d& c = cap.GetCenter();
  // The shift to the cap's centre must come before the turn, which is about the origin. With the
  // centre at (1000, 2000) and an angle of 90°, the plan point (1000, 2500) becomes (0, 500) and
  // then (500, 0).
  gePoint2d p(plan.x - c.x, plan.y - c.y);
  p.RotateBy(-cap.m_dAngle);
  return p;
}

// Least distance from a point to the lines of the outline's edges, from 10000 mm down.
double EdgeDistance(const gePolygon2d& outline, const gePoint2d& p) {
  // The start value is also a ceiling: a greater distance, or an outline without vertices, returns
  // 10000.
  double e = 10000.0;
  for (int i = 0; i < outline.NumVerts(); ++i) e = std::min(e, p.DistanceTo(outline.EdgeAt(i).GetPerpFoot(p)));
  return e;
}

}  // namespace

double JcAudit_Dais::DeepBeamMinRatio(int grade) {
  if (grade == 3 || grade == 4 || grade == 6) return 0.002;
  // A grade outside 3 to 6, including the 0 used when there are no calculation parameters, gets
  // the strictest ratio, 0.0025.
  return grade == 5 ? 0.0015 : 0.0025;
}

double JcAudit_Dais::DeepBeamMinVerticalRatio(int grade) {
  if (grade == 3 || grade == 4 || grade == 6) return 0.0015;
  // For every grade the vertical ratio lies 0.0005 below that of DeepBeamMinRatio, so the two
  // functions must keep the same grouping of grades.
  return grade == 5 ? 0.001 : 0.002;
}

bool JcAudit_Dais::IsDeepBeam(int index) const {
  JCDais& cap = *m_model->m_DaisArray[index];
  // The definition, the parameters and the pile indices are tested before GetDeepBeamPara is
  // called, so a cap with stale references counts as an ordinary beam.
  if (DefOf(*m_model, cap) == nullptr || m_model->m_pCalPara == nullptr) return false;
  for (int i = 0; i < cap.m_arrPile.GetSize(); ++i) {
    const int p = cap.m_arrPile[i];
    if (p < 0 || p >= m_model->m_PileArray.GetSize() || m_model->m_PileArray[p] == nullptr) return false;
    const JCPile& pile = *m_model->m_PileArray[p];
    if (pile.m_nDef < 0 || pile.m_nDef >= m_model->m_PileDefArray.GetSize()) return false;
  }
  // GetDeepBeamPara needs both outputs, but just its return value is used here.
  double ln = 0.0, h = 0.0;
  return cap.GetDeepBeamPara(ln, h) != 0;
}

void JcAudit_Dais::GetAxisLengths(int index, double& ly, double& lx) const {
  // Both lengths stay 0 for a cap without a definition. CheckReinforcement relies on this: it
  // takes the bar area over a zero length as 0.
  ly = lx = 0.0;
  const JCDaisDef* def = DefOf(*m_model, *m_model->m_DaisArray[index]);
  if (def == nullptr) return;
  // The lines run through the cap's own origin and reach 10 km to each side, far beyond any cap,
  // so the outline alone limits the length found.
  geLine2d yAxis(gePoint2d(0.0, -kFar), gePoint2d(0.0, kFar));
  geLine2d xAxis(gePoint2d(-kFar, 0.0), gePoint2d(kFar, 0.0));
  ly = def->CalcuL_InPoly1(yAxis);
  lx = def->CalcuL_InPoly1(xAxis);
}

// The section on the y axis is the one crossed by bars running in x, so ay is the denominator for
// x bars and ax the one for y bars.
void JcAudit_Dais::GetAxisSectionAreas(int index, double& ay, double& ax) const {
  ay = ax = 0.0;
  const JCDaisDef* def = DefOf(*m_model, *m_model->m_DaisArray[index]);
  if (def == nullptr) return;
  geLine2d yAxis(gePoint2d(0.0, -kFar), gePoint2d(0.0, kFar));
  geLine2d xAxis(gePoint2d(-kFar, 0.0), gePoint2d(kFar, 0.0));
  double area = 0.0, width = 0.0, depth = 0.0;
  // Both calls write the same three variables, so ay has to be formed before the second call
  // overwrites width.
  def->CalcuSecMPara(yAxis, def->m_nStep, area, width, depth);
  ay = def->GetThick() * width;
  def->CalcuSecMPara(xAxis, def->m_nStep, area, width, depth);
  ax = def->GetThick() * width;
}

double JcAudit_Dais::GetTwoPileSectionWidth(int index) const {
  JCDais& cap = *m_model->m_DaisArray[index];
  // The -1 results here and below tell the caller that there is no section; it has to test for a
  // positive width before dividing.
  if (cap.Result().m_nMomentKind != 0) return -1.0;
  const JCDaisDef* def = DefOf(*m_model, cap);
  const std::vector<JCPile*> piles = PilesOf(*m_model, index);
  if (def == nullptr || piles.size() < 2) return -1.0;
  const gePoint2d a = piles[0]->GetCenter();
  const gePoint2d b = piles[1]->GetCenter();
  const double len = a.DistanceTo(b);
  // Two piles at one point give no direction, and the division below would fail.
  if (len <= 0.0) return -1.0;
  // The pile line moved 10000 mm aside; the perpendicular from the reference point onto it, in
  // the cap's axes, taken as a whole line across the cap.
  const double nx = -(b.y - a.y) / len * 10000.0, ny = (b.x - a.x) / len * 10000.0;
  // Without the sideways move, a pile line through the cap's centre would have its foot at the
  // centre itself, and the section would shrink to a point.
  const geLine2d moved(gePoint2d(a.x + nx, a.y + ny), gePoint2d(b.x + nx, b.y + ny));
  const gePoint2d& ref = cap.GetCenter();
  // For piles at (0, 0) and (3000, 0), the centre at (1500, 0) and angle 0, the moved line is y =
  // 10000 and the foot is (1500, 10000), or (0, 10000) in the cap's axes. Scaled by 1000 both
  // ways, the section becomes the y axis from -1e7 to 1e7, square to the pile line.
  const gePoint2d foot = ToCapAxes(cap, moved.GetPerpFoot(ref));
  const double k = kFar / 10000.0;
  geLine2d section(gePoint2d(-foot.x * k, -foot.y * k), gePoint2d(foot.x * k, foot.y * k));
  double area = 0.0, width = 0.0, depth = 0.0;
  def->CalcuSecMPara(section, def->m_nStep, area, width, depth);
  return width;
}

void JcAudit_Dais::CheckReinforcement(int index) {
  JCDais& cap = *m_model->m_DaisArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个承台配筋是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !CodeOn(7) || !OtherClausesOn) return;
  const PlanSlabRegion* region = nullptr;
  const int flag = FindFlushRaftRegion(index, &region);
  const JCDaisResult& res = cap.Result();
  const DaisBars& bars = *res.m_pBars;
  const JCDaisDef* def = DefOf(*m_model, cap);
  const JCCalPara* para = m_model->m_pCalPara;
  const double h1 = def ? def->m_nH1 : 0.0, h2 = def ? def->m_nH2 : 0.0;
  const bool isX = IsXDirection(cap.m_dAngle) == 1;
  const int* count = bars.nValue;
  // Area over one metre times the number of layers, so a group with a count of 0 contributes
  // nothing.
  auto perMetre = [&](int k) { return bars.barDist[k].Area(1000) * static_cast<double>(count[k]); };
  auto ratio = [&](const char* name, double value, double limit) {
    CheckMinReal(name, value, limit, 4, 4, -1);
    SetItemMember(number, kCapMember);
  };
  const std::string clause = JCCode_JGJ94_2008::getArticleName(4, 2, 3, -1);
  SetCitation(*this, clause);
  const int kind = res.m_nMomentKind;
  const bool deepBeam = IsDeepBeam(index);
  const bool webBars = res.m_pTwoPile->nWebKind == 1;
  const int barGrade = para ? para->nGJLevel1 : 0;
  // Concrete section of a strip one metre wide, with the first step's height alone. For h1 = 800
  // it is 800000 mm², and the limit of 0.0015 then asks for 1200 mm² per metre.
  const double slab = h1 * 1000.0;
  switch (kind) {
    case 0: {
      const double w = GetTwoPileSectionWidth(index);
      // The width is not positive when there is no definition, fewer than two piles, or both piles
      // at one point. The ratios are skipped with a log line, but the break still lets the
      // diameter and spacing checks below run.
      if (w <= 0.0) {
        auditcheck::Log(FormatText(AuditSay("    第%d个承台桩数少于两根，不校审配筋率",
                                              "    pile cap %d: fewer than two piles, reinforcement ratio not audited"),
                                     number));
        break;
      }
      const double ft = auditcheck::ConcreteFt(para ? para->nBetonLevel1 : 0);
      const double fy = auditcheck::SteelFy(m_model, para ? para->nSteelLevel1 : 0);
      // The order of the arguments matters. If fy is not positive, Ratio gives NaN, and std::max
      // returns its first argument because the comparison is false, so 0.002 remains; swapped, NaN
      // would come back. With ft = 1.43 and fy = 360 the quotient is 0.0018 and 0.002 governs;
      // with 1.71 and 300 it is 0.0026 and governs itself.
      double rhoMin = std::max(0.002, Ratio(0.45 * ft, fy));
      if (deepBeam) {
        // The deep-beam clause and ratio replace the general ones. The citation goes back to JGJ
        // 94-2008 4.2.3 after the switch, before the diameters are checked.
        SetCitation(*this, JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"G.0.12")));
        rhoMin = DeepBeamMinRatio(barGrade);
      }
      // The main bars are a total area, so they are divided by the full section, both steps'
      // height times the width across the pile line.
      if (!bars.barMain1.IsEmpty()) ratio("底部配筋率", Ratio(bars.barMain1.Area(), (h1 + h2) * w), rhoMin);
      if (webBars) {
        SetCitation(*this, JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"G.0.12")));
        ratio("竖向分布筋配筋率", Ratio(perMetre(1), bars.barDist[1].Interval() * w), DeepBeamMinVerticalRatio(barGrade));
        ratio("水平分布筋配筋率", Ratio(perMetre(0), bars.barDist[0].Interval() * w), DeepBeamMinRatio(barGrade));
      }
      break;
    }
    case 1:
    case 4: {
      double ly = 0.0, lx = 0.0, ay = 0.0, ax = 0.0;
      GetAxisLengths(index, ly, lx);
      GetAxisSectionAreas(index, ay, ax);
      double a[4];
      // Each bar group is spread at right angles to its own direction: groups 0 and 2 along ly,
      // groups 1 and 3 along lx. The lengths are cut to whole millimetres for Area.
      const double over[4] = {ly, lx, ly, lx};
      for (int k = 0; k < 4; ++k) a[k] = over[k] > 0.0 ? bars.barDist[k].Area(static_cast<int>(over[k])) * count[k] : 0.0;
      // Raft bars join the face that is flush with the raft. A flush top matters for kind 4 alone,
      // since kind 1 has no top ratios.
      if (flag == 1) {
        a[0] += RegionBars(*region, kSlabXBottom, ly);
        a[1] += RegionBars(*region, kSlabYBottom, lx);
      } else if (flag == 2 && kind == 4) {
        a[2] += RegionBars(*region, kSlabXTop, ly);
        a[3] += RegionBars(*region, kSlabYTop, lx);
      }
      ratio("底部x向配筋率", Ratio(isX ? a[0] : a[1], ay), 0.0015);
      ratio("底部y向配筋率", Ratio(isX ? a[1] : a[0], ax), 0.0015);
      if (kind == 4) {
        ratio("顶部x向配筋率", Ratio(isX ? a[2] : a[3], ay), 0.0015);
        ratio("顶部y向配筋率", Ratio(isX ? a[3] : a[2], ax), 0.0015);
      }
      break;
    }
    case 2:
      ratio("三角形各边配筋率", Ratio(perMetre(0), slab), 0.0015);
      break;
    case 3:
      ratio("三角形腰部配筋率", Ratio(isX ? perMetre(0) : perMetre(1), slab), 0.0015);
      ratio("三角形底边配筋率", Ratio(isX ? perMetre(1) : perMetre(0), slab), 0.0015);
      break;
    case 5:
      ratio("三角形各边筋配筋率", Ratio(perMetre(0), slab), 0.0015);
      ratio("三角形各顶边配筋率", Ratio(perMetre(2), slab), 0.0015);
      break;
    case 6:
      ratio("三角形腰部下筋配筋率", Ratio(isX ? perMetre(0) : perMetre(1), slab), 0.0015);
      ratio("三角形底边下筋配筋率", Ratio(isX ? perMetre(1) : perMetre(0), slab), 0.0015);
      ratio("三角形腰部上筋配筋率", Ratio(isX ? perMetre(2) : perMetre(3), slab), 0.0015);
      ratio("三角形底边上筋配筋率", Ratio(isX ? perMetre(3) : perMetre(2), slab), 0.0015);
      break;
    default:
      // Returning instead of breaking leaves out the diameter and spacing checks as well, so an
      // unknown kind adds no item at all.
      return;
  }

  // Diameters and spacings; a pair runs when its own group holds layers, its values come from the
  // group that lies in its direction.
  SetCitation(*this, clause);
  auto dia = [&](const char* name, double value, double limit) {
    CheckMinReal(name, value, limit, 1, 4, -1);
    SetItemMember(number, kCapMember);
  };
  auto spacing = [&](const char* name, double value) {
    CheckMaxReal(name, value, 200.0, 1, 4, -1);
    SetItemMember(number, kCapMember);
  };
  auto pair = [&](int group, const char* diaName, const char* spacingName) {
    if (count[group] <= 0) return;
    // The exclusive or swaps 0 with 1 and 2 with 3, so the x and y groups change roles while
    // bottom stays bottom and top stays top.
    const int source = isX ? group : group ^ 1;
    dia(diaName, bars.barDist[source].Dia(), 12.0);
    spacing(spacingName, bars.barDist[source].Interval());
  };
  switch (kind) {
    case 0:
      // The smallest diameter among the main bars is tested, so one thin bar in a mixed set is
      // enough to fail.
      dia("底部纵向受力筋直径", bars.barMain1.DiaMin(), 12.0);
      // With distributed web bars both groups must reach 8 mm and keep to 200 mm spacing under
      // G.0.10. Without them the stirrups need 6 mm, still under 4.2.3.
      if (webBars) {
        SetCitation(*this, JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"G.0.10")));
        dia("竖向分布筋直径", bars.barDist[1].Dia(), 8.0);
        spacing("竖向分布筋间距", bars.barDist[1].Interval());
        dia("水平分布筋直径", bars.barDist[0].Dia(), 8.0);
        spacing("水平分布筋间距", bars.barDist[0].Interval());
      } else {
        dia("箍筋直径", bars.hoop.Dia(), 6.0);
      }
      break;
    case 1:
    case 4:
      pair(0, "底部x向受力筋直径", "底部x向受力筋间距");
      pair(1, "底部y向受力筋直径", "底部y向受力筋间距");
      if (kind == 4) {
        pair(2, "顶部x向受力筋直径", "顶部x向受力筋间距");
        pair(3, "顶部y向受力筋直径", "顶部y向受力筋间距");
      }
      break;
    case 2:
    case 5:
      // A group without layers is passed over, because its diameter and spacing would describe
      // bars that are not there.
      if (count[0] > 0) {
        dia("三角形各边下筋直径", bars.barDist[0].Dia(), 12.0);
        spacing("三角形各边下筋间距", bars.barDist[0].Interval());
      }
      if (kind == 5 && count[2] > 0) {
        dia("三角形各边上筋直径", bars.barDist[2].Dia(), 12.0);
        spacing("三角形各边上筋间距", bars.barDist[2].Interval());
      }
      break;
    case 3:
    case 6:
      pair(0, "三角形腰部下筋直径", "三角形腰部下筋间距");
      pair(1, "三角形底边下筋直径", "三角形底边下筋间距");
      if (kind == 6) {
        pair(2, "三角形腰部上筋直径", "三角形腰部上筋间距");
        pair(3, "三角形底边上筋直径", "三角形底边上筋间距");
      }
      break;
    default:
      break;
  }
}

void JcAudit_Dais::CheckSection(int index) {
  JCDais& cap = *m_model->m_DaisArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个桩基承台截面构造是否正确...", number);
  if (!CodeOn(7) || !OtherClausesOn) return;
  const JCDaisDef* def = DefOf(*m_model, cap);
  if (def == nullptr) return;
  SetCitation(*this, JCCode_JGJ94_2008::getArticleName(4, 2, 1, -1));
  auto min = [&](const std::string& name, double value, double limit) {
    CheckMinReal(name, value, limit, 1, 4, -1);
    SetItemMember(number, kCapMember);
  };
  // Edge widths: of a corner-cut triangle the three long sides, else every edge.
  const int tri = def->GetTriangleType_DB_DY();
  const int k = def->GetMinSideIndex_Triangle();
  auto edges = [&](const gePolygon2d& outline, const char* name) {
    if ((tri == 0 || tri == 1) && outline.NumVerts() == 6) {
      // Every second edge is measured, starting after edge k: k = 4 gives edges 5, 1 and 3. Edge k
      // and the other two corner cuts are left out, as they are short by design and would fail the
      // 500 mm limit.
      for (int j : {1, 3, 5}) min(name, outline.EdgeAt((k + j) % 6).Length(), 500.0);
    } else {
      for (int i = 0; i < outline.NumVerts(); ++i) min(name, outline.EdgeAt(i).Length(), 500.0);
    }
  };
  edges(def->m_Poly1, "一阶截面宽度");
  // The second outline is read for two-step caps alone.
  if (def->m_nStep == 2) edges(def->m_Poly2, "二阶截面宽度");
  // Piles against the cap's edges, in the cap's own axes.
  for (JCPile* pile : PilesOf(*m_model, index)) {
    JCPile& p = *pile;
    const double d = PileSize(*m_model, p);
    // The outline of the definition is in the cap's own axes while the pile centre is in plan, so
    // the point must be converted before measuring.
    const double e = EdgeDistance(def->m_Poly1, ToCapAxes(cap, p.GetCenter()));
    const int pileNumber = p.GetIndex() + 1;
    // The distance from the pile's centre to the edge must be at least the pile's own size, so d
    // is the limit here and not a fixed number.
    min(FormatText("桩P-%d至承台边缘距离", pileNumber), e, d);
    double f = 10000.0;
    if (p.IsCircle()) {
      // For a round pile the clear distance is the centre distance less the radius: d = 600 and e
      // = 600 leave 300, above the 150 mm limit.
      f = e - d / 2.0;
    } else {
      // For other piles the corner nearest to an edge decides, so each corner is converted and the
      // smallest distance kept.
      const gePolygon2d& outline = p.GetPoly();
      for (int i = 0; i < outline.NumVerts(); ++i)
        f = std::min(f, EdgeDistance(def->m_Poly1, ToCapAxes(cap, outline[i])));
    }
    min(FormatText("桩P-%d的边缘至承台边缘距离", pileNumber), f, 150.0);
  }
  // The height of the first step alone must reach 300 mm; a second step does not make up for a
  // thin one.
  min("承台最小厚度", def->m_nH1, 300.0);
}

void JcAudit_Dais::CheckSettlement(int index) {
  JCDais& cap = *m_model->m_DaisArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个承台沉降量是否正确...", number);
  if (!CodeOn(6) || !CodeOn(7) || !MandatoryClausesOn) return;
  SetCitation(*this, JCCode_JGJ94_2008::getArticleName(5, 5, 4, -1));
  // Settlement has an upper limit, hence CheckMaxReal where most checks of the cap ask for a
  // minimum. The value is the stored result, and nothing is calculated anew.
  CheckMaxReal("桩基沉降量", cap.Result().m_pSettle->dSettle, auditcheck::Limit(5, 150.0), 1, 2, -1);
  SetItemMember(number, kCapMember);
}

void JcAudit_Dais::CheckShear(int index) {
  JCDais& cap = *m_model->m_DaisArray[index];
  const int number = index + 1;
  Progress("    正在校审第%d个承台受剪是否正确...", number);
  if (!CodeOn(6) || !CodeOn(4) || !CodeOn(7) || !MandatoryClausesOn) return;
  const JCDaisResult& res = cap.Result();
  // Caps other than the two-pile kind have one stored ratio with its combination, and the routine
  // ends there. The rest treats the two-pile cap as a beam.
  if (res.m_nMomentKind != 0) {
    SetCitation(*this, JCCode_JGJ94_2008::getArticleName(5, 9, 10, -1));
    CheckMinReal("R/S", res.m_pShear->RS, 0.995, 3, 2, res.m_pShear->Comb + 1);
    SetItemMember(number, kCapMember);
    return;
  }
  const DaisTwoPileResult& t = *res.m_pTwoPile;
  const DaisBars& bars = *res.m_pBars;
  // The combination that governs the shear decides whether seismic clauses are cited, here and for
  // the section limit below.
  const bool quake = auditcheck::HaveQuake(m_model, t.nComb) != 0;
  const bool deep = IsDeepBeam(index);
  const std::string sep = jccode::Gbk(L"、");
  // The drawing switch is tested here and not by DriveMembers, so the section limit at the end is
  // still checked when the drawing audit is off.
  if (IsDrawingAuditOn() == 1) {
    // dValue[0] is the length in millimetres, cut to a whole number, over which the provided areas
    // are taken; dValue[1] and dValue[3] are the areas required for it.
    const int g = static_cast<int>(t.dValue[0]);
    const double needStirrups = t.dValue[1], needHorizontal = t.dValue[3];
    auto min = [&](const char* name, double value, double limit) {
      CheckMinReal(name, value, limit, 1, 2, -1);
      SetItemMember(number, kCapMember);
    };
    if (deep) {
      std::string clause = JCCode_GB50010_2010::getArticleName(jccode::Gbk(L"G.0.4"));
      // A seismic combination adds its clause to the deep-beam clause, whereas in the ordinary
      // branch below it replaces the others.
      if (quake) clause += sep + JCCode_GB50010_2010::getArticleName(11, 3, 4, -1);
      SetCitation(*this, clause);
      // Web kind 1 has no stirrup comparison: the vertical distributed bars take the stirrups'
      // requirement, and the horizontal bars have their own.
      if (t.nWebKind == 1) {
        min("实配竖向分布筋面积", bars.barDist[1].Area(g) * static_cast<double>(bars.nValue[1]), needStirrups);
        min("实配水平分布筋面积", bars.barDist[0].Area(g) * static_cast<double>(bars.nValue[0]), needHorizontal);
      } else {
        min("实配箍筋面积", bars.hoop.AreaDense(g), needStirrups);
      }
    } else {
      SetCitation(*this, quake ? JCCode_GB50010_2010::getArticleName(11, 3, 4, -1)
                               : JCCode_JGJ94_2008::getArticleName(5, 9, 14, -1) + sep +
                                     JCCode_GB50010_2010::getArticleName(6, 3, 4, -1));
      min("实配箍筋面积", bars.hoop.AreaDense(g), needStirrups);
    }
  }
  // The seismic clause is chosen first, even for a deep beam; G.0.3 is cited for a deep beam
  // without earthquake, and 6.3.1 for the rest.
  SetCitation(*this, JCCode_GB50010_2010::getArticleName(jccode::Gbk(quake ? L"11.3.3" : deep ? L"G.0.3" : L"6.3.1")));
  // An item is added on failure alone, and V equal to Vmax passes. More bars cannot cure this
  // failure, as the limit concerns the concrete section.
  if (t.dV > t.dVmax) {
    AddFailedItem(FormatText("截面限制性条件：V = %.*f > Vmax = %.*f", 1, t.dV, 1, t.dVmax), 2, t.nComb + 1, 2);
    SetItemMember(number, kCapMember);
  }
}
