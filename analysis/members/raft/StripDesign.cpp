// Bending design of the raft strips: each face of a column, wall, room, grid or beam-side strip as a
// slab band 1000 mm wide, per direction.
//
// Layer  members/raft: called by the reinforcement stage through DesignAllRaftStrips (RaftPasses.cpp:
//        five passes, column, wall, room, grid strips and strips beside foundation beams; the strips of
//        one pass side by side where their plates do not overlap), and by the redesign command.
// In     a strip with its plates and governing plates (RaftStrips.h, found by StripSetup.cpp); the strip
//        models StripModels: the model (edition m_nCodeType, its parameters: raft grades, minimum ratio, γ0
//        "Safety"), the waterproof-slab model, the plate services (the plates' own design, their moments at
//        an angle; filled by the finite-element results); the combination lists CCombKindLists.
// Out    the strip's sections CSlabSect: calculated and minimum areas (mm²/m), ratios, governing combination
//        and moment of each face; nothing while the plate services are empty (one line says so).
// Sets   nothing global; a plate's angle is turned for its EC2 design and put back.
// Steps  1. governing plates of the face; none: the raft's minimum ratio (ACI 318M-14 8.6.1.1 at least)
//        2. section height (less a lower pier), cover, concrete and bar grades, thickest plate of the list
//        3. up to three runs of basic combinations (non-seismic, seismic, civil defence; the waterproof
//           slab's own lists): the governing moment and combination per direction
//        4. GB 50010-2010 or ACI 318M-14 design of each run, the largest area kept; EN 1992-1-1 through
//           the plate routine of the plate services
#include "members/raft/StripDesign.h"

#include <algorithm>
#include <functional>

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "fea/CFeaPlate.h"
#include "model/CCalPara.h"
#include "memberdesign/RK_C.h"
#include "members/raft/RaftStrips.h"
#include "model/StripPlateServices.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"

namespace {

constexpr double kStripTie = 1e-6;

// Face fields of a section: the top (U) or bottom (D) group.
struct Face {
  float *asMin, *auxMin, *rsMin, *asCal, *auxCal, *rsCal;
  int* comb;
  CIntFloatMap* map;
};

Face FaceOf(CSlabSect& s, int top) {
  if (top != 0) return {&s.fAsMinU, &s.fAuxMinU, &s.fRsMinU, &s.fAsCalU, &s.fAuxCalU, &s.fRsCalU, &s.nCombU, &s.mapMU};
  return {&s.fAsMinD, &s.fAuxMinD, &s.fRsMinD, &s.fAsCalD, &s.fAuxCalD, &s.fRsCalD, &s.nCombD, &s.mapMD};
}

// Keeps a run's calculated result when its area reaches the kept one within 1e-6 (the later run wins).
bool KeepCalculated(const Face& f, double area, double aux, double ratio, int comb, double m) {
  if (!(area + kStripTie > *f.asCal)) return false;
  *f.asCal = static_cast<float>(area);
  *f.auxCal = static_cast<float>(aux);
  *f.rsCal = static_cast<float>(ratio);
  *f.comb = comb;
  (*f.map)[CSlabSect::kMomentKey] = static_cast<float>(m);
  return true;
}

void SetDetailing(const Face& f, double ratio, double hmax) {
  *f.rsMin = static_cast<float>(ratio);
  *f.asMin = static_cast<float>(ratio * hmax * 1000.0);
}

}  // namespace

