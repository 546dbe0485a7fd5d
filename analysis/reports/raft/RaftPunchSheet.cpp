// Values the punching sheets derive from the punching workspace, shared by the languages and by the books.
#include "reports/raft/RaftPunchSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "reports/raft/RaftPunchSheetParts.h"
#include "reports/raft/RaftSheetRows.h"

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "memberdesign/SeismicResistanceFactors.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "members/punch/PunchCheck.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/CLoadComb.h"
#include "model/CPunchMember.h"
#include "model/RunContext.h"
#include "common/ReportText.h"

// Indexes count from 0 while the message counts from 1: with size 3, index 3 is refused and
// reported as number 4. The message is given here, so a caller only has to stop.
bool PunchSheetIndexValid(const char* label, int index, long long size, bool english) {
  if (index >= 0 && index < size) return true;
  const std::string line =
      english ? ReportFormat("%s%d is not in the current model (the drawing is older than the model): no sheet", label, index + 1)
              : ReportFormat("%s%d 不在当前计算模型中(图形与模型不一致)，未输出计算书", label, index + 1);
  CommandFunc::RefPrint(CString(line.c_str()), 1);
  return false;
}

// The range test stands first so that k = 0 or 5 never reaches the arrays. Slot 0 of nDirPierState
// is no direction: PunchSheetDataOf reads it as the state of the whole cone.
bool PunchSheetDirectionUsed(const CPunchWorkspace& w, int k) {
  return k >= 1 && k <= 4 && w.nDirPierState[k] != 1 && w.nDirEdge[k] == 0;
}

PunchSheetData PunchSheetDataOf(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w) {
  PunchSheetData d;
  const double c1 = w.dC1, c2 = w.dC2;
  // With a zero side both factors stay 0, which drops the moment terms from flEq. A square section
  // gives 0.4 for both; c1 = 4·c2 gives alphaSx = 1 − 3/7 = 0.571 and alphaSy = 1 − 3/4 = 0.25.
  if (c1 > 0 && c2 > 0) {
    d.alphaSx = 1 - 1 / (2.0 / 3.0 * std::sqrt(c1 / c2) + 1);
    d.alphaSy = 1 - 1 / (2.0 / 3.0 * std::sqrt(c2 / c1) + 1);
  }
  d.betaS = RaftPunchBetaS(w.dBc, w.dHc);
  d.cover = body.GetSlabCover(run.model, body.IsDepthFromTop(run.model) == 0 ? 1 : 0);
  double h0 = w.dH0;
  // The search starts from dH0, so directions can only deepen it: cover 50, dH0 700 and usable
  // directions of 600 and 950 give h = 1000.
  if (w.bFourDir)
    for (int k = 1; k <= 4; ++k)
      if (PunchSheetDirectionUsed(w, k)) h0 = std::max(h0, w.dDirH0[k]);
  d.betaHp = CalcuBetaHp_GB50010(d.cover + h0);
  d.ft = GetConcreteFt(body.GetConcreteGrade(run.model));
  // A grade that yields no strength falls back to the raft's own concrete slot.
  if (std::fabs(d.ft) < 1e-6) d.ft = GetConcreteFt(run.para.nBetonLevel[punchsheet::kRaftConcreteSlot]);
  d.state = w.bFourDir ? w.nDirPierState[0] : w.nPierState;
  d.beta0 = punchsheet::Beta0Shown(w);
  return d;
}

