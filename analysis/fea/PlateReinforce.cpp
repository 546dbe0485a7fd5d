// Bending reinforcement of plates per metre width under GB 50010-2010, EN 1992-1-1 and ACI 318M-14.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "model/CurCalPara.h"
#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "fea/FeaPlateInternal.h"
#include "fea/PlateMomentTables.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "memberdesign/RK_C.h"
#include "model/CBaseModel.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"

namespace {

// Works out the bending steel of one face of a plate for a strip 1000 mm wide and leaves it on the
// plate. CalcuReinforce picks the GB, ACI or EC2 path by the model's m_nCodeType; each path builds
// a Section, takes the worst moment of a combination list from GetDesignMoment, and hands both to
// a library routine through an array of pointers. The raft designs run over whole lists and can
// add minimum steel, while the base designs take one given combination and only fill m_dShow[0].
// Moments pass through a table shared by g_keptMoments, which exists only while a
// PlateDesignMoments lives, so that object must be made before the reading threads start and
// outlive them.
constexpr double kTie = 1e-6;
constexpr float kWidth = 1000.0f;

// Even face codes are top faces. Codes 0 and 1 are designed for the moment along the plate's axis,
// 2 and 3 for the one across it (see GetDesignMoment).
bool IsTop(int face) { return face == 0 || face == 2; }

// Combination lists of the three blocks (non-seismic, seismic, civil defence) and every basic one.
struct BlockLists {
  // Indexed by the same k as the design loops; a null entry is a block the plate does not have.
  const CIntArray* block[3] = {};
  const CIntArray* every = nullptr;
};

// Points into the caller's lists, which must outlive the result. Plates of the waterproof-slab
// model get no seismic block, so block[1] stays null for them.
BlockLists ListsOf(const CCombKindLists& l, const CFeaPlate& p) {
  BlockLists b;
  if (p.m_bFsb != 0) {
    b.block[0] = &l.FsbBasicNoRenfangCombs;
    b.block[2] = &l.FsbBasicRenfangCombs;
    b.every = &l.FsbBasicCombs;
  } else {
    b.block[0] = &l.BasicNonSeismicCombs;
    b.block[1] = &l.BasicSeismicCombs;
    b.block[2] = &l.BasicRenfangCombs;
    b.every = &l.BasicCombs;
  }
  return b;
}

bool Usable(const CIntArray* list) { return list != nullptr && list->GetSize() > 0; }


// Section of a design: thickness, face-to-bar distance.
struct Section {
  float h = 0.0f, as = 0.0f;
};

// Builds the section for one face. The pier height comes off before the bar distance is limited,
// so the limit works on the reduced thickness.
Section SectionOf(const CBaseModel& model, const CFeaPlate& p, int face, bool deductPier) {
  Section s;
  s.h = static_cast<float>(p.m_dThick);
  if (deductPier && IsTop(face) && p.m_nColumn >= 0) p.DeductPierHeight(model, s.h);
  s.as = p.GetCoverToBar(model, face);
  // Keeps the bar layers of the two faces 10 mm apart in a thin plate: with h = 100 and as = 50,
  // 2·50 + 10 = 110 exceeds 100, so as becomes 45. With h = 300 it stays 50.
  if (2 * s.as + 10 > s.h) s.as = (s.h - 10) / 2;
  return s;
}

// GB 50010-2010 6.2.10 through the member-design library.
struct GbOut {
  double area = 0.0, minArea = 0.0, minRatio = 0.0;
};

// Calls the library through 51 pointers. The inputs are copied to locals first because the routine
// takes writable addresses, and the moment is narrowed to float on the way. kind is the block
// index k of the design loops.
GbOut DesignGb(const Section& s, float grade, float fy, double m, int kind) {
  float b = kWidth, h = s.h, a = s.as, l0 = 3000.0f, g = grade, fy1 = fy, fy2 = fy, mm = static_cast<float>(m);
  int seis = 5, k = kind, slab = 4, one = 1;
  float z[51] = {};
  void* p[51];
  // Each slot first gets its own zeroed cell, so an argument not set below reads as zero and an
  // output has somewhere to land. The results are then picked from z by slot number, so an index
  // here and one below must agree.
  for (int i = 0; i < 51; ++i) p[i] = &z[i];
  p[0] = &b;
  p[1] = &h;
  p[6] = &a;
  p[7] = &a;
  p[8] = &l0;
  p[9] = &g;
  p[10] = &fy1;
  p[11] = &fy2;
  p[20] = &seis;
  p[21] = &k;
  p[22] = &slab;
  p[23] = &one;
  p[24] = &mm;
  p[28] = &one;
  p[49] = p[50] = nullptr;
  beam_bending(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15],
               p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28], p[29], p[30],
               p[31], p[32], p[33], p[34], p[35], p[36], p[37], p[38], p[39], p[40], p[41], p[42], p[43], p[44], p[45],
               p[46], p[47], p[48], p[49], p[50]);
  GbOut o;
  // Two area outputs come back; callers see only the larger.
  o.area = std::max(z[38], z[39]);
  o.minArea = z[44];
  o.minRatio = z[46];
  return o;
}