void DesignStripFace_GB(const CStripFaceInput& in, CSlabSect* const* sect) {
  for (int r = 0; r < 3; ++r) {
    const CStripRun& run = in.runs[r];
    if (run.active == 0) continue;
    for (int d = 0; d < in.nDir; ++d) {
      const Face f = FaceOf(*sect[d], in.top);
      float b = 1000.0f, h = static_cast<float>(in.h[d]), a = static_cast<float>(in.cover), l0 = 3000.0f;
      float grade = in.grade, fy = in.fy, fy12 = in.fy12;
      float m = static_cast<float>(run.M[d] * run.factor);
      int seis = 5, kind = r, slab = 4, one = 1, zero = 0;
      float z[51] = {};
      float out[51] = {};  // positions 30 to 49
      void* p[51];
      for (int i = 0; i < 51; ++i) p[i] = &z[i];
      p[0] = &b;
      p[1] = &h;
      p[6] = &a;
      p[7] = &a;
      p[8] = &l0;
      p[9] = &grade;
      p[10] = &fy;
      p[11] = &fy12;
      p[20] = &seis;
      p[21] = &kind;
      p[22] = &slab;
      p[23] = &one;
      p[24] = &m;
      p[25] = &zero;
      p[26] = &zero;
      p[27] = &zero;
      p[28] = &one;
      for (int i = 29; i < 49; ++i) p[i] = &out[i];
      p[49] = p[50] = nullptr;
      beam_bending(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14],
                   p[15], p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28],
                   p[29], p[30], p[31], p[32], p[33], p[34], p[35], p[36], p[37], p[38], p[39], p[40], p[41], p[42],
                   p[43], p[44], p[45], p[46], p[47], p[48], p[49], p[50]);
      // Results by position: 39/40 calculated areas, 41/42/46 compression areas, 43 ratio of the calculated
      // area, 45 the area raised to the code minimum, 47 its ratio, 49 lever-arm factor.
      const auto res = [&](int pos) { return static_cast<double>(out[pos - 1]); };
      *f.asMin = std::max(*f.asMin, static_cast<float>(res(45)));
      *f.auxMin = std::min(*f.auxMin, static_cast<float>(res(49)));
      *f.rsMin = std::max(*f.rsMin, static_cast<float>(res(47)));
      const double area = std::max(res(39), res(40));
      const bool kept = KeepCalculated(f, area, std::max({res(41), res(42), res(46)}), res(43), run.comb[d], m);
      if (in.rhoMin > kStripTie) {
        double ratio = in.rhoMin;
        // Civil defence (GB 50038-2005 4.11.7): a strip on graded plates keeps the library's minimum ratio
        // of the run when larger.
        const bool qualifies = in.hasRf != 0 && (in.hasRfH4 != 0 || (kept && area + kStripTie > in.rhoMin * in.hmax * 1000.0));
        if (r == 2 && qualifies && res(47) > ratio) ratio = res(47);
        SetDetailing(f, ratio, in.hmax);
      }
    }
  }
}

void DesignStripFace_ACI(const CStripFaceInput& in, CSlabSect* const* sect) {
  // Arguments 7-10 and 16-26 are cleared once and not again between the calls.
  int i0 = 0, i1 = 1;
  float z710[4] = {}, z1626[11] = {};
  for (int r = 0; r < 3; ++r) {
    const CStripRun& run = in.runs[r];
    if (run.active == 0) continue;
    for (int d = 0; d < in.nDir; ++d) {
      const Face f = FaceOf(*sect[d], in.top);
      float b = 1000.0f, h = static_cast<float>(in.h[d]), a = static_cast<float>(in.cover);
      float grade = in.grade, fy = in.fy;
      float m = static_cast<float>(run.M[d] * run.factor);
      float* o = z1626;  // o[k] is argument 16 + k
      ACI14_beam_moment(&i0, &i1, &i0, &i0, &b, &h, &z710[0], &z710[1], &z710[2], &z710[3], &a, &a, &grade, &fy, &m,
                        &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], &o[9], &o[10], nullptr, nullptr);
      const auto res = [&](int pos) { return static_cast<double>(o[pos - 16]); };
      // 20 ratio of 23 (on b·d), 22 φ, 23 calculated As, 24 compression As; 25, the area raised to the beam
      // minimum of 9.6.1.2, is not a slab's. The section keeps its ratios on the gross area b·h, the basis
      // of the minimum of ACI 318M-14 8.6.1.1, so that calculated and minimum steel compare on one basis.
      const double gross = static_cast<double>(b) * static_cast<double>(h);
      if (res(22) < *f.auxMin) *f.auxMin = static_cast<float>(res(22));
      KeepCalculated(f, res(23), res(24), gross > 0.0 ? res(23) / gross : 0.0, run.comb[d], m);
      // ACI 318M-14 7.6.1.1 / 8.6.1.1 on the thickest plate; the raft ratio only where larger.
      SetDetailing(f, std::max(in.rhoMin, SlabMinRatio_ACI318(in.fy)), in.hmax);
    }
  }
}

