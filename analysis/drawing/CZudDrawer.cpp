/*
 * Turns plate, node, pile and settlement values of the analysis into coloured contour lines, cloud
 * maps, labels and a legend. The public draw calls choose a result code and a data source, compute
 * sixteen levels, then trace and emit geometry through GraphicFunc. Levels are held multiplied by
 * a scale tied to the plan size, so real values come back by dividing by that scale. The drawer
 * owns the levels, scale, step and gradients, and a short-lived CZudModel borrows a pointer to the
 * levels, so it must be given that pointer after they are computed. Point-based maps also pass
 * through the shared points and boundary lists, which are filled per region and emptied before
 * tracing.
 */
#include "drawing/CZudDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>

#include "drawing/CBaseLayer.h"
#include "drawing/CZiziRedave.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "framework/CommandFunc.h"
#include "geometry/ZivContour.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "common/ComFunc.h"
#include "fea/CFsbModel.h"
#include "drawing/CBasePrinter.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "members/pile/CSettlePoint.h"
#include "model/CBaseMap.h"
#include "model/CResult.h"
#include "model/CZivPoly.h"
#include "hostapi/VezaHost.h"

namespace {
// Largest and smallest of entries 1..n inside the window (−1e10, 1e10); both 0 when none.
void ZudRangeInWindow(const double* v, int n, double& vmax, double& vmin) {
  // Slot 0 is skipped because the callers keep 1-based arrays. The 2e10 marker that stands for "no
  // value" falls outside the window, and a NaN fails both comparisons, so neither can stretch the
  // colour range.
  bool any = false;
  vmax = vmin = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double x = v[i];
    if (!(x > -1e10 && x < 1e10)) continue;
    if (!any) {
      vmax = vmin = x;
      any = true;
    } else {
      vmax = std::max(vmax, x);
      vmin = std::min(vmin, x);
    }
  }
}

// Both ends are inclusive, hence the + 1 on the end iterator. An empty range gives 0, which makes
// the scale computed from it 0 as well.
double ZudSpan(const double* a, int first, int last) {
  if (last < first) return 0.0;
  const auto [lo, hi] = std::minmax_element(a + first, a + last + 1);
  return *hi - *lo;
}

// The settlement points the result drawer's view shows (none without a drawer or a list).
const CSettlePointArray& ZudSettlePoints(const CZiziRedave* d) {
  // The static empty list lets the function return a reference in every case, so callers can loop
  // or test IsEmpty without a null check.
  static const CSettlePointArray none;
  return d != nullptr && d->settlePoints != nullptr ? *d->settlePoints : none;
}

// Bundles the main model and the optional slab model for the FE calls. Without a run it yields a
// default bundle rather than dereferencing a null pointer.
FeaModels ZudModels(const RunContext* run) { return run != nullptr ? FeaModels{&run->model, run->fsb} : FeaModels{}; }

// Gradient stops vmin + (k + 1)·step in the 15 contour colours (unchanged when the stops do not ascend).
void ZudSetGradient(huxColorGradients& g, double vmin, double step) {
  // The first stop lies one step above vmin and the last is vmin + 15·step. With vmin 0 and step
  // 10 the stops run 10, 20, ... 150, so the last one meets the maximum when step is a fifteenth
  // of the range.
  double stops[15];
  std::uint32_t colours[15];
  for (int k = 0; k < 15; ++k) {
    stops[k] = vmin + (k + 1) * step;
    colours[k] = CBaseLayer::contourColors[k];
  }
  g.Set(15, stops, colours);
}

// Plates and nodes of the mesh a code reads: the waterproof-slab model's above 1000.
struct ZudMeshRef {
  // Both pointers are set together or both stay null, which is why callers test plates alone
  // before using nodes.
  CFeaPlateArray* plates = nullptr;
  CFeaPointArray* nodes = nullptr;
};

ZudMeshRef ZudMeshOf(const RunContext* run, int code) {
  ZudMeshRef r;
  if (run == nullptr) return r;
  if (code > 1000) {
    if (run->fsb != nullptr) r = {&run->fsb->m_aFeaPlate, &run->fsb->m_aFeaPoint};
  } else {
    r = {&run->model.m_aFeaPlate, &run->model.m_aFeaPoint};
  }
  return r;
}

// Node positions, 1-based; a node whose plates are all outside the FE model stays at (0, 0).
void ZudNodePositions(const FeaModels& models, const CFeaPointArray& nodes, std::vector<double>& nx,
                      std::vector<double>& ny) {
  // Slot 0 stays at (0, 0) and node j sits in slot j + 1. DrawPlateCloud relies on slot 0 when a
  // plate refers to an id outside the node list.
  const size_t m = static_cast<size_t>(nodes.GetSize());
  nx.assign(m + 1, 0.0);
  ny.assign(m + 1, 0.0);
  for (size_t j = 0; j < m; ++j) {
    const CFeaPoint* p = nodes[static_cast<INT_PTR>(j)];
    if (p == nullptr || p->IsAllPlatesInNonFeaBase(models) != 0) continue;
    nx[j + 1] = p->m_pos.x;
    ny[j + 1] = p->m_pos.y;
  }
}

// Progress of the cloud maps: 1 % steps of the plate count.
class ZudCloudProgress {
 public:
  // The bar lives exactly as long as the object: the destructor fills and restores it on whichever
  // path leaves the scope, so the drawing loops need no cleanup of their own.
  explicit ZudCloudProgress(int count) : m_count(count) {
    CommandFunc::InitProgressBar(QGetLanguageCode() == 1 ? L"Drawing the contour map" : L"正在绘制云图", 0, 100);
    CommandFunc::SetProgressBarPos(0);
  }
  ~ZudCloudProgress() {
    CommandFunc::SetProgressBarPos(100);
    CommandFunc::RestoreProgressBar();
  }
  void Step(int i) {
    // At most one step per call. With 250 plates the threshold goes −0.1, 2.4, 4.9, so plates 0, 3
    // and 5 advance the bar. Below 100 plates the calls cannot reach 100 steps, and the destructor
    // closes the gap.
    if (i > m_threshold) {
      CommandFunc::OffsetProgressBar(1);
      m_threshold += static_cast<float>(m_count) / 100.0f;
    }
  }

 private:
  int m_count;
  float m_threshold = -0.1f;
};

// Reads one layer id chosen by pointer to member. 0 means there is no layer to switch to, and
// callers then leave the current layer as it is.
std::uint64_t ZudLayer(const CZiziRedave* d, std::uint64_t CBaseLayer::*member) {
  return d != nullptr ? d->layer.get()->*member : 0;
}
}  // namespace

void CZudDrawer::SetLevels(const double values[16]) {
  // The assignment may reallocate the storage, so a pointer taken earlier from levels.data() can
  // dangle. Callers hand the pointer to CZudModel after this has run.
  levels.assign(values, values + 16);
  levelCount = 16;
}

// Spreads sixteen levels evenly from the data minimum to the maximum and sets the gradient stops
// to match. Inputs are 1-based. For a plan 60000 wide and values 0 to 150, scale is 60000·0.5/150
// = 200, levelStep is 2000 and the stored levels run 0, 2000, ... 30000, which read back as 0, 10,
// ... 150.
void CZudDrawer::CalcuLevels(const double* x, const double* y, const double* v, int n) {
  double vmax = 0, vmin = 0;
  ZudRangeInWindow(v, n, vmax, vmin);
  resultMax = vmax;
  resultMin = vmin;
  ZudSetGradient(gradients, vmin, (vmax - vmin) / 15.0);
  double h = vmax - vmin;
  // Keeps the division below finite for a constant field. The levels then all coincide at
  // vmin·scale while levelStep stays tiny, and DrawPlateContour stops on that small step.
  if (std::fabs(h) < 0.01) h = 0.01;
  scale = std::max(ZudSpan(x, 1, n), ZudSpan(y, 1, n)) * 0.5 / h;
  levelStep = h * scale / 15.0;
  double l[16];
  for (int i = 0; i < 16; ++i) l[i] = (vmax * scale - vmin * scale) * i / 15.0 + vmin * scale;
  SetLevels(l);
}