// ACI 318M-14 22.2 through the member-design library.
struct AciOut {
  double area = 0.0, d = 0.0, ratio = 0.0, minArea = 0.0;
};

// Same pointer scheme as DesignGb with 28 slots. Besides the area it returns the effective depth
// d, which the caller needs to convert a minimum ratio between b·h and b·d.
AciOut DesignAci(const Section& s, float grade, float fy, double m) {
  float z[28] = {};
  int one = 1;
  float b = kWidth, h = s.h, a = s.as, g = grade, f = fy, mm = static_cast<float>(m);
  void* p[28];
  for (int i = 0; i < 28; ++i) p[i] = &z[i];
  p[1] = &one;
  p[4] = &b;
  p[5] = &h;
  p[10] = &a;
  p[11] = &a;
  p[12] = &g;
  p[13] = &f;
  p[14] = &mm;
  p[26] = p[27] = nullptr;
  ACI14_beam_moment(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14],
                    p[15], p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27]);
  AciOut o;
  o.d = z[16];
  o.ratio = z[20];
  o.area = z[22];
  o.minArea = z[24];
  return o;
}

// EN 1992-1-1 6.1 through the member-design library.
struct Ec2Out {
  double d = 0.0, out21 = 0.0, minRatio = 0.0, out23 = 0.0, area = 0.0, out25 = 0.0, minArea = 0.0;
};

// acc: αcc of EN 1992-1-1 3.1.6(1), the project's value, as every EC2 routine takes it.
Ec2Out DesignEc2(const Section& s, float grade, float fyk, double m, void* book, double acc) {
  float z[29] = {};
  // A project value of zero or less counts as not set and falls back to 1.0.
  float one = 1.0f, cc = 0.85f, alphaCc = acc > 0.0 ? static_cast<float>(acc) : 1.0f;
  float b = kWidth, h = s.h, a = s.as, g = grade, f = fyk, mm = static_cast<float>(m);
  void* p[29];
  for (int i = 0; i < 29; ++i) p[i] = &z[i];
  p[1] = &one;
  p[3] = &b;
  p[4] = &h;
  p[9] = &a;
  p[10] = &a;
  p[11] = &g;
  p[12] = &f;
  p[13] = &mm;
  p[14] = &one;
  p[15] = &alphaCc;
  p[16] = &cc;
  p[27] = book;
  p[28] = nullptr;
  ec2_beam_moment(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14],
                  p[15], p[16], p[17], p[18], p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26], p[27], p[28]);
  Ec2Out o;
  o.d = z[17];
  o.out21 = z[20];
  o.minRatio = z[21];
  o.out23 = z[22];
  o.area = z[23];
  o.out25 = z[24];
  o.minArea = z[25];
  return o;
}

// Design strength for the GB path. The second strength the look-up returns is dropped.
float DesignFy(const CCalPara* para, int grade) {
  float fy = 0.0f, fyc = 0.0f;
  GetRebarFy_GB(para, &grade, nullptr, &fy, &fyc, nullptr);
  return fy;
}

// Characteristic strength for the ACI and EC2 paths, whose formulas apply their own reduction or
// partial factors; passing the GB design strength there would reduce it twice.
float CharacteristicFy(const CCalPara* para, int grade) {
  float fyk = 0.0f, fykc = 0.0f;
  GetRebarFyk(para, grade, &fyk, &fykc);
  return fyk;
}