// ---- strip routines ----

namespace {


// Cover to the bar centroid by the plate's owner code: pile cap, isolated footing, raft (top or bottom);
// any other code takes the raft bottom cover.
double CoverOf(const CBaseModel& model, const CFeaPlate* plate, int top) {
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 10.0;
  const int owner = plate != nullptr ? plate->m_nOwner : -1;
  int c = p->nBHC[CCalPara::kRAFT];
  if (owner >= 10000 && owner < 20000) c = p->nBHC[CCalPara::kDAIS];
  else if (owner >= 20000 && owner < 30000) c = p->nBHC[CCalPara::kDJ];
  else if (owner >= 0 && owner < 10000 && top != 0) c = p->nBHC_Top;
  return c + 10.0;
}

// Plate thickness less the height of a lower column pier standing on it.
double HeightLessPier(const CBaseModel& model, const CFeaPlate& plate) {
  double h = plate.m_dThick;
  if (plate.m_nColumn < 0) return h;
  const CColumn* col = model.m_aColumn.GetAt(plate.m_nColumn);
  if (col->m_nPier < 0) return h;
  const CColumnPierDef* def = model.m_aColumnPierDef.GetAt(col->m_nPier);
  if (def != nullptr && def->kind == CColumnPierDef::kLower) h -= def->h;
  return h;
}

// Combination lists of the three runs for a strip of the main model or of the waterproof slab.
void RunLists(const CCombKindLists& l, int bFsb, const CIntArray* lists[3]) {
  if (bFsb != 0) {
    lists[0] = &l.FsbBasicNoRenfangCombs;
    lists[1] = nullptr;
    lists[2] = &l.FsbBasicRenfangCombs;
  } else {
    lists[0] = &l.BasicNonSeismicCombs;
    lists[1] = &l.BasicSeismicCombs;
    lists[2] = &l.BasicRenfangCombs;
  }
}

using MomentsOfRun = std::function<void(int run, const CIntArray& combs, double m[2], int comb[2])>;

// One face of a strip: governing plates gov (both present), sections sect, moments per run.
struct FaceJob {
  int aci = 0;
  int top = 0;
  int nDir = 2;
  int bFsb = 0;
  CSlabSect* sect[2] = {};
  CFeaPlate* gov[2] = {};
  int ec2Face[2] = {1, 3};
  const CIntArray* list = nullptr;  // plates of the minimum-ratio thickness
  double stripHeight = 0.0;         // > 0: section height of every direction (GB wall strip)
  int pierEveryFace = 0;            // section height less a lower pier on both faces
  int fyPrimeAt12 = 0;
  int hasRf = 0;
  int hasRfH4 = 0;
  bool hasAngle = false;  // the strip's angle is known: the governing plates are designed at it
  double angle = 0.0;
  MomentsOfRun moments;
};

// Characteristic strength of the raft's bars.
float RaftFyk(const CCalPara& p) {
  float fyk = 0, fykc = 0;
  GetRebarFyk(&p, p.nSteelLevel[CCalPara::kRAFT], &fyk, &fykc);
  return fyk;
}

// Minimum of a face without governing plates: the raft ratio, under ACI 318M-14 not below 8.6.1.1.
void Fallback(const CBaseModel& model, CSlabSect* const* sect, int n, int top, double thick, int aci) {
  const CCalPara* p = model.m_pCalPara;
  double rho = p != nullptr ? p->MINGJ[CCalPara::kRAFT] : 0.0;
  if (aci != 0 && p != nullptr) rho = std::max(rho, SlabMinRatio_ACI318(RaftFyk(*p)));
  for (int d = 0; d < n; ++d) SetDetailing(FaceOf(*sect[d], top), rho, thick);
}

// Largest thickness of the plates of the list, from 0.
double MaxPlateThick(const StripModels& in, const CIntArray& plates, int bFsb) {
  const CFeaPlateArray& all = StripPlateList(in, bFsb);
  double best = 0.0;
  for (int i : plates) best = std::max(best, all.GetAt(i)->m_dThick);
  return best;
}

void RunFaceJob(const StripModels& sm, const CCombKindLists& combs, FaceJob& job) {
  const CBaseModel& model = sm.model;
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return;
  if (job.aci == 0 && model.m_nCodeType == 1) {
    // EN 1992-1-1: the plate routine designs the governing plates into the sections.
    // The plates are designed on the strip's axes, as they were when chosen as governing.
    if (sm.services.designEc2 != nullptr)
      for (int d = 0; d < job.nDir; ++d) {
        CFeaPlate& plate = *job.gov[d];
        const double saved = plate.m_dAngle;
        if (job.hasAngle) plate.m_dAngle = job.angle;
        sm.services.designEc2(StripFeaModels(sm), combs, plate, job.ec2Face[d], *job.sect[d]);
        plate.m_dAngle = saved;
      }
    return;
  }
  CStripFaceInput in;
  in.top = job.top;
  in.nDir = job.nDir;
  for (int d = 0; d < job.nDir; ++d)
    in.h[d] = job.stripHeight > 0.0                    ? job.stripHeight
              : job.top != 0 || job.pierEveryFace != 0 ? HeightLessPier(model, *job.gov[d])
                                                       : job.gov[d]->m_dThick;
  in.cover = CoverOf(model, job.gov[0], job.top);
  int grade = p->nSteelLevel[CCalPara::kRAFT];
  in.grade = static_cast<float>(p->ConcreteOfEdition(CCalPara::kRAFT, model.m_nCodeType));
  if (job.aci != 0) {
    in.fy = RaftFyk(*p);
  } else {
    float fy = 0, fyc = 0;
    GetRebarFy_GB(p, &grade, nullptr, &fy, &fyc, nullptr);
    in.fy = fy;
    in.fy12 = job.fyPrimeAt12 != 0 ? fyc : fy;
  }
  in.hmax = MaxPlateThick(sm, *job.list, job.bFsb);
  in.rhoMin = p->MINGJ[CCalPara::kRAFT];
  in.hasRf = job.hasRf;
  in.hasRfH4 = job.hasRfH4;
  const CIntArray* lists[3];
  RunLists(combs, job.bFsb, lists);
  for (int r = 0; r < 3; ++r) {
    if (lists[r] == nullptr || lists[r]->GetSize() == 0) continue;
    CStripRun& run = in.runs[r];
    run.active = 1;
    run.factor = r == 0 ? p->Safety : 1.0;
    job.moments(r, *lists[r], run.M, run.comb);
  }
  if (job.aci != 0)
    DesignStripFace_ACI(in, job.sect);
  else
    DesignStripFace_GB(in, job.sect);
}

// Ready to design: plate results available.
bool CanDesign(const StripModels& in) { return in.services.Ready() && in.model.m_pCalPara != nullptr; }

template <class STRIP>
void DesignColumnLike(const StripModels& in, const CCombKindLists& combs, STRIP& s, int aci) {
  if (!CanDesign(in)) return;
  FaceJob job;
  job.aci = aci;
  job.bFsb = s.bFsb;
  job.hasAngle = true;
  job.angle = s.GetAngle(in.model);
  job.gov[0] = s.FindGoverningPlate(in, combs, 1);
  job.gov[1] = s.FindGoverningPlate(in, combs, 3);
  job.sect[0] = s.pSect[0];
  job.sect[1] = s.pSect[1];
  if (job.gov[0] == nullptr || job.gov[1] == nullptr) return Fallback(in.model, job.sect, 2, 0, s.dThick, aci);
  job.list = &s.arrPlate;
  job.hasRf = s.HasRfGrade(in);
  job.hasRfH4 = s.HasRfGradeH4(in);
  job.moments = [&](int, const CIntArray& list, double m[2], int comb[2]) {
    const StripPairEnvelope e = s.GetDesignMoments(in, job.gov[0], job.gov[1], list);
    m[0] = e.m[0], m[1] = e.m[1], comb[0] = e.comb[0], comb[1] = e.comb[1];
  };
  RunFaceJob(in, combs, job);
}

// Grid and room strips: one face over a plate list with its governing plates.
template <class STRIP, class FIND>
void DesignPanelFace(const StripModels& in, const CCombKindLists& combs, STRIP& s, int aci, int top, int sect0,
                     const CIntArray& list, FIND find, int hasRf, int hasRfH4, bool gridTop, bool gridBottom) {
  if (!CanDesign(in) || s.GetThick(in.model) < 1.0) return;
  FaceJob job;
  job.aci = aci;
  job.top = top;
  job.bFsb = s.bFsb;
  job.hasAngle = true;
  job.angle = s.GetAngle(in.model);
  job.sect[0] = s.pSect[sect0];
  job.sect[1] = s.pSect[sect0 + 1];
  job.ec2Face[0] = top != 0 ? 0 : 1;
  job.ec2Face[1] = top != 0 ? 2 : 3;
  job.gov[0] = find(job.ec2Face[0]);
  job.gov[1] = find(job.ec2Face[1]);
  if (job.gov[0] == nullptr || job.gov[1] == nullptr) return Fallback(in.model, job.sect, 2, top, s.dThick, aci);
  job.list = &list;
  job.fyPrimeAt12 = gridBottom && aci == 0 ? 1 : 0;
  job.hasRf = hasRf;
  job.hasRfH4 = hasRfH4;
  job.moments = [&](int run, const CIntArray& runCombs, double m[2], int comb[2]) {
    if (gridTop && run == 2) {
      // Civil-defence run of a grid top: the most negative moments of the whole strip.
      s.GetMinMomentOfCombs(in, m, comb, runCombs.GetData(), static_cast<int>(runCombs.GetSize()));
    } else {
      const StripPairEnvelope e = top != 0 ? s.GetDesignMomentsTop(in, job.gov[0], job.gov[1], runCombs)
                                           : s.GetDesignMomentsBottom(in, job.gov[0], job.gov[1], runCombs);
      m[0] = e.m[0], m[1] = e.m[1], comb[0] = e.comb[0], comb[1] = e.comb[1];
    }
  };
  RunFaceJob(in, combs, job);
}

void DesignWall(const StripModels& in, const CCombKindLists& combs, CWallSlab& s, int aci) {
  if (!CanDesign(in) || s.GetThick(in.model) < 1.0) return;
  FaceJob job;
  job.aci = aci;
  job.nDir = 1;
  job.bFsb = s.bFsb;
  job.hasAngle = true;
  job.angle = s.GetAngle(in.model);
  job.sect[0] = s.pSect;
  job.gov[0] = s.FindGoverningPlate(in, combs);
  if (job.gov[0] == nullptr) return Fallback(in.model, job.sect, 1, 0, s.dThick, aci);
  job.list = &s.arrPlate;
  if (aci == 0) job.stripHeight = s.GetThick(in.model);
  job.hasRf = s.HasRfGrade(in);
  job.hasRfH4 = s.HasRfGradeH4(in);
  job.moments = [&](int, const CIntArray& list, double m[2], int comb[2]) {
    s.GetDesignMoment(in, job.gov[0], list, m[0], comb[0]);
    m[1] = 0.0;
    comb[1] = -1;
  };
  RunFaceJob(in, combs, job);
}

}  // namespace