// Puts the fourteen inner levels on the user's limits and uses the two outer ones for the data
// extremes, so values beyond the limits fall into the end bands. Gradient stops are not touched
// here; DrawPlateCloud supplies them when there are none.
void CZudDrawer::CalcuLevelsInRange(const double* x, const double* y, const double* v, int n) {
  double vmax = 0, vmin = 0;
  ZudRangeInWindow(v, n, vmax, vmin);
  resultMax = vmax;
  resultMin = vmin;
  double h = userMax - userMin;
  if (std::fabs(h) < 0.01) h = 0.01;
  scale = std::max(ZudSpan(x, 1, n), ZudSpan(y, 1, n)) * 0.5 / h;
  // Fourteen inner levels enclose thirteen intervals. For limits 100 and 230 the real step is 10,
  // giving l[1] = 100, l[2] = 110 and l[14] = 230, each times scale.
  levelStep = scale * h / 13.0;
  double l[16];
  l[0] = vmin * scale;
  for (int k = 1; k <= 14; ++k) l[k] = userMin * scale + (k - 1) * levelStep;
  l[15] = vmax * scale;
  SetLevels(l);
}

// Counterpart for scattered points with 0-based arrays. It leaves resultMax, resultMin and the
// gradients alone, since point maps are drawn as lines only.
void CZudDrawer::CalcuLevelsOfPoints(const double* x, const double* y, const double* v, int n) {
  // An empty vector may hand over a null data pointer, so this exit comes before any read. The
  // zero scale it leaves behind is what makes the legend and DrawScatterContour return without
  // drawing.
  if (n <= 0 || x == nullptr || y == nullptr || v == nullptr) {
    const double none[16] = {};
    scale = 0.0;
    levelStep = 0.0;
    SetLevels(none);
    return;
  }
  double vmax = 0, vmin = 0;
  // The range helper reads entries 1..n, so the pointer is moved back by one to make its entry 1
  // the first value here.
  ZudRangeInWindow(v - 1, n, vmax, vmin);
  double h = vmax - vmin;
  // The floor is wider than for plates. A range of 0.1 or less gives a real step of at most about
  // 0.0067, below the 0.01 that DrawScatterContour requires, so nearly constant data produces a
  // legend but no lines.
  if (std::fabs(h) < 0.1) h = 0.1;
  scale = std::max(ZudSpan(x, 0, n - 1), ZudSpan(y, 0, n - 1)) * 0.5 / h;
  levelStep = scale * h / 15.0;
  double l[16];
  for (int i = 0; i < 16; ++i) l[i] = (vmax * scale - vmin * scale) * i / 15.0 + vmin * scale;
  SetLevels(l);
}

namespace {
// Stored part of a load case (stages and waterproof slab) added to the value, or put in its place.
void ZudStoredPart(const CZiziRedave* d, const CFeaPlate& p, int set, double& value, double part) {
  // Applies to load cases only (set 0) and to plates that hold at least one stored part; otherwise
  // the value passes through unchanged. With value 120 and part 30 the result is 150, or 30 when
  // the drawer's flag asks for the part alone.
  if (set != 0 || (p.m_aHjdResult.IsEmpty() && p.m_aFsbResult.IsEmpty())) return;
  value = d != nullptr && d->bReactionDeadBeforeClosure != 0 ? part : value + part;
}

// Maps a case number to its type for the stored-part queries. A missing run, an index out of range
// or an empty slot gives −1 instead of a read past the array.
int ZudCaseKind(const RunContext* run, int number) {
  const CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr || number < 0 || number >= m->m_aCaseResult.GetSize() || m->m_aCaseResult[number] == nullptr)
    return -1;
  return m->m_aCaseResult[number]->nType;
}

int ZudSlabFlag(const CZiziRedave* d) {
  return d != nullptr ? d->bReactionWithFsbLoad : 0;
}
}  // namespace

// Single source of the plotted plate value for a result code. Codes 0 to 5 search the combinations
// passed in, 6 to 8 use those of the run, and those from 51 up read one result or a stored plate
// property. An unknown code returns false and leaves value untouched, so callers should preset it.
bool GetPlateContourValue(const RunContext* run, const CZiziRedave* d, const CFeaPlate& plate, int code, int number,
                          int set, const int* combs, int count,
                          double& value) {
  // Building and deleting a combination result changes the plate's result storage, so the const
  // plate is cast for those calls. The temporary result is removed again before returning.
  CFeaPlate& p = const_cast<CFeaPlate&>(plate);
  double first = 0.0, second = 0.0, part1 = 0.0, part2 = 0.0;
  int comb = -1;
  switch (code) {
    case 0:
    // Codes come in pairs because one query yields both directions at the plate's angle. The even
    // code takes the first component, the odd-numbered partner in the next groups follows the same
    // idea with its own test.
    case 2:
      plate.GetCombMaxMomentByAngle(ZudModels(run), plate.m_dAngle, first, second, combs, count);
      value = code == 0 ? first : second;
      return true;
    case 1:
    case 3:
      plate.GetCombMinMomentByAngle(ZudModels(run), plate.m_dAngle, first, second, combs, count);
      value = code == 1 ? first : second;
      return true;
    case 4:
    case 5:
      plate.GetCombEnvelopeByAngle(ZudModels(run), plate.m_dAngle, first, second, combs, count);
      value = code == 4 ? first : second;
      return true;
    case 6: value = run != nullptr ? p.GetMaxCombResult(ZudModels(run), run->combs, false, comb) : 0.0; return true;
    case 7: value = run != nullptr ? p.GetMaxCombResult(ZudModels(run), run->combs, true, comb) : 0.0; return true;
    case 8: value = run != nullptr ? p.GetMinCombResult(ZudModels(run), run->combs, comb) : 0.0; return true;
    case 51: {
      // A combination result exists only between this call and the matching delete. The number is
      // copied out of r before the delete, and the stored part is added afterwards for load cases
      // alone, so the two branches never mix.
      if (set == 1) p.MakeCombResult(ZudModels(run), number);
      const CFeaPlateResult* r = p.GetResult(ZudModels(run), number, set);
      value = r != nullptr ? r->dValue[0] : 0.0;
      if (set == 1) p.DeleteCombResult(number);
      if (set == 0) {
        plate.GetCaseKindResult(ZudCaseKind(run, number), part1, ZudSlabFlag(d));
        ZudStoredPart(d, plate, set, value, part1);
      }
      return true;
    }
    case 52: value = plate.m_dSettlePress; return true;
    case 53: value = run != nullptr ? plate.GetSoilK(run->model) : plate.m_dSoilK; return true;
    case 57:
    case 58:
    case 1001:
    case 1002:
      // The main-mesh and slab codes share one path: 57 and 1001 take the first component, 58 and
      // 1002 the second. The stored part is fetched the same way, so its component always matches
      // the one plotted.
      plate.GetMomentByAngle(ZudModels(run), plate.GetAvgNodes(), number, set, plate.m_dAngle, first, second, 0);
      value = code == 57 || code == 1001 ? first : second;
      if (set == 0) {
        plate.GetCaseKindMoment(ZudModels(run), ZudCaseKind(run, number), part1, part2, 0, ZudSlabFlag(d));
        ZudStoredPart(d, plate, set, value, code == 57 || code == 1001 ? part1 : part2);
      }
      return true;
    case 59:
    case 60:
    case 1003:
    case 1004:
      plate.GetShearByAngle(ZudModels(run), number, set, plate.m_dAngle, first, second, 0, 0);
      value = code == 59 || code == 1003 ? first : second;
      if (set == 0) {
        plate.GetCaseKindShear(ZudModels(run), ZudCaseKind(run, number), part1, part2, 0, ZudSlabFlag(d));
        ZudStoredPart(d, plate, set, value, code == 59 || code == 1003 ? part1 : part2);
      }
      return true;
    case 61:
    case 1005:
      plate.GetAvgNodeDispEx(ZudModels(run), number, set, value, 0);
      if (set == 0) {
        plate.GetCaseKindNodeDisp(ZudModels(run), ZudCaseKind(run, number), part1, ZudSlabFlag(d));
        ZudStoredPart(d, plate, set, value, part1);
      }
      return true;
    case 62:
    case 1006: {
      // The drawer's mode picks which of the two shown amounts is used, and the factor brings it
      // to plotting units: a stored 250 becomes 2.5.
      value = plate.m_dShow[d != nullptr && d->rebarValueMode != 0 ? 1 : 0] * 0.01;
      return true;
    }
    default: return false;
  }
}