// Importance factor on the design moment, 1.0 when the model has no parameters.
double Gamma0(const CBaseModel& model) {
  const CCalPara* p = model.m_pCalPara;
  return p != nullptr ? p->Safety : 1.0;
}

// Maps an owner code to the index of the parameter arrays: 12345 gives kDAIS, 20500 gives kDJ.
// Whatever lies outside those two ranges, negative codes included, gives kRAFT.
int OwnerKindOf(int code) {
  if (code >= 10000 && code < 20000) return CCalPara::kDAIS;
  if (code >= 20000 && code < 30000) return CCalPara::kDJ;
  return CCalPara::kRAFT;
}

bool InOwnerRanges(int code) { return code >= 0 && code < 30000; }

}  // namespace

// ---- material and section values ----

int CFeaPlate::GetConcreteGrade(const CBaseModel& model) const {
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 0;
  const int code = InOwnerRanges(m_nEmbed) ? m_nEmbed : m_nOwner;
  return p->nBetonLevel[OwnerKindOf(code)];
}

double CFeaPlate::GetConcreteStrength(const CBaseModel& model) const {
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 0;
  const int code = InOwnerRanges(m_nEmbed) ? m_nEmbed : m_nOwner;
  return p->ConcreteStrength(OwnerKindOf(code));
}

// Steel follows m_nOwner first. A plate with owner 5 and embed 10002 therefore takes its steel
// from kRAFT but its concrete from kDAIS.
int CFeaPlate::GetRebarGrade(const CBaseModel& model) const {
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 0;
  const int code = InOwnerRanges(m_nOwner) ? m_nOwner : m_nEmbed;
  return p->nSteelLevel[OwnerKindOf(code)];
}

// Distance from the face to the bars: the cover plus 10 mm, so a cover of 40 gives 50. Only
// m_nOwner decides here, and only owners 0 to 9999 have a separate top cover; a code outside the
// three ranges keeps the raft value.
float CFeaPlate::GetCoverToBar(const CBaseModel& model, int face) const {
  const CCalPara* p = model.m_pCalPara;
  if (p == nullptr) return 10.0f;
  int cover = p->nBHC[CCalPara::kRAFT];
  if (m_nOwner >= 0 && m_nOwner < 10000)
    cover = IsTop(face) ? p->nBHC_Top : p->nBHC[CCalPara::kRAFT];
  else if (m_nOwner >= 10000 && m_nOwner < 20000)
    cover = p->nBHC[CCalPara::kDAIS];
  else if (m_nOwner >= 20000 && m_nOwner < 30000)
    cover = p->nBHC[CCalPara::kDJ];
  return static_cast<float>(cover) + 10.0f;
}

// Reduces h in place by the pier height of the plate's column. A bad column or pier index, a null
// entry or an m_nPierPunch other than 1 leaves h as it was, without any error.
void CFeaPlate::DeductPierHeight(const CBaseModel& model, float& h) const {
  if (m_nColumn < 0 || m_nColumn >= model.m_aColumn.GetSize()) return;
  const CColumn* col = model.m_aColumn[m_nColumn];
  if (col == nullptr || col->m_nPier < 0 || col->m_nPier >= model.m_aColumnPierDef.GetSize()) return;
  const CColumnPierDef* def = model.m_aColumnPierDef[col->m_nPier];
  if (def != nullptr && col->m_nPierPunch == 1) h -= static_cast<float>(def->h);
}

// Moments along and across the axis of each plate of the current model per combination, kept from the
// first face of a design run for the others.
struct KeptDesignMoments {
  // Compared by address in KeptSlot, so the array must neither move nor change its plates while
  // the table is in use.
  const CFeaPlateArray* plates = nullptr;
  int combs = 0;
  std::vector<double> moments;  // (plate · combs + comb) · 2: along, across
  // One flag per plate and combination; the pair in moments means nothing until it is 1. Bytes
  // rather than vector<bool>, whose packed bits would make threads working on different plates
  // write the same memory.
  std::vector<unsigned char> kept;
  std::vector<double> angles;  // per plate, the angle of its kept moments (NaN before the first)
};

