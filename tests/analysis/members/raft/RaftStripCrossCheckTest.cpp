// Every example project with a raft or waterproof slab, under the three editions, run through the host:
// each strip holds the plates whose centres its width covers (counted here from the mesh and the band
// widths by hand); its design moment is at most γ0 times its plates' largest moment and not below their
// mean over the width, in the governing combination and in every basic combination where the plates
// carry a moment of the face's sign; its steel is not below the plates' own design steel averaged over
// the width, and a strip holding a plate that needs more than the minimum carries more than the minimum
// and a moment.
//
// Band widths by hand: strip-width mode 1 with span ratio 0.333 and specified width 1 m; a grid or wall
// strip reaches 0.333 × the depth across the line of each panel beside it (the examples' 6 m panels:
// 1998 mm; the single 12 m panel of "waterproof-footings": 3996 mm) and 1000 mm to a side without a
// panel; its ends are trimmed by 50 mm. A panel's mid-span plates are those outside every grid band
// lengthened by 1000 mm at each end and outside every wall band.
#include "ExampleDirs.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "stages/GenData.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/StripPlateServices.h"
#include "stages/CurrentRun.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CSlabSect.h"
#include "model/CWall.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "session/PluginGlobals.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "tests/analysis/reports/CombinationEdition.h"
#include "tests/analysis/reports/VezaRun.h"

namespace fs = std::filesystem;

namespace {

// What the strips read of the run: the current models and the plate services.
const CStripPlateServices kPlates = FeaStripPlateServices();
StripModels Current() { return StripModels{*g_pCurModel, g_pFsbModel, kPlates}; }

constexpr double kRatio = 0.333;            // span ratio of the strip width
constexpr double kOuter = 1000.0;          // beyond a line with a panel on one side, mm

struct Segment {
  gePoint2d a, b;
};

// Panels are axis-parallel rectangles in the examples.
bool InRect(const gePolygon2d& poly, const gePoint2d& p) {
  double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
  for (int i = 0; i < poly.NumVerts(); ++i) {
    x0 = std::min(x0, poly[i].x), x1 = std::max(x1, poly[i].x);
    y0 = std::min(y0, poly[i].y), y1 = std::max(y1, poly[i].y);
  }
  return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1;
}

// Signed offset of p to the left of a→b and its position along the segment, mm.
void Local(const Segment& s, const gePoint2d& p, double& along, double& left) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len = std::hypot(dx, dy);
  along = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len;
  left = (-(p.x - s.a.x) * dy + (p.y - s.a.y) * dx) / len;
}

struct Band {
  Segment line;
  double right, left;  // reach to each side, mm
  double trim = 50.0;  // cut from each end, mm
};

// The panels beside a line (the line on a panel's side): each widens the band on its side to the span
// ratio times its depth across the line, and not below the specified width.
Band BandOf(const CBaseModel& m, const Segment& s) {
  Band band{s, kOuter, kOuter, 50.0};
  const double len = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
  for (const CZivRoom* room : m.m_aZivRoom) {
    if (room == nullptr) continue;
    double a0 = 1e30, a1 = -1e30, l0 = 1e30, l1 = -1e30;
    for (int i = 0; i < room->m_poly.NumVerts(); ++i) {
      double along = 0.0, left = 0.0;
      Local(s, room->m_poly[i], along, left);
      a0 = std::min(a0, along), a1 = std::max(a1, along), l0 = std::min(l0, left), l1 = std::max(l1, left);
    }
    if (a0 > len / 2 || a1 < len / 2) continue;
    if (std::fabs(l0) < 1.0) band.left = std::max(band.left, kRatio * l1);
    if (std::fabs(l1) < 1.0) band.right = std::max(band.right, -kRatio * l0);
  }
  return band;
}

bool InBand(const Band& b, const gePoint2d& p) {
  const double trim = b.trim;
  double along = 0.0, left = 0.0;
  Local(b.line, p, along, left);
  const double len = std::hypot(b.line.b.x - b.line.a.x, b.line.b.y - b.line.a.y);
  return along > trim && along < len - trim && left < b.left && left > -b.right;
}

