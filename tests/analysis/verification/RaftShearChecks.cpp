// The verification manual's rows for a raft's walls, its one-way shear along a section and its local
// compression under columns: each case built on a one-member raft and worked by hand from its clause.
#include <array>
#include <gtest/gtest.h>
#include <cmath>
#include "tests/PrivateTemp.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/RunContext.h"
#include "analysis/members/punch/PunchHandFixture.h"
#include "analysis/members/punch/PunchTestInputs.h"
#include "analysis/verification/FootingPrints.h"
#include "analysis/verification/ManualRows.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"

#include "model/CCalPara.h"
#include "reports/raft/CRaftTxt.h"
#include "reports/raft/CShearMember.h"
#include "reports/raft/RaftSheetRows.h"
#include "reports/raft/RaftTubeSheet.h"

namespace manual {
namespace {


// The raft of the punching rows: 600 mm, C30 (fc 14.3, ft 1.43), covers 40 (h0 = d = 550), γ0 1, αcc 1.
struct ShearRaft : punchtest::PunchHandFixture {
  void TestBody() override {}
  void Setup(int code, double right = 10000, double top = 10000) {
    Build(right, top, code);
    CCalPara& p = *s.M().m_pCalPara;
    p.Safety = 1.0f;
    p.EuroConcreteCoef = 1.0;
    if (code != 0)
      for (float& f : p.dKL_k) f = 500.0f;
  }
  // The run of the fixture's model with the lists OneComb built.
  RunContext Run() { return RunContextOf(s.M(), nullptr, g_CombKindLists, g_nQuasiComb, {}); }
  // Combination 0 only: dead alone, or dead with the (empty) earthquake case when seismic.
  void OneComb(bool seismic) {
    AddComb(s.M(), 1, {1.0, seismic ? 1.0 : 0.0});
    s.M().AddCombResults();
    BuildCombKindLists();
    s.M().CreateMemberResults();
  }
  // The punching ratio of a body of one wall, 3 m along x through the origin (along y when alongY).
  double WallRatio(double dead, bool soil, bool alongY = false) {
    body.m_nKind = kPunchWall;
    body.m_aWall.Add(alongY ? Wall(0, -1500, 0, 1500, dead) : Wall(-1500, 0, 1500, 0, dead));
    body.m_nBearId = 0;
    body.m_nBearSubId = -1;
    OneComb(false);
    if (soil) Plates();
    ResetPunchWorkspace();
    if (body.CalcuPunch(TestPunchInput()) != 1) return 0.0;
    const double ratio = Governing().dRatio;
    sheets = RaftPunchPlaces(Run(), body).ratio;
    return ratio;
  }
  RaftSpots sheets;  // the wall's R/S where printed
  // 200 mm plates over the outline x0..x1, y0..y1 with a soil reaction p (kPa) in the dead case.
  void PlatesOver(double x0, double y0, double x1, double y1, double p) {
    CBaseModel& m = s.M();
    for (double x = x0 + 100; x < x1; x += 200)
      for (double y = y0 + 100; y < y1; y += 200) {
        auto* plate = new CFeaPlate();
        plate->m_nIndex = static_cast<int>(m.m_aFeaPlate.GetSize());
        plate->m_pt = gePoint2d(x, y);
        plate->m_dArea = 200.0 * 200.0;
        for (int c = 0; c < 2; ++c) {
          auto* r = new CFeaPlateResult();
          r->dValue[0] = c == 0 ? p : 0.0;
          plate->m_aCaseResult.Add(r);
        }
        m.m_aFeaPlate.Add(plate);
      }
  }
  // The lines of a sheet the writer puts into a scratch file.
  static std::vector<std::string> SheetLines(const std::function<void(FILE*)>& write) {
    const std::filesystem::path path =
        veza_test::PrivateTemp() / ("veza-manual-sheet-" + std::to_string(::getpid()) + ".out");
    std::vector<std::string> lines;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return lines;
    write(f);
    std::fclose(f);
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) lines.push_back(l.empty() || l.back() != '\r' ? l : l.substr(0, l.size() - 1));
    std::filesystem::remove(path);
    return lines;
  }
  // A number as printed, with its decimals; not found when the word is none.
  static Printed AsPrinted(const std::string& w) {
    char* end = nullptr;
    const double x = std::strtod(w.c_str(), &end);
    if (w.empty() || end == w.c_str() || *end != 0) return Printed{};
    const std::size_t dot = w.find('.');
    return {x, dot == std::string::npos ? 0 : static_cast<int>(w.size() - dot - 1)};
  }
  // The last word of the first line whose first word is the label, as printed.
  static Printed RowPrinted(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& l : lines) {
      std::istringstream words(l);
      std::string first;
      if (!(words >> first) || first != label) continue;
      std::string w, last;
      while (words >> w) last = w;
      return AsPrinted(last);
    }
    return Printed{};
  }
  // The last word of the first line whose first word is the label; empty when none.
  static std::string RowWord(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& l : lines) {
      std::istringstream words(l);
      std::string first, w, last;
      if (!(words >> first) || first != label) continue;
      while (words >> w) last = w;
      return last;
    }
    return {};
  }
  // The value of a result row ("R/S", "Vs(kN/m)") of the shear sheet the edition writes for the raft
  // crossed by the line; -1 when the sheet has no such row. Into shearPlaces the value in the Chinese and
  // the English sheet (as the command writes them in a Chinese and in an English session), beside R/S its
  // verdict word.
  double ShearSheetValue(int code, const geLine2d& line, const std::string& label) {
    shearPlaces = RaftSpots{};
    std::vector<std::unique_ptr<CShearMember>> members;
    CollectShearMembers(Run(), line, members);
    if (members.empty()) return -1;
    const std::vector<std::string> zh = SheetLines([&](FILE* f) {
      if (code == 2)
        CRaftTxtUS().WriteShearMemberSheet_ACI(Run(), SheetPen{}, 1, f, *members[0]);
      else
        CRaftTxt().WriteShearMemberSheet_GB(Run(), SheetPen{}, 1, f, *members[0]);
    });
    const std::vector<std::string> en =
        SheetLines([&](FILE* f) { CRaftTxt_EN().WriteShearMemberSheet_EN(Run(), SheetPen{}, 1, f, *members[0]); });
    shearPlaces.at = {{"shear sheet zh", RowPrinted(zh, label)}, {"shear sheet en", RowPrinted(en, label)}};
    if (label == "R/S") shearPlaces.words = {{"shear sheet zh", RowWord(zh, "验算结果")}, {"shear sheet en", RowWord(en, "Result")}};
    shearPlaces.unprinted = "in the raft book, the summaries or the database (the command checks a section line drawn at it)";
    return shearPlaces.at[0].at.Found() ? shearPlaces.at[0].at.value : -1;
  }
  RaftSpots shearPlaces;  // the value of the last ShearSheetValue where printed
  // A core tube 3000 × 3000 (outer faces) of four 200 mm walls about the origin, each 2800 long on its
  // centre line, on a raft 10 m × 10 m plated at p: the Chinese tube sheet's lines.
  // code 1 and 2 write one part of their sheets: part 0 the punching, 1 the direct shear (ec) or the shear (aci).
  // piles: 400 mm square piles (x, y, reaction in the dead case, kN).
  std::vector<std::string> TubeSheet(double perMetre, double p, int code = 0, int part = 0,
                                     const std::vector<std::array<double, 3>>& piles = {}) {
    Setup(code);
    CBaseModel& m = s.M();
    const double o[] = {-5000, -5000, 5000, -5000, 5000, 5000, -5000, 5000};
    m.m_aRaft[0]->SetOutline(o, 4);
    Wall(-1400, -1400, 1400, -1400, perMetre);
    Wall(1400, -1400, 1400, 1400, perMetre);
    Wall(1400, 1400, -1400, 1400, perMetre);
    Wall(-1400, 1400, -1400, -1400, perMetre);
    PlatesOver(-5000, -5000, 5000, 5000, p);
    if (!piles.empty()) {
      auto* def = new CPileDef();
      def->B = 400;
      def->means = 1;
      m.m_aPileDef.Add(def);
      for (const auto& q : piles) {
        auto* pile = new CPile();
        pile->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
        pile->m_nDef = 0;
        pile->m_pt = gePoint2d(q[0], q[1]);
        m.m_aPile.Add(pile);
      }
    }
    OneComb(false);
    // The piles' results of the two cases, set once the combination's results are in place.
    for (std::size_t i = 0; i < piles.size(); ++i) {
      CPile* pile = m.m_aPile[static_cast<int>(i)];
      pile->m_aCaseResult.RemoveAll();
      for (double v : {piles[i][2], 0.0}) {
        auto* r = new CPileResult();
        r->dValue[0] = v;
        pile->m_aCaseResult.Add(r);
      }
    }
    gePolygon2d outline;
    for (const auto& [x, y] : {std::pair{-1500.0, -1500.0}, {1500.0, -1500.0}, {1500.0, 1500.0}, {-1500.0, 1500.0}})
      outline.Add(gePoint2d(x, y));
    gePolygon2d punch = OffsetTubeOutline(outline, code == 1 ? 1100 : 275), shear = OffsetTubeOutline(outline, 550);
    // The English sheet of the Chinese codes, as the command writes it: head, legend and checks.
    if (code == 0)
      tubeEn = SheetLines([&](FILE* f) {
        // Sections of its own, as the English command offsets them (the writer keeps the ones it checked).
        gePolygon2d enPunch = punch, enShear = shear;
        CRaftTxt_EN txt;
        txt.WriteTubeSheetHead_EN(f);
        txt.WriteTubeLegend_EN(f);
        txt.WriteTubeCheck_EN(Run(), SheetPen{}, f, 600, outline, enPunch, enShear);
      });
    // Under EC2 and ACI the English sheet of the same part.
    if (code != 0)
      tubeEn = SheetLines([&](FILE* f) {
        gePolygon2d enPunch = punch, enShear = shear;
        if (code == 1 && part == 0) CRaftTxtEU().WriteTubePunch_EC2(Run(), SheetPen{}, f, 600, outline, enPunch, true);
        if (code == 1 && part == 1) CRaftTxtEU().WriteTubeDirectShear_EC2(Run(), SheetPen{}, f, 600, outline, true);
        if (code == 2 && part == 0)
          CRaftTxtUS().WriteTubePunch_ACI(Run(), SheetPen{}, f, 600, outline, enPunch, enShear, true);
        if (code == 2 && part == 1)
          CRaftTxtUS().WriteTubeShear_ACI(Run(), SheetPen{}, f, 600, outline, enPunch, enShear, true);
      });
    return SheetLines([&](FILE* f) {
      if (code == 0) CRaftTxt().WriteTubeCheck_GB(Run(), SheetPen{}, f, 600, outline, punch, shear);
      if (code == 1 && part == 0) CRaftTxtEU().WriteTubePunch_EC2(Run(), SheetPen{}, f, 600, outline, punch);
      if (code == 1 && part == 1) CRaftTxtEU().WriteTubeDirectShear_EC2(Run(), SheetPen{}, f, 600, outline);
      if (code == 2 && part == 0) CRaftTxtUS().WriteTubePunch_ACI(Run(), SheetPen{}, f, 600, outline, punch, shear);
      if (code == 2 && part == 1) CRaftTxtUS().WriteTubeShear_ACI(Run(), SheetPen{}, f, 600, outline, punch, shear);
    });
  }
  std::vector<std::string> tubeEn;  // the English tube sheet of the last TubeSheet
  // The tube of TubeSheet on 200 mm plates over the raft whose own four nodes carry, in the dead case, the
  // shear qy = qN north of the origin and −qS south of it, qx = qE east and −qW west (kN/m): the EC2 sheet's
  // one-way shear at d, edge by edge (the English one into tubeEn).
  std::vector<std::string> TubeShearSheetEc2(double qN, double qS, double qE, double qW) {
    Setup(1);
    CBaseModel& m = s.M();
    const double o[] = {-5000, -5000, 5000, -5000, 5000, 5000, -5000, 5000};
    m.m_aRaft[0]->SetOutline(o, 4);
    for (const auto& [x1, y1, x2, y2] : {std::array{-1400.0, -1400.0, 1400.0, -1400.0}, {1400.0, -1400.0, 1400.0, 1400.0},
                                         {1400.0, 1400.0, -1400.0, 1400.0}, {-1400.0, 1400.0, -1400.0, -1400.0}})
      Wall(x1, y1, x2, y2, 100);
    for (double x = -4900; x < 5000; x += 200)
      for (double y = -4900; y < 5000; y += 200) {
        auto* plate = new CFeaPlate();
        const int k = static_cast<int>(m.m_aFeaPlate.Add(plate));
        plate->m_nIndex = k;
        plate->m_pt = gePoint2d(x, y);
        plate->m_dArea = 200.0 * 200.0;
        plate->m_dThick = 600.0;
        plate->m_nOwner = 0;
        for (int c = 0; c < 2; ++c) plate->m_aCaseResult.Add(new CFeaPlateResult());
        for (const auto& [dx, dy] : {std::pair{-100.0, -100.0}, {100.0, -100.0}, {100.0, 100.0}, {-100.0, 100.0}}) {
          auto* n = new CFeaPoint();
          n->m_pos = gePoint3d(x + dx, y + dy, 0);
          n->m_aPlate.Add(k);
          plate->m_aNode.Add(static_cast<int>(m.m_aFeaPoint.Add(n)));
          plate->m_poly.AddVertex(gePoint2d(x + dx, y + dy));
        }
        plate->CalcuGemoPara();
      }
    OneComb(false);
    // The nodes' results of the two cases, set once the combination's results are in place.
    for (CFeaPoint* n : m.m_aFeaPoint) {
      n->m_aCaseResult.DeepRemoveAll();
      for (int c = 0; c < 2; ++c) {
        auto* r = new CFeaPointResult();
        if (c == 0) r->dValue[7] = n->m_pos.x > 0 ? qE : -qW, r->dValue[8] = n->m_pos.y > 0 ? qN : -qS;
        n->m_aCaseResult.Add(r);
      }
    }
    gePolygon2d outline;
    for (const auto& [x, y] : {std::pair{-1500.0, -1500.0}, {1500.0, -1500.0}, {1500.0, 1500.0}, {-1500.0, 1500.0}})
      outline.Add(gePoint2d(x, y));
    const gePolygon2d shear = OffsetTubeOutline(outline, 550);
    tubeEn = SheetLines([&](FILE* f) { CRaftTxtEU().WriteTubeShear_EC2(Run(), SheetPen{}, f, 600, shear, true); });
    return SheetLines([&](FILE* f) { CRaftTxtEU().WriteTubeShear_EC2(Run(), SheetPen{}, f, 600, shear); });
  }
  // The raft 10 m × 2 m, plates over it at 40 kPa and a column at (−1000, 0): a value of the shear sheet.
  double StripShear(int code, double thick, double n, bool seismic, const geLine2d& line, const std::string& label) {
    Setup(code);
    CBaseModel& m = s.M();
    const double o[] = {-5000, -1000, 5000, -1000, 5000, 1000, -5000, 1000};
    m.m_aRaft[0]->SetOutline(o, 4);
    m.m_aRaft[0]->thick = thick;
    Column(-1000, 0, n);
    PlatesOver(-5000, -1000, 5000, 1000, 40);
    OneComb(seismic);
    return ShearSheetValue(code, line, label);
  }
  void Thick(double t) { s.M().m_aRaft[0]->thick = t; }
  // The local-compression ratio of a column at the origin: 600 × 600, or b × h (along x, y) when given.
  double CompressRatio(double dead, double b = 0, double h = 0) {
    const int col = Column(0, 0, dead);
    if (b > 0) {
      auto* def = new CColumnDef();
      def->B = b, def->H = h, def->k = 1, def->b = b, def->h = h;
      def->sect.SetShapeValue(1, b, h, 0, 0, 0, 0, 0, 0, 0, 0);
      s.M().m_aColumnDef.Add(def);
      s.M().m_aColumn[col]->m_nDef = static_cast<int>(s.M().m_aColumnDef.GetSize()) - 1;
    }
    member.m_nKind = kCompressColumn;
    member.m_aColumn.Add(col);
    member.m_nBearId = 0;
    OneComb(false);
    ResetCompressWorkspace();
    const double ratio = member.CalcuCompress(TestCompressInput());
    const int code = s.M().m_nCodeType;
    compressZh = SheetLines([&](FILE* f) {
      if (code == 1)
        CRaftTxtEU().WriteRaftCompressSheet_EC2(Run(), SheetPen{}, f, member);
      else if (code == 2)
        CRaftTxtUS().WriteRaftCompressSheet_ACI(Run(), SheetPen{}, f, member);
      else
        CRaftTxt().WriteRaftCompressSheet_GB(Run(), SheetPen{}, f, member);
    });
    compressEn = code != 0 ? std::vector<std::string>{}
                           : SheetLines([&](FILE* f) { CRaftTxt_EN().WriteRaftCompressSheet_EN(Run(), SheetPen{}, f, member); });
    return ratio;
  }
  std::vector<std::string> compressZh, compressEn;  // the local compression sheet the command writes, by language
  CCompressMember member;
};