namespace {

// Set and cleared by the thread of the run, before and after the threads that read it run.
std::atomic<KeptDesignMoments*> g_keptMoments{nullptr};

// Slot of the plate's moments of combination comb at angle, -1 when they are not kept (a plate's moments
// are kept at the angle of its first read only).
std::ptrdiff_t KeptSlot(KeptDesignMoments& k, const CFeaPlate& p, int comb, double angle) {
  const INT_PTR i = p.m_nIndex;
  // Plates of the waterproof-slab model are numbered in their own list, so their index could hit a
  // main-model plate's slot. The address test also turns away a copy of a plate or one from
  // another model with the same index.
  if (p.m_bFsb != 0 || comb < 0 || comb >= k.combs || i < 0 || i >= k.plates->GetSize() || k.plates->GetAt(i) != &p)
    return -1;
  double& at = k.angles[static_cast<std::size_t>(i)];
  if (std::isnan(at)) at = angle;
  // An exact comparison is enough, since repeated reads pass the same stored angle. A NaN angle
  // never equals itself, so such a plate is simply not kept.
  if (at != angle) return -1;
  // With 20 combinations, plate 3 and combination 7 give slot 3·20 + 7 = 67, whose moments sit at
  // 134 and 135.
  return static_cast<std::ptrdiff_t>(i) * k.combs + comb;
}

}  // namespace

PlateDesignMoments::PlateDesignMoments(const CBaseModel& model) {
  // Kept for plates · combinations up to 64 MiB; beyond, each face works them out again.
  constexpr double kMaxBytes = 64.0 * 1024 * 1024;
  // An outer object already serves the readers. This one leaves m_kept null, which also stops its
  // destructor from withdrawing the outer table.
  if (g_keptMoments.load(std::memory_order_acquire) != nullptr) return;
  const double plates = static_cast<double>(model.m_aFeaPlate.GetSize());
  const int combs = static_cast<int>(model.m_aLoadComb.GetSize());
  // Each pair costs 17 bytes, two doubles and a flag. 20000 plates with 197 combinations need
  // 66,980,000 bytes and fit the 67,108,864; with 200 they need 68,000,000 and nothing is kept.
  // The product is formed in double so that it cannot overflow an int.
  if (plates * combs * (2 * sizeof(double) + 1) > kMaxBytes || plates * combs == 0) return;
  m_kept = std::make_unique<KeptDesignMoments>();
  m_kept->plates = &model.m_aFeaPlate;
  m_kept->combs = combs;
  m_kept->moments.resize(static_cast<std::size_t>(plates) * combs * 2);
  m_kept->kept.assign(static_cast<std::size_t>(plates) * combs, 0);
  m_kept->angles.assign(static_cast<std::size_t>(plates), std::numeric_limits<double>::quiet_NaN());
  // Published last, once every vector has its final size: readers that load the pointer with
  // acquire then see a complete table, and nothing resizes it afterwards.
  g_keptMoments.store(m_kept.get(), std::memory_order_release);
}

// Only the object that published the table withdraws it. The body runs before m_kept is destroyed,
// so the global pointer is cleared while the table still exists; the reading threads must have
// finished by then.
PlateDesignMoments::~PlateDesignMoments() {
  if (m_kept != nullptr) g_keptMoments.store(nullptr, std::memory_order_release);
}

namespace {

// The plate's moments of comb at angle into along, across: taken from the kept ones, or worked out by
// read(along, across) (and kept when a slot takes them).
template <class Read>
void KeptOrRead(const CFeaPlate& plate, int comb, double angle, double& along, double& across, const Read& read) {
  KeptDesignMoments* kept = g_keptMoments.load(std::memory_order_acquire);
  const std::ptrdiff_t slot = kept != nullptr ? KeptSlot(*kept, plate, comb, angle) : -1;
  if (slot < 0) {
    read(along, across);
    return;
  }
  const auto at = static_cast<std::size_t>(2 * slot);
  if (kept->kept[static_cast<std::size_t>(slot)] == 0) {
    read(kept->moments[at], kept->moments[at + 1]);
    // Set after the read, so an exception thrown from it leaves the slot marked as not kept and
    // the next reader tries again.
    kept->kept[static_cast<std::size_t>(slot)] = 1;
  }
  along = kept->moments[at];
  across = kept->moments[at + 1];
}

}  // namespace