bool GetPlateContourValue(const RunContext& run, const CZiziRedave* d, const CFeaPlate& plate, int code, int number,
                          int set, double& value) {
  // Convenience form that supplies the run's own list of basic combinations, so both forms give
  // the same value for codes 0 to 5.
  const CIntArray& list = run.combs.BasicCombs;
  return GetPlateContourValue(&run, d, plate, code, number, set, list.GetData(), static_cast<int>(list.GetSize()), value);
}

// Value of a node for the spatial cloud. A node without plates returns 2e10, which the range
// search ignores, while an unsupported code or an invalid result number gives 0. Code 64 returns
// before the result number is looked at.
double GetNodeContourValue(const RunContext* run, const CZiziRedave* d, const CFeaPoint& node, int code, int number,
                           int set) {
  if (node.m_aPlate.IsEmpty()) return 2e10;
  if (code == 64) return node.GetAvgPlateSettle(ZudModels(run));
  if (code != 63) return 0.0;
  CFeaPoint& n = const_cast<CFeaPoint&>(node);
  if (set == 1) {
    // All checks come before the combination is built, so an early return never leaves a temporary
    // result on the node.
    const CLoadCombArray* combs = run != nullptr ? &run->model.m_aLoadComb : nullptr;
    if (combs == nullptr || number < 0 || number >= combs->GetSize() || (*combs)[number] == nullptr) return 0.0;
    n.MakeCombResult(ZudModels(run), number);
  } else if (set != 0 || number < 0 || number >= node.m_aCaseResult.GetSize()) {
    return 0.0;
  }
  const CFeaPointResult* r = node.GetResult(ZudModels(run), number, set);
  double v = r != nullptr ? r->dValue[4] : 0.0;
  if (set == 1) n.DeleteCombResult(number);
  if (set == 0 && !(node.m_aHjdResult.IsEmpty() && node.m_aFsbResult.IsEmpty())) {
    double part = 0.0;
    node.GetStagePartDisp(ZudCaseKind(run, number), part, ZudSlabFlag(d));
    v = d != nullptr && d->bReactionDeadBeforeClosure != 0 ? part : v + part;
  }
  // Limits extreme values to ±99999, which also keeps them inside the window used to find the
  // range.
  return std::clamp(v, -99999.0, 99999.0);
}

// Finds the band a value belongs to, with a value equal to a level counted in the band above it.
// For levels 0, 10, 20, 30 the value 25 gives 2 and 20 also gives 2. Values below the first level
// give 0, and the clamp keeps the result within the fifteen colours.
int ContourLevelIndex(double v, const double* levels, int count) {
  int k = 0;
  while (k + 1 < count && v >= levels[k + 1]) ++k;
  return std::clamp(k, 0, 14);
}

// Draws isolines traced over plate centres. Values go into two sets of arrays: the 1-based X, Y, V
// for the level computation, and the compact cx, cy, cv with node lists for the tracer. The legend
// is drawn even when the lines are then withheld.
void CZudDrawer::DrawPlateContour(CZudModel* zm, int code, int number, int set) {
  if (zm == nullptr || run == nullptr) return;
  const ZudMeshRef mesh = ZudMeshOf(run, code);
  if (mesh.plates == nullptr) return;
  const CIntArray& list = run->combs.BasicCombs;
  // Codes from 50 up do not search combinations, so they get a null list with count 0.
  const int* combs = code < 50 ? list.GetData() : nullptr;
  const int ncomb = code < 50 ? static_cast<int>(list.GetSize()) : 0;
  const CFeaPlateArray& plates = *mesh.plates;
  const int n = plates.GetSize();
  std::vector<double> X(static_cast<size_t>(n) + 1), Y(static_cast<size_t>(n) + 1), V(static_cast<size_t>(n) + 1);
  std::vector<std::vector<int>> nodes;
  std::vector<double> cx, cy, cv;
  for (int i = 1; i <= n; ++i) {
    const CFeaPlate* p = plates[i - 1];
    if (p == nullptr || p->IsInNonFeaBase(run->model) != 0) continue;
    X[static_cast<size_t>(i)] = p->m_pt.x;
    Y[static_cast<size_t>(i)] = p->m_pt.y;
    double v = 0.0;
    GetPlateContourValue(run, drawer, *p, code, number, set, combs, ncomb, v);
    V[static_cast<size_t>(i)] = v;
    // The id list and the three centre arrays must grow together, since the tracer matches them by
    // position. Skipped plates therefore add to none of them.
    std::vector<int> ids;
    for (int id : p->m_aNode) ids.push_back(id);
    nodes.push_back(std::move(ids));
    cx.push_back(p->m_pt.x);
    cy.push_back(p->m_pt.y);
    cv.push_back(v);
  }
  if (useUserRange != 0)
    CalcuLevelsInRange(X.data(), Y.data(), V.data(), n);
  else
    CalcuLevels(X.data(), Y.data(), V.data(), n);
  // Taken after the levels are computed because that step may move the storage. The count is the
  // number of bands, 15 for 16 levels, which bounds the colour index in ContourLevelIndex.
  zm->levels = levels.data();
  zm->count = levelCount - 1;
  DrawContourLegend(drawer, levels.data(), levelCount, scale);
  // Withholds lines when the real step is too small. With evenly spread levels that means a data
  // range under about 1.5, since 1.515/15 = 0.101.
  if (levelStep / scale < 0.101) return;
  const int m = mesh.nodes->GetSize();
  wchar_t msg[128];
  if (m >= 400000) {
    std::swprintf(msg, 128, L"节点数超过40万(%d)，软件暂不绘制等值线", m);
    CommandFunc::RefPrint(msg, 0);
    return;
  }
  // Guards the divisions by scale below. A zero scale gives 0/0 in the step test above, and that
  // comparison is false for NaN, so this check is the one that stops it.
  if (scale < 1e-8) return;
  if (n >= 400000) {
    std::swprintf(msg, 128, L"单元数超过40万(%d)，软件不绘制等值线", n);
    CommandFunc::RefPrint(msg, 0);
    return;
  }
  std::vector<double> real(16);
  // The tracer works on unscaled plate values, so the levels are brought back to real units here.
  // DrawLinesByLevel later uses the level index to look up the scaled value again.
  for (int i = 0; i < 16; ++i) real[static_cast<size_t>(i)] = levels[static_cast<size_t>(i)] / scale;
  // The traced levels are the 15 of the model; the top level is the data maximum.
  real.resize(15);
  const std::vector<ZivContourLine> lines = ZivMeshIsolines(real, cx, cy, cv, nodes);
  zm->DrawLinesByLevel(lines, scale);
}

