// Design of isolated footings under EN 1992-1-1 (EC2) and ACI 318M-14: bending, punching, one-way shear,
// partially loaded area or bearing, and the reinforcement totals.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/ModelParams.h"
#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "fea/CFsbModel.h"
#include "model/CCalPara.h"
#include "model/RunContext.h"
#include "members/duji/CDuji.h"
#include "members/duji/DujiDesign.h"
#include "members/duji/DujiLiangDesign.h"
#include "members/duji/DujiLoads.h"
#include "members/duji/DujiSideBySide.h"
#include "classlib/CException.h"
#include "members/duji/PunchMemberCodes.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"

namespace {

// Designs the isolated footings under Eurocode 2 or ACI 318M-14. DesignAllDujiIntl prepares loads
// and case pressures, then hands each footing to the edition's lambda, which lists the critical
// sections, sets a combination's cell pressures and calls the bending and check methods. Those
// write the combination's extremes into its CDujiResult and, for basic combinations, the governing
// records into the footing's section set. CalcuAs_EU and CalcuAs_US turn the bending records into
// steel per metre and ratios, so they need a finished design.
float Fyk(const CBaseModel& model) {
  float fyk = 0, fykc = 0;
  GetRebarFyk(model.m_pCalPara, CalParaOf(model).nSteelLevel[0], &fyk, &fykc);
  return fyk;
}

// Plate records (nStep −1) number their sides differently: there 0 and 2 are the x sections, while
// for step sections 0 and 1 are.
bool IsXSect(const DujiBendSect& s) { return s.nStep == -1 ? (s.nSide == 0 || s.nSide == 2) : s.nSide <= 1; }

// The counts are held to the room of the record arrays, so loops bounded by m_nSecX and m_nSecY
// stay inside m_BendX and m_BendY.
void CountSects(const DujiBendSect* sects, int n, int& sx, int& sy) {
  sx = sy = 0;
  for (int k = 0; k < n; ++k) (IsXSect(sects[k]) ? sx : sy)++;
  sx = std::min(sx, kDujiMaxBendSects);
  sy = std::min(sy, kDujiMaxBendSects);
}

// The later combination wins a tie within 1e-6; a record holding a negative ratio is kept.
template <class Rec>
bool ReplacesShear(const Rec& r, double ratio, double V) {
  if (r.fRatio < 0 || ratio < 0) return false;
  if (std::fabs(ratio - r.fRatio) >= 1e-6) return ratio < r.fRatio;
  // With equal ratios the larger shear wins. Two combinations capped at 50 with 80 and 120 kN
  // leave the 120 kN one in the record, whichever came first.
  return std::fabs(V - r.fVEd) < 1e-6 || std::fabs(r.fVEd) < std::fabs(V);
}

// The lever arm about the cut of each cell part under a bending section, m, as CalcuSectMomentByPress
// works it out for every combination.
void SectLevers(const DujiBendSect& s, DujiSectCells& u) {
  // Points 0 and 1 of the polygon lie on the cut, so their midpoint fixes it, and an arm is
  // positive on the outer side. A side outside 0 to 3 leaves lever empty. The centroids are in mm,
  // hence the factor 0.001.
  u.lever.clear();
  if (s.nSide < 0 || s.nSide > 3) return;
  const double xs = (s.ptPoly[0][0] + s.ptPoly[1][0]) / 2, ys = (s.ptPoly[0][1] + s.ptPoly[1][1]) / 2;
  u.lever.resize(u.cell.size());
  for (size_t k = 0; k < u.cell.size(); ++k) {
    const double gx = u.gx[k], gy = u.gy[k];
    switch (s.nSide) {
      case 0: u.lever[k] = (gx - xs) * 0.001; break;
      case 1: u.lever[k] = (xs - gx) * 0.001; break;
      case 2: u.lever[k] = (gy - ys) * 0.001; break;
      default: u.lever[k] = (ys - gy) * 0.001; break;
    }
  }
}

// The moments of the bending sections taken, each as CalcuSectMomentByPress gives it (its terms added in
// the same order), four sections side by side so that their additions overlap; M[k] 0 for one not taken.
// The cells' pressures are read from press (by cell) when given.
void SectMomentsByPress(const DujiBaseCell* cells, const double* press, const DujiBendSect* sects, const bool* take,
                        int nSect, const DujiGridSects& under, double* M) {
  int idx[4];
  int n = 0;
  const auto sum = [&](auto pAt) {
    const auto one = [&](int k) {
      const DujiSectCells& u = under.bend[static_cast<size_t>(k)];
      double s = 0.0;
      // Arm in m, pressure in kPa and area in mm² × 1e-6 give kN·m: 0.5 m, 200 kPa and 10,000 mm²
      // add 1 kN·m.
      for (size_t j = 0; j < u.cell.size(); ++j) s += u.lever[j] * pAt(u.cell[j]) * u.in[j] * 1e-6;
      M[k] = s > 0 ? s : 0.0;
    };
    if (n < 4) {
      for (int t = 0; t < n; ++t) one(idx[t]);
      return;
    }
    const int* c[4];
    const double *lv[4], *in[4];
    // The four sections may hold different numbers of cells. They run together up to the shortest
    // list, and the rest of each list is added singly after that.
    size_t len[4], common = SIZE_MAX;
    for (int t = 0; t < 4; ++t) {
      const DujiSectCells& u = under.bend[static_cast<size_t>(idx[t])];
      c[t] = u.cell.data(), lv[t] = u.lever.data(), in[t] = u.in.data(), len[t] = u.cell.size();
      common = std::min(common, len[t]);
    }
    double s[4] = {0.0, 0.0, 0.0, 0.0};
    for (size_t j = 0; j < common; ++j) {
      s[0] += lv[0][j] * pAt(c[0][j]) * in[0][j] * 1e-6;
      s[1] += lv[1][j] * pAt(c[1][j]) * in[1][j] * 1e-6;
      s[2] += lv[2][j] * pAt(c[2][j]) * in[2][j] * 1e-6;
      s[3] += lv[3][j] * pAt(c[3][j]) * in[3][j] * 1e-6;
    }
    for (int t = 0; t < 4; ++t) {
      for (size_t j = common; j < len[t]; ++j) s[t] += lv[t][j] * pAt(c[t][j]) * in[t][j] * 1e-6;
      M[idx[t]] = s[t] > 0 ? s[t] : 0.0;
    }
  };
  const auto flush = [&]() {
    // The source of the pressures is chosen once per group, so the summing loops carry no test for
    // it.
    if (press != nullptr) sum([press](int i) { return press[i]; });
    else sum([cells](int i) { return cells[i].p; });
    n = 0;
  };
  for (int k = 0; k < nSect; ++k) {
    M[k] = 0.0;
    const DujiSectCells& u = under.bend[static_cast<size_t>(k)];
    if (!take[k] || sects[k].nSide < 0 || sects[k].nSide > 3) continue;
    // The sizes differ when SectLevers has not been run for this section; the general routine then
    // works out the whole moment.
    if (u.lever.size() != u.cell.size()) {
      M[k] = CalcuSectMomentByPress(cells, sects[k], u);
      continue;
    }
    idx[n++] = k;
    if (n == 4) flush();
  }
  if (n > 0) flush();
}

// A bending section a design loop takes; Eurocode 2 also asks for its width.
bool TakesSect(const DujiBendSect& s, bool needWidth) {
  // Plate records are designed apart from their own plate. A zero depth or width is turned down
  // here because the design loops divide by these values.
  return !(s.nStep == -1 || s.dH0 <= 0 || s.dBEq <= 0 || (needWidth && s.dWidth <= 0));
}

// The moments of the sections a design loop takes, each as CalcuSectMomentByPress gives it: summed side by
// side over the grid's cells when the sections lie on one and fit the buffer, else one by one when asked.
class LoopSectMoments {
 public:
  LoopSectMoments(const DujiBaseCell* cells, int nCell, const double* press, const DujiBendSect* sects, int nSect,
                  const DujiGridSects* under, bool needWidth)
      : m_cells(cells), m_nCell(nCell), m_sects(sects), m_under(under),
        m_byGrid(under != nullptr && nSect <= kDujiSectBuffer) {
    // Without the grid m_moment stays unset and operator[] works out a moment each time it is
    // asked. A longer list than kDujiSectBuffer also goes that way, since it would overrun the
    // array.
    if (!m_byGrid) return;
    bool take[kDujiSectBuffer];
    for (int k = 0; k < nSect; ++k) take[k] = TakesSect(sects[k], needWidth);
    SectMomentsByPress(cells, press, sects, take, nSect, *under, m_moment);
  }
  double operator[](int k) const {
    if (m_byGrid) return m_moment[k];
    return m_under != nullptr ? CalcuSectMomentByPress(m_cells, m_sects[k], m_under->bend[static_cast<size_t>(k)])
                              : CalcuSectMomentByPress(m_cells, m_nCell, m_sects[k]);
  }