// Shares its slots with GetDesignMoment, so whichever reads a combination first spares the other
// the work, provided both use the same angle. With another angle the moments are computed on each
// call.
void KeptPlateMomentByAngle(const FeaModels& models, const CFeaPlate& plate, int comb, double angle, double& along,
                            double& across) {
  KeptOrRead(plate, comb, angle, along, across, [&](double& a, double& b) {
    plate.GetMomentByAngle(models, plate.GetAvgNodes(), comb, 1, angle, a, b, 0);
  });
}

// Finds the most negative moment for a top face and the most positive for a bottom face.
// Along-moments of -30, 12 and -45 give -45 with the third combination for face 0, and 12 with the
// second for face 1. Equal moments keep the earlier combination.
void CFeaPlate::GetDesignMoment(const FeaModels& models, double& moment, int& comb, int face, const int* combs,
                                int count) const {
  // The answer when no moment has the sign this face needs: moment 0 with the last combination of
  // the list. An empty list leaves comb as the caller set it.
  if (count > 0) comb = combs[count - 1];
  moment = 0.0;
  std::optional<PlateCombMoments> moments;  // made at the first combination not kept
  for (int i = 0; i < count; ++i) {
    double m1 = 0.0, m2 = 0.0;
    // Both directions are read and kept together, so the faces designed later find their moments
    // ready.
    KeptOrRead(*this, combs[i], m_dAngle, m1, m2, [&](double& a, double& b) {
      if (!moments) moments.emplace(models, *this, GetAvgNodes(), m_dAngle);
      moments->Read(combs[i], a, b);
    });
    const double m = face < 2 ? m1 : m2;
    if (IsTop(face) ? m < moment : m > moment) {
      moment = m;
      comb = combs[i];
    }
  }
}

// ---- raft designs ----

void CFeaPlate::CalcuReinforce(const FeaModels& models, const CCombKindLists& combs, int face, int withMin) {
  const CBaseModel& model = *models.main;
  const int edition = model.m_nCodeType;
  if (edition == 2) {
    CalcuReinforce_ACI(models, combs, face, withMin);
    return;
  }
  if (edition == 1) {
    CalcuReinforce_EC2(models, combs, face, withMin, nullptr, nullptr);
    return;
  }
  m_dShow[0] = m_dShow[1] = 0.0;
  const Section s = SectionOf(model, *this, face, true);
  const float grade = static_cast<float>(GetConcreteGrade(model));
  const float fy = DesignFy(model.m_pCalPara, GetRebarGrade(model));
  double rho = GetMinSteelRatio(model);
  const BlockLists lists = ListsOf(combs, *this);
  for (int k = 0; k < 3; ++k) {
    // Reset before the list is tested, so a plate without civil-defence combinations does not keep
    // the flag of an earlier design.
    if (k == 2) m_nReinfFlag = 0;
    if (!Usable(lists.block[k])) continue;
    double m = 0.0;
    int comb = m_nGovComb;
    GetDesignMoment(models, m, comb, face, lists.block[k]->GetData(), static_cast<int>(lists.block[k]->GetSize()));
    // Only the non-seismic moment carries the importance factor; k tells the library which block
    // it is designing.
    const GbOut o = DesignGb(s, grade, fy, k == 0 ? m * Gamma0(model) : m, k);
    const double a = o.area;
    if (k == 0) {
      // kTie lets an equal area win. A calculated area of 0 thus still records its combination,
      // and on a tie the later block takes over.
      if (a + kTie > m_dShow[0]) {
        m_dShow[0] = m_dShow[1] = a;
        m_nGovComb = comb;
      }
    } else if (k == 1) {
      if (a + kTie > m_dShow[1]) {
        m_dShow[1] = a;
        m_nGovComb = comb;
      }
      // Tested apart from m_dShow[1] because m_dShow[0] may already hold minimum steel. Say block
      // 0 needs 400 with a minimum of 600: the pair is 600 and 400. A seismic 500 then raises
      // m_dShow[1] to 500 and takes the governing combination, while m_dShow[0] stays 600.
      if (a + kTie > m_dShow[0]) m_dShow[0] = a;
    } else {
      if (a + kTie > m_dShow[1]) {
        m_dShow[1] = a;
        // With the minimum asked for, a civil-defence combination governs only by exceeding
        // m_dShow[0] or through the minimum steel rules below.
        if (withMin == 0) m_nGovComb = comb;
      }
      if (a + kTie > m_dShow[0]) {
        m_dShow[0] = a;
        m_nGovComb = comb;
        m_nReinfFlag = 1;
      }
    }
    if (withMin != 1) continue;
    // Minimum on the gross section: a ratio of 0.0015 with h = 400 gives 1000·0.0015·400 = 600
    // mm².
    const double floor = kWidth * rho * s.h;
    if (k < 2) {
      // No ratio set for the plate, so the library's own minimum for this block applies.
      if (rho < kTie) {
        if (o.minArea > m_dShow[0]) m_dShow[0] = o.minRatio * kWidth * s.h;
      } else if (floor > m_dShow[0]) {
        m_dShow[0] = floor;
      }
      continue;
    }
    // Civil defence (GB 50038-2005 4.11.7): graded plates keep the library's raised minimum ratio.
    const int rf = GetRfGrade(model);
    // Grades 1 and 2 take the library's ratio whenever it is higher; other non-zero grades take it
    // only if the civil-defence area has just governed, which the flag set above records. The
    // raised rho also goes on to ApplyPierMinSteel.
    if ((rf == 1 || rf == 2 || (rf != 0 && m_nReinfFlag == 1)) && o.minRatio > rho) {
      rho = o.minRatio;
      m_nReinfFlag = 1;
      m_nGovComb = comb;
    }
    if (kWidth * rho * s.h > m_dShow[0]) {
      m_dShow[0] = kWidth * rho * s.h;
      m_nGovComb = comb;
    }
  }
  // Comes last because it works on the finished areas and on rho as the loop left it.
  if (IsTop(face)) ApplyPierMinSteel(model, m_dShow[1], m_dShow[0], rho);
}