// Draws a filled map by averaging plate values at their nodes and sending each plate of up to four
// nodes to the mesh call with the gradients. When isolines are on, it reuses the levels and legend
// left by DrawPlateContour, so that call has to come first.
void CZudDrawer::DrawPlateCloud(CZudModel* zm, int code, int number, int set) {
  if (zm == nullptr || run == nullptr) return;
  const ZudMeshRef mesh = ZudMeshOf(run, code);
  if (mesh.plates == nullptr) return;
  const CIntArray& list = run->combs.BasicCombs;
  const int* combs = code < 50 ? list.GetData() : nullptr;
  const int ncomb = code < 50 ? static_cast<int>(list.GetSize()) : 0;
  const CFeaPlateArray& plates = *mesh.plates;
  const CFeaPointArray& nodes = *mesh.nodes;
  const int n = plates.GetSize(), m = nodes.GetSize();
  std::vector<double> sum(static_cast<size_t>(m) + 1, 0.0);
  std::vector<int> cnt(static_cast<size_t>(m) + 1, 0);
  for (const CFeaPlate* p : plates) {
    if (p == nullptr || p->IsInNonFeaBase(run->model) != 0) continue;
    double v = 0.0;
    GetPlateContourValue(run, drawer, *p, code, number, set, combs, ncomb, v);
    for (int id : p->m_aNode) {
      // Node ids are 0-based and the arrays 1-based, so id goes to slot id + 1. Ids outside the
      // node list are left out of the average.
      if (id < 0 || id >= m) continue;
      sum[static_cast<size_t>(id) + 1] += v;
      ++cnt[static_cast<size_t>(id) + 1];
    }
  }
  std::vector<double> NV(static_cast<size_t>(m) + 1, 0.0);
  // Plain mean of the adjoining plates: values 10, 14 and 18 give 14. A node no counted plate
  // touches gets 2e10 so it stays out of the range.
  for (size_t j = 1; j <= static_cast<size_t>(m); ++j) NV[j] = cnt[j] > 0 ? sum[j] / cnt[j] : 2e10;
  std::vector<double> NX, NY;
  ZudNodePositions(ZudModels(run), nodes, NX, NY);
  const CZiziRedave* d = drawer;
  if (d == nullptr || d->printer->bIsoline == 0) {
    if (useUserRange != 0)
      CalcuLevelsInRange(NX.data(), NY.data(), NV.data(), m);
    else
      CalcuLevels(NX.data(), NY.data(), NV.data(), m);
    zm->levels = levels.data();
    zm->count = levelCount - 1;
    DrawContourLegend(drawer, levels.data(), levelCount, scale);
  }
  // Under the user limits no stops were set: the inner levels serve.
  if (gradients.GetCount() == 0 && levelCount == 16 && scale > 0) ZudSetGradient(gradients, levels[1] / scale - levelStep / scale, levelStep / scale);
  if (const std::uint64_t id = ZudLayer(drawer, &CBaseLayer::cloudLayer)) GraphicFunc::SetCurrentLayer(id);
  ZudCloudProgress bar(n);
  for (int i = 0; i < n; ++i) {
    bar.Step(i);
    const CFeaPlate* p = plates[i];
    if (p == nullptr || p->IsInNonFeaBase(run->model) != 0 || p->m_aNode.GetSize() > 4) continue;
    const int k = static_cast<int>(p->m_aNode.GetSize());
    std::vector<C3DPoint> pts;
    std::vector<double> vals;
    for (int id : p->m_aNode) {
      // An id outside the list falls back to slot 0 and the 2e10 marker, which avoids reading
      // beyond the node arrays.
      const size_t slot = id >= 0 && id < m ? static_cast<size_t>(id) + 1 : 0;
      pts.emplace_back(NX[slot], NY[slot], 0.0);
      vals.push_back(slot != 0 ? NV[slot] : 2e10);
    }
    GraphicFunc::AddCloudMesh(k, pts, vals, gradients);
  }
}

// Works on the main model's mesh with values taken at the nodes themselves, so no averaging is
// needed. The levels are spread over the data range; the user limits are not consulted.
void CZudDrawer::DrawNodeCloud(CZudModel* zm, int code, int number, int set) {
  if (zm == nullptr || run == nullptr) return;
  const CFeaPlateArray& plates = run->model.m_aFeaPlate;
  const CFeaPointArray& nodes = run->model.m_aFeaPoint;
  const int n = plates.GetSize(), m = nodes.GetSize();
  std::vector<double> NV(static_cast<size_t>(m) + 1, 0.0);
  for (int j = 0; j < m; ++j) {
    const CFeaPoint* p = nodes[j];
    if (p == nullptr || p->IsAllPlatesInNonFeaBase(ZudModels(run)) != 0) continue;
    // The value is filed under the node's own index because plates look their nodes up by id. The
    // list position serves only when that index is out of range.
    const int slot = p->m_nIndex >= 0 && p->m_nIndex < m ? p->m_nIndex + 1 : j + 1;
    NV[static_cast<size_t>(slot)] = GetNodeContourValue(run, drawer, *p, code, number, set);
  }
  std::vector<double> NX, NY;
  ZudNodePositions(ZudModels(run), nodes, NX, NY);
  CalcuLevels(NX.data(), NY.data(), NV.data(), m);
  zm->levels = levels.data();
  zm->count = levelCount - 1;
  DrawContourLegend(drawer, levels.data(), levelCount, scale);
  if (const std::uint64_t id = ZudLayer(drawer, &CBaseLayer::cloudLayer)) GraphicFunc::SetCurrentLayer(id);
  ZudCloudProgress bar(n);
  for (int i = 0; i < n; ++i) {
    bar.Step(i);
    const CFeaPlate* p = plates[i];
    if (p == nullptr || p->IsInNonFeaBase(run->model) != 0 || p->m_aNode.GetSize() > 4) continue;
    std::vector<double> vals;
    for (int id : p->m_aNode) vals.push_back(id >= 0 && id < m ? NV[static_cast<size_t>(id) + 1] : 0.0);
    zm->DrawCloudPlate(*p, nodes, vals.data(), scale);
  }
}

// Emits one plate as a raised, coloured patch. Each corner gets a height from its value through
// the log function and a colour from its position within the levels. values must hold one entry
// per plate node, in node order.
void CZudModel::DrawCloudPlate(const CFeaPlate& plate, const CFeaPointArray& nodes, const double* values,
                               double scale) const {
  const CZiziRedave* d = drawer;
  const double f = d != nullptr ? d->cloudScale : 300.0;
  huxCloudPic pic;
  // Levels are scaled, so the value is scaled before comparing. With real levels from 0 to 140
  // between the first and levels[count - 1], a value of 70 gives a ratio of 0.5. A zero span gives
  // ratio 0 instead of a division by zero.
  const double span = count >= 1 && levels != nullptr ? levels[count - 1] - levels[0] : 0.0;
  for (int k = 0; k < plate.m_aNode.GetSize(); ++k) {
    const int id = plate.m_aNode[k];
    const CFeaPoint* p = id >= 0 && id < nodes.GetSize() ? nodes[id] : nullptr;
    // One missing node drops the whole plate, as the patch is added only after the loop has
    // finished.
    if (p == nullptr) return;
    const double v = values[k];
    const double z = ComFunc::GetLogValLarge10000(-f * v);
    const double ratio = span != 0.0 ? (scale * v - levels[0]) / span : 0.0;
    huxColor c = GraphicFunc::ColorByRatio(ratio);
    c.SetColorMethod(0xC2);
    pic.AddPoint(p->m_pos.x, p->m_pos.y, z, c);
  }
  pic.EmptyBorder();
  pic.EmptyHoles();
  GraphicFunc::AddCloudPic(pic);
}