 private:
  const DujiBaseCell* m_cells;
  int m_nCell;
  const DujiBendSect* m_sects;
  const DujiGridSects* m_under;
  bool m_byGrid;
  double m_moment[kDujiSectBuffer];
};

}  // namespace

// The larger of the code's minimum and the one entered in the parameters, where an entry of 1e-10
// or less counts as not set. For fck 25 and fyk 500 the code gives 0.26 × 2.565 / 500 = 0.00133,
// so an entered 0.0015 would win. Both pass through float, as in CalcuSectAs_EC2, so the two
// routines compare equal values.
double DujiBendMinRatio_EC2(const CBaseModel& model) {
  const CCalPara& p = CalParaOf(model);
  const double user = p.MINGJ[0] > 1e-10 ? static_cast<float>(p.MINGJ[0]) : 0.0f;
  return std::max(static_cast<double>(static_cast<float>(DujiMinRatio_EC2(static_cast<float>(p.ConcreteStrength(CCalPara::kDJ)), Fyk(model)))),
                  user);
}

// Hands the section to ec2_beam_moment, which takes the address of its arguments, and reads the
// results back from the same array. As is passed on as that routine gives it, while Rs is raised
// to the minimum, so a caller has to bring the minimum into the steel itself.
void CalcuSectAs_EC2(const CBaseModel& model, double* As, double* spare, double* Rs, double M, float fck, float fyk, double b0, double d,
                     double a) {
  const CCalPara* p = model.m_pCalPara;
  const float rsMin = static_cast<float>(DujiMinRatio_EC2(fck, fyk));
  const float user = p != nullptr && p->MINGJ[0] > 1e-10 ? static_cast<float>(p->MINGJ[0]) : 0.0f;
  const float rm = std::max(rsMin, user);
  float v[27] = {};
  v[1] = 1.0f;
  v[3] = static_cast<float>(b0);
  v[4] = static_cast<float>(d + a);
  // The routine is given the full height, the effective depth plus the distance a of the bars from
  // the edge.
  v[9] = v[10] = static_cast<float>(a);
  v[11] = fck;
  v[12] = fyk;
  v[13] = static_cast<float>(M);
  v[14] = 1.0f;
  // αcc of the parameters (EN 1992-1-1 3.1.6(1)), the value the footing book prints.
  v[15] = v[16] = static_cast<float>(p != nullptr ? p->EuroConcreteCoef : 0.85);
  ec2_beam_moment(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12],
                  &v[13], &v[14], &v[15], &v[16], &v[17], &v[18], &v[19], &v[20], &v[21], &v[22], &v[23], &v[24],
                  &v[25], &v[26], nullptr, nullptr);
  const double rhoL = v[21], as = v[23], al = v[25];
  // The spare output grows in the same proportion as the ratio, and is 0 when the routine gives no
  // ratio to scale by.
  const double rs = std::max(rhoL, double(rm));
  *As = as;
  *Rs = rs;
  *spare = rhoL > 0 ? al * rs / rhoL : 0.0;
}

void CalcuSectAs_ACI(double* As, double M, float fc, float fy, double b0, double d) {
  // Callers carry the large value on as an ordinary steel amount, so a section that cannot be
  // designed governs its record and stays visible there.
  if (fc <= 0 || fy <= 0 || b0 <= 0) {
    *As = 999999;
    return;
  }
  // Solves M = φ·0.85·fc·b0·x·(d − x/2) for the depth x of the stress block, with 0.3825 = 0.9 ×
  // 0.85 / 2. For M 200 kN·m, fc 25, fy 420, b0 1000 and d 500, D is 229,085, x is 21.4 mm and As
  // about 1081 mm². A negative D means that no x balances the moment.
  const double D = d * d - M * 1e6 / (0.3825 * fc * b0);
  *As = D < 0 ? 999999 : (d - std::sqrt(D)) * 0.85 * fc * b0 / fy;
}

double CalcuRsMin1_ACI(double* rsMin1, float fc, float fy, double As, double b0, double d) {
  const double rmin = fy > 0 ? std::max(0.25 * std::sqrt(double(fc)) / fy, 1.4 / fy) : 0.0;
  // As 900 on 1000 × 500 is a ratio of 0.0018, and 4/3 of it is 0.0024. For fc 25 and fy 420 rmin
  // is 1.4 / 420 = 0.00333, so rsMin1 takes 0.0024 while the function returns 0.00333.
  const double r = b0 > 0 && d > 0 ? 4 * As / (3 * b0 * d) : 0.0;
  *rsMin1 = r <= rmin ? r : rmin;
  return rmin;
}

// Bending demand of one combination. Combinations of any kind raise the result's largest moment,
// but steel is worked out for the basic kind alone. Called for one combination after another, it
// leaves in each record the one that needs the most steel per metre of full width.
void CDuji::CalcuBendDemand_EC2(const DujiCombPass& pass, const DujiBendSect* sects, int nSect) {
  CDujiResult* res = GetResult(pass.comb, 1);
  if (res == nullptr || m_pSectEU == nullptr) return;
  const CCalPara& p = CalParaOf(pass.run.model);
  const bool basic = res->m_nCombKind == 1;
  const float fck = static_cast<float>(p.ConcreteStrength(CCalPara::kDJ)), fyk = Fyk(pass.run.model);
  const double a = CDujiDef::BarLevel(pass.run.model);
  const LoopSectMoments moment(pass.cells, pass.nCell, pass.press, sects, nSect, pass.under, true);
  for (int dir = 0; dir < 2; ++dir) {
    int slot = 0;
    DujiBendRec* recs = dir == 0 ? m_pSectEU->m_BendX : m_pSectEU->m_BendY;
    float& mField = dir == 0 ? res->m_fMxMax : res->m_fMyMax;
    float& asField = dir == 0 ? res->m_fAsx : res->m_fAsy;
    for (int k = 0; k < nSect; ++k) {
      const DujiBendSect& s = sects[k];
      if (IsXSect(s) != (dir == 0)) continue;
      DujiBendRec* rec = slot < kDujiMaxBendSects ? &recs[slot] : nullptr;
      // The slot moves on before a section can be skipped, so a record belongs to the same section
      // under every combination. Sections past the array's room still count for the combination's
      // extremes but get no record.
      ++slot;
      if (s.nStep == -1) {
        // Plates: the section's plate per metre (EN 1992-1-1 6.1), the minimum on b·d (9.2.1.1(1)).
        const DujiFeaSectDesign fe = DesignDujiFeaSect(pass, *this, s, basic, *res);
        // The plate design comes before this test because it also enters the moment in the result,
        // which combinations of other kinds need too.
        if (!basic) continue;
        if (rec == nullptr) continue;
        // Both widths of a filled plate record are 1000, so held is its steel per metre; an empty
        // record gives 0.
        const double held = rec->fB > 0 ? double(rec->fAs) * rec->fB0 / rec->fB : 0.0;
        if (fe.as + 1e-6 > held) {
          // The stored moment carries the combination's importance factor, while the steel is
          // stored as the plate design returns it.
          rec->fM = static_cast<float>(fe.md * GetCombImportanceFactor(pass.run.model, pass.comb));
          rec->nTop = fe.top ? 1 : 0;
          rec->nComb = pass.comb;
          rec->nStep = s.nStep;
          rec->nSide = s.nSide;
          rec->fB = rec->fB0 = 1000.0f;
          rec->fH0 = static_cast<float>(s.dH0);
          rec->fAs = static_cast<float>(fe.as);
          rec->fAsMin = static_cast<float>(1000 * s.dH0 * DujiBendMinRatio_EC2(pass.run.model));
        }
        continue;
      }
      if (!TakesSect(s, true)) continue;
      const double M = moment[k];
      if (M + 1e-6 > mField) mField = static_cast<float>(M);
      if (!basic) continue;
      double As = 0, spare = 0, Rs = 0;
      CalcuSectAs_EC2(pass.run.model, &As, &spare, &Rs, M, fck, fyk, s.dBEq, s.dH0, a);
      // Repeated in double, since CalcuSectAs_EC2 took the entered ratio as a float, which may lie
      // slightly below it.
      if (p.MINGJ[0] > 1e-10 && Rs < p.MINGJ[0]) Rs = p.MINGJ[0];
      // EN 1992-1-1 9.2.1.1(1): the minimum on bt·d, bt the width of the tension zone: for the bottom bars
      // the base's full width along the cut, wider than b0 of a stepped or sloped section.
      const double bt = std::max(s.dWidth, s.dBEq);
      // Both values are per metre of b0. With h0 500, a minimum of 0.0013, bt 2000 and b0 1250 the
      // second term is 1040 mm²/m; over 1.25 m that is 1300 mm², the same as 0.0013 × 2000 × 500.
      const double perM = As / (s.dBEq / 1000),
                   minPerM =
                       std::max(1000 * s.dH0 * Rs, 1000 * s.dH0 * DujiBendMinRatio_EC2(pass.run.model) * bt / s.dBEq);
      if (perM + 1e-6 > asField) asField = static_cast<float>(perM);
      if (rec == nullptr) continue;
      const double held = rec->fB > 0 ? double(rec->fAs) * rec->fB0 / rec->fB : 0.0;
      // The comparison is made per metre of full width: 1600 mm²/m on b0 1250 in a width of 2000
      // counts as 1000 and loses to 1100 on equal widths. The margin of 1e-6 lets a combination
      // that needs no steel still fill an empty record.
      if (perM * s.dBEq / s.dWidth + 1e-6 > held) {
        rec->fM = static_cast<float>(M);
        rec->nTop = 0;
        rec->nComb = pass.comb;
        rec->nStep = s.nStep;
        rec->nSide = s.nSide;
        rec->fB = static_cast<float>(s.dWidth);
        rec->fB0 = static_cast<float>(s.dBEq);
        rec->fH0 = static_cast<float>(s.dH0);
        rec->fAs = static_cast<float>(perM);
        rec->fAsMin = static_cast<float>(minPerM);
      }
    }
  }
}