// Follows the GB block loop, but with the full plate thickness, no pier deducted, and with the
// characteristic steel strength. The seismic and civil-defence blocks share one branch.
void CFeaPlate::CalcuReinforce_ACI(const FeaModels& models, const CCombKindLists& combs, int face, int withMin) {
  const CBaseModel& model = *models.main;
  m_dShow[0] = m_dShow[1] = 0.0;
  const Section s = SectionOf(model, *this, face, false);
  const float grade = static_cast<float>(GetConcreteStrength(model));
  const float fy = CharacteristicFy(model.m_pCalPara, GetRebarGrade(model));
  double rho = GetMinSteelRatio(model);
  const BlockLists lists = ListsOf(combs, *this);
  for (int k = 0; k < 3; ++k) {
    if (k == 2) m_nReinfFlag = 0;
    if (!Usable(lists.block[k])) continue;
    double m = 0.0;
    int comb = m_nGovComb;
    GetDesignMoment(models, m, comb, face, lists.block[k]->GetData(), static_cast<int>(lists.block[k]->GetSize()));
    AciOut o = DesignAci(s, grade, fy, k == 0 ? m * Gamma0(model) : m);
    const double a = o.area;
    if (k == 0) {
      if (a + kTie > m_dShow[0]) {
        m_dShow[0] = m_dShow[1] = a;
        m_nGovComb = comb;
      }
    } else {
      if (a + kTie > m_dShow[1]) {
        m_dShow[1] = a;
        if (k == 1 || withMin == 0) m_nGovComb = comb;
      }
      if (a + kTie > m_dShow[0]) {
        m_dShow[0] = a;
        // The seismic block needs no such line: m_dShow[0] is never below m_dShow[1], so an area
        // that beats it has already taken the combination above.
        if (k == 2) m_nGovComb = comb;
      }
    }
    if (withMin != 1) continue;
    // ACI 318M-14 7.6.1.1 / 8.6.1.1: the slab minimum on the gross section b·h, not the beam minimum of
    // 9.6.1.2; the user's ratio (on d) raises it.
    const double slab = SlabMinRatio_ACI318(fy) * kWidth * s.h;
    // Restates the gross-section minimum on the effective depth, so it can be compared with rho. A
    // ratio of 0.0018 with h = 400 and d = 350 becomes 0.002057, and 1000·0.002057·350 gives back
    // the 720 mm² of slab. A zero depth gives 0 instead of a division by zero.
    const double r = o.d > 0.0 ? SlabMinRatio_ACI318(fy) * s.h / o.d : 0.0;
    if (rho < kTie) {
      if (slab > m_dShow[0]) m_dShow[0] = slab;
    } else {
      // The raised ratio stays in force for the later blocks and for ApplyPierMinSteel.
      rho = std::max(rho, r);
      if (kWidth * rho * o.d > m_dShow[0]) m_dShow[0] = kWidth * rho * o.d;
    }
  }
  if (IsTop(face)) ApplyPierMinSteel(model, m_dShow[1], m_dShow[0], rho);
}