// Common entry for the plate maps. It requires regions in the model the code refers to, then runs
// isolines before the cloud, an order the cloud depends on because it takes over the levels, scale
// and legend when isolines are enabled.
void CZudDrawer::PlateView(int code, int number, int set) {
  const bool fsb = code > 1000;
  if (fsb ? (run == nullptr || run->fsb == nullptr || run->fsb->m_aZivPoly.GetSize() == 0)
          : (run == nullptr || run->model.m_aZivPoly.GetSize() == 0))
    return;
  const CZiziRedave* d = drawer;
  if (d == nullptr) return;
  CZudModel zm;
  zm.drawer = drawer;
  if (d->printer->bIsoline != 0) DrawPlateContour(&zm, code, number, set);
  if (d->printer->bCloud != 0) DrawPlateCloud(&zm, code, number, set);
}

// The wrappers below differ only in code and result choice. Codes 52, 53, 62 and 1006 read stored
// plate properties and ignore the result number, so zeros are passed; force and reaction maps pass
// the drawer's current result.
void CZudDrawer::DrawSoilK() { PlateView(53, 0, 0); }
void CZudDrawer::DrawSoilR() {
  if (const CZiziRedave* d = drawer) PlateView(51, d->nCurResult, d->nCurResultKind);
}
void CZudDrawer::DrawSoilCap(int code) { PlateView(code, 0, 0); }
void CZudDrawer::DrawSlabEnvelope(int code) { PlateView(code, 0, 0); }
void CZudDrawer::DrawAdditionSoilR() { PlateView(52, 0, 0); }
void CZudDrawer::DrawSlabForce(int code) {
  if (const CZiziRedave* d = drawer) PlateView(code, d->nCurResult, d->nCurResultKind);
}
// No separate path is needed: a code above 1000 already makes PlateView and the mesh lookup choose
// the slab model.
void CZudDrawer::DrawFsbSlabForce(int code) { DrawSlabForce(code); }
void CZudDrawer::DrawPjContour() { PlateView(62, 0, 0); }
void CZudDrawer::DrawFsbPjContour() { PlateView(1006, 0, 0); }

void CZudDrawer::DrawSpatialCloud() {
  const CZiziRedave* d = drawer;
  if (d == nullptr || run == nullptr || run->model.m_aZivPoly.GetSize() == 0) return;
  CZudModel zm;
  zm.drawer = drawer;
  if (d->printer->bCloud == 0) return;
  // The print kind selects the node value, 951 for code 63 and 950 for code 64. Other kinds draw
  // nothing.
  const int kind = d->printer->nDrawKind;
  if (kind == 951) DrawNodeCloud(&zm, 63, d->nCurResult, d->nCurResultKind);
  if (kind == 950) DrawNodeCloud(&zm, 64, d->nCurResult, d->nCurResultKind);
}

// Draws one isoline with its stored value and label. scaledValue picks the colour layer, since the
// levels are scaled too, while the attached data and the label receive the real value after
// division by scale, which must not be 0.
void CZudModel::DrawOne(const ZivContourLine& line, double scaledValue, int labelIndex, double scale) const {
  const int p = static_cast<int>(line.x.size());
  if (p == 0) return;
  int atOrigin = 0;
  for (int i = 0; i < p; ++i)
    if (std::fabs(line.x[static_cast<size_t>(i)]) < 1e-6 && std::fabs(line.y[static_cast<size_t>(i)]) < 1e-6) ++atOrigin;
  // A line with two or more vertices at the origin is discarded; a single one is tolerated because
  // a genuine line may pass through that point.
  if (atOrigin > 1) return;
  const int k = ContourLevelIndex(scaledValue, levels, count);
  const CZiziRedave* d = drawer;
  if (d != nullptr && d->layer->contourLayer[k] != 0) GraphicFunc::SetCurrentLayer(d->layer->contourLayer[k]);
  std::uint64_t id = 0;
  // The value is attached only when the curve was added successfully, because id is not meaningful
  // otherwise. The label is placed in either case.
  if (GraphicFunc::AddPolyCurve2d(p, line.x.data(), line.y.data(), &id, 0) == 0) {
    huxXDataArray xd;
    xd.Add(huxXData(scaledValue / scale));
    GraphicFunc::SetXDatasetAt(id, L"qz_zud", xd);
  }
  if (const std::uint64_t label = ZudLayer(drawer, &CBaseLayer::contourLabelLayer)) GraphicFunc::SetCurrentLayer(label);
  DrawContourLabel(drawer, labelIndex, p, line.x.data(), line.y.data(), scaledValue / scale);
}

void CZudModel::DrawLinesByLevel(const std::vector<ZivContourLine>& lines, double scale) const {
  for (const ZivContourLine& l : lines) {
    // A count of 15 belongs to 16 levels, so index 15 is still valid and only indices beyond it
    // are skipped.
    if (l.level < 0 || l.level >= count + 1) continue;
    DrawOne(l, levels[l.level], l.level, scale);
  }
}

void CZudModel::DrawLinesByValue(const std::vector<ZivContourLine>& lines, double scale) const {
  // Here each line carries its own scaled value instead of a level index, so the label index is
  // derived from the band that value falls in.
  for (const ZivContourLine& l : lines) DrawOne(l, l.value, ContourLevelIndex(l.value, levels, count), scale);
}

// Chooses the vertex that carries the label, or −1 for lines of fewer than five points. The choice
// depends only on its inputs, so redrawing the same line puts the label in the same place.
int ContourLabelIndex(int a, int n, const double* x, const double* y, double value) {
  if (n < 5) return -1;
  // Ends closer than 100 in summed x and y distance mark a closed line. Nested closed lines would
  // stack their labels, so the level index rotates between top, bottom, left and right vertices.
  // Index 5 takes the lowest vertex (5 % 4 = 1) and moves two vertices on (5 % 3 = 2).
  if (std::fabs(x[0] - x[n - 1]) + std::fabs(y[0] - y[n - 1]) < 100.0) {
    int k = 0;
    switch (a % 4) {
      case 0:
        for (int i = 1; i < n; ++i) if (y[i] > y[k]) k = i;
        break;
      case 1:
        for (int i = 1; i < n; ++i) if (y[i] < y[k]) k = i;
        break;
      case 2:
        for (int i = 1; i < n; ++i) if (x[i] < x[k]) k = i;
        break;
      default:
        for (int i = 1; i < n; ++i) if (x[i] > x[k]) k = i;
        break;
    }
    return std::clamp(k + a % 3, 0, n - 1);
  }
  // Products wrap modulo 2^32 and are read as signed 32-bit numbers.
  auto wrap = [](std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))); };
  // Open lines get a scattered position. For value 100, a = 3, n = 20: 117·14 = 1638, ·33 = 54054,
  // and the square wraps to −1373132380. Its magnitude modulo 117 is 22, so u = 45 and the index
  // is 45·20/171 = 5.
  std::int64_t t = static_cast<std::int64_t>(std::fabs(value) + 17.0);
  t = wrap(t * (a + 11));
  t = wrap(t * (n + 13));
  t = wrap(t * t);
  // t is held in 64 bits, so negating the smallest 32-bit number cannot overflow. u lies between
  // 23 and 139, which keeps the label between roughly 13 % and 81 % of the points and always below
  // n.
  const std::int64_t u = (t < 0 ? -t : t) % 117 + 23;
  return static_cast<int>(u * n / 171);
}