void DesignStripBandFace(const StripModels& in, const CCombKindLists& combs, const CStripBandFace& face) {
  if (!CanDesign(in) || face.gov == nullptr || face.sect == nullptr || face.plates == nullptr) return;
  FaceJob job;
  job.aci = face.aci;
  job.top = face.top;
  job.nDir = 1;
  job.bFsb = face.bFsb;
  job.sect[0] = face.sect;
  job.gov[0] = face.gov;
  job.ec2Face[0] = face.top != 0 ? 0 : 1;
  job.list = face.plates;
  job.pierEveryFace = 1;
  job.hasRf = face.hasRf;
  job.hasRfH4 = face.hasRfH4;
  job.moments = [&](int run, const CIntArray& list, double m[2], int comb[2]) {
    face.moment(run, list, m[0], comb[0]);
    m[1] = 0.0;
    comb[1] = -1;
  };
  RunFaceJob(in, combs, job);
}

void SetStripFaceMinimum(const CBaseModel& model, CSlabSect& sect, int top, double thick, int aci) {
  CSlabSect* one[1] = {&sect};
  Fallback(model, one, 1, top, thick, aci);
}

void CColumnSlab::Design(const StripModels& in, const CCombKindLists& combs) { DesignColumnLike(in, combs, *this, 0); }
void CColumnSlab::Design_ACI(const StripModels& in, const CCombKindLists& combs) {
  DesignColumnLike(in, combs, *this, 1);
}