// Designs once for the worst moment of the whole basic list instead of block by block. Without
// sect the areas go to m_dShow; with one they go to its upper or lower fields, and the loop-free
// design leaves m_dShow at the zeros set here until the pier step.
void CFeaPlate::CalcuReinforce_EC2(const FeaModels& models, const CCombKindLists& combs, int face, int withMin,
                                   void* book, CSlabSect* sect) {
  const CBaseModel& model = *models.main;
  m_dShow[0] = m_dShow[1] = 0.0;
  const Section s = SectionOf(model, *this, face, false);
  const double rho = GetMinSteelRatio(model);
  const BlockLists lists = ListsOf(combs, *this);
  if (Usable(lists.every)) {
    double m = 0.0;
    int comb = m_nGovComb;
    GetDesignMoment(models, m, comb, face, lists.every->GetData(), static_cast<int>(lists.every->GetSize()));
    const double md = m * Gamma0(model);
    const double fck = GetConcreteStrength(model);
    const float fyk = CharacteristicFy(model.m_pCalPara, GetRebarGrade(model));
    const Ec2Out o = DesignEc2(s, static_cast<float>(fck), fyk, md, book, CalParaOf(model).EuroConcreteCoef);
    // EN 1992-1-1 9.3.1.1(1) → 9.2.1.1(1): max(0.26·fctm/fyk, 0.0013)·b·d; the user's ratio on b·h stays a
    // floor above it.
    const double codeMin = MinRatio_EC2(fck, fyk) * kWidth * (s.h - s.as);
    // With h = 400, as = 50 and a code ratio of 0.0015, codeMin is 1000·0.0015·350 = 525; a user
    // ratio of 0.002 on the full thickness gives 800, so the floor is 800.
    const double floor = std::max(kWidth * rho * s.h, codeMin);
    if (sect == nullptr) {
      if (o.area + kTie > m_dShow[0]) m_dShow[0] = m_dShow[1] = o.area;
      if (withMin == 1 && floor > m_dShow[0]) m_dShow[0] = floor;
    } else {
      const bool top = IsTop(face);
      float& asMin = top ? sect->fAsMinU : sect->fAsMinD;
      float& aux = top ? sect->fAuxMinU : sect->fAuxMinD;
      float& rsMin = top ? sect->fRsMinU : sect->fRsMinD;
      float& asCal = top ? sect->fAsCalU : sect->fAsCalD;
      float& out21 = top ? sect->fAuxCalU : sect->fAuxCalD;
      float& out25 = top ? sect->fRsCalD : sect->fRsCalU;  // kept on the opposite side
      int& govComb = top ? sect->nCombU : sect->nCombD;
      CIntFloatMap& moments = top ? sect->mapMU : sect->mapMD;
      // The section's fields are compared with what they already hold, so several plates can be
      // gathered into one section; their starting values are up to the caller.
      if (codeMin > asMin) asMin = static_cast<float>(codeMin);
      aux = std::min(aux, static_cast<float>(o.out23));
      rsMin = std::max(rsMin, static_cast<float>(o.minRatio));
      // Area, combination, moment and the two extra outputs change together, so they always
      // describe the same design. The stored moment already includes the importance factor.
      if (o.area + kTie > asCal) {
        asCal = static_cast<float>(o.area);
        govComb = comb;
        moments[CSlabSect::kMomentKey] = static_cast<float>(md);
        out21 = static_cast<float>(o.out21);
        out25 = static_cast<float>(o.out25);
      }
      if (rho > kTie) {
        asMin = static_cast<float>(floor);
        // Turns the area back into a ratio on the gross section: 800 / (400·1000) = 0.002.
        rsMin = static_cast<float>(floor / (s.h * 1000.0));
      }
    }
  }
  if (IsTop(face)) ApplyPierMinSteel(model, m_dShow[1], m_dShow[0], rho);
}