// ---------------------------------------------------------------------------------------------------

// Where the tube sheet prints nothing of a tube: no body of the model carries it.
const char* const kTubeUnprinted =
    "in the raft book, the summaries or the database (the command checks an outline drawn at it, no body of the model)";

// The value after `label` in the tube sheet's summary of one check, in Chinese and in English; beside its R/S the
// verdict word of its result line, a pass from R/S ≥ holds (1 where the EC2 sheet judges R/S < 1 as failing).
RaftSpots TubePlaces(const std::vector<std::string>& zh, const std::vector<std::string>& en, const std::string& label,
                     double holds = kRatioHolds) {
  RaftSpots s;
  s.at = {{"tube sheet zh", ShearRaft::RowPrinted(zh, label)}, {"tube sheet en", ShearRaft::RowPrinted(en, label)}};
  if (label == "R/S")
    s.words = {{"tube sheet zh", ShearRaft::RowWord(zh, "验算结果")}, {"tube sheet en", ShearRaft::RowWord(en, "Result")}};
  s.holds = holds;
  s.unprinted = kTubeUnprinted;
  return s;
}

// The last word of a line; empty when none.
std::string LastWord(const std::string& line) {
  std::istringstream words(line);
  std::string w, last;
  while (words >> w) last = w;
  return last;
}