// value is expected in real units; it is both printed without decimals and fed to the position
// choice, so passing a scaled one would alter the text and move the label.
void DrawContourLabel(const CZiziRedave* d, int labelIndex, int n, const double* x, const double* y, double value) {
  const int k = ContourLabelIndex(labelIndex, n, x, y, value);
  if (k < 0) return;
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.0f", value);
  huxText t;
  t.SetTextString(buf);
  t.SetAlignMode(33);
  t.SetPosition(x[k], y[k]);
  t.SetHeight(d != nullptr ? d->textSize : 500.0);
  GraphicFunc::AddText(t);
}

void DrawContourLegend(const CZiziRedave* d, const double* levels, int count, double scale, double x0, double y0,
                       double w, double h0) {
  if (const std::uint64_t id = ZudLayer(d, &CBaseLayer::legendLayer)) GraphicFunc::SetCurrentLayer(id);
  const double a = 0.01 * w, h = 0.04 * h0;
  double top = y0 + 0.9 * h0;
  // Leaves before any division by scale. A zero scale is the state CalcuLevelsOfPoints sets when
  // there are no points.
  if (std::fabs(scale) < 0.001 || count < 2) return;
  auto colour = [](int k) {
    const std::uint32_t c = CBaseLayer::contourColors[std::clamp(k, 0, 14)];
    huxColor hc;
    // The colour table keeps red in the lowest byte, then green, then blue, so the bytes are
    // unpacked in that order.
    hc.SetRGB(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
    return hc;
  };
  wchar_t buf[64];
  // The override colour applies to what is added next, so each set is paired with a clear;
  // otherwise the last legend colour would carry over to later drawing.
  GraphicFunc::SetOverrideColor(colour(14));
  std::swprintf(buf, 64, L"%.1f", levels[count - 1] / scale);
  GraphicFunc::AddText(buf, x0 + 2 * a + 0.2 * h, top, nullptr, 32, 0, 0.6 * h, 0.0);
  GraphicFunc::ClearOverrideColor();
  for (int k = count - 2; k >= 0; --k) {
    GraphicFunc::SetOverrideColor(colour(k));
    const double bx[4] = {x0 + 2 * a, x0 + a, x0 + a, x0 + 2 * a};
    const double by[4] = {top, top, top - h, top - h};
    GraphicFunc::AddPolyCurve2d(4, bx, by, nullptr, 1);
    GraphicFunc::AddHatch(4, bx, by, L"SOLID", 0.0002, nullptr, 257);
    std::swprintf(buf, 64, L"%.1f", levels[k] / scale);
    GraphicFunc::AddText(buf, x0 + 2 * a + 0.2 * h, top - h, nullptr, 32, 0, 0.6 * h, 0.0);
    GraphicFunc::ClearOverrideColor();
    top -= h;
  }
}

void DrawContourLegend(const CZiziRedave* d, const double* levels, int count, double scale) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // A failed query or a drawing thinner than one unit gives no usable size, so a 1000 by 800 area
  // at the origin is assumed instead.
  if (GraphicFunc::GetBoundBox(x0, y0, x1, y1) != 0 || x1 - x0 < 1.0 || y1 - y0 < 1.0) {
    x0 = y0 = 0.0;
    x1 = 1000.0;
    y1 = 800.0;
  }
  // The legend stands left of what is drawn, not over the plan: its boxes and labels (numbers of
  // up to about seven characters, 2.4h wide at height 0.6h) end a box width (a) before x0.
  const double w = x1 - x0, h0 = y1 - y0, a = 0.01 * w, h = 0.04 * h0;
  DrawContourLegend(d, levels, count, scale, x0 - (3 * a + 2.6 * h), y0, w, h0);
}

// Scattered points (piles, settlement points, rebound values of plates) clipped to their region outline or
// to the convex hull of the points.
namespace {
constexpr double kScatterPieceLength = 4000.0;
constexpr int kScatterBoundaryMax = 999;

CBaseMap* ScatterMap(const RunContext* run) { return run != nullptr ? run->model.m_pBaseMap : nullptr; }

// Piles are found by the address of the region object, so the region must be the one held by the
// model and not a copy. Null means no map or no entry, and callers check for it.
const CPileList* ScatterPilesOf(const RunContext* run, const CZivPoly& region) {
  CBaseMap* map = ScatterMap(run);
  return map != nullptr ? map->m_mapZivPolyPile.Find(&region) : nullptr;
}

const CFeaPlateList* ScatterPlatesOf(const RunContext* run, const CZivPoly& region) {
  CBaseMap* map = ScatterMap(run);
  return map != nullptr ? map->m_mapZivPolyFeaPlate.Find(&region) : nullptr;
}

// Vertical force of a pile for the result; a combination result is built and deleted around the read.
double ScatterPileForce(const RunContext* run, CPile& p, int number, int set) {
  // Results are read for set 0 and set 1 only. Each index is checked before a combination is
  // built, and the force is copied before the temporary result is deleted.
  if (number < 0) return 0.0;
  if (set == 1) {
    if (run == nullptr || number >= run->model.m_aLoadComb.GetSize() || run->model.m_aLoadComb[number] == nullptr)
      return 0.0;
    p.MakeCombResult(run->model, run->fsb, number);
  } else if (set != 0 || number >= p.m_aCaseResult.GetSize()) {
    return 0.0;
  }
  const CPileResult* r = p.GetResult(run->model, number, set);
  const double v = r != nullptr ? r->dValue[0] : 0.0;
  if (set == 1) p.DeleteCombResult(number);
  return v;
}

// A cap counts here when it exists and is not part of the FE model. The same test drives the
// levels, the progress total and the drawing, which keeps them in agreement.
bool ScatterCapCounts(const CDais* c) { return c != nullptr && c->m_bFea == 0; }

// Pile values of the live regions, then of the caps outside the finite-element model.
template <class Value>
void ScatterPileValues(const RunContext* run, Value value, std::vector<double>& x, std::vector<double>& y,
                       std::vector<double>& v) {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr) return;
  // x, y and v grow together, so index i describes the same pile in all three. value may build
  // temporary results on the pile, hence the non-const pointer.
  auto add = [&](CPile* p) {
    if (p == nullptr) return;
    x.push_back(p->m_pt.x);
    y.push_back(p->m_pt.y);
    v.push_back(value(*p));
  };
  for (const CZivPoly* r : m->m_aZivPoly)
    if (r != nullptr && r->m_bExclude == 0)
      if (const CPileList* list = ScatterPilesOf(run, *r))
        for (CPile* p : *list) add(p);
  for (const CDais* c : m->m_aDais) {
    if (!ScatterCapCounts(c)) continue;
    for (int i : c->m_aPile)
      if (i >= 0 && i < m->m_aPile.GetSize()) add(m->m_aPile[i]);
  }
}

int ScatterCountedCaps(const RunContext* run) {
  int n = 0;
  if (run != nullptr)
    for (const CDais* c : run->model.m_aDais) n += ScatterCapCounts(c) ? 1 : 0;
  return n;
}

class ScatterProgress {
 public:
  ScatterProgress(const wchar_t* text, int total) : m_total(total) {
    CommandFunc::InitProgressBar(text, 0, total);
    CommandFunc::SetProgressBarPos(0);
  }
  ~ScatterProgress() {
    CommandFunc::SetProgressBarPos(m_total);
    CommandFunc::RestoreProgressBar();
  }

 private:
  int m_total;
};
}  // namespace