// ---- base designs ----

namespace {

// A null list counts as not holding the combination, which is how the missing seismic block of a
// slab-model plate is passed over.
int FindIn(const CIntArray* list, int c) {
  if (list == nullptr) return -1;
  for (INT_PTR i = 0; i < list->GetSize(); ++i)
    if ((*list)[i] == c) return static_cast<int>(i);
  return -1;
}

}  // namespace

namespace {

// The base design of one combination: for each block list holding it, the design moment of {comb} and the
// edition's area; the largest goes into the first display value.
template <class Design>
void DesignBase(const FeaModels& models, const CCombKindLists& combs, CFeaPlate& p, int face, int comb, bool deductPier,
                Design design) {
  const CBaseModel& model = *models.main;
  p.m_dShow[0] = 0.0;
  const Section s = SectionOf(model, p, face, deductPier);
  const float grade = static_cast<float>(p.GetConcreteGrade(model));
  const BlockLists lists = ListsOf(combs, p);
  for (int k = 0; k < 3; ++k) {
    if (FindIn(lists.block[k], comb) < 0) continue;
    double m = 0.0;
    int c = comb;
    // A list of one: m stays 0 when the moment has the other face's sign, and the design then runs
    // for zero moment. c only receives comb back.
    p.GetDesignMoment(models, m, c, face, &comb, 1);
    const double area = design(s, grade, k, k == 0 ? m * Gamma0(model) : m);
    if (area + kTie > p.m_dShow[0]) p.m_dShow[0] = area;
  }
}

}  // namespace

// Same choice of code as CalcuReinforce. The GB design is the one that deducts the pier height and
// passes the block on to the library.
void CFeaPlate::CalcuReinforceOfBase(const FeaModels& models, const CCombKindLists& combs, int face, int comb) {
  const CBaseModel& model = *models.main;
  const int edition = model.m_nCodeType;
  if (edition == 2) {
    CalcuReinforceOfBase_ACI(models, combs, face, comb);
    return;
  }
  if (edition == 1) {
    CalcuReinforceOfBase_EC2(models, combs, face, comb);
    return;
  }
  const float fy = DesignFy(model.m_pCalPara, GetRebarGrade(model));
  DesignBase(models, combs, *this, face, comb, true,
             [fy](const Section& s, float grade, int k, double m) { return DesignGb(s, grade, fy, m, k).area; });
}

// The block index is ignored here, since the ACI routine takes no block; it still decides whether
// the importance factor applies.
void CFeaPlate::CalcuReinforceOfBase_ACI(const FeaModels& models, const CCombKindLists& combs, int face, int comb) {
  const CBaseModel& model = *models.main;
  const float fy = CharacteristicFy(model.m_pCalPara, GetRebarGrade(model));
  DesignBase(models, combs, *this, face, comb, false,
             [fy](const Section& s, float grade, int, double m) { return DesignAci(s, grade, fy, m).area; });
}

// Steel strength and αcc are looked up once and captured by value, so the same figures serve each
// block the combination is found in.
void CFeaPlate::CalcuReinforceOfBase_EC2(const FeaModels& models, const CCombKindLists& combs, int face, int comb) {
  const CBaseModel& model = *models.main;
  const float fyk = CharacteristicFy(model.m_pCalPara, GetRebarGrade(model));
  const double acc = CalParaOf(model).EuroConcreteCoef;
  DesignBase(models, combs, *this, face, comb, false, [fyk, acc](const Section& s, float grade, int, double m) {
    return DesignEc2(s, grade, fyk, m, nullptr, acc).area;
  });
}