// Goes through the slots as CalcuBendDemand_EC2 does, with two differences. The pressures are read
// from the cells, which must hold this combination's, and records are compared by steel per metre
// of b0, the one width an ACI record has.
void CDuji::CalcuBendDemand_ACI(const DujiCombPass& pass, const DujiBendSect* sects, int nSect) {
  CDujiResult* res = GetResult(pass.comb, 1);
  if (res == nullptr || m_pSectUS == nullptr) return;
  const CCalPara& p = CalParaOf(pass.run.model);
  const bool basic = res->m_nCombKind == 1;
  const float fc = static_cast<float>(p.ConcreteStrength(CCalPara::kDJ)), fy = Fyk(pass.run.model);
  const double c = p.nBHC[0];
  const LoopSectMoments moment(pass.cells, pass.nCell, nullptr, sects, nSect, pass.under, false);
  for (int dir = 0; dir < 2; ++dir) {
    int slot = 0;
    DujiBendRecUS* recs = dir == 0 ? m_pSectUS->m_BendX : m_pSectUS->m_BendY;
    float& mField = dir == 0 ? res->m_fMxMax : res->m_fMyMax;
    float& asField = dir == 0 ? res->m_fAsx : res->m_fAsy;
    for (int k = 0; k < nSect; ++k) {
      const DujiBendSect& s = sects[k];
      if (IsXSect(s) != (dir == 0)) continue;
      DujiBendRecUS* rec = slot < kDujiMaxBendSects ? &recs[slot] : nullptr;
      ++slot;
      if (s.nStep == -1) {
        // Plates: the section's plate per metre (ACI 318M-14 13.2.7.1, 22.2), the slab minimum of its gross
        // section (8.6.1.1).
        const DujiFeaSectDesign fe = DesignDujiFeaSect(pass, *this, s, basic, *res);
        if (!basic) continue;
        if (rec == nullptr || !(fe.as + 1e-6 > rec->fAs)) continue;
        const double d = s.dH0;
        // The slab minimum refers to the gross height and the record to d, so the ratio is scaled
        // by height over depth: 0.0018 with d 550 and bars at 50 becomes 0.0018 × 600 / 550 =
        // 0.00196.
        double rsMin = SlabMinRatio_ACI318(fy) * (d + CDujiDef::BarLevel(pass.run.model)) / d;
        if (p.MINGJ[0] > 1e-10 && rsMin < p.MINGJ[0]) rsMin = p.MINGJ[0];
        *rec = {static_cast<float>(fe.md * GetCombImportanceFactor(pass.run.model, pass.comb)),
                fe.top ? 1 : 0,
                pass.comb,
                s.nStep,
                s.nSide,
                1000.0f,
                static_cast<float>(d),
                static_cast<float>(fe.as),
                static_cast<float>(1000 * d * rsMin)};
        continue;
      }
      if (!TakesSect(s, false)) continue;
      const double M = moment[k];
      if (M + 1e-6 > mField) mField = static_cast<float>(M);
      if (!basic) continue;
      const double b0 = s.dBEq, d = s.dH0;
      double As = 0;
      CalcuSectAs_ACI(&As, M, fc, fy, b0, d);
      // ACI 318M-14 13.3.3.1 → 8.6.1.1: a two-way footing takes the slab minimum on Ag, not the
      // beam minimum of 9.6.1.2; Ag the gross area of the section (each step's, a sloped step's trapezoid).
      const double Ag = s.dArea > 0 ? s.dArea : b0 * (d + c + 10);
      // Moves the minimum from the gross to the effective section, so that minPerM over the width
      // b0 gives back the slab ratio times Ag.
      double rsMin = SlabMinRatio_ACI318(fy) * Ag / (b0 * d);
      if (p.MINGJ[0] > 1e-10 && rsMin < p.MINGJ[0]) rsMin = p.MINGJ[0];
      const double perM = As / (b0 / 1000), minPerM = 1000 * d * rsMin;
      if (perM + 1e-6 > asField) asField = static_cast<float>(perM);
      if (rec == nullptr) continue;
      if (perM + 1e-6 > rec->fAs)
        *rec = {static_cast<float>(M),
                0,
                pass.comb,
                s.nStep,
                s.nSide,
                static_cast<float>(b0),
                static_cast<float>(d),
                static_cast<float>(perM),
                static_cast<float>(minPerM)};
    }
  }
}

namespace {

// Shared punching pass of a member set; calc gives the member's governing section.
template <class Calc, class Fill>
void PunchPass(const PunchInput& ctx, CDuji& d, int comb, const DujiBaseCell* cells, int nCell,
               const DujiPunchMember* members, int nMember, int room, Calc calc, Fill fill) {
  // Combinations other than basic ones leave here and keep the punching ratio they were reset to.
  CDujiResult* res = d.GetResult(comb, 1);
  if (res == nullptr || res->m_nCombKind != 1) return;
  double best = 50.0;
  int bestComb = -1, j = 0;
  for (int i = 0; i < nMember; ++i) {
    DujiPunchResult r;
    // A ratio of 50 is the ceiling that stands for no demand. Members that reach it, or that have
    // no loaded area or depth, take no record slot.
    if (calc(ctx, d, members[i], comb, cells, nCell, r) == 0 || r.nComb < 0 || !(r.dRatio < 50.0)) continue;
    if (r.dRatio < best + 1e-6) {
      best = r.dRatio;
      bestComb = r.nComb;
    }
    // Slots go in order to the members that yield a section. A member past the room is not
    // recorded but still counts for the governing ratio.
    if (j < room) fill(j, members[i], r);
    ++j;
  }
  // Merged with the stored ratio and not written over it, because Eurocode 2 runs this pass twice
  // for a combination, at the control perimeter and at the face.
  if (bestComb != -1) res->m_fPunchRatio = static_cast<float>(std::min({double(res->m_fPunchRatio), best, 50.0}));
}

}  // namespace