Segment LineOf(const CZivLine& line) { return {line.GetLine2d().Point1(), line.GetLine2d().Point2()}; }

// Plates of the strip's raft outside sub-regions, caps and footings.
bool OwnPlate(const CFeaPlate& p, int raft) {
  return p.GetRaftIndex() == raft && p.m_nEmbed == -1 && p.m_nColumn < 0;
}

std::vector<int> Sorted(const CIntArray& list) {
  std::vector<int> v(list.begin(), list.end());
  std::sort(v.begin(), v.end());
  return v;
}

struct Face {
  const CSlabSect* sect;
  bool top;
  int plateFace;  // 0 X top, 1 X bottom, 2 Y top, 3 Y bottom
  double angle;
  const CIntArray* plates;
  const char* what;
};

// The checks of moment and steel on one designed face.
void CheckFace(const Face& f, int bFsb, int edition, double gamma0, bool widthMean, bool plateSteel,
               const std::string& where) {
  const CFeaPlateArray& all = StripPlateList(Current(), bFsb);
  if (f.plates->GetSize() == 0) return;
  double area = 0.0, steel = 0.0, most = 0.0;
  for (int i : *f.plates) {
    CFeaPlate& p = *all.GetAt(i);
    const double saved = p.m_dAngle;
    p.m_dAngle = f.angle;
    const double own = FeaStripPlateServices().steelArea(StripFeaModels(Current()), g_CombKindLists, p, f.plateFace, edition,
                                                         nullptr);
    p.m_dAngle = saved;
    steel += p.m_dArea * own;
    most = std::max(most, own);
    area += p.m_dArea;
  }
  const double mean = steel / area;
  const double as = f.top ? f.sect->GetAsu() : f.sect->GetAsd();
  const double minimum = f.top ? f.sect->fAsMinU : f.sect->fAsMinD;
  if (plateSteel) EXPECT_GE(as, mean - 1.0) << where << " " << f.what;
  // A plate of the strip needs more than the minimum: so does the strip, from a moment of its own.
  if (plateSteel && widthMean && most > minimum + 1.0) {
    EXPECT_GT(as, minimum + 1.0) << where << " " << f.what;
    EXPECT_NE(f.top ? f.sect->GetM_up() : f.sect->GetM_dn(), 0.0f) << where << " " << f.what;
  }

  const int comb = f.top ? f.sect->nCombU : f.sect->nCombD;
  const double m = f.top ? f.sect->GetM_up() : f.sect->GetM_dn();
  const int d = f.plateFace / 2;
  // Width mean and extreme of the plates' moments of the face's sign in a combination.
  const auto meanAndExtreme = [&](int c, double& avg, double& extreme) {
    double sum = 0.0;
    extreme = 0.0;
    for (int i : *f.plates) {
      const CFeaPlate& p = *all.GetAt(i);
      double v[2];
      StripPlateMoments(Current(), p, c, 1, f.angle, v[0], v[1]);
      sum += p.m_dArea * v[d];
      extreme = f.top ? std::min(extreme, v[d]) : std::max(extreme, v[d]);
    }
    avg = sum / area;
  };
  // Plates carrying a moment of the face's sign in any basic combination: so does the strip.
  const CCombKindLists& l = g_CombKindLists;
  for (const CIntArray* list : bFsb != 0 ? std::vector<const CIntArray*>{&l.FsbBasicNoRenfangCombs, &l.FsbBasicRenfangCombs}
                                         : std::vector<const CIntArray*>{&l.BasicNonSeismicCombs, &l.BasicSeismicCombs,
                                                                         &l.BasicRenfangCombs})
    for (int c : *list) {
      double avg = 0.0, extreme = 0.0;
      meanAndExtreme(c, avg, extreme);
      if (widthMean && (f.top ? avg < -1e-3 : avg > 1e-3))
        EXPECT_GE(std::fabs(m), std::fabs(avg) - 1e-3) << where << " " << f.what << " combination " << c;
    }
  if (comb < 0) return;
  // In the governing combination: not below the width mean, not above γ0 times the largest plate moment.
  double avg = 0.0, extreme = 0.0;
  meanAndExtreme(comb, avg, extreme);
  if (widthMean && (f.top ? avg < -1e-3 : avg > 1e-3)) {
    EXPECT_NE(m, 0.0) << where << " " << f.what;
    EXPECT_GE(std::fabs(m), std::fabs(avg) - 1e-3) << where << " " << f.what;
  }
  EXPECT_LE(std::fabs(m), gamma0 * std::fabs(extreme) + 1e-3) << where << " " << f.what;
}

