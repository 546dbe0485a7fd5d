// clsConnect's centre checks of the rafts and pile groups on a chosen combination.
#include "shell/clsConnect.h"

#include "common/ReportFile.h"
#include "checks/JCRaftCenter.h"
#include "data/clsJcModelDb.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/PluginGlobals.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "loads/LoadChooser.h"
#include "data/LoadZhuHeItem.h"
#include "precalc/PileGroupCentre.h"
#include "precalc/RaftCentreCheck.h"
#include "session/ModellerGlobals.h"
#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"
#include "w3n/w3nDbObjects.h"

#include <vector>

namespace {

// The chosen combination's index; -1 when the chooser was cancelled or none was chosen.
int ChooseCombination() {
  V_Dlg_SelOneZhuHe dlg;
  if (dlg.DoModal() != IDOK) return -1;
  return dlg.m_nChosen;
}

// The model of the drawing written whole, so that the checker reads what is drawn.
bool WriteModel(clsJcModelDb& db) {
  if (!db.Open(g_CurDbName, 1)) {
    CommandFunc::FailCommand(L"");
    return false;
  }
  if (!db.WriteAll()) {
    db.Close();
    CommandFunc::FailCommand(L"");
    return false;
  }
  return true;
}

void CheckFailed() { CommandFunc::FailCommand(QGetLanguageCode() == 1 ? L"The model data are incomplete: no check." : L"模型数据不完整，不能校核。"); }

void CombinationMissing(int combination) {
  CString line;
  line.Format(L"模型数据库中没有第%d个荷载组合，不能校核。", combination + 1);
  CommandFunc::FailCommand(line);
}

void DrawRaftCentreMarks(const std::vector<RaftCentreResult>& results) {
  BeginEditEntityNested();
  const std::uint64_t layer = SetCurrentLayerByKind(989);
  drawing::Database& d = drawing::Current();
  const huxColor green(0, 255, 0);
  for (const RaftCentreResult& r : results) {
    CreateMText(layer, RaftCentreSummaryText(r).c_str(), w3nPoint3d{r.textAt.x, r.textAt.y, 0}, 0.0, 600, 1,
                w3nPoint3d{0, 0, 1}, 65280);
    drawing::Entity circle;
    circle.id = d.NewId();
    circle.kind = huxEntityKind::Circle;
    circle.layer = layer;
    circle.pts = {{r.load.x, r.load.y}};
    circle.radius = 250;
    circle.color = green;
    d.entities.push_back(std::move(circle));
    for (int s : {1, -1}) {
      drawing::Entity e;
      e.id = d.NewId();
      e.kind = huxEntityKind::PolyCurve2d;
      e.layer = layer;
      e.color = green;
      e.verts = {{r.gravity.x - 250, r.gravity.y - 250 * s, 0}, {r.gravity.x + 250, r.gravity.y + 250 * s, 0}};
      d.entities.push_back(std::move(e));
    }
  }
  EndEditEntityNested();
}

}  // namespace

void clsConnect::CheckRaftCentre() {
  const int combination = ChooseCombination();
  if (combination < 0) return;
  RaftCentreInput in;
  {
    clsJcModelDb db;
    if (!WriteModel(db)) return;
    std::vector<LoadZhuHeItem> rows;
    db.ReadLoadZhuHe(rows);
    double factors[10] = {};
    if (static_cast<std::size_t>(combination) < rows.size()) GetCombinationCaseFactors(rows[combination], factors);
    in.phiD = factors[0];
    in.phiL = factors[1];
    const bool rafts = ReadRaftCentreInput(*db.GetDatabase(), in);
    db.Close();
    if (!rafts) return;
  }
  const CString work = GetProjectWorkPath();
  std::vector<RaftCentreResult> results;
  {
    JCRaftCenter checker;
    checker.SetWorkPath(work);
    checker.ReadMDB();
    JCRaftCenterModel* model = checker.GetModel();
    if (model == nullptr || combination >= model->GetBaseModel()->m_LoadCombArray.GetSize()) {
      CombinationMissing(combination);
      return;
    }
    try {
      results = CheckRaftCentres(in, checker, combination);
    } catch (...) {
      CheckFailed();
      return;
    }
    checker.CloseMDB();
  }
  // The last report stays when this one cannot be created or written (the line names the file).
  CReportFile report;
  if (!report.OpenPath(work + L"\\" + kRaftCentreReportName)) return;
  WriteRaftCentreReport(report, results);
  if (!report.CloseAndShow()) return;
  DrawRaftCentreMarks(results);
}

void clsConnect::CheckPileGroupCentre() {
  w3nPoint3d* points = nullptr;
  std::size_t count = 0;
  if (GetPolygonPointsSnapOff(points, count) == 0) return;
  std::vector<gePoint2d> polygon;
  for (std::size_t i = 0; i < count; ++i) polygon.emplace_back(points[i].x, points[i].y);
  delete[] points;
  if (polygon.size() <= 2) return;
  const int combination = ChooseCombination();
  if (combination < 0) return;
  {
    clsJcModelDb db;
    if (!WriteModel(db)) return;
    db.Close();
  }
  PileGroupCentreResult r;
  {
    JCRaftCenter checker;
    checker.SetWorkPath(GetProjectWorkPath());
    checker.ReadMDB();
    JCRaftCenterModel* model = checker.GetModel();
    if (model == nullptr || combination >= model->GetBaseModel()->m_LoadCombArray.GetSize()) {
      CombinationMissing(combination);
      return;
    }
    std::vector<double> xs, ys;
    for (const gePoint2d& p : polygon) xs.push_back(p.x), ys.push_back(p.y);
    const int n = static_cast<int>(polygon.size());
    double mx = 0, my = 0;
    try {
      checker.CalcuLoadCenter_v2(xs.data(), ys.data(), n, combination, 1, r.N, mx, my, r.load);
      checker.CalcuPileCenter(xs.data(), ys.data(), n, r.R, r.piles);
    } catch (...) {
      CheckFailed();
      return;
    }
  }
  BeginEditEntityNested();
  const std::uint64_t layer = SetCurrentLayerByKind(993);
  DrawPileGroupCentreMarks(polygon, r, layer);
  EndEditEntityNested();
}