// Over the combinations a record keeps the smallest ratio, the later one on a tie. Initialize
// leaves 50 in the records, so the first valid result gets in.
void CDuji::CheckPunch_EC2(const PunchInput& ctx, const DujiCombPass& pass, const DujiPunchMember* members,
                           int nMember) {
  if (m_pSectEU == nullptr) return;
  PunchPass(ctx, *this, pass.comb, pass.cells, pass.nCell, members, nMember, kDujiMaxPunchSects, CalcuDujiPunch_EC2,
            [&](int j, const DujiPunchMember& m, const DujiPunchResult& r) {
              DujiPunchRecEU& rec = m_pSectEU->m_Punch[j];
              if (!(r.dRatio - 1e-6 < rec.fRatio)) return;
              rec = {m.nStep, r.nComb, r.dV, r.dM1, r.dM2, r.dU, r.dD, r.dA, r.dBeta, static_cast<float>(r.dRatio)};
            });
}

// Uses the same calculation as the control perimeter; the members decide where the section lies.
// The record holds no control distance, since this perimeter lies at the loaded area itself.
void CDuji::CheckPunchFace_EC2(const PunchInput& ctx, const DujiCombPass& pass, const DujiPunchMember* members,
                               int nMember) {
  if (m_pSectEU == nullptr) return;
  PunchPass(ctx, *this, pass.comb, pass.cells, pass.nCell, members, nMember, kDujiMaxPunchFaces, CalcuDujiPunch_EC2,
            [&](int j, const DujiPunchMember& m, const DujiPunchResult& r) {
              DujiPunchFaceRecEU& rec = m_pSectEU->m_PunchFace[j];
              if (!(r.dRatio - 1e-6 < rec.fRatio)) return;
              rec = {m.nStep, r.nComb, r.dV, r.dM1, r.dM2, r.dU, r.dD, r.dBeta, static_cast<float>(r.dRatio)};
            });
}

void CDuji::CheckPunch_ACI(const PunchInput& ctx, const DujiCombPass& pass, const DujiPunchMember* members,
                           int nMember) {
  if (m_pSectUS == nullptr) return;
  PunchPass(ctx, *this, pass.comb, pass.cells, pass.nCell, members, nMember, kDujiMaxPunchSects, CalcuDujiPunch_ACI,
            [&](int j, const DujiPunchMember& m, const DujiPunchResult& r) {
              DujiPunchRecUS& rec = m_pSectUS->m_Punch[j];
              if (!(r.dRatio - 1e-6 < rec.fRatio)) return;
              // The check fills entry 0 of the five-place arrays; clearing the record sets the
              // other entries, nWs and nWsKind to zero.
              rec = DujiPunchRecUS{};
              rec.nStep = m.nStep;
              rec.nComb = r.nComb;
              rec.dVEd2 = r.dV;
              rec.dPcr[0] = r.dU;
              rec.dD[0] = r.dD;
              rec.dAp = r.dArea;
              rec.dMunbX = r.dM1;
              rec.dMunbY = r.dM2;
              // Share of the unbalanced moment carried by shear. A square perimeter gives 1 − 1 /
              // (1 + 2/3) = 0.4 both ways; with dB1 four times dB2, x gets 0.571 and y 0.25. Both
              // extents must be above zero.
              rec.dGammaVx = 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(r.dB1 / r.dB2));
              rec.dGammaVy = 1 - 1 / (1 + 2.0 / 3.0 * std::sqrt(r.dB2 / r.dB1));
              rec.dCABx = r.dCabX;
              rec.dCABy = r.dCabY;
              rec.dJcx = r.dJcx;
              rec.dJcy = r.dJcy;
              rec.fBeta = static_cast<float>(r.dBeta);
              rec.fRatio = static_cast<float>(r.dRatio);
            });
}