void CWallSlab::Design(const StripModels& in, const CCombKindLists& combs) { DesignWall(in, combs, *this, 0); }
void CWallSlab::Design_ACI(const StripModels& in, const CCombKindLists& combs) { DesignWall(in, combs, *this, 1); }

void CGridSlab::DesignTop(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 0, 1, 0, arrPlate, [&](int f) { return FindGoverningPlate(in, combs, f); },
      HasRfGradeOf(in, arrPlate, bFsb, 0), HasRfGradeOf(in, arrPlate, bFsb, 1), true, false);
}
void CGridSlab::DesignBottom(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 0, 0, 0, arrPlate, [&](int f) { return FindGoverningPlate(in, combs, f); },
      HasRfGradeOf(in, arrPlate, bFsb, 0), HasRfGradeOf(in, arrPlate, bFsb, 1), false, true);
}
void CGridSlab::DesignTop_ACI(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 1, 1, 0, arrPlate, [&](int f) { return FindGoverningPlate(in, combs, f); }, 0, 0, true, false);
}
void CGridSlab::DesignBottom_ACI(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 1, 0, 0, arrPlate, [&](int f) { return FindGoverningPlate(in, combs, f); }, 0, 0, false, true);
}

void CRoomSlab::DesignTop(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 0, 1, 0, arrPlate, [&](int f) { return FindGoverningPlate(in, combs, f); }, HasRfGrade(in),
      HasRfGradeH4(in), false, false);
}
void CRoomSlab::DesignBottom(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 0, 0, 0, arrPlate, [&](int f) { return FindGoverningPlate(in, combs, f); }, HasRfGrade(in),
      HasRfGradeH4(in), false, false);
}
void CRoomSlab::DesignTopAll(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 0, 1, 2, arrPlateAll, [&](int f) { return FindGoverningPlateAll(in, combs, f); }, HasRfGradeAll(in),
      HasRfGradeH4All(in), false, false);
}
void CRoomSlab::DesignBottomAll(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 0, 0, 2, arrPlateAll, [&](int f) { return FindGoverningPlateAll(in, combs, f); }, HasRfGradeAll(in),
      HasRfGradeH4All(in), false, false);
}
void CRoomSlab::DesignTop_ACI(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 1, 1, 0, arrPlate, [&](int f) { return FindGoverningPlate(in, combs, f); }, 0, 0, false, false);
}
void CRoomSlab::DesignBottom_ACI(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 1, 0, 0, arrPlate, [&](int f) { return FindGoverningPlate(in, combs, f); }, 0, 0, false, false);
}
void CRoomSlab::DesignTopAll_ACI(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 1, 1, 2, arrPlateAll, [&](int f) { return FindGoverningPlateAll(in, combs, f); }, 0, 0, false, false);
}
void CRoomSlab::DesignBottomAll_ACI(const StripModels& in, const CCombKindLists& combs) {
  DesignPanelFace(
      in, combs, *this, 1, 0, 2, arrPlateAll, [&](int f) { return FindGoverningPlateAll(in, combs, f); }, 0, 0, false, false);
}