struct Project {
  const char* name;
  const char* code;
  int edition;
  bool widthMean;   // the design moment is checked against the plates' width mean too (under ACI 318M-14
                    // many plates tie at their minimum steel and the first of them governs)
  bool plateSteel;  // the steel is checked against the plates' own steel
};

class RaftStripCrossCheck : public ::testing::TestWithParam<Project> {};

TEST_P(RaftStripCrossCheck, StripsHoldTheirPlatesAndCarryTheirMomentsAndSteel) {
  const Project& pr = GetParam();
  const fs::path project = fs::path(BuildDir()) / "test-output" / "strip-check" / (std::string(pr.name) + "-" + pr.code);
  CopyExample(pr.name, project);
  std::string said;
  if (pr.edition != 0) ASSERT_TRUE(RegenerateCombinations(project, pr.code, &said)) << said;
  int status = -1;
  const std::string out =
      RunVeza("--project " + project.string() + " --code " + pr.code + " BaseGenData BaseAnalysis", status);
  ASSERT_EQ(status, 0) << out;
  ASSERT_NE(out.find("计算完成"), std::string::npos) << out;

  SetProgramFolder(ToWindowsPath(BuildDir() + "/bin"));
  SetProjectPath(CString(ToWindowsPath(project.string()).c_str()));
  VezaSetBuildingCodeType(pr.edition);
  ASSERT_EQ(LoadAnalysisResults(), 1);
  CBaseModel& m = *g_pCurModel;
  ASSERT_EQ(m.m_nCodeType, pr.edition);
  ASSERT_TRUE(FeaStripPlateServices().Ready());
  const double gamma0 = m.m_pCalPara->Safety;
  const std::string where = std::string(pr.name) + "/" + pr.code;
  ASSERT_GT(m.m_aGridSlab.GetSize() + m.m_aRoomSlab.GetSize() + m.m_aWallSlab.GetSize(), 0) << where;

  // Bands of the grid strips (ends lengthened by 1000 mm for the marks) and of the wall strips.
  std::vector<Band> claimed;
  for (const CGridSlab* g : m.m_aGridSlab) {
    const Band b = BandOf(m, LineOf(*m.m_aZivLine[g->nZivLine]));
    const CFeaPlateArray& plates = StripPlateList(Current(), g->bFsb);
    CIntArray expected;
    for (const CFeaPlate* p : plates)
      if (OwnPlate(*p, g->nMainRaft) && g->nSubRaft == -1 && InBand(b, p->m_pt)) expected.Add(p->m_nIndex);
    EXPECT_GT(g->arrPlate.GetSize(), 0) << where << " grid line " << g->nZivLine;
    EXPECT_EQ(Sorted(g->arrPlate), Sorted(expected)) << where << " grid line " << g->nZivLine;
    // Marks reach 1000 mm beyond each end (the band's own 50 mm trim undone).
    const Segment& s = b.line;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len = std::hypot(dx, dy);
    claimed.push_back({{gePoint2d(s.a.x - dx / len * 1000.0, s.a.y - dy / len * 1000.0),
                        gePoint2d(s.b.x + dx / len * 1000.0, s.b.y + dy / len * 1000.0)},
                       b.right, b.left, 0.0});
  }
  for (const CWallSlab* w : m.m_aWallSlab) {
    const CShearWall* wall = m.m_aShearWall[w->nWall];
    const Band b = BandOf(m, LineOf(*m.m_aZivLine[wall->ngrid]));
    const CFeaPlateArray& plates = StripPlateList(Current(), w->bFsb);
    CIntArray expected;
    for (const CFeaPlate* p : plates)
      if (OwnPlate(*p, w->nMainRaft) && w->nSubRaft == -1 && InBand(b, p->m_pt)) expected.Add(p->m_nIndex);
    EXPECT_GT(w->arrPlate.GetSize(), 0) << where << " wall " << w->nWall;
    EXPECT_EQ(Sorted(w->arrPlate), Sorted(expected)) << where << " wall " << w->nWall;
    claimed.push_back(b);
  }
  for (const CRoomSlab* r : m.m_aRoomSlab) {
    const gePolygon2d& panel = m.m_aZivRoom[r->nRoom]->m_poly;
    const CFeaPlateArray& plates = StripPlateList(Current(), r->bFsb);
    CIntArray all, mid;
    for (const CFeaPlate* p : plates) {
      if (!OwnPlate(*p, r->nMainRaft) || r->nSubRaft != -1 || !InRect(panel, p->m_pt)) continue;
      all.Add(p->m_nIndex);
      bool inBand = false;
      for (const Band& b : claimed) inBand = inBand || InBand(b, p->m_pt);
      if (!inBand) mid.Add(p->m_nIndex);
    }
    EXPECT_GT(r->arrPlate.GetSize(), 0) << where << " panel " << r->nRoom;
    EXPECT_EQ(Sorted(r->arrPlateAll), Sorted(all)) << where << " panel " << r->nRoom;
    EXPECT_EQ(Sorted(r->arrPlate), Sorted(mid)) << where << " panel " << r->nRoom;
  }

  // Moments and steel of every designed face.
  for (CGridSlab* g : m.m_aGridSlab) {
    const double a = g->GetAngle(*g_pCurModel);
    const std::string at = where + " grid line " + std::to_string(g->nZivLine);
    for (int d = 0; d < 2; ++d)
      for (bool top : {true, false})
        CheckFace({g->pSect[d], top, 2 * d + (top ? 0 : 1), a, &g->arrPlate, top ? "top" : "bottom"}, g->bFsb,
                  pr.edition, gamma0, pr.widthMean, pr.plateSteel, at + (d == 0 ? " X" : " Y"));
  }
  for (CRoomSlab* r : m.m_aRoomSlab) {
    const double a = r->GetAngle(*g_pCurModel);
    const std::string at = where + " panel " + std::to_string(r->nRoom);
    for (int s = 0; s < 4; ++s)
      for (bool top : {true, false})
        CheckFace({r->pSect[s], top, 2 * (s % 2) + (top ? 0 : 1), a, s < 2 ? &r->arrPlate : &r->arrPlateAll,
                   top ? "top" : "bottom"},
                  r->bFsb, pr.edition, gamma0, pr.widthMean, pr.plateSteel, at + " section " + std::to_string(s));
  }
  for (CWallSlab* w : m.m_aWallSlab)
    CheckFace({w->pSect, false, 1, w->GetAngle(*g_pCurModel), &w->arrPlate, "bottom"}, w->bFsb, pr.edition, gamma0,
              pr.widthMean, pr.plateSteel, where + " wall " + std::to_string(w->nWall));

  DestroyPluginGlobals();
  g_pCurModel = nullptr;
  SetProjectPath(CString());
  VezaSetBuildingCodeType(0);
}

INSTANTIATE_TEST_SUITE_P(Examples, RaftStripCrossCheck,
                         ::testing::Values(Project{"raft", "gb", 0, true, true}, Project{"raft", "ec", 1, true, true},
                                           Project{"raft", "aci", 2, true, true}, Project{"pileraft", "gb", 0, true, true},
                                           Project{"pileraft", "ec", 1, true, true},
                                           Project{"pileraft", "aci", 2, true, true},
                                           Project{"waterproof", "gb", 0, true, true},
                                           Project{"waterproof", "ec", 1, true, true},
                                           Project{"waterproof", "aci", 2, true, true},
                                           Project{"waterproof-footings", "gb", 0, true, true},
                                           Project{"waterproof-footings", "ec", 1, true, true},
                                           Project{"waterproof-footings", "aci", 2, true, true}),
                         [](const ::testing::TestParamInfo<Project>& i) {
                           std::string name = std::string(i.param.name) + "_" + i.param.code;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