// Divides the outline into points at most about 4000 apart and gives each the value of the nearest
// data point, so that contours reach the edge of the region. More than two vertices are treated as
// closed; two make a single open edge, and fewer add nothing.
void MakeBoundaryPoints(const gePolygon2d& outline, const C3DPointArray& points, C3DPointArray& boundary) {
  const int n = outline.GetCount();
  const int edges = n > 2 ? n : n - 1;
  for (int i = 0; i < edges; ++i) {
    const gePoint2d a = outline.GetAt(i), b = outline.GetAt((i + 1) % n);
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // An edge of 10000 becomes three pieces. The small deduction keeps an edge of exactly 8000 at
    // two pieces when rounding puts the quotient slightly above 2, and the minimum of 1 prevents a
    // division by zero on a zero-length edge.
    const int pieces = std::max(1, static_cast<int>(std::ceil(len / kScatterPieceLength - 1e-9)));
    // Start included, end left to the next edge (kept on the open edge of a two-point outline).
    const int last = n > 2 ? pieces - 1 : pieces;
    for (int k = 0; k <= last; ++k) {
      const double t = static_cast<double>(k) / pieces;
      boundary.Add(new C3DPoint(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0));
    }
  }
  for (C3DPoint* q : boundary) {
    // −1 marks that nothing has been found yet, as a squared distance is never negative. Equal
    // distances keep the first point, and without data points z remains 0.
    double best = -1.0;
    for (const C3DPoint* p : points) {
      if (p == nullptr) continue;
      const double d = (p->x - q->x) * (p->x - q->x) + (p->y - q->y) * (p->y - q->y);
      if (best < 0 || d < best) {
        best = d;
        q->z = p->z;
      }
    }
  }
}

void CZudDrawer::ScatterLevels(CZudModel* zm, const std::vector<double>& x, const std::vector<double>& y,
                               const std::vector<double>& v) {
  CalcuLevelsOfPoints(x.data(), y.data(), v.data(), static_cast<int>(v.size()));
  zm->levels = levels.data();
  zm->count = levelCount - 1;
  DrawContourLegend(drawer, levels.data(), levelCount, scale);
}

// Traces lines through the data and boundary points and clips them to the region. Arrays are
// 1-based, with n and nb counting from slot 1. Values are multiplied by scale so that levelStep
// fits them, and the lines therefore come back with scaled values.
void CZudDrawer::DrawScatterContour(CZudModel* zm, int n, const double* x, const double* y, const double* v, int nb,
                                    const double* bx, const double* by, const double* bv) {
  (void)bv;  // the boundary carries value 0 when the lines are cut
  if (zm == nullptr || n <= 0 || levelCount < 2 || scale == 0.0) return;
  if (levelStep / scale < 0.01) return;
  std::vector<double> px(x + 1, x + 1 + n), py(y + 1, y + 1 + n), pv(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) pv[static_cast<size_t>(i)] = v[i + 1] * scale;
  // Boundary points join the data with the values in bv, scaled like the others, so they take part
  // in the tracing.
  for (int i = 1; i <= nb; ++i) {
    px.push_back(bx[i]);
    py.push_back(by[i]);
    pv.push_back(bv[i] * scale);
  }
  const std::vector<ZivContourLine> traced = ZivScatterIsolines(px, py, pv, levelStep);
  std::vector<double> hx, hy;
  // Without boundary points the convex hull of the data serves as the clipping outline. Otherwise
  // the boundary points themselves form it, in the order they were generated.
  if (nb == 0) {
    ZivHullOfPoints(px, py, hx, hy);
  } else {
    hx.assign(bx + 1, bx + 1 + nb);
    hy.assign(by + 1, by + 1 + nb);
  }
  if (hx.size() < 3) return;
  std::vector<ZivContourLine> pieces;
  for (const ZivContourLine& l : traced)
    for (ZivContourLine& piece : ZivClipLineByPolygon(l, hx, hy)) {
      // The pieces must take over the value of the line they were cut from, because
      // DrawLinesByValue finds layer and label from it.
      piece.value = l.value;
      pieces.push_back(std::move(piece));
    }
  if (!pieces.empty()) zm->DrawLinesByValue(pieces, scale);
}

// Consumes the points gathered by the caller. They are copied into 1-based arrays, boundary points
// are generated when an outline is given, and both lists are emptied before drawing. A null
// outline with an empty boundary list selects clipping by the hull.
void CZudDrawer::DrawPointsIn(const gePolygon2d* outline, CZudModel* zm) {
  const int n = points.GetSize();
  std::vector<double> x(static_cast<size_t>(n) + 1), y(static_cast<size_t>(n) + 1), v(static_cast<size_t>(n) + 1);
  for (int i = 0; i < n; ++i) {
    x[static_cast<size_t>(i) + 1] = points[i]->x;
    y[static_cast<size_t>(i) + 1] = points[i]->y;
    v[static_cast<size_t>(i) + 1] = points[i]->z;
  }
  if (outline != nullptr) MakeBoundaryPoints(*outline, points, boundary);
  // Only the first 999 boundary points are used; those beyond are dropped from both the tracing
  // and the clipping outline.
  const int nb = std::min(static_cast<int>(boundary.GetSize()), kScatterBoundaryMax);
  std::vector<double> bx(static_cast<size_t>(nb) + 1), by(static_cast<size_t>(nb) + 1), bv(static_cast<size_t>(nb) + 1);
  for (int i = 0; i < nb; ++i) {
    bx[static_cast<size_t>(i) + 1] = boundary[i]->x;
    by[static_cast<size_t>(i) + 1] = boundary[i]->y;
    bv[static_cast<size_t>(i) + 1] = boundary[i]->z;
  }
  // The points were allocated with new, so the deep removal frees them. Clearing also matters for
  // the next region, which appends to the same lists and would otherwise inherit these points.
  points.DeepRemoveAll();
  boundary.DeepRemoveAll();
  DrawScatterContour(zm, n, x.data(), y.data(), v.data(), nb, bx.data(), by.data(), bv.data());
}

// Levels are computed once over the piles of all counted regions and caps rather than per region,
// so a colour means the same force across the whole plan.
void CZudDrawer::CalcuPileRLevels(int number, int set) {
  std::vector<double> x, y, v;
  ScatterPileValues(run, [&](CPile& p) { return ScatterPileForce(run, p, number, set); }, x, y, v);
  CalcuLevelsOfPoints(x.data(), y.data(), v.data(), static_cast<int>(v.size()));
}

void CZudDrawer::CalcuAdditionPileRLevels() {
  std::vector<double> x, y, v;
  ScatterPileValues(run, [](CPile& p) { return p.m_dSettleLoad; }, x, y, v);
  CalcuLevelsOfPoints(x.data(), y.data(), v.data(), static_cast<int>(v.size()));
}

void CZudDrawer::CalcuSettleLevels() {
  std::vector<double> x, y, v;
  for (const CSettlePoint* p : ZudSettlePoints(drawer)) {
    if (p == nullptr) continue;
    x.push_back(p->m_pt.x);
    y.push_back(p->m_pt.y);
    v.push_back(p->m_dSettle);
  }
  CalcuLevelsOfPoints(x.data(), y.data(), v.data(), static_cast<int>(v.size()));
}

void CZudDrawer::CalcuReboundLevels() {
  // Takes the same plates and the same amount, m_dShow[0], as DrawRegionRebound. If one changes,
  // the other must follow, or the lines would no longer fit the legend.
  std::vector<double> x, y, v;
  if (run != nullptr)
    for (const CZivPoly* r : run->model.m_aZivPoly)
      if (r != nullptr && r->m_bExclude == 0)
        if (const CFeaPlateList* list = ScatterPlatesOf(run, *r))
          for (const CFeaPlate* p : *list)
            if (p != nullptr) {
              x.push_back(p->m_pt.x);
              y.push_back(p->m_pt.y);
              v.push_back(p->m_dShow[0]);
            }
  CalcuLevelsOfPoints(x.data(), y.data(), v.data(), static_cast<int>(v.size()));
}