// The resistance uses the longitudinal ratio from GetMaxAs, so the bending records must be
// complete for the whole set of combinations first. Run earlier, the check could work with steel
// that a later combination would still raise.
void CDuji::CheckShear_EC2(const DujiCombPass& pass, const DujiShearSect* sects, int nSect) {
  CDujiResult* res = GetResult(pass.comb, 1);
  if (res == nullptr || m_pSectEU == nullptr) return;
  const CCalPara& p = CalParaOf(pass.run.model);
  const bool basic = res->m_nCombKind == 1;
  const double fck = p.ConcreteStrength(CCalPara::kDJ);
  const double rmin = DujiMinRatio_EC2(fck, Fyk(pass.run.model));
  for (int i = 0; i < nSect; ++i) {
    const DujiShearSect& s = sects[i];
    const double b0 = s.dBEq, d = s.dH0;
    if (d <= 0 || b0 <= 0) continue;
    // A strip of a two-beam footing that holds the other beam carries that beam's columns too.
    const DujiSectCells* strip = pass.under != nullptr ? &pass.under->shear[static_cast<size_t>(i)] : nullptr;
    const double V = std::max(CalcuShearNetReact(pass, s.ptPoly, strip), 0.0);
    // The ratio is held between the minimum reinforcement and 0.02. GetMaxAs takes 1 for the x
    // steel and 3 for the y steel.
    const double rho = std::min(std::max(rmin, double(m_pSectEU->GetMaxAs(s.nSide <= 1 ? 1 : 3, s.nStep))), 0.02);
    // EN 1992-1-1 6.2.2(1): CRd,c = 0.18/1.5.
    const double k = std::min(1 + std::sqrt(200 / d), 2.0);
    // For d 500, fck 25 and a ratio of 0.002, k is 1.632 and the two terms are 0.335 and 0.365
    // MPa, so the lower limit governs. With b0 2000 the resistance is 365 kN.
    const double vRdc = std::max(0.12 * k * std::cbrt(100 * rho * fck), 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
    // Resistance over demand, so below 1 the strip fails. A strip without net reaction gets the
    // ceiling of 50 in place of a division by zero.
    const double ratio = std::fabs(V) <= 1e-6 ? 50.0 : std::min(vRdc * b0 * d / 1000 / V, 50.0);
    // Combinations of any kind lower the result's ratio, and m_fVs follows the governing strip.
    // The records further down take basic combinations alone.
    if (ratio - 1e-6 < res->m_fShearRatio) {
      res->m_fShearRatio = static_cast<float>(ratio);
      res->m_fVs = static_cast<float>(V);
    }
    if (!basic || i >= kDujiMaxShearSects) continue;
    DujiShearRecEU& r = m_pSectEU->m_Shear[i];
    if (ReplacesShear(r, ratio, V))
      r = {s.nStep,
           s.nSide,
           pass.comb,
           static_cast<float>(V),
           static_cast<float>(b0),
           static_cast<float>(d),
           static_cast<float>(ratio)};
  }
  res->m_fShearRatio = std::min(res->m_fShearRatio, 50.0f);
}

// Needs no bending steel, so it can run as soon as the combination's pressures are set. The net
// area takes the place of width times depth, so a stepped or sloped section counts with its own
// shape: fc 25 on 1,000,000 mm² gives 637.5 kN.
void CDuji::CheckShear_ACI(const DujiCombPass& pass, const DujiShearSect* sects, int nSect) {
  CDujiResult* res = GetResult(pass.comb, 1);
  if (res == nullptr || m_pSectUS == nullptr) return;
  const bool basic = res->m_nCombKind == 1;
  const double fc = CalParaOf(pass.run.model).ConcreteStrength(CCalPara::kDJ);
  for (int i = 0; i < nSect; ++i) {
    const DujiShearSect& s = sects[i];
    if (s.dH0 <= 0 || s.dArea <= 0) continue;
    // A strip of a two-beam footing that holds the other beam carries that beam's columns too.
    const DujiSectCells* strip = pass.under != nullptr ? &pass.under->shear[static_cast<size_t>(i)] : nullptr;
    const double V = std::max(CalcuShearNetReact(pass, s.ptPoly, strip), 0.0);
    // 22.5.5.1: φ·0.17·√fc'·bw·d with φ 0.75.
    const double phiVc = 0.1275 * std::sqrt(fc) * s.dArea / 1000;
    const double ratio = std::fabs(V) <= 1e-6 ? 50.0 : std::min(phiVc / V, 50.0);
    if (ratio - 1e-6 < res->m_fShearRatio) {
      res->m_fShearRatio = static_cast<float>(ratio);
      res->m_fVs = static_cast<float>(V);
    }
    if (!basic || i >= kDujiMaxShearSects) continue;
    DujiShearRecEU& r = m_pSectUS->m_Shear[i];
    if (ReplacesShear(r, ratio, V))
      r = {s.nStep,
           s.nSide,
           pass.comb,
           static_cast<float>(V),
           static_cast<float>(s.dArea),
           static_cast<float>(s.dH0),
           static_cast<float>(ratio)};
  }
  res->m_fShearRatio = std::min(res->m_fShearRatio, 50.0f);
}

namespace {

// Ratio of a bearing-type check and the record of the largest axial force.
void BearingCheck(CDuji& d, int comb, const DujiLocalCompArea& area, double resistance, double N,
                  DujiCompressRec& rec) {
  CDujiResult* res = d.GetResult(comb, 1);
  const double ratio = N <= 0 ? 50.0 : std::min(resistance / N, 50.0);
  if (ratio - 1e-6 < res->m_fCompressRatio) res->m_fCompressRatio = static_cast<float>(ratio);
  // The record follows the largest axial force. Area and resistance do not change over a footing's
  // combinations, so that is also the one with the smallest ratio. Without compression the record
  // stays empty.
  if (rec.fFl < N - 1e-6) {
    rec.nComb = comb;
    rec.fFl = static_cast<float>(N);
    rec.fAln = static_cast<float>(area.dAln);
    rec.fAb = static_cast<float>(area.dAb);
    rec.fAl = static_cast<float>(area.dAl);
    rec.fRatio = static_cast<float>(ratio);
  }
  res->m_fCompressRatio = std::min(res->m_fCompressRatio, 50.0f);
}

double CombAxial(const CDuji& d, int comb) {
  // A net uplift counts as no load, which BearingCheck turns into a ratio of 50.
  return std::max(DujiCombLoad(DujiLoadsOf(d), comb, 0).n, 0.0);
}

}  // namespace

void CDuji::CheckLocalCompress_EC2(const CBaseModel& model, int comb, const DujiLocalCompArea& area, int found) {
  CDujiResult* res = GetResult(comb, 1);
  if (found == 0 || res == nullptr || res->m_nCombKind != 1 || m_pSectEU == nullptr) return;
  const CCalPara& p = CalParaOf(model);
  // Design strength in MPa: 25 with a coefficient of 0.85 gives 0.85 × 25 / 1.5 = 14.2.
  const double fcd = p.ConcreteStrength(CCalPara::kDJ) * p.EuroConcreteCoef / 1.5;
  BearingCheck(*this, comb, area, CalcuFRdu_EC2(area.dAl, area.dAb, fcd), CombAxial(*this, comb),
               m_pSectEU->m_Compress);
}

void CDuji::CheckBearing_ACI(const CBaseModel& model, int comb, const DujiLocalCompArea& area, int found) {
  CDujiResult* res = GetResult(comb, 1);
  if (found == 0 || res == nullptr || res->m_nCombKind != 1 || m_pSectUS == nullptr || area.dAl <= 0) return;
  // 22.8.3.2: φ·0.85·fc'·A1·min(√(A2/A1), 2), φ 0.65.
  const double P = 0.85 * CalParaOf(model).ConcreteStrength(CCalPara::kDJ) * area.dAln;
  // The second term caps the root at 2, as 1.3 = 0.65 × 2. A 500 × 500 column on a 1500 × 1500
  // distribution area has a root of 3, so with fc 25 the cap governs: 1.3 × 5312.5 = 6906 kN. The
  // test for dAl above zero keeps the division valid.
  const double phiBn = std::min(0.65 * std::sqrt(area.dAb / area.dAl) * P, 1.3 * P) / 1000;
  BearingCheck(*this, comb, area, phiBn, CombAxial(*this, comb), m_pSectUS->m_Bearing);
}

namespace {

// One thread's design buffers: the cells made when its first footing needs them, the kept pressures as
// large as its footings' grids, the punching workspace when a footing checks punching.
struct Buffers : DujiCellBlock {
  // The section builders receive a bare pointer and a counter, so a footing must not yield more
  // than kDujiSectBuffer entries of one kind.
  std::vector<DujiBendSect> bend = std::vector<DujiBendSect>(kDujiSectBuffer);
  std::vector<DujiShearSect> shear = std::vector<DujiShearSect>(kDujiSectBuffer);
  std::vector<DujiPunchMember> punch = std::vector<DujiPunchMember>(kDujiSectBuffer);
  std::vector<DujiPunchMember> face = std::vector<DujiPunchMember>(kDujiSectBuffer);
  std::unique_ptr<double[]> press;  // cell pressures by combination, not cleared before use
  size_t pressSize = 0;
  std::unique_ptr<PunchWorkspaceOwner> punchWork;  // the workspace of the footings' punching checks

  // Made on the first call and reused for the thread's later footings; the reference is valid as
  // long as these buffers live.
  PunchWorkspace& Work() {
    if (punchWork == nullptr) punchWork = std::make_unique<PunchWorkspaceOwner>();
    return punchWork->ws;
  }
};

// Cell pressures kept over the combinations of a footing at most (8 bytes each).
constexpr size_t kKeptPressures = size_t{1} << 23;

// The footings' loads and their pressures under the load cases, one footing after another.
void Prepare(CBaseModel& model, const CFsbModel* fsb) {
  // One mark per node, shared by the footings, which are marked in list order before
  // CalcuAllDujiLoads runs.
  std::vector<int> marks(static_cast<size_t>(model.m_aZivNode.GetSize()), 0);
  for (CDuji* d : model.m_aDuji)
    if (d != nullptr) d->MarkNodesInside(model, marks.data(), static_cast<int>(marks.size()));
  CalcuAllDujiLoads(model, fsb);
  std::vector<DujiBaseCell> cells(kDujiMaxCells);
  CalcuAllDujiCasePress(model, fsb, cells.data());
}

// The bending demand keeps a running maximum and the checks a running minimum, so values left from
// an earlier run would win if they were not cleared first.
void ResetComb(CDujiResult& r) {
  r.m_fMxMax = r.m_fMyMax = r.m_fAsx = r.m_fAsy = r.m_fVs = 0;
  r.m_fPmax = r.m_fPmin = r.m_fPavg = 0;
  r.m_fPunchRatio = r.m_fShearRatio = r.m_fCompressRatio = 50;
}

// The design of every footing under EC2 or ACI 318M-14: the loads and case pressures first, then each
// footing with a definition, its section set of the edition (at member) made or cleared, designed by
// design(footing, set, cells, buffers); p0 and the footing beams after.
template <class Sect, class Design>
void DesignAllDujiIntl(const RunContext& run, Sect* CDuji::*member, const Design& design) {
  Prepare(run.model, run.fsb);
  // Each footing's design reads the model and writes its own records.
  DesignEachDuji<Buffers>(run.model, [&](CDuji& footing, Buffers& b) {
    if (footing.FindDef(run.model) == nullptr) return;
    DujiBaseCell* cells = b.Cells();
    // The section set stays on the footing and is allocated once. Initialize then empties it, so
    // no governing record of a previous run survives, even when the design below stops early.
    if (footing.*member == nullptr) footing.*member = new Sect();
    Sect& s = *(footing.*member);
    s.Initialize();
    design(footing, s, cells, b);
  });
  // The overturning report reads the results of the whole model, so it has to wait until the loop
  // over the footings has ended.
  ReportOverturnedDuji(run.model);
  CalcuAllDujiP0(run.model, run.quasiComb, run.soil);
  DesignAllDujiLiang(run.model, run.combs);
}

}  // namespace

// Goes over the combinations twice: first pressures and bending, then the checks, because the
// shear resistance depends on the steel found over the whole first pass. The section lists, cell
// lists and pressure matrix belong to the footing and are made once before both.
void DesignAllDujiEU(const RunContext& run) {
  DesignAllDujiIntl(run, &CDuji::m_pSectEU, [&](CDuji& footing, CDujiSectEU& s, DujiBaseCell* cells, Buffers& b) {
    CDuji* const d = &footing;
    int nCell = 0, nBend = 0, nPunch = 0, nShear = 0, nFace = 0;
    d->MakeBaseGrid(run.model, cells, nCell);
    d->GetBendSectsEU(run, b.bend.data(), nBend);
    d->CreatePunchMembersEU(run.model, b.punch.data(), nPunch);
    d->GetShearSectsEU(run.model, b.shear.data(), nShear);
    d->CreateFacePunchMembersEU(run.model, b.face.data(), nFace);
    DujiLocalCompArea area;
    const int found = d->GetLocalCompAreaEU(run.model, area);
    CountSects(b.bend.data(), nBend, s.m_nSecX, s.m_nSecY);
    // A stored −1 stands for a footing without such members.
    s.m_nPunch = nPunch > 0 ? std::min(nPunch, kDujiMaxPunchSects) : -1;
    s.m_nShear = std::min(nShear, kDujiMaxShearSects);
    s.m_nPunchFace = nFace > 0 ? std::min(nFace, kDujiMaxPunchFaces) : -1;
    s.m_bCompress = found;
    // Without cells there is no pressure to design on: the section counts are already set and the
    // records stay empty.
    if (nCell == 0) return;
    const PunchInput punch{run.model, run.combs, run.fsb, b.Work()};
    double mat[9];
    CalcuPressMatrix(cells, nCell, mat);
    const DujiBaseHalfSides half = DujiBaseHalfSidesOf(cells, nCell);
    // The cells under the sections hold for every combination.
    DujiGridSects under = MakeDujiGridSects(cells, nCell, b.bend.data(), nBend, nullptr, 0, b.shear.data(), nShear);
    // With the levers in place LoopSectMoments can sum four sections together; without them each
    // moment goes through the general routine.
    for (int k = 0; k < nBend; ++k) SectLevers(b.bend[static_cast<size_t>(k)], under.bend[static_cast<size_t>(k)]);
    const int nComb = static_cast<int>(run.model.m_aLoadComb.GetSize());
    // The cell pressures kept for the checks (they read nothing else of the cells, and a combination's
    // pressures depend on it alone); a grid too large to keep is worked out again.
    const size_t stride = static_cast<size_t>(nCell);
    // The limit is 8,388,608 values, or 64 MiB for a thread. A grid of 20,000 cells under 400
    // combinations makes 8,000,000 and is kept; under 500 it makes 10,000,000 and is not.
    const bool keep = stride * static_cast<size_t>(nComb) <= kKeptPressures;
    // The store grows to the largest need so far and is reused. New memory holds no defined
    // values, so a row may be read only after CalcuCombPress has written it.
    if (keep && b.pressSize < stride * static_cast<size_t>(nComb)) {
      b.pressSize = stride * static_cast<size_t>(nComb);
      b.press.reset(new double[b.pressSize]);
    }
    for (int k = 0; k < nComb; ++k) {
      CDujiResult* r = d->GetResult(k, 1);
      if (r == nullptr) continue;
      ResetComb(*r);
      // Row k starts at k × nCell: with 2500 cells, combination 3 begins at entry 7500. The second
      // pass must use the same stride.
      double* press = keep ? &b.press[static_cast<size_t>(k) * stride] : nullptr;
      const DujiCombPass pass{run, k, cells, nCell, &under, press};
      // Nothing is designed on a pressure that cannot exist.
      if (!d->CalcuCombPress(pass, mat, press, &half)) continue;
      d->CalcuBendDemand_EC2(pass, b.bend.data(), nBend);
    }
    // The checks read the steel ratios of every combination's bending; the control perimeters are built
    // once for all of them.
    const DujiPunchSectionScope kept;
    for (int k = 0; k < nComb; ++k) {
      CDujiResult* r = d->GetResult(k, 1);
      if (r == nullptr) continue;
      // Just the values of the checks are set back; the moments and steel of the first pass stay.
      r->m_fVs = 0;
      r->m_fPunchRatio = r->m_fShearRatio = r->m_fCompressRatio = 50;
      if (r->Overturns()) continue;
      // The checks read the kept pressures in place of the cells' (the punching at the face reads none);
      // the punching of a basic combination takes their running sums.
      const double* press = keep ? &b.press[static_cast<size_t>(k) * stride] : nullptr;
      const DujiCombPass pass{run, k, cells, nCell, &under, press};
      // Without kept pressures the cells still hold those of the last combination worked out, so
      // this combination's have to be set again before its checks.
      if (!keep)
        d->CalcuCombPress(pass, mat, nullptr, &half);
      else if (nPunch > 0 && r->m_nCombKind == 1)
        kept.TakePressures(d->m_nIndex, k, cells, nCell, press);
      d->CheckPunch_EC2(punch, pass, b.punch.data(), std::max(nPunch, 0));
      d->CheckShear_EC2(pass, b.shear.data(), nShear);
      d->CheckPunchFace_EC2(punch, pass, b.face.data(), std::max(nFace, 0));
      d->CheckLocalCompress_EC2(run.model, k, area, found);
    }
  });
}

// One pass over the combinations is enough, because the ACI shear strength takes no bending steel.
// The cells hold the pressures of one combination at a time, so its bending and checks must be
// done before the next CalcuCombPress.
void DesignAllDujiUS(const RunContext& run) {
  DesignAllDujiIntl(run, &CDuji::m_pSectUS, [&](CDuji& footing, CDujiSectUS& s, DujiBaseCell* cells, Buffers& b) {
    CDuji* const d = &footing;
    int nCell = 0, nBend = 0, nPunch = 0, nShear = 0;
    d->MakeBaseGrid(run.model, cells, nCell);
    d->GetBendSectsUS(run, b.bend.data(), nBend);
    d->CreatePunchMembersUS(run.model, b.punch.data(), nPunch);
    d->GetShearSectsUS(run.model, b.shear.data(), nShear);
    DujiLocalCompArea area;
    const int found = d->GetLocalCompAreaUS(run.model, area);
    CountSects(b.bend.data(), nBend, s.m_nSecX, s.m_nSecY);
    s.m_nPunch = nPunch > 0 ? std::min(nPunch, kDujiMaxPunchSects) : -1;
    s.m_nShear = std::min(nShear, kDujiMaxShearSects);
    s.m_bBearing = found;
    if (nCell == 0) return;
    const PunchInput punch{run.model, run.combs, run.fsb, b.Work()};
    double mat[9];
    CalcuPressMatrix(cells, nCell, mat);
    const DujiBaseHalfSides half = DujiBaseHalfSidesOf(cells, nCell);
    DujiGridSects under = MakeDujiGridSects(cells, nCell, b.bend.data(), nBend, nullptr, 0, b.shear.data(), nShear);
    for (int k = 0; k < nBend; ++k) SectLevers(b.bend[static_cast<size_t>(k)], under.bend[static_cast<size_t>(k)]);
    for (INT_PTR c = 0; c < run.model.m_aLoadComb.GetSize(); ++c) {
      const int k = static_cast<int>(c);
      CDujiResult* r = d->GetResult(k, 1);
      if (r == nullptr) continue;
      ResetComb(*r);
      const DujiCombPass pass{run, k, cells, nCell, &under};
      // Nothing is designed on a pressure that cannot exist.
      if (!d->CalcuCombPress(pass, mat, nullptr, &half)) continue;
      d->CalcuBendDemand_ACI(pass, b.bend.data(), nBend);
      d->CheckPunch_ACI(punch, pass, b.punch.data(), std::max(nPunch, 0));
      d->CheckShear_ACI(pass, b.shear.data(), nShear);
      d->CheckBearing_ACI(run.model, k, area, found);
    }
  });
}

namespace {

bool HasBasicComb(const CBaseModel& model) {
  for (const CLoadComb* c : model.m_aLoadComb)
    if (c != nullptr && c->nType == 1) return true;
  return false;
}

// A footing that overturns under every basic combination is not designed (ReportOverturnedDuji says so).
bool OverturnsUnderEveryBasicComb(const CBaseModel& model, const CDuji& d) {
  // held counts the basic combinations that have a result. With none the answer is false, so
  // DujiWithoutBendingDesign still reports a footing that was not calculated.
  int held = 0;
  for (INT_PTR c = 0; c < model.m_aLoadComb.GetSize(); ++c) {
    const CLoadComb* comb = model.m_aLoadComb[c];
    const CDujiResult* r = d.GetResult(static_cast<int>(c), 1);
    if (comb == nullptr || comb->nType != 1 || r == nullptr) continue;
    if (!r->Overturns()) return false;
    ++held;
  }
  return held > 0;
}

// A bending record that a design filled: its width is set.
template <class Sect>
bool HoldsBending(const Sect& s) {
  // fB0 is tested and not fB, because Initialize gives an empty Eurocode 2 record the largest
  // float as its fB.
  for (int i = 0; i < std::min(s.m_nSecX, kDujiMaxBendSects); ++i)
    if (s.m_BendX[i].fB0 > 0) return true;
  for (int i = 0; i < std::min(s.m_nSecY, kDujiMaxBendSects); ++i)
    if (s.m_BendY[i].fB0 > 0) return true;
  return false;
}

}  // namespace

// Edition 1 is Eurocode 2 and 2 is ACI 318M-14; any other gives 0. Footings without a definition
// are passed over, as are those that overturn under their basic combinations. The index is
// returned plus one, which leaves 0 free to mean that nothing was found.
int DujiWithoutBendingDesign(const CBaseModel& model) {
  const int edition = model.m_nCodeType;
  if ((edition != 1 && edition != 2) || !HasBasicComb(model)) return 0;
  for (const CDuji* d : model.m_aDuji) {
    if (d == nullptr || d->FindDef(model) == nullptr || OverturnsUnderEveryBasicComb(model, *d)) continue;
    const bool holds = edition == 1 ? d->m_pSectEU != nullptr && HoldsBending(*d->m_pSectEU)
                                    : d->m_pSectUS != nullptr && HoldsBending(*d->m_pSectUS);
    if (!holds) return d->m_nIndex + 1;
  }
  return 0;
}

// Turns the governing bending records into section area, width, steel per metre and ratio for each
// direction. It changes nothing without a definition, a section set or a basic combination.
void CDuji::CalcuAs_EU(const CBaseModel& model) {
  const CDujiDef* def = FindDef(model);
  if (def == nullptr || m_pSectEU == nullptr || !HasBasicComb(model)) return;
  CDujiSectEU& s = *m_pSectEU;
  const double user = CalParaOf(model).MINGJ[0];
  // Largest minimum ratio over the filled records of one face, starting from the entered value.
  // fAsMin is per metre of b0, so 1040 mm²/m at h0 500 counts as 0.00208.
  auto minRatio = [&](const DujiBendRec* recs, int n, int top) {
    double r = user;
    for (int i = 0; i < std::min(n, kDujiMaxBendSects); ++i)
      if (recs[i].nTop == top && recs[i].fH0 > 0) r = std::max(r, double(recs[i].fAsMin) / (recs[i].fH0 * 1000));
    return r;
  };
  if (IsFea(model) != 0) {
    // Plates: the governing section's steel per metre of each direction and face, not below the largest
    // minimum of that face (EN 1992-1-1 9.2.1.1(1), on b·d).
    for (int top = 0; top < 2; ++top) {
      const int ix = top ? s.GetWorstSecMx_top() : s.GetWorstSecMx();
      const int iy = top ? s.GetWorstSecMy_top() : s.GetWorstSecMy();
      // A face needs an index in both directions; −1 in either one leaves its fields as they are.
      if (ix < 0 || iy < 0) continue;
      s.m_fAreaX = s.m_BendX[ix].fH0 * 1000;
      s.m_fAreaY = s.m_BendY[iy].fH0 * 1000;
      s.m_fWidthX = s.m_fWidthY = 1000;
      for (int dir = 0; dir < 2; ++dir) {
        const bool x = dir == 0;
        const float area = x ? s.m_fAreaX : s.m_fAreaY;
        float& as = x ? (top ? s.m_fAsx_top : s.m_fAsx) : (top ? s.m_fAsy_top : s.m_fAsy);
        float& rs = x ? (top ? s.m_fRsx_top : s.m_fRsx) : (top ? s.m_fRsy_top : s.m_fRsy);
        as = (x ? s.m_BendX[ix] : s.m_BendY[iy]).fAs;
        rs = area > 0 ? as / area : 0.0f;
        const double rho = minRatio(x ? s.m_BendX : s.m_BendY, x ? s.m_nSecX : s.m_nSecY, top);
        // Steel and ratio are raised together: on 450,000 mm² a minimum of 0.0015 lifts 500 mm²
        // per metre to 675.
        if (rho > rs) {
          rs = static_cast<float>(rho);
          as = static_cast<float>(rho * area);
        }
      }
    }
    return;
  }
  const bool beam = def->IsBeamKind();
  const bool mainX = def->m_nBeamBearing == 1;
  for (int dir = 0; dir < 2; ++dir) {
    const bool x = dir == 0;
    // In a beam-type footing the records give the steel of the main direction; the other direction
    // is derived from it after the loop.
    if (beam && x != mainX) continue;
    const DujiBendRec* recs = x ? s.m_BendX : s.m_BendY;
    const int n = x ? s.m_nSecX : s.m_nSecY;
    const int iw = x ? s.GetWorstSecMx() : s.GetWorstSecMy();
    float& area = x ? s.m_fAreaX : s.m_fAreaY;
    float& as = x ? s.m_fAsx : s.m_fAsy;
    float& rs = x ? s.m_fRsx : s.m_fRsy;
    float& width = x ? s.m_fWidthX : s.m_fWidthY;
    if (iw >= 0) {
      const DujiBendRec& r = recs[iw];
      // The steel over b0 is spread over the full width: 1600 mm²/m on b0 1250 is 2000 mm², which
      // over a width of 2000 gives 1000 mm²/m and on 1250 × 500 a ratio of 0.0032.
      area = r.fB0 * r.fH0;
      as = r.fB > 0 ? r.fB0 / 1000 * r.fAs / (r.fB / 1000) : 0.0f;
      rs = area > 0 ? r.fB0 / 1000 * r.fAs / area : 0.0f;
      width = r.fB;
    }
    const double rho = minRatio(recs, n, 0);
    if (!(rho > rs)) continue;
    // When the minimum governs, area and width change to the section named here, so that the four
    // fields describe one and the same section.
    const int im = x ? s.GetMinRatioSecMx() : s.GetMinRatioSecMy();
    if (im < 0) continue;
    const DujiBendRec& r = recs[im];
    area = r.fB0 * r.fH0;
    as = r.fB > 0 ? static_cast<float>(area * rho / (r.fB / 1000)) : 0.0f;
    rs = static_cast<float>(rho);
    width = r.fB;
  }
  if (!beam) return;
  double A = 0, bx = 0, by = 0, h0x = 0, h0y = 0;
  def->CalcuSecMxPara(model, def->StepCount(), A, bx, h0x);
  def->CalcuSecMyPara(model, def->StepCount(), A, by, h0y);
  const double Lx = def->m_dS[0], Ly = def->m_dB[0];
  // The cross direction gets 15 % of the main ratio on its own full section, and its steel per
  // metre follows from that. The main direction must therefore be finished first.
  if (mainX) {
    s.m_fAreaY = static_cast<float>(by * h0y);
    s.m_fWidthY = static_cast<float>(by);
    s.m_fRsy = 0.15f * s.m_fRsx;
    s.m_fAsy = Lx > 0 ? static_cast<float>(s.m_fRsy * s.m_fAreaY / (Lx / 1000)) : 0.0f;
  } else {
    s.m_fAreaX = static_cast<float>(bx * h0x);
    s.m_fWidthX = static_cast<float>(bx);
    s.m_fRsx = 0.15f * s.m_fRsy;
    s.m_fAsx = Ly > 0 ? static_cast<float>(s.m_fRsx * s.m_fAreaX / (Ly / 1000)) : 0.0f;
  }
}

// Takes the total steel of the governing section in each direction and spreads it evenly, or in a
// denser middle band for the short bars of a rectangular footing. The second set of fields (As2,
// Rs2) holds the zone outside that band and is 0 where there is none.
void CDuji::CalcuAs_US(const CBaseModel& model) {
  const CDujiDef* def = FindDef(model);
  if (def == nullptr || m_pSectUS == nullptr || !HasBasicComb(model)) return;
  CDujiSectUS& s = *m_pSectUS;
  const int ix = s.GetWorstSecMx(), iy = s.GetWorstSecMy();
  const double Lx = def->m_dS[0], Ly = def->m_dB[0];
  if (Lx <= 0 || Ly <= 0) return;
  const bool square = std::fabs(Lx / Ly - 1) < 1e-6;
  const bool beam = def->IsBeamKind();
  const bool mainX = def->m_nBeamBearing == 1;
  // By the band rule the outer zones get half the band's steel per metre. The factor 2 makes them
  // equal to the band, which gives uniform short bars.
  const double wide = CalParaOf(model).nDujiUniformShortRebar != 0 ? 2.0 : 1.0;
  // Steel per metre times b0 in mm, over 1000, is the section's total in mm². The minimum enters
  // here, before any spreading.
  auto total = [](const DujiBendRecUS& r) { return std::max(double(r.fB0) * r.fAs, double(r.fB0) * r.fAsMin) / 1000; };
  if (IsFea(model) != 0) {
    // Plates: the governing section's steel per metre of each direction and face, at least its minimum;
    // the short bars of a rectangular footing banded (ACI 318M-14 13.3.3.3), the bars outside the band
    // not below the minimum per metre (8.6.1.1).
    for (int top = 0; top < 2; ++top) {
      const int jx = top ? s.GetWorstSecMx_top() : ix, jy = top ? s.GetWorstSecMy_top() : iy;
      if (jx < 0 || jy < 0) continue;
      const DujiBendRecUS* rec[2] = {&s.m_BendX[jx], &s.m_BendY[jy]};
      s.m_fAreaX = rec[0]->fD * 1000;
      s.m_fAreaY = rec[1]->fD * 1000;
      s.m_fWidthX = s.m_fWidthY = 1000;
      for (int dir = 0; dir < 2; ++dir) {
        const bool x = dir == 0;
        const float area = x ? s.m_fAreaX : s.m_fAreaY;
        float& as = x ? (top ? s.m_fAsx_top : s.m_fAsx) : (top ? s.m_fAsy_top : s.m_fAsy);
        float& as2 = x ? (top ? s.m_fAsx2_top : s.m_fAsx2) : (top ? s.m_fAsy2_top : s.m_fAsy2);
        float& rs = x ? (top ? s.m_fRsx_top : s.m_fRsx) : (top ? s.m_fRsy_top : s.m_fRsy);
        float& rs2 = x ? (top ? s.m_fRsx2_top : s.m_fRsx2) : (top ? s.m_fRsy2_top : s.m_fRsy2);
        const double perM = std::max(rec[dir]->fAs, rec[dir]->fAsMin);
        as = static_cast<float>(perM);
        as2 = rs2 = 0;
        // Bars along x are Lx long and spread over Ly, so x is the short direction when Lx is
        // below Ly.
        const double shortL = x ? Lx : Ly, longL = x ? Ly : Lx;
        if (!square && shortL < longL) {
          // With sides 2000 and 4000 and 1500 mm²/m, T is 6000 mm² and gs is 2/3. The band gets
          // 4000 mm² over 2 m, or 2000 mm²/m, and the rest 1000 mm²/m unless the factor or the
          // minimum raises it.
          const double T = longL / 1000 * perM, gs = 2 / (longL / shortL + 1);
          as = static_cast<float>(gs * T / (shortL / 1000));
          as2 = static_cast<float>(std::max(wide * (1 - gs) * T / ((longL - shortL) / 1000), double(rec[dir]->fAsMin)));
          rs2 = area > 0 ? as2 / area : 0.0f;
        }
        rs = area > 0 ? as / area : 0.0f;
      }
    }
    return;
  }
  if (!beam && (ix < 0 || iy < 0)) return;
  auto take = [&](bool x, int i) {
    // Besides returning the total, take sets the direction's area and width. band and uniform read
    // that area, so take must run before them.
    if (i < 0) return 0.0;
    const DujiBendRecUS& r = x ? s.m_BendX[i] : s.m_BendY[i];
    (x ? s.m_fAreaX : s.m_fAreaY) = r.fB0 * r.fD;
    (x ? s.m_fWidthX : s.m_fWidthY) = r.fB0;
    return total(r);
  };
  // ACI 318M-14 13.3.3.3: γs = 2/(β + 1) of the short direction's steel within the column band.
  auto band = [&](bool x, double T) {
    const double shortL = x ? Lx : Ly, longL = x ? Ly : Lx;
    const double gs = 2 / (longL / shortL + 1);
    float& as = x ? s.m_fAsx : s.m_fAsy;
    float& as2 = x ? s.m_fAsx2 : s.m_fAsy2;
    float& rs = x ? s.m_fRsx : s.m_fRsy;
    float& rs2 = x ? s.m_fRsx2 : s.m_fRsy2;
    const float area = x ? s.m_fAreaX : s.m_fAreaY;
    as = static_cast<float>(gs * T / (shortL / 1000));
    as2 = static_cast<float>(wide * (1 - gs) * T / ((longL - shortL) / 1000));
    // The band holds the share gs of the steel on shortL / longL of the section area, hence the
    // factor longL / shortL.
    rs = area > 0 ? static_cast<float>(longL / shortL * (T / area) * gs) : 0.0f;
    rs2 = static_cast<float>(wide * 0.5 * rs);
  };
  auto uniform = [&](bool x, double T) {
    const float area = x ? s.m_fAreaX : s.m_fAreaY;
    (x ? s.m_fAsx : s.m_fAsy) = static_cast<float>(T / ((x ? Ly : Lx) / 1000));
    (x ? s.m_fRsx : s.m_fRsy) = area > 0 ? static_cast<float>(T / area) : 0.0f;
    (x ? s.m_fAsx2 : s.m_fAsy2) = 0;
    (x ? s.m_fRsx2 : s.m_fRsy2) = 0;
  };
  for (int dir = 0; dir < 2; ++dir) {
    const bool x = dir == 0;
    if (beam && x != mainX) continue;
    const int i = x ? ix : iy;
    if (i < 0) continue;
    const double T = take(x, i);
    const bool shortSide = x ? Lx < Ly : Ly < Lx;
    // A beam-type footing's slab spans one way from its beams: its bars take the slab minimum at every
    // section (ACI 318M-14 7.6.1.1), the band of 13.3.3.3 being the rule of two-way footings.
    if (square || !shortSide || beam)
      uniform(x, T);
    else
      band(x, T);
  }
  if (!beam) return;
  // Distribution direction: 15 % of the main steel; its ratio is the total over the definition's cross-section.
  double A = 0, bq = 0, h0 = 0;
  // Here the 15 % applies to the steel per metre, and the ratio is worked out from it: 1200 mm²/m
  // along x gives 180 along y, which over an Lx of 3000 is 540 mm² on the y section.
  if (mainX) {
    def->CalcuSecMyPara(model, def->StepCount(), A, bq, h0);
    s.m_fAreaY = static_cast<float>(bq * h0);
    s.m_fWidthY = static_cast<float>(bq);
    s.m_fAsy = 0.15f * s.m_fAsx;
    s.m_fRsy = s.m_fAreaY > 0 ? static_cast<float>(s.m_fAsy * (Lx / 1000) / s.m_fAreaY) : 0.0f;
  } else {
    def->CalcuSecMxPara(model, def->StepCount(), A, bq, h0);
    s.m_fAreaX = static_cast<float>(bq * h0);
    s.m_fWidthX = static_cast<float>(bq);
    s.m_fAsx = 0.15f * s.m_fAsy;
    s.m_fRsx = s.m_fAreaX > 0 ? static_cast<float>(s.m_fAsx * (Ly / 1000) / s.m_fAreaX) : 0.0f;
  }
}