// The number at `at` of a tube sheet's section row, in both languages: the row "No.edge" (from 1), or with edge 0
// the row whose number at `least` is the least. At the ratio's column `ratioAt` the row's verdict word too.
RaftSpots TubeSectionPlaces(const std::vector<std::string>& zh, const std::vector<std::string>& en, std::size_t least,
                            std::size_t at, std::size_t ratioAt, int edge = 0, double holds = kRatioHolds) {
  RaftSpots s;
  for (const auto& [where, lines] : {std::pair{"tube sheet zh", &zh}, {"tube sheet en", &en}}) {
    std::vector<Printed> best;
    std::string word;
    for (const std::string& l : *lines) {
      const std::size_t from = l.find("No.");
      if (from == std::string::npos || l.find_first_not_of(' ') != from) continue;
      std::string row = l.substr(from + 3);
      for (char& ch : row) ch = ch == '(' || ch == ')' ? ' ' : ch;
      std::vector<Printed> v;
      std::istringstream words(row);
      for (std::string w; words >> w;)
        if (const Printed x = ShearRaft::AsPrinted(w); x.Found()) v.push_back(x);
      const bool take = edge > 0 ? !v.empty() && v[0].value == edge && best.empty()
                                 : v.size() > least && (best.empty() || v[least].value < best[least].value);
      if (take) best = v, word = LastWord(l);
    }
    s.at.push_back({where, best.size() > at ? best[at] : Printed{}});
    if (at == ratioAt) s.words.push_back({where, word});
  }
  s.holds = holds;
  s.unprinted = kTubeUnprinted;
  return s;
}