// Gathers the region's piles into points and leaves copying, freeing and tracing to DrawPointsIn.
// An empty list returns before anything is added, so the shared list stays empty.
void CZudDrawer::DrawRegionPileR(int number, int set, CZivPoly& region, CZudModel* zm) {
  const CPileList* list = ScatterPilesOf(run, region);
  if (list == nullptr || list->IsEmpty()) return;
  for (CPile* p : *list)
    if (p != nullptr) points.Add(new C3DPoint(p->m_pt.x, p->m_pt.y, ScatterPileForce(run, *p, number, set)));
  DrawPointsIn(&region.m_poly, zm);
}

void CZudDrawer::DrawRegionAdditionPileR(CZivPoly& region, CZudModel* zm) {
  const CPileList* list = ScatterPilesOf(run, region);
  if (list == nullptr || list->IsEmpty()) return;
  for (const CPile* p : *list)
    if (p != nullptr) points.Add(new C3DPoint(p->m_pt.x, p->m_pt.y, p->m_dSettleLoad));
  DrawPointsIn(&region.m_poly, zm);
}

void CZudDrawer::DrawDaisAdditionPileR(CDais& cap, CZudModel* zm) {
  if (cap.m_aPile.IsEmpty() || run == nullptr) return;
  const CPileArray& piles = run->model.m_aPile;
  // The cap stores pile indices, not pointers, so each is checked against the model's pile list
  // before use.
  for (int i : cap.m_aPile)
    if (i >= 0 && i < piles.GetSize() && piles[i] != nullptr)
      points.Add(new C3DPoint(piles[i]->m_pt.x, piles[i]->m_pt.y, piles[i]->m_dSettleLoad));
  const gePolygon2d outline = cap.m_poly;
  DrawPointsIn(&outline, zm);
}

void CZudDrawer::DrawRegionRebound(CZivPoly& region, CZudModel* zm) {
  const CFeaPlateList* list = ScatterPlatesOf(run, region);
  if (list == nullptr || list->IsEmpty()) return;
  for (const CFeaPlate* p : *list)
    if (p != nullptr) points.Add(new C3DPoint(p->m_pt.x, p->m_pt.y, p->m_dShow[0]));
  DrawPointsIn(&region.m_poly, zm);
}

// Every settlement point is used, not just those inside the region; the region outline limits
// where lines appear, not which data shape them.
void CZudDrawer::DrawSettleInRegion(CZivPoly& region, CZudModel* zm) {
  for (const CSettlePoint* p : ZudSettlePoints(drawer))
    if (p != nullptr) points.Add(new C3DPoint(p->m_pt.x, p->m_pt.y, p->m_dSettle));
  DrawPointsIn(&region.m_poly, zm);
}

void CZudDrawer::DrawSettleByHull(CZudModel* zm) {
  for (const CSettlePoint* p : ZudSettlePoints(drawer))
    if (p != nullptr) points.Add(new C3DPoint(p->m_pt.x, p->m_pt.y, p->m_dSettle));
  // Leftover boundary points would be taken as the clipping outline, so the list is emptied to
  // make the hull apply.
  boundary.DeepRemoveAll();
  DrawPointsIn(nullptr, zm);
}

void CZudDrawer::DrawPileR() {
  const CZiziRedave* d = drawer;
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (d == nullptr || m == nullptr) return;
  const int caps = ScatterCountedCaps(run);
  const int regions = m->m_aZivPoly.GetSize();
  if (regions == 0 && caps == 0) return;
  // Must come before zm.levels is set and before the regions are drawn, since they read the
  // resulting levels, scale and step.
  CalcuPileRLevels(d->nCurResult, d->nCurResultKind);
  CZudModel zm;
  zm.drawer = drawer;
  zm.levels = levels.data();
  zm.count = levelCount - 1;
  DrawContourLegend(drawer, levels.data(), levelCount, scale);
  ScatterProgress bar(QGetLanguageCode() == 1 ? L"Drawing the pile reaction contours" : L"绘制桩反力等值线",
                      regions + caps);
  for (int j = 0; j < regions; ++j) {
    if (m->m_aZivPoly[j] != nullptr && m->m_aZivPoly[j]->m_bExclude == 0)
      DrawRegionPileR(d->nCurResult, d->nCurResultKind, *m->m_aZivPoly[j], &zm);
    CommandFunc::SetProgressBarPos(j);
  }
}

void CZudDrawer::DrawAdditionPileR() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr) return;
  const int caps = ScatterCountedCaps(run);
  const int regions = m->m_aZivPoly.GetSize();
  if (regions == 0 && caps == 0) return;
  CalcuAdditionPileRLevels();
  CZudModel zm;
  zm.drawer = drawer;
  zm.levels = levels.data();
  zm.count = levelCount - 1;
  DrawContourLegend(drawer, levels.data(), levelCount, scale);
  ScatterProgress bar(QGetLanguageCode() == 1 ? L"Drawing the contours of the additional pile-top loads" : L"绘制桩顶附加荷载等值线",
      regions + caps);
  for (int j = 0; j < regions; ++j) {
    if (m->m_aZivPoly[j] != nullptr && m->m_aZivPoly[j]->m_bExclude == 0)
      DrawRegionAdditionPileR(*m->m_aZivPoly[j], &zm);
    CommandFunc::SetProgressBarPos(j);
  }
  // Caps outside the FE model belong to no region, so each is drawn in a pass of its own and
  // clipped to its own outline.
  for (int j = 0; j < m->m_aDais.GetSize(); ++j) {
    if (ScatterCapCounts(m->m_aDais[j])) DrawDaisAdditionPileR(*m->m_aDais[j], &zm);
    CommandFunc::SetProgressBarPos(j);
  }
}

void CZudDrawer::DrawSettle() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr || ZudSettlePoints(drawer).IsEmpty()) return;
  CalcuSettleLevels();
  CZudModel zm;
  zm.drawer = drawer;
  zm.levels = levels.data();
  zm.count = levelCount - 1;
  DrawContourLegend(drawer, levels.data(), levelCount, scale);
  // The region outline is used only if there is exactly one region and nothing stands outside it:
  // no counted cap, no CDuji with m_bFeaPlate 0 and no CDiliang in a group other than 99999. Any
  // such member switches to the hull of the points, which can reach beyond the region.
  bool single = m->m_aZivPoly.GetSize() == 1 && m->m_aZivPoly[0] != nullptr;
  for (const CDais* c : m->m_aDais) single = single && !ScatterCapCounts(c);
  for (const CDuji* f : m->m_aDuji) single = single && (f == nullptr || f->m_bFeaPlate != 0);
  for (const CDiliang* b : m->m_aDiliang) single = single && (b == nullptr || b->m_nGroup == 99999);
  if (single)
    DrawSettleInRegion(*m->m_aZivPoly[0], &zm);
  else
    DrawSettleByHull(&zm);
}

void CZudDrawer::DrawRebound() {
  CBaseModel* m = run != nullptr ? &run->model : nullptr;
  if (m == nullptr || m->m_aZivPoly.GetSize() == 0) return;
  // One set of levels covers all regions that are not excluded, so the legend drawn here holds for
  // each region in the loop below.
  CalcuReboundLevels();
  CZudModel zm;
  zm.drawer = drawer;
  zm.levels = levels.data();
  zm.count = levelCount - 1;
  DrawContourLegend(drawer, levels.data(), levelCount, scale);
  const int regions = m->m_aZivPoly.GetSize();
  ScatterProgress bar(QGetLanguageCode() == 1 ? L"Drawing the rebound and recompression contours" : L"绘制回弹再压缩等值线", regions);
  for (int j = 0; j < regions; ++j) {
    if (m->m_aZivPoly[j] != nullptr && m->m_aZivPoly[j]->m_bExclude == 0) DrawRegionRebound(*m->m_aZivPoly[j], &zm);
    CommandFunc::SetProgressBarPos(j);
  }
}