bool PunchStirrupRowOf(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w, PunchStirrupRow& row,
                       bool aci) {
  // On a negative index the function leaves before row is reset, so the caller's row keeps its old
  // content.
  const int p = FindMinPunchRatio(w);
  if (p < 0) return false;
  const PunchSectRec& r = w.pSectRec[p];
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  row = PunchStirrupRow();
  row.comb = r.nComb;
  // Turns the moment stresses α·M·c/I into an equivalent force over um·h0; the 1000 brings kN·m to
  // kN·mm. With α 0.4, M 100 kN·m, c 500 mm, I 1e11 mm4, um 4000 and h0 500 it adds 400 kN. A
  // near-zero inertia skips its term instead of dividing by it.
  double dF = 0.0;
  if (w.dIsx > 1e-9) dF += d.alphaSx * r.dMunbX * r.dCabX / w.dIsx;
  if (w.dIsy > 1e-9) dF += d.alphaSy * r.dMunbY * r.dCabY / w.dIsy;
  dF *= w.dUm * w.dH0 * 1000;
  const int pos = PunchPosOfFreeSides(punchsheet::FreeSides(w));
  const double amp = pos == 2 ? 1.1 : pos == 3 ? 1.2 : 1.0;
  // The edge or corner increase applies to dFl alone, before the moment part is added. A record
  // without a combination (nComb below 0) takes importance factor 1.
  row.flEq = std::fabs(r.dFl * amp + dF) *
             (r.nComb >= 0 ? GetCombImportanceFactor(run.model, run.fsb != nullptr ? &run.fsb->m_aLoadComb : nullptr,
                                                     r.nComb, body.m_bFsb)
                           : 1.0);
  row.betaS = d.betaS;
  row.alphaS = pos == 2 ? 30.0 : pos == 3 ? 20.0 : 40.0;
  row.eta1 = 1.2 / row.betaS + 0.4;
  row.eta2 = w.dUm > 1e-9 ? row.alphaS * w.dH0 / (4 * w.dUm) + 0.5 : 0.0;
  // The smaller factor governs: betaS 2 gives eta1 = 1.0, and alphaS 40, h0 500, um 4000 give eta2
  // = 1.75, so eta = 1.0.
  row.eta = std::min(row.eta1, row.eta2);
  const CCalPara* para = run.model.m_pCalPara;
  int grade = para != nullptr ? para->nGJLevel[1] : 1;
  // grade goes to GetRebarFy_GB by pointer; this copy keeps the configured grade for the
  // civil-defence factor whatever that call writes.
  const int stirrupGrade = grade;
  float fy = 0.0f, e1 = 0.0f, e2 = 0.0f, e3 = 0.0f;
  GetRebarFy_GB(run.model.m_pCalPara, &grade, &e1, &fy, &e2, &e3);
  // Civil defence: GB 50038-2005 4.2.3 by the stirrup grade (ACI sheet), 1.2 on the Chinese sheet.
  const double renfang = aci ? GetCivilDefenceSteelFactor(stirrupGrade) : 1.2;
  // At most one factor applies. With m_bFsb set only the Fsb civil-defence list counts; otherwise
  // seismic is tested first and wins for a combination found in both kinds of list.
  double factor = 1.0;
  if (body.m_bFsb) {
    if (punchsheet::InList(run.combs.FsbBasicRenfangCombs, r.nComb)) factor = renfang;
  } else if (punchsheet::InList(run.combs.BasicSeismicCombs, r.nComb) || punchsheet::InList(run.combs.StandSeismicCombs, r.nComb)) {
    factor = kSeismicShearFactor;
  } else if (punchsheet::InList(run.combs.BasicRenfangCombs, r.nComb)) {
    factor = renfang;
  }
  row.fyv = fy * factor;
  row.s = para != nullptr ? para->m_nFBeamSteelSpace : 200.0;
  // One group of h0/s stirrup rows per loaded side: four sides, h0 600 and s 200 give n = 12.
  const double legs = pos == 2 ? 3.0 : pos == 3 ? 2.0 : 4.0;
  row.n = row.s > 1e-9 ? legs * w.dH0 / row.s : 0.0;
  if (r.dRatio < 0.58333333) {
    row.asvu = row.asv = 99999;
  } else {
    row.asv = w.fAsv;
    row.asvu = row.asv * row.n;
  }
  return true;
}

std::string PunchSheetMemberLabels(const CPunchMember& body) {
  std::string s;
  // Each entry ends in a comma and the last one is erased below; columns 0 and 4 with wall 2 give
  // "Z-1,Z-5,W-3", empty lists an empty string.
  const auto add = [&](const char* prefix, const CIntArray& list) {
    for (INT_PTR i = 0; i < list.GetSize(); ++i) s += ReportFormat("%s%d,", prefix, list[i] + 1);
  };
  add("Z-", body.m_aColumn);
  add("W-", body.m_aWall);
  add("DJ-", body.m_aDuji);
  add("CT-", body.m_aDais);
  add("FB-", body.m_aRaft);
  const std::size_t comma = s.rfind(',');
  if (comma != std::string::npos) s.erase(comma);
  return s;
}

double PileAciCp(const CPunchWorkspace& w) {
  const double d = w.dH0;
  double width = d / 2;
  if (w.nSectCount == 4) width = std::max({w.dDirA[1], w.dDirA[2], w.dDirA[3], w.dDirA[4]});
  // Returns before the division by width. With the default width d/2 the factor 0.5·d/width is 1,
  // so Cp is then just the ratio of perimeters.
  if (d <= width || width <= 0.0) return 1.0;
  double pile = 0.0;
  // The hull is stored from index 1 and closed by joining the last point to the first. A hull of
  // 1600, um 2400, d 800 and width 200 give Cp = 1.5·2 = 3.
  for (int i = 1; i <= w.nHullCount; ++i) {
    const int j = i == w.nHullCount ? 1 : i + 1;
    pile += std::hypot(w.pHullX[j] - w.pHullX[i], w.pHullY[j] - w.pHullY[i]);
  }
  if (pile <= 0.0) return 1.0;
  return std::max(1.0, w.dUm / pile * (0.5 * d / width));
}

PunchEc2Values PunchEc2ValuesOf(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w,
                                const PunchSectRec& rec) {
  PunchEc2Values v;
  // β of the check: edge and corner bodies take their position's (EN 1992-1-1 6.4.3(6)); piles none.
  const int pos = body.m_nKind == kPunchPile ? 0 : body.GetBetaPosType_EC2(RaftPunchInput(run, w));
  // A record with practically no force keeps the default β of 1.
  if (std::fabs(rec.dFl) >= 1e-6) CalcuPunchBeta_EC2(pos, rec, w, &v.beta, std::fabs(rec.dFl));
  v.k = RaftPunchEc2K(w.dH0);
  v.fck = body.GetConcreteStrength(run.model);
  float fyk = 0.0f, fykc = 0.0f;
  GetRebarFyk(run.model.m_pCalPara, body.GetSteelGrade(run.model), &fyk, &fykc);
  v.rho1 = RaftPunchEc2Rho1(v.fck, fyk);
  // 2d is only the start value: a pile replaces it by its largest edge distance, other bodies by
  // dDirA[0] when that is set. Values near 0 or from 1e300 up count as not set.
  v.a = 2.0 * w.dH0;
  if (body.m_nKind == kPunchPile) {
    v.a = 0.0;
    for (int d = 1; d <= 4; ++d) v.a = std::max(v.a, w.dDirA[d]);
  } else if (w.dDirA[0] > 1e-6 && w.dDirA[0] < 1e300) {
    v.a = w.dDirA[0];
  }
  return v;
}