Check WallPunching() {
  Check c{"Raft: punching by a wall (ratio resistance / action)",
          "GB 50007-2011 8.4.7; EN 1992-1-1 6.4.2, 6.4.4; ACI 318M-14 22.6.4.1, 22.6.5.2",
          "gb: Fl = N − p·A(cone at h0), τ = Fl/(um·h0) ≤ 0.7·(0.4 + 1.2/βs)·βhp·ft, βs = long/short side in 2…4, "
          "+ αs·Munb·cAB/Is about the section's centroid (Appendix P; walls take it under the option, on by default); ec: VEd/(u1·d) ≤ vRd,c, vmin = 0.035·k^1.5·√fck, u1 at 2d; "
          "aci: Vu/(bo·d) ≤ φ·min(0.33, 0.17·(1 + 2/β), 0.083·(2 + αs·d/bo))·√fc', φ 0.75, αs 40",
          {}};
  const double h0 = 550, um = 2 * (3000 + h0) + 2 * (200 + h0);  // 8600
  const std::string in = "wall 3000 × 200 along x, raft 600 mm, h0 = d = 550, C30";
  {
    // βs = 3000/200 = 15 → 4: 0.4 + 1.2/4 = 0.7; R = 0.7·0.7·1.0·1.43 = 0.7007 N/mm². Cone base at h0:
    // 4100 × 1300 = 5.33 m², soil 100 kPa: Fl = 3900 − 533 = 3367 kN.
    ShearRaft r;
    r.Setup(0);
    const double R = 0.7 * (0.4 + 1.2 / 4) * 1.43, fl = 1300 * 3.0 - 100 * 4.1 * 1.3;
    c.rows.push_back({"RW1", "gb", "single wall, centric, soil 100 kPa", in + ", 1300 kN/m (N 3900 kN)",
                      "um = 2·3550 + 2·750 = 8600; βs 15 → 4, R = 0.7·0.7·1.43 = 0.7007; Fl = 3900 − 100·4.1·1.3 = 3367; "
                      "τ = 3367e3/(8600·550) = 0.7118; R/τ",
                      R / (fl * 1e3 / (um * h0)), r.WallRatio(1300, true), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    // u1 = 2·3000 + 2·200 + 2π·1100 = 13311.5 (the arcs at their own length).
    ShearRaft r;
    r.Setup(1);
    const double k = 1 + std::sqrt(200 / h0), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const double u1 = 6400 + 2 * std::numbers::pi * 2 * h0;
    c.rows.push_back({"RW2", "ec", "single wall, centric", in + ", fck 30, fyk 500, ρl small, 950 kN/m (VEd 2850 kN)",
                      "k = 1.603, vmin = 0.3892; u1 = 6400 + 2π·1100 = 13311.5; vmin·u1·d/VEd",
                      vmin * u1 * h0 / 2850e3, r.WallRatio(950, false), 3e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    ShearRaft r;
    r.Setup(2);
    const double vc = std::min({0.33, 0.17 * (1 + 2.0 / 15), 0.083 * (2 + 40 * h0 / um)}) * std::sqrt(30.0);
    c.rows.push_back({"RW3", "aci", "single wall, centric", in + ", fc' 30, 1250 kN/m (Vu 3750 kN)",
                      "bo = 8600, β = 15: vc = min(0.33, 0.1927, 0.3783)·√30 = 1.0553; φvc = 0.7915; vu = 3750e3/(8600·550)",
                      0.75 * vc / (3750e3 / (um * h0)), r.WallRatio(1250, false), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  {
    // The raft's edge at x = 300, 200 mm beyond the face of a wall along y (within h0/2 = 275): the section's
    // sides run to the edge and the side on it does not count, um = 3550 + 2·675 = 4900 (GB 50007-2011
    // Appendix P, edge column). Its centroid x̄ lies off the wall: Munb = N·x̄ about it (the wall's moment
    // is taken, the option of walls with the unbalanced moment being on by default); 8.4.7 raises the
    // punching force Fl of an edge member by 1.1. No soil.
    ShearRaft r;
    r.Setup(0, 300);
    const double R = 0.7 * 0.7 * 1.43, ue = 3550 + 2 * 675.0, n = 930;
    const double xc = (3550 * -375.0 + 2 * 675 * -37.5) / ue;  // −282.015
    const double a = -375 - xc, b = 300 - xc;                  // local x of the far side and of the edge
    const double is = 3550 * h0 * a * a + 2 * h0 * (b * b * b - a * a * a) / 3 + 2 * 675 * h0 * h0 * h0 / 12;
    const double alpha = 1 - 1 / (1 + 2.0 / 3 * std::sqrt(675 / 3550.0));
    const double tau = 1.1 * n * 1e3 / (ue * h0) + alpha * n * -xc * 1e3 * b / is;
    c.rows.push_back({"RW4", "gb", "single wall at the raft's edge", "as RW1 along y, the raft's edge 200 mm beyond the +x face, "
                      "no soil, 310 kN/m (N 930 kN)",
                      "um = 4900; x̄ = −282.02, cAB = 582.02, Munb = 930·0.28202 = 262.28, Is = c2·h0·x̄'² + 2·h0·∫x² + "
                      "2·c1·h0³/12 = " + Num(is / 1e11) + "e11, αs = 1 − 1/(1 + ⅔·√(675/3550)) = " + Num(alpha) +
                          "; τ = 1.1·930e3/(4900·550) + αs·Munb·cAB/Is = " + Num(tau) + "; 0.7007/τ",
                      R / tau, r.WallRatio(n / 3, false, true), 1e-3});
    c.rows.back() = ReadWherePrinted(c.rows.back(), r.sheets);
  }
  c.source = kRaftPunchSource;
  return c;
}

// The tube of ShearRaft::TubeSheet under the Chinese codes: the section at h0/2, um = 4·(3000 + 550) =
// 14200; the cone base at h0, 4100², its soil p·16.81 m² (the plates' mean pressure times the area); N =
// 4·2.8·q. The shear sections at h0 from the tube's faces run across the raft, 10 m: the side beyond one
// carries no load and 10·2.95·p of soil, the side with the tube N − 10·7.05·p; a (the tube's face to the
// section) = h0, so α 0.7 (no shear span).
Check TubeChecks() {
  Check c{"Raft: core tube punching and shear (ratio resistance / action)", "GB 50007-2011 8.4.8, 8.4.10, 8.2.9",
          "punching: Fl/(um·h0) ≤ 0.7·βhp·ft/η, η 1.25, um at h0/2 from the tube's outer faces; shear at h0 from "
          "the faces: Vs ≤ 0.7·βhs·ft·bw·h0, Vs the shear of the section line across the whole raft per metre",
          {}};
  const double h0 = 550, um = 4 * (3000 + h0), R = 0.7 * 1.0 * 1.43 / 1.25;
  const std::string in = "tube 3000 × 3000 of four 200 mm walls, raft 10 m × 10 m, 600 mm (h0 550), C30, 710 kN/m "
                         "(N = 4·2.8·710 = 7952 kN)";
  {
    ShearRaft r;
    const std::vector<std::string> sheet = r.TubeSheet(710, 100);
    const double fl = 7952 - 100 * 4.1 * 4.1;
    c.rows.push_back(ReadWherePrinted(
        {"RT1", "gb", "punching, soil 100 kPa", in, "Fl = 7952 − 100·16.81 = 6271", fl, 0, 1e-3},
        TubePlaces(sheet, r.tubeEn, "Fl")));
    c.rows.push_back(ReadWherePrinted(
        {"RT1", "gb", "punching, soil 100 kPa", in,
         "R = 0.7·1.0·1.43/1.25 = 0.8008; R·um·h0 = 0.8008·14200·550 = 6254.2 kN; / Fl (two decimals)",
         R * um * h0 / 1e3 / fl, 0, 1e-4},
        TubePlaces(sheet, r.tubeEn, "R/S")));
  }
  {
    ShearRaft r;
    const std::vector<std::string> sheet = r.TubeSheet(710, 190);
    // The least R/S over the four sections and its Vs (kN/m): number, comb, Vs, βhs, ft, bw, h0, R/S ("—"
    // for α: no shear span).
    const double V = 10 * 2.95 * 190, Rv = 0.7 * 1.0 * 1.43 * 10000 * h0 / 1e3;
    c.rows.push_back(ReadWherePrinted(
        {"RT2", "gb", "shear at h0 from the tube, soil 190 kPa", in,
         "the outer side: V = 10·2.95·190 = 5605 kN (the tube's side 13395 − 7952 = 5443), per metre 560.5", V / 10, 0,
         1e-3},
        TubeSectionPlaces(sheet, r.tubeEn, 7, 2, 7)));
    c.rows.push_back(ReadWherePrinted({"RT2", "gb", "shear at h0 from the tube, soil 190 kPa", in,
                                       "βhs 1.0 (h0 < 800): R = 0.7·1.43·10000·550 = 5505.5 kN; / 5605 (two decimals)",
                                       Rv / V, 0, 1e-4},
                                      TubeSectionPlaces(sheet, r.tubeEn, 7, 7, 7)));
  }
  return c;
}

// The tube of TubeChecks on piles, no soil: 400 mm square piles beside the tube's four faces at (±2100, 0)
// and (0, ±2100), their inner faces a0 = 400 from the tube's (within h0 = 550), 2300 kN each, and one under
// its centre, 2000 kN; N = 4·2.8·1000 = 11200 kN, the piles' sum. JGJ 94-2008 5.9.7: the cone stops at the
// piles' inner faces, λ = 400/550 on every side, β0 = 0.84/(λ + 0.2); um at half the cone's height, a0/2
// off the faces; Fl = N less the piles within the cone (the centre one). 5.9.10: the shear sections at
// the piles' inner faces, α = 1.75/(λ + 1), each carrying the one pile beyond it.
Check PileRaftTubeChecks() {
  Check c{"Raft: core tube on piles, punching and shear (ratio resistance / action)",
          "GB 50007-2011 8.4.8, 8.4.10, 8.2.9; JGJ 94-2008 5.9.7, 5.9.10",
          "punching: Fl/(um·h0) ≤ β0·βhp·ft/η, η 1.25, β0 = Σ(umi·β0i)/Σumi, β0i = 0.84/(λi + 0.2), λi = a0i/h0 in "
          "0.25…1.0, a0i the tube's face to the pile's, um at half the cone's height, Fl = N − the piles within "
          "the cone; shear at the piles' faces: Vs ≤ βhs·α·ft·bw·h0, α = 1.75/(λ + 1), λ = a/h0 in 0.25…3.0",
          {}};
  const double h0 = 550, a0 = 400, lambda = a0 / h0, beta0 = 0.84 / (lambda + 0.2), um = 4 * (3000 + a0);
  const double n = 4 * 2.8 * 1000, fl = n - 2000, R = beta0 * 1.0 * 1.43 / 1.25, S = fl * 1e3 / (um * h0);
  const std::string in = "tube 3000 × 3000 of four 200 mm walls, raft 10 m × 10 m, 600 mm (h0 550), C30, 1000 kN/m "
                         "(N 11200 kN), no soil; 400 mm square piles at (±2100, 0) and (0, ±2100), 2300 kN each, "
                         "and at (0, 0), 2000 kN";
  ShearRaft r;
  const std::vector<std::string> sheet =
      r.TubeSheet(1000, 0, 0, 0, {{{2100, 0, 2300}}, {{-2100, 0, 2300}}, {{0, 2100, 2300}}, {{0, -2100, 2300}}, {{0, 0, 2000}}});
  c.rows.push_back(ReadWherePrinted({"RT9", "gb", "tube on piles, punching: β0", in,
                                     "a0 = 1900 − 200 − 1500 = 400 on each side, λ = 400/550 = " + Num(lambda) +
                                         ": β0 = 0.84/(λ + 0.2) = " + Num(beta0) + " (two decimals)",
                                     beta0, 0, 1e-4},
                                    TubePlaces(sheet, r.tubeEn, "β0")));
  c.rows.push_back(ReadWherePrinted({"RT9", "gb", "tube on piles, punching: um", in,
                                     "um = 4·(3000 + 2·a0/2) = 13600 mm, printed in m", um / 1e3, 0, 1e-3},
                                    TubePlaces(sheet, r.tubeEn, "um")));
  c.rows.push_back(ReadWherePrinted({"RT9", "gb", "tube on piles, punching: Fl", in,
                                     "Fl = 11200 − 2000 (the centre pile, within the cone)", fl, 0, 1e-4},
                                    TubePlaces(sheet, r.tubeEn, "Fl")));
  c.rows.push_back(ReadWherePrinted({"RT9", "gb", "tube on piles, punching: ratio", in,
                                     "R = β0·1.0·1.43/1.25 = " + Num(R) + "; S = 9200e3/(13600·550) = " + Num(S) +
                                         "; R/S (two decimals)",
                                     R / S, 0, 1e-4},
                                    TubePlaces(sheet, r.tubeEn, "R/S")));
  // Number, comb, Vs, βhs, α, ft, bw, h0, R/S of the least section row.
  const double alpha = 1.75 / (lambda + 1), V = 2300, Rv = alpha * 1.0 * 1.43 * 10000 * h0 / 1e3;
  c.rows.push_back(ReadWherePrinted({"RT10", "gb", "tube on piles, shear at the piles' faces: α", in,
                                     "a = 400 < h0, λ = " + Num(lambda) + ": α = 1.75/(λ + 1) = " + Num(alpha) +
                                         " (two decimals)",
                                     alpha, 0, 1e-4},
                                    TubeSectionPlaces(sheet, r.tubeEn, 8, 4, 8)));
  c.rows.push_back(ReadWherePrinted({"RT10", "gb", "tube on piles, shear at the piles' faces: Vs", in,
                                     "the section 1900 off the centre across the 10 m raft: beyond it the one pile, "
                                     "2300 kN (the tube's side 11200 − 2000 − 3·2300 = 2300); per metre 230",
                                     V / 10, 0, 1e-3},
                                    TubeSectionPlaces(sheet, r.tubeEn, 8, 2, 8)));
  c.rows.push_back(ReadWherePrinted({"RT10", "gb", "tube on piles, shear at the piles' faces: ratio", in,
                                     "βhs 1.0 (h0 < 800): R = α·1.43·10000·550 = " + Num(Rv) + " kN; / 2300 (two decimals)",
                                     Rv / V, 0, 1e-4},
                                    TubeSectionPlaces(sheet, r.tubeEn, 8, 8, 8)));
  return c;
}

// The same tube under EC2 and ACI, no soil: VEd = N = 4·2.8·q. EC2's control perimeter is the outline
// offset by 2d with its corners rounded (EN 1992-1-1 6.4.2 Figure 6.13): u1 = 4·3000 + 2π·1100 = 18911.5;
// the rows' "before" is the mitred offset 4·(3000 + 2200) = 20800 the program took before.
// The one-way shear at d from each face (RT8) reads the plates' mean shear across each edge (kN/m).
Check TubeChecksEcAci() {
  Check c{"Raft: core tube punching and shear under EC2 and ACI (ratio resistance / action)",
          "EN 1992-1-1 6.4.2, 6.4.4, 6.4.5(3), 6.2.2(1), 6.2.2(6); ACI 318M-14 22.6.5.2, 22.5.5.1",
          "ec: VEd/(Pcr·d) ≤ max(vRd,c, vmin), vmin = 0.035·k^1.5·√fck, Pcr the outline offset by 2d with rounded "
          "corners; at the face VEd/(u0·d) ≤ vRd,max = "
          "0.5·ν·fcd, ν = 0.6·(1 − fck/250); aci: Vu/(bo·d) ≤ φ·min(0.33, 0.17·(1 + 2/β), 0.083·(2 + αs·d/bo))·√fc' at "
          "d/2, V ≤ φ·0.17·√fc'·b·d at d, φ 0.75; ec at d from each face: VEd1/(b·d) ≤ max(vRd,c, vmin) per metre",
          {}};
  const double d = 550;
  const std::string in = "tube 3000 × 3000 of four 200 mm walls, raft 10 m × 10 m, 600 mm (d 550), C30, no soil";
  // ACI 318M-14 7.4.3.2 puts the one-way shear sections at d from the tube's faces.
  {
    ShearRaft r;
    const std::vector<std::string> sheet = r.TubeSheet(365, 0, 1, 0);
    const double k = 1 + std::sqrt(200 / d), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const double Rp = vmin * 20800 * d / 1e3, Rc = vmin * (12000 + 2 * std::numbers::pi * 1100) * d / 1e3;
    const double u1 = 12000 + 2 * std::numbers::pi * 1100;
    c.rows.push_back(ReadWherePrinted(
        {"RT3", "ec", "punching at 2d", in + ", 365 kN/m (VEd 4088 kN)",
         "Pcr = 4·3000 + 2π·1100 (corners rounded); before: the mitred 4·(3000 + 2·1100) = 20800", u1, 0, 1e-4},
        TubePlaces(sheet, r.tubeEn, "Pcr")));
    // 0.99 fails (EN 1992-1-1 6.4.4; the sheet fails R/S < 1), its word in either language.
    c.rows.push_back(ReadWherePrinted(
        {"RT3", "ec", "punching at 2d", in + ", 365 kN/m (VEd 4088 kN)",
         "vmin = 0.3892 above vRd,c (ρ1 at most 0.0019): vmin·18911.5·550 = " + Num(Rc) +
             " kN; / 4088 (two decimals); before: the mitred 20800 gave " + Num(Rp) + " (ratio " + Num(Rp / 4088) + ")",
         Rc / 4088, 0, 5e-3},
        TubePlaces(sheet, r.tubeEn, "R/S", 1.0)));
  }
  {
    // The soil's reaction deducted within the rounded perimeter: (3000 + 2·1100)² − (4 − π)·1100² = 26.0013 m²
    // at 20 kPa, 520.03 kN, VEd = 4088 − 520.03 = 3567.97 (the chords, at the arcs' length, hold about as much).
    ShearRaft r;
    const std::vector<std::string> sheet = r.TubeSheet(365, 20, 1, 0);
    const double area = 5200.0 * 5200.0 - (4 - std::numbers::pi) * 1100.0 * 1100.0, ved = 4088 - 20 * area / 1e6;
    c.rows.push_back(ReadWherePrinted({"RT7", "ec", "punching at 2d, on soil", "tube 3000 × 3000, 365 kN/m, soil 20 kPa",
                                       "VEd2 = 4088 − 20·((3000 + 2200)² − (4 − π)·1100²) = 4088 − 520.03; before: the "
                                       "mitred area 27.04 m² deducted 540.80 (VEd2 3547.2)",
                                       ved, 0, 2e-3},
                                      TubePlaces(sheet, r.tubeEn, "VEd2")));
  }
  {
    ShearRaft r;
    const std::vector<std::string> sheet = r.TubeSheet(3110, 0, 1, 1);
    const double vmax = 0.5 * (30 / 1.5) * 0.6 * (1 - 30 / 250.0), R = vmax * 12000 * d / 1e3;
    c.rows.push_back(ReadWherePrinted(
        {"RT4", "ec", "direct shear at the face", in + ", αcc 1.0, 3110 kN/m (VEd 34832 kN)",
         "ν = 0.528, vRd,max = 0.5·0.528·20 = 5.28; u0 = 12000: R = 5.28·12000·550 = 34848 kN; / 34832", R / 34832, 0,
         5e-3},
        TubePlaces(sheet, r.tubeEn, "R/S", 1.0)));
  }
  {
    ShearRaft r;
    const std::vector<std::string> sheet = r.TubeSheet(845, 0, 2, 0);
    const double bo = 4 * (3000 + d);
    const double vc = std::min({0.33, 0.17 * 3, 0.083 * (2 + 40 * d / bo)}) * std::sqrt(30.0);
    c.rows.push_back(ReadWherePrinted(
        {"RT5", "aci", "punching at d/2", in + ", 845 kN/m (Vu 9464 kN)", "bo = 4·(3000 + 550)", bo, 0, 1e-4},
        TubePlaces(sheet, r.tubeEn, "Pcr")));
    // 0.9987 holds (ACI 318M-14 22.6.5.2, to two decimals 1.00), its word in either language.
    c.rows.push_back(ReadWherePrinted(
        {"RT5", "aci", "punching at d/2", in + ", 845 kN/m (Vu 9464 kN)",
         "β 1, αs 40: vc = min(0.33, 0.51, 0.083·(2 + 40·550/14200) = 0.2946)·√30 = " + Num(vc) + "; φvc·bo·d = " +
             Num(0.75 * vc * bo * d / 1e3) + " kN; / 9464 (two decimals)",
         0.75 * vc * bo * d / 1e3 / 9464, 0, 5e-3},
        TubePlaces(sheet, r.tubeEn, "R/S")));
  }
  {
    ShearRaft r;
    const std::vector<std::string> sheet = r.TubeSheet(469, 20, 2, 1);
    // Number, comb, VEd1, B, d, fc', R/S of the least section row.
    // Sections at d: 4100 long, their lines 2050 off the centre; the side with the tube carries N − 20·70.5.
    const double n = 4 * 2.8 * 469, V = n - 20 * 70.5, R = 0.75 * 0.17 * std::sqrt(30.0) * 10000 * d / 1e3;
    const std::string sin = "tube 3000 × 3000 of four 200 mm walls, raft 10 m × 10 m, 600 mm (d 550), C30, soil 20 kPa, "
                            "469 kN/m (N 5252.8 kN)";
    c.rows.push_back(ReadWherePrinted({"RT6", "aci", "shear at d from the tube", sin,
                                       "at d (2050 off the centre): V = 5252.8 − 20·10·7.05 = 3842.8 kN across the 10 m "
                                       "face (the far side 20·29.5 = 590); printed over the edge B = 4.1 m: V·4.1/10",
                                       V * 4.1 / 10, 0, 1e-3},
                                      TubeSectionPlaces(sheet, r.tubeEn, 6, 2, 6)));
    c.rows.push_back(ReadWherePrinted({"RT6", "aci", "shear at d from the tube", sin,
                                       "φVc = 0.75·0.17·√30·10000·550 = " + Num(R) + " kN; / V (two decimals)", R / V, 0,
                                       5e-3},
                                      TubeSectionPlaces(sheet, r.tubeEn, 6, 6, 6)));
  }
  {
    // EN 1992-1-1 6.2.2(1) at d = 550 from each face, per metre (b 1000): k = 1.603, ρ1 = max(0.078·fck^(2/3)/fyk,
    // 0.0013) = 0.001506 gives CRd,c·k·(100ρ1·fck)^(1/3) = 0.3180 below vmin = 0.3892: VRd,c = 0.3892·550 =
    // 214.06 kN/m. VEd1 each edge's plates' shear normal to it.
    ShearRaft r;
    const std::vector<std::string> sheet = r.TubeShearSheetEc2(250, 150, 200, 100);
    const double k = 1 + std::sqrt(200 / d), rho = std::max(0.078 * std::pow(30.0, 2.0 / 3.0) / 500, 0.0013);
    const double vc = 0.12 * k * std::cbrt(100 * rho * 30), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const double R = std::max(vc, vmin) * d;
    const std::string tin = "tube 3000 × 3000 of four 200 mm walls, raft 10 m × 10 m, 600 mm (d 550), C30, fyk 500; the "
                            "plates' shear normal to the section: 150 south, 200 east, 250 north, 100 west (kN/m)";
    const struct {
      const char* edge;
      double q;
    } edges[] = {{"south", 150}, {"east", 200}, {"north", 250}, {"west", 100}};
    // Number, comb, VEd1, fck, B, d, ρ1, R/S of the edge's row; the sheet fails R/S < 1.
    for (int i = 0; i < 4; ++i) {
      const std::string variant = std::string("shear at d, ") + edges[i].edge + " edge";
      c.rows.push_back(ReadWherePrinted({"RT8", "ec", variant + ", VEd1", tin,
                                         "the plates' mean shear across the section, per metre", edges[i].q, 0, 1e-3},
                                        TubeSectionPlaces(sheet, r.tubeEn, 7, 2, 7, i + 1, 1.0)));
      c.rows.push_back(ReadWherePrinted({"RT8", "ec", variant + ", ratio", tin,
                                         "vRd,c = max(" + Num(vc) + ", vmin " + Num(vmin) + ")·550 = " + Num(R) +
                                             " kN/m; / " + Num(edges[i].q) + " (two decimals)",
                                         R / edges[i].q, 0, 5e-3},
                                        TubeSectionPlaces(sheet, r.tubeEn, 7, 7, 7, i + 1, 1.0)));
    }
  }
  return c;
}

// The tube of TubeChecksEcAci on 400 mm square piles, no soil, N = 4·2.8·1000 = 11200 kN, the piles' sum; neither
// edition's sheet takes a coefficient of the piles, they come off the punching force. EN 1992-1-1 6.4.4(2): VEd,red =
// VEd − the upward force within the control perimeter (the outline offset by 2d = 1100, to 2600 off the centre):
// piles at (0, 0) 2000 kN and (±2100, 0) 2300 kN lie within it whole, those at (0, ±3000) 2300 kN outside it whole.
// ACI 318M-14 22.6.4.1 at d/2 (1775 off the centre) with 13.4.2.5 for the piles: a pile centred dpile/2 = 200 or
// more inside the section carries no shear across it, one centred as far outside all its reaction, one between by
// straight-line interpolation; at (0, 0) 2000 kN inside, (±2100, 0) 2300 kN outside (325 beyond), (0, ±1775) 2300
// kN centred on the section, half its reaction across it.
Check PileTubeChecksEcAci() {
  Check c{"Raft: core tube on piles under EC2 and ACI, punching and shear (kN; ratio resistance / action)",
          "EN 1992-1-1 6.4.2, 6.4.4; ACI 318M-14 22.6.4.1, 22.6.5.2, 22.5.5.1, 13.4.2.5",
          "ec: VEd,red = N − the piles within u1, VEd,red/(u1·d) ≤ max(vRd,c, vmin), vmin = 0.035·k^1.5·√fck, u1 the "
          "outline offset by 2d with rounded corners; aci: Vu = N − the piles inside bo (13.4.2.5), Vu/(bo·d) ≤ "
          "φ·min(0.33, 0.17·(1 + 2/β), 0.083·(2 + αs·d/bo))·√fc', φ 0.75, αs 40, bo at d/2; at d from each face Vu ≤ "
          "φ·0.17·√fc'·b·d, Vu the piles beyond the section by 13.4.2.5",
          {}};
  c.source = "the tube sheet its command writes (内筒冲剪验算) in Chinese and in English, as its writer prints it after the "
             "check ran on the row's small model";
  const double d = 550, n = 4 * 2.8 * 1000;
  const std::string in = "tube 3000 × 3000 of four 200 mm walls, raft 10 m × 10 m, 600 mm (d 550), C30, 1000 kN/m "
                         "(N 11200 kN), no soil; 400 mm square piles at (0, 0) 2000 kN, (±2100, 0) 2300 kN each and ";
  {
    ShearRaft r;
    const std::vector<std::string> sheet =
        r.TubeSheet(1000, 0, 1, 0, {{{0, 0, 2000}}, {{2100, 0, 2300}}, {{-2100, 0, 2300}}, {{0, 3000, 2300}}, {{0, -3000, 2300}}});
    const double k = 1 + std::sqrt(200 / d), vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0);
    const double u1 = 12000 + 2 * std::numbers::pi * 1100, ved = n - 2000 - 2 * 2300, R = vmin * u1 * d / 1e3;
    const std::string ein = in + "(0, ±3000) 2300 kN each, fck 30";
    c.rows.push_back(ReadWherePrinted({"RTP1", "ec", "tube on piles, punching at 2d: VEd2", ein,
                                       "VEd2 = 11200 − 2000 − 2·2300 (the piles within u1) = 4600", ved, 0, 1e-4},
                                      TubePlaces(sheet, r.tubeEn, "VEd2")));
    c.rows.push_back(ReadWherePrinted({"RTP1", "ec", "tube on piles, punching at 2d: ratio", ein,
                                       "u1 = 4·3000 + 2π·1100 = " + Num(u1) + "; vmin = " + Num(vmin) + ": vmin·u1·d = " +
                                           Num(R) + " kN; / 4600 (two decimals)",
                                       R / ved, 0, 5e-3},
                                      TubePlaces(sheet, r.tubeEn, "R/S")));
  }
  {
    ShearRaft r;
    const std::vector<std::string> sheet =
        r.TubeSheet(1000, 0, 2, 0, {{{0, 0, 2000}}, {{2100, 0, 2300}}, {{-2100, 0, 2300}}, {{0, 1775, 2300}}, {{0, -1775, 2300}}});
    const double bo = 4 * (3000 + d), vc = std::min({0.33, 0.17 * 3, 0.083 * (2 + 40 * d / bo)}) * std::sqrt(30.0);
    const double vu = n - 2000 - 2 * 2300 / 2.0, R = 0.75 * vc * bo * d / 1e3;
    const std::string ain = in + "(0, ±1775) 2300 kN each, fc' 30";
    c.rows.push_back(ReadWherePrinted({"RTP2", "aci", "tube on piles, punching at d/2: VEd2", ain,
                                       "VEd2 = 11200 − 2000 (inside) − 2·2300/2 (on the section) = 6900", vu, 0, 1e-4},
                                      TubePlaces(sheet, r.tubeEn, "VEd2")));
    c.rows.push_back(ReadWherePrinted({"RTP2", "aci", "tube on piles, punching at d/2: ratio", ain,
                                       "bo 4·(3000 + 550) = 14200 mm, vc = min(0.33, 0.51, 0.2946)·√30 = " + Num(vc) + "; φvc·bo·d = " + Num(R) +
                                           " kN; / 6900 (two decimals)",
                                       R / vu, 0, 5e-3},
                                      TubePlaces(sheet, r.tubeEn, "R/S")));
  }
  {
    // ACI 318M-14 22.5.5.1 at d from each face (2050 off the centre), across the 10 m raft, printed over the edge
    // B = 4.1 m as V·4.1/10: the pile at (2100, 0) centred 50 beyond the east section, within dpile/2, carries
    // (50 + 200)/400 = 0.625 of its 2300 kN across it (13.4.2.5(c)): V = 1437.5 kN, the west side's 11200 − 2000 −
    // 2300 − 2·2300 − 0.375·2300 as much. The sheet takes the pile whole by its centre: an open fault.
    ShearRaft r;
    const std::vector<std::string> sheet =
        r.TubeSheet(1000, 0, 2, 1, {{{0, 0, 2000}}, {{2100, 0, 2300}}, {{-2100, 0, 2300}}, {{0, 1775, 2300}}, {{0, -1775, 2300}}});
    const double V = 0.625 * 2300, R = 0.75 * 0.17 * std::sqrt(30.0) * 10000 * d / 1e3;
    const std::string sin = in + "(0, ±1775) 2300 kN each, fc' 30";
    const char* fault =
        "The sheet takes the pile at (2100, 0) whole by its centre beyond the section, 2300 kN (printed 943.0 over "
        "4.1 m, R/S 1.67), where ACI 318M-14 13.4.2.5(c) puts 0.625 of it across: +60 % of the shear, on the safe "
        "side; the shear of a section is the raft's shear member's (CShearMember::GetSectionShear), not the sheet's";
    Row vRow{"RTP3", "aci", "tube on piles, shear at d from the tube: VEd1", sin,
             "V = 0.625·2300 = 1437.5 kN across the 10 m raft (13.4.2.5(c)), printed over the edge B = 4.1 m: V·4.1/10",
             V * 4.1 / 10, 0, 1e-3, true, fault};
    c.rows.push_back(ReadWherePrinted(vRow, TubeSectionPlaces(sheet, r.tubeEn, 6, 2, 6)));
    Row rsRow{"RTP3", "aci", "tube on piles, shear at d from the tube: ratio", sin,
              "φVc = 0.75·0.17·√30·10000·550 = " + Num(R) + " kN; / 1437.5 (two decimals)", R / V, 0, 5e-3, true, fault};
    c.rows.push_back(ReadWherePrinted(rsRow, TubeSectionPlaces(sheet, r.tubeEn, 6, 6, 6)));
  }
  return c;
}

// The raft 10 m × 2 m (x −5000…5000, y −1000…1000), plates over it at p, a column at (−1000, 0) and the
// section line x = 0 across it: the face 2000 mm; the west half carries N − 10·p, the east half 10·p.
Check RaftOneWayShear() {
  Check c{"Raft: one-way shear along a section (ratio resistance / action)",
          "GB 50007-2011 8.4.10, 8.2.9; GB 50010-2010 11.1.6; ACI 318M-14 22.5.5.1",
          "gb: Vs ≤ 0.7·βhs·ft·bw·h0, βhs = (800/h0)^¼ with h0 in 800…2000, seismic capacity / 0.85; "
          "aci: Vu ≤ φ·0.17·λ·√fc'·b·d, φ 0.75, λ 1; Vs the larger |load − reaction| of the two sides",
          {}};
  const geLine2d line(gePoint2d(0, -3000), gePoint2d(0, 3000));
  RaftSpots last;  // the last run's value where printed
  const auto run = [&](int code, double thick, double n, bool seismic, const std::string& label) {
    ShearRaft r;
    const double v = r.StripShear(code, thick, n, seismic, line, label);
    last = r.shearPlaces;
    return v;
  };
  const auto printed = [&](Check& k) { k.rows.back() = ReadWherePrinted(k.rows.back(), last); };
  const std::string in = "raft 10 m × 2 m, C30, soil 40 kPa, column at x = −1000, section x = 0 (face 2.0 m)";
  {
    // V = 1500 − 40·10 = 1100 kN (east side 400), 550 kN/m; βhs 1 (h0 550 < 800): R = 0.7·1.43·550 = 550.55 kN/m.
    c.rows.push_back({"RS1", "gb", "h0 below 800", in + ", 600 mm (h0 550), N 1500 kN", "V = 1500 − 40·10 = 1100 kN over 2.0 m",
                      550.0, run(0, 600, 1500, false, "Vs(kN/m)"), 2e-3});
    printed(c);
    c.rows.push_back({"RS1", "gb", "h0 below 800", in + ", 600 mm (h0 550), N 1500 kN",
                      "βhs 1.0; 0.7·1.43·550 = 550.55 kN/m over Vs 550 (the sheet prints two decimals)", 550.55 / 550,
                      run(0, 600, 1500, false, "R/S"), 1e-4});
    printed(c);
  }
  {
    // h0 = 1500 − 50 = 1450: βhs = (800/1450)^¼ = 0.86185; R = 0.7·0.86185·1.43·1450 = 1250.9 kN/m; V = 2900 − 400.
    const double bhs = std::pow(800 / 1450.0, 0.25), R = 0.7 * bhs * 1.43 * 1450;
    c.rows.push_back({"RS2", "gb", "h0 above 800 (βhs)", in + ", 1500 mm (h0 1450), N 2900 kN",
                      "βhs = (800/1450)^¼ = 0.8619; R = 0.7·βhs·1.43·1450 = " + Num(R) + " kN/m; Vs = 2500/2 = 1250",
                      R / 1250, run(0, 1500, 2900, false, "R/S"), 1e-4});
    printed(c);
  }
  {
    // Seismic: R = 550.55/0.85 = 647.71 kN/m; V = 1700 − 400 = 1300 kN, 650 kN/m.
    c.rows.push_back({"RS3", "gb", "seismic combination", in + ", 600 mm (h0 550), N 1700 kN, dead + earthquake",
                      "R = 550.55/0.85 = 647.71 kN/m; Vs = 1300/2 = 650", 550.55 / 0.85 / 650,
                      run(0, 600, 1700, true, "R/S"), 1e-4});
    printed(c);
  }
  {
    // φVc = 0.75·0.17·√30·2000·550 = 768.2 kN; V = 1180 − 400 = 780 kN.
    const double phiVc = 0.75 * 0.17 * std::sqrt(30.0) * 2000 * 550 / 1e3;
    c.rows.push_back({"RS4", "aci", "one-way shear", in + ", 600 mm (d 550), fc' 30, N 1180 kN",
                      "V = 1180 − 400 = 780 kN", 780.0, run(2, 600, 1180, false, "Vs(kN)"), 2e-3});
    printed(c);
    c.rows.push_back({"RS4", "aci", "one-way shear", in + ", 600 mm (d 550), fc' 30, N 1180 kN",
                      "φVc = 0.75·0.17·√30·2000·550 = " + Num(phiVc) + " kN; / 780", phiVc / 780,
                      run(2, 600, 1180, false, "R/S"), 1e-4});
    printed(c);
  }
  return c;
}

// A 600 × 600 column on the 600 mm C30 raft, in the middle and with the raft's edge 100 mm beyond its +x
// face. GB extends the loaded area by W along x and Y along y on both sides (same centre), each limited by
// the edge on its own; EC2 (6.7(3)) and ACI (22.8.3.2) take an area similar to and concentric with the
// loaded one, so the nearest edge sets the scale: by the edge 800 × 800. The rows' "before" is the value
// the program gave when it extended EC2 and ACI as GB.
Check RaftLocalCompression() {
  Check c{"Raft: local compression under a column (ratio resistance / action)",
          "GB 50010-2010 6.6.1, 6.6.2; EN 1992-1-1 6.7; ACI 318M-14 22.8.3.2, 21.2.1",
          "gb: Fl ≤ 1.35·βc·βl·fc·Aln, βl = √(Ab/Al), Ab extended by the shorter side, same centre; "
          "ec: FRdu = Ac0·fcd·√(Ac1/Ac0) ≤ 3.0·fcd·Ac0, Ac1 similar and concentric, b2 − b1 ≤ h, limited by the edge; "
          "aci: φBn = φ·0.85·fc'·A1·√(A2/A1), √ at most 2, φ 0.65, A2 similar and concentric, frustum 1:2, "
          "limited by the edge",
          {}};
  // R/S where it is printed, kept for the row pushed after the run.
  RaftSpots last;
  const auto sheets = [&](ShearRaft& r) { last = RaftCompressPlaces(r.Run(), r.member).ratio; };
  const auto run = [&](int code, double right, double n, double top = 10000, double b = 0, double h = 0) {
    ShearRaft r;
    r.Setup(code, right, top);
    const double ratio = r.CompressRatio(n, b, h);
    sheets(r);
    return ratio;
  };
  const auto printed = [&](Check& k) { k.rows.back() = ReadWherePrinted(k.rows.back(), last); };
  const double al = 360000;
  const std::string mid = "column 600 × 600 in the middle of the 600 mm raft, C30, γ0 1";
  const std::string edge = "column 600 × 600, the raft's edge 100 mm beyond its +x face, 600 mm raft, C30";
  {
    const double R = 1.35 * 1.0 * 3 * 14.3 * al / 1e3;  // 20849.4
    c.rows.push_back({"RL1", "gb", "column in the middle", mid + ", N 21000 kN",
                      "Ab = 1800², βl = 3, βc 1.0: R = 1.35·3·14.3·600² = 20849.4", R / 21000, run(0, 10000, 21000), 1e-3});
    printed(c);
    const double Re = 1.35 * 1.0 * std::sqrt(1800.0 * 800 / al) * 14.3 * al / 1e3;  // 13899.6
    c.rows.push_back({"RL2", "gb", "column at the raft's edge", edge + ", N 14000 kN",
                      "same centre: 100 a side along x, 600 along y: Ab = 800 × 1800, βl = 2; R = 1.35·2·14.3·600² = 13899.6",
                      Re / 14000, run(0, 400, 14000), 1e-3});
    printed(c);
    const double Rc = 1.35 * 1.0 * (800.0 / 600) * 14.3 * al / 1e3;  // 9266.4
    c.rows.push_back({"RL8", "gb", "column at the raft's corner", "as RL2 with a second edge 100 mm beyond the +y face, N 9300 kN",
                      "100 a side both ways: Ab = 800², βl = 1.333; R = 1.35·1.333·14.3·600² = 9266.4", Rc / 9300,
                      run(0, 400, 9300, 400), 1e-3});
    printed(c);
    // 400 × 600: the shorter side 400 a side, Ab = 1200 × 1400, βl = √7.
    const double Rr = 1.35 * std::sqrt(1200.0 * 1400 / 240000) * 14.3 * 240000 / 1e3;  // 12258.3
    c.rows.push_back({"RL9", "gb", "rectangular column", "column 400 × 600 in the middle of the 600 mm raft, C30, N 12300 kN",
                      "400 a side: Ab = 1200 × 1400, βl = √7 = 2.6458; R = 1.35·2.6458·14.3·400·600 = " + Num(Rr), Rr / 12300,
                      run(0, 10000, 12300, 10000, 400, 600), 1e-3});
    printed(c);
  }
  {
    const double fcd = 30 / 1.5, R = al * fcd * 2 / 1e3;  // 14400
    c.rows.push_back({"RL3", "ec", "column in the middle", mid + ", fck 30, αcc 1.0, N 14500 kN",
                      "h/2 = 300 a side: Ac1 = 1200², √ = 2; FRdu = 600²·20·2 = 14400", R / 14500, run(1, 10000, 14500),
                      1e-3});
    printed(c);
    const double Rp = al * fcd * std::sqrt(800.0 * 1200 / al) / 1e3, Rc = al * fcd * 800 / 600 / 1e3;
    c.rows.push_back({"RL4", "ec", "column at the raft's edge", edge + ", fck 30, αcc 1.0, N 9700 kN",
                      "similar and concentric, 100 a side (the edge): Ac1 = 800 × 800, √ = 1.333, FRdu = 600²·20·1.333 = " +
                          Num(Rc) + "; before: 100 a side along x, 300 along y, Ac1 = 800 × 1200, √ = 1.633, " + Num(Rp),
                      Rc / 9700, run(1, 400, 9700), 1e-3});
    printed(c);
    const double R3 = al * fcd * 3 / 1e3;  // 21600
    c.rows.push_back({"RL5", "ec", "thick raft, the limit 3.0", "column 600 × 600 in the middle of a 1500 mm raft, fck 30, N 21700 kN",
                      "h/2 = 750 > 600: 600 a side, Ac1 = 1800², √ = 3 = the limit; FRdu = 600²·20·3 = 21600", R3 / 21700,
                      [&] {
                        ShearRaft r;
                        r.Setup(1);
                        r.Thick(1500);
                        const double ratio = r.CompressRatio(21700);
                        sheets(r);
                        return ratio;
                      }(),
                      1e-3});
    printed(c);
    // 400 × 600 on 600 mm: h/2 = 300 a side would give 1000 × 1200; the similar area is held by d2 − d1 ≤ h
    // on the 600 side: 800 × 1200, √ = 2.
    const double Rp2 = 240000 * fcd * std::sqrt(1000.0 * 1200 / 240000) / 1e3, Rc2 = 240000 * fcd * 2 / 1e3;
    c.rows.push_back({"RL10", "ec", "rectangular column", "column 400 × 600 in the middle of the 600 mm raft, fck 30, N 9700 kN",
                      "similar and concentric, d2 − d1 ≤ h on the 600 side: Ac1 = 800 × 1200, √ = 2, FRdu = 400·600·20·2 = " +
                          Num(Rc2) + "; before: 300 a side, Ac1 = 1000 × 1200, √5 = 2.236, " + Num(Rp2),
                      Rc2 / 9700, run(1, 10000, 9700, 10000, 400, 600), 1e-3});
    printed(c);
  }
  {
    const double R = 0.65 * 0.85 * 30 * al * 2 / 1e3;  // 11934
    c.rows.push_back({"RL6", "aci", "column in the middle", mid + ", fc' 30, N 12000 kN",
                      "frustum 2·600 a side: A2 = 3000², √ = 5 → 2; φBn = 0.65·0.85·30·600²·2 = 11934", R / 12000,
                      run(2, 10000, 12000), 1e-3});
    printed(c);
    const double Rc = 0.65 * 0.85 * 30 * al * 800 / 600 / 1e3;
    c.rows.push_back({"RL7", "aci", "column at the raft's edge", edge + ", fc' 30, N 8000 kN",
                      "the concentric similar frustum, 100 a side (the edge): A2 = 800 × 800, √ = 1.333, φBn = "
                      "0.65·0.85·30·600²·1.333 = " + Num(Rc) + "; before: 100 a side along x, 1200 along y, A2 = 800 × 3000, "
                      "√ = 2.58 → 2, " + Num(R),
                      Rc / 8000, run(2, 400, 8000), 1e-3});
    printed(c);
  }
  c.source = kRaftCompressSource;
  return c;
}

}  // namespace

std::vector<Check> RaftShearChecks() { return {WallPunching(), TubeChecks(), PileRaftTubeChecks(), TubeChecksEcAci(), PileTubeChecksEcAci(), RaftOneWayShear(), RaftLocalCompression()}; }

}  // namespace manual
