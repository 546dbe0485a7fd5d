/*
 * Lays piles under one picked raft, from a bearing-capacity layout or a variable-stiffness layout,
 * and runs the pile-length and pile-number calculations for clsAppPile. Data travels through the
 * project database: model tables are written, the database is closed, a window or calculation
 * runs, and the results come back from the placed-pile list or from database rows, mainly TmpData.
 * The calculations go through replaceable functions held in one static record. New piles and
 * labels are added inside nested edit brackets, and the drawing is regenerated afterwards.
 */
#include "ops/clsAppPileRaft.h"

#include "dlgbase/V_Dlg_Base.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "data/GlobalParameters.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/clsJcModelDb.h"
#include "dlg/PileCalcDialogs.h"
#include "dlg/V_Dlg_MergerPile.h"
#include "ops/V_Dlg_PileRaft.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/PickServices.h"
#include "entities/V_qelAppPile.h"
#include "entities/v_AppEntityBase.h"
#include "framework/CommandFunc.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "ops/clsAppPile.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbText.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The calculation takes the fence as two arrays of 1000 single-precision values.
constexpr int kMaxFenceVertices = 1000;

// Function-local static: the record is built on first use and lives as long as the process, so a
// replacement stays in force until SetPileCalculationSeams is called again.
PileCalculationSeams& Seams() {
  static PileCalculationSeams seams;
  return seams;
}

void Exclaim(const wchar_t* text, const wchar_t* title) { MessageBoxW(QGetMainhWnd(), text, title, MB_ICONEXCLAMATION); }

// The single piles whose position lies in the raft's outline, erased; their number.
int ErasePilesUnder(const V_qelAppRaft& raft) {
  const w3nDbGroup* group = GetMemberGroup(kKindPile);
  if (group == nullptr) return 0;
  // Ids are collected first and erased in a second pass, because erasing a pile may change the
  // member list being walked.
  std::vector<w3nUniqueID> under;
  for (const w3nUniqueID& id : group->Members())
    if (const auto* pile = BlockAs<V_qelAppPile>(id);
        pile != nullptr && raft.IsPointInside(zorPoint2D(pile->rec.x, pile->rec.y), 1.0) != 0)
      under.push_back(id);
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : under) {
    w3nDbBlock* block = db->GetBlock(id);
    if (block == nullptr) continue;
    // The entity's own Erase goes first and may already remove the block, so the id is looked up
    // again and EraseBlock runs only for a block the database still holds. Neither pointer may be
    // used after this.
    if (v_AppEntityBase* entity = v_AppEntityBase::AsAppEntityBase(block)) entity->Erase();
    if (db->GetBlock(id) != nullptr) db->EraseBlock(id);
  }
  return static_cast<int>(under.size());
}

double RaftBottomMm(V_qelAppRaft* raft) {
  // The range is recalculated before the elevation is read, so the piles get the raft's present
  // bottom and not one left from an earlier state.
  raft->CalcuZRange();
  return raft->GetElevation(0);
}

}  // namespace

// All four members are replaced together: one left null switches that calculation back to the
// built-in one. Passing the returned record in again restores the earlier state.
PileCalculationSeams SetPileCalculationSeams(const PileCalculationSeams& seams) {
  const PileCalculationSeams before = Seams();
  Seams() = seams;
  return before;
}

void RunPileLengthCalculation() {
  if (Seams().pileLengths != nullptr) return Seams().pileLengths();
  ClsCal_Pile_CZL calc;
  calc.CalcAllPileLengths();
}

void RunPileNumbersCalculation(int count, const float* xs, const float* ys, int type, int mode) {
  if (Seams().pileNumbers != nullptr) return Seams().pileNumbers(count, xs, ys, type, mode);
  CalcPileNums(count, xs, ys, type, mode);
}

void RunRaftPileLayout(int raftIndex, double pileAngleDeg, double pileLength, double minSpacing, double maxSpacing,
                       double gridAngleDeg, double maxReaction, double maxTension, int& count, double& maxR,
                       double& minR) {
  // Cleared before either route is taken, so a layout that sets no steps leaves 0 for
  // LastRaftPileLayoutSteps and not the steps of the raft before.
  LastRaftLayoutSteps = {};
  if (Seams().raftLayout != nullptr)
    return Seams().raftLayout(raftIndex, pileAngleDeg, pileLength, minSpacing, maxSpacing, gridAngleDeg, maxReaction,
                              maxTension, count, maxR, minR);
  ClsCal_Pile_CZL calc;
  calc.LayoutRaftPiles(raftIndex, pileAngleDeg, pileLength, minSpacing, maxSpacing, gridAngleDeg, maxReaction,
                       maxTension, count, maxR, minR);
}

void LastRaftPileLayoutSteps(double& along, double& across) {
  along = LastRaftLayoutSteps.along;
  across = LastRaftLayoutSteps.across;
}

bool RunPileChangeKDialog(V_qelAppRaft* raft) {
  if (Seams().changeKDialog != nullptr) return Seams().changeKDialog(raft);
  return ShowPileChangeKDialog(raft);
}

// Adds 0.999 and truncates: 12.0005 becomes 12.9995 and gives 12, while 12.002 becomes 13.001 and
// gives 13. Calculation noise just above a whole number therefore does not cost an extra pile.
int RequiredPileCount(double value) { return static_cast<int>(value + 0.999); }

// A threshold instead of a test for equality with 9999, because the value comes back from a
// database field as a floating-point number.
bool IsWithoutCapacity(double value) { return value > 9998.5; }

bool clsAppPile_Raft::PickRaft(const wchar_t* prompt, bool bRecoverPrimary, V_qelAppRaft*& raft) {
  // Cleared at once, so a cancelled pick leaves null in the caller's pointer even when the
  // caller's loop still held the raft of an earlier pass.
  raft = nullptr;
  for (;;) {
    if (bRecoverPrimary) w3nInterfaceMgr::RecoverPrimPickState();
    std::vector<w3nDbBlock*> objects;
    std::vector<w3nPoint3d> points;
    w3nPoint3d point;
    // The two SetPickState calls enclose the pick alone, so the second state is in force again on
    // every way out, cancelling included.
    w3nInterfaceMgr::SetPickState(1, 1);
    const int rc = w3nInterfaceMgr::PickSCLine(objects, points, point, this, prompt);
    w3nInterfaceMgr::SetPickState(1, 0);
    if (rc == W3N_PICK_CANCEL || (rc & W3N_PICK_DONE) == 0) return false;
    if (objects.empty() || points.size() < 2) continue;
    raft = V_qelAppRaft::AsAppRaft(objects.front());
    if (raft != nullptr) return true;
  }
}

void clsAppPile_Raft::AddRaftPile(const w3nUniqueID& def, double x, double y, double zMm, double angle,
                                  double length) {
  // NewPlacedPile has already applied the top-elevation rule, which may have moved the top to some
  // member's bottom. The requested z is therefore written again, before the pile joins the group.
  V_qelAppPile* pile = NewPlacedPile(def, x, y, zMm, angle, length);
  pile->rec.z = zMm;  // the raft's bottom, not the top-elevation rule
  w3nUniqueID id;
  AddEntityByKind(kKindPile, pile, id, 1);
}

int clsAppPile_Raft::PlacePilesUnderRaft() {
  V_qelAppRaft* raft = nullptr;
  for (;;) {
    if (!PickRaft(Say(L"请通过选择筏板边线确定筏板：", L"Pick an edge of the raft to choose the raft:"), false, raft))
      return 0;
    clsJcModelDb db;
    if (db.Open(g_CurDbName, 1)) {
      db.WriteRaftSlab();
      db.Close();
    }
    if (!ShowPileRaftDialog(raft)) return 0;
    // Only a successful open leaves the loop. Otherwise the raft is asked for again, and no pile
    // has been erased or added up to here.
    if (db.Open(g_CurDbName, 1)) break;
  }
  BeginEditEntityNested();
  SetCurrentLayerByKind(kKindPile);
  const double z = RaftBottomMm(raft);
  // The layout shares the raft's load among its own piles: the piles it lays replace those standing
  // under the raft, which would otherwise overlap them and carry load the layout never gave them.
  if (!GetPlacedPileList().empty()) {
    // Reached only when the layout holds piles, so an empty result does not clear the raft.
    // Erasing has to come before adding: ErasePilesUnder goes by position and would take the new
    // piles too.
    const int replaced = ErasePilesUnder(*raft);
    if (replaced > 0) {
      CString text;
      text.Format(QGetLanguageCode() == 1 ? L"The %d piles under the raft were replaced by the piles placed"
                                          : L"筏板下原有的%d根桩由布置的桩替换",
                  replaced);
      w3nInterfaceMgr::SetCmdLinePrompt(text.GetString());
    }
  }
  int placed = 0;
  for (const PlacedPile& p : GetPlacedPileList()) {
    AddRaftPile(g_nCurPileDefId, p.x, p.y, z, p.angle, p.length);
    ++placed;
  }
  EndEditEntityNested();
  w3nInterfaceMgr::Regen();
  return placed;
}

int clsAppPile_Raft::PlaceTmpDataPiles(clsJcModelDb& db, double zMm) {
  zorDAORecordset rs(db.GetDatabase());
  if (db.GetDatabase() == nullptr || !rs.Open(dbOpenDynaset, L"select * from TmpData order by ID") || rs.IsEOF())
    return 0;
  if (DbLong(rs, L"n2") != 1) return 0;
  // The first row is a header. With n1 = 3 the three rows after it are passed over and the first
  // pile comes from the fifth row. The end test covers a header that announces more rows than the
  // table has.
  long skip = DbLong(rs, L"n1");
  rs.MoveNext();
  for (; skip > 0 && !rs.IsEOF(); --skip) rs.MoveNext();
  int placed = 0;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    // The layout writes numbers of existing definitions; a row naming none is left out.
    const w3nUniqueID def = FindIdByDefNo(kKindPile, DbLong(rs, L"n1"));
    if (def == w3nUniqueID::ERR) continue;
    // Units change here: zz = 90 becomes 1.5708 rad, and nn = 12500 mm becomes 12.5 m. Positions
    // stay in mm.
    const double angle = DbDouble(rs, L"zz") * std::numbers::pi / 180.0;
    AddRaftPile(def, DbDouble(rs, L"xx"), DbDouble(rs, L"yy"), zMm, angle, DbLong(rs, L"nn") / 1000.0);
    ++placed;
  }
  rs.Close();
  return placed;
}

// Returns -1 when the slab has no thickened zone, which PileChangeKCommand turns into a failed
// command; 0 when the pick or the window is cancelled; otherwise the number of piles placed.
int clsAppPile_Raft::PlaceVariableStiffnessPiles() {
  V_qelAppRaft* raft = nullptr;
  clsJcModelDb db;
  for (;;) {
    if (!PickRaft(
            Say(L"请通过选择需要变刚度布置桩的筏板：", L"Pick the raft whose piles to lay out by varied stiffness:"),
            true, raft))
      return 0;
    if (db.Open(g_CurDbName, 1)) {
      db.WriteDefPile();
      db.WriteAppPile();
      db.WriteRaftSlab();
      db.Close();
    }
    if (raft->rec.nCeng != 0) {
      Exclaim(L"请选择筏板边线，非加厚区和洞口!", ModellerCaption());
      continue;
    }
    std::vector<V_qelAppRaft*> children;
    raft->GetChildRegions(children);
    bool thickened = false;
    for (const V_qelAppRaft* child : children) thickened = thickened || child->rec.GetRegionType() == 2;
    if (!thickened) {
      Exclaim(L"筏板内没有加厚区域（变刚度区域），不能使用此功能!", ModellerCaption());
      return -1;
    }
    if (!RunPileChangeKDialog(raft)) return 0;
    // Opened again for the rows the window left in TmpData, and kept open until PlaceTmpDataPiles
    // has read them.
    if (db.Open(g_CurDbName, 1)) break;
  }
  BeginEditEntityNested();
  SetCurrentLayerByKind(kKindPile);
  const int placed = PlaceTmpDataPiles(db, RaftBottomMm(raft));
  db.Close();
  EndEditEntityNested();
  w3nInterfaceMgr::Regen();
  return placed;
}

void clsAppPile::CalcPileLengths() {
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return;
  const CString path = ResolveZivDataPath(db.ReadPathFromVer());
  // Checked before the merge-length window, so nobody fills in a window for a calculation that
  // cannot run. Each early exit from here on closes the database first.
  if (CheckZivDataFile(path) == 0) {
    db.Close();
    return;
  }
  if (ShowMergerPileDialog() == 0) {
    db.Close();
    return;
  }
  // The calculation works from the stored tables, so all of them, the merge length included, must
  // be written before it starts. The database is closed around the run and opened again for the
  // results.
  db.WriteDefPile();
  db.WriteAppPile();
  db.WriteDefDais();
  db.WriteAppDais();
  db.WriteGBZC(g_dPileMergeLength);
  db.Close();
  RunPileLengthCalculation();
  if (!db.Open(g_CurDbName, 1)) return;
  BeginEditEntityNested();
  db.ReadDaisPileLen();
  db.ReadPilePileLen();
  EndEditEntityNested();
  db.Close();
}

void clsAppPile::ShowRequiredPileNumbers() {
  CDlgCalPileNums dlg(CWnd::FromHandle(QGetMainhWnd()));
  if (dlg.DoModal() != IDOK) return;
  const int kind = dlg.m_nType;
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return;
  db.WriteAppPile();
  db.WriteDefPile();
  db.WriteCurPileSect();
  db.Close();
  RunPileNumbersCalculation(0, nullptr, nullptr, kind, 0);
  if (!db.Open(g_CurDbName, 1)) return;
  // The label rows ("n2" 0); a pile type without capacity makes every number 9999.
  struct Label {
    double x, y, number;
  };
  std::vector<Label> labels;
  bool anyRow = false;
  {
    // The recordset has its own block so that it is gone before the later Close calls on the
    // database it belongs to.
    zorDAORecordset rs(db.GetDatabase());
    if (rs.Open(dbOpenDynaset, L"select * from TmpData order by ID"))
      for (; !rs.IsEOF(); rs.MoveNext()) {
        anyRow = true;
        if (DbLong(rs, L"n2") == 0) labels.push_back({DbDouble(rs, L"xx"), DbDouble(rs, L"yy"), DbDouble(rs, L"zz")});
      }
    rs.Close();
  }
  // The empty list is excluded because all_of is true for an empty range; rows without labels
  // still lead on to the fence loop. One usable number among several is enough for the labels to
  // be drawn.
  const bool noCapacity = !labels.empty() && std::all_of(labels.begin(), labels.end(), [](const Label& l) {
    return IsWithoutCapacity(l.number);
  });
  if (!anyRow || noCapacity) {
    db.Close();
    Exclaim(L"当前桩参数无法计算出结果!", ModellerCaption());
    return;
  }
  BeginEditEntityNested();
  SetCurrentLayerByKind(993);
  for (const Label& l : labels) {
    auto* label = new w3nDbText;
    label->SetLayer(LayerNameOfKind(993), 993);
    label->x = l.x;
    label->y = l.y;
    label->height = 300;
    label->text.Format(L"%.2f", l.number);
    w3nDbAdministrator::GetWorkingDataBase()->AddBlock(label);
  }
  EndEditEntityNested();
  w3nInterfaceMgr::Regen();
  FencePileCountLoop(db, kind);
  db.Close();
}

void clsAppPile::FencePileCountLoop(clsJcModelDb& db, int loadKind) {
  for (;;) {
    w3nInterfaceMgr::SetCmdLinePrompt(Say(L"进行围区将返回围区内的所需的桩数，【Ecs键】退出!",
                                          L"Draw a fence to get the number of piles it needs, [Esc] quits!"));
    w3nPoint3d* points = nullptr;
    int count = 0;
    if (GetFencePolygon(points, count) == 0) return;
    std::vector<float> xs, ys;
    for (int i = 0; i < count; ++i) {
      xs.push_back(static_cast<float>(points[i].x));
      ys.push_back(static_cast<float>(points[i].y));
    }
    // The array belongs to this function and is freed before the count is checked, so the exits
    // below need no clean-up.
    delete[] points;
    if (count < 3) return;
    // Exactly 1000 vertices are accepted; with 1001 the fence is asked for again, whereas fewer
    // than 3 end the loop.
    if (count > kMaxFenceVertices) {
      CString text;
      text.Format(L"围区顶点数%d超过%d，请重新围区！", count, kMaxFenceVertices);
      Exclaim(text.GetString(), L"区域桩数");
      continue;
    }
    if (db.GetDatabase() == nullptr && !db.Open(g_CurDbName, 1)) return;
    // TmpData serves both ways: emptied, filled with the vertices, released for the calculation,
    // then read for the result in the first row's zz. Rows left from an earlier run would mix with
    // the fence.
    db.ClearTmpData();
    {
      zorDAORecordset rs(db.GetDatabase());
      if (rs.Open(dbOpenDynaset, L"select * from TmpData order by ID"))
        for (int i = 0; i < count; ++i) {
          if (!rs.AddNew()) break;
          rs.SetFieldValue(L"xx", COleVariant(static_cast<double>(xs[i])));
          rs.SetFieldValue(L"yy", COleVariant(static_cast<double>(ys[i])));
          rs.Update();
        }
      rs.Close();
    }
    db.Close();
    RunPileNumbersCalculation(count, xs.data(), ys.data(), loadKind, 1);
    if (!db.Open(g_CurDbName, 1)) return;
    double value = 0;
    {
      zorDAORecordset rs(db.GetDatabase());
      if (rs.Open(dbOpenDynaset, L"select * from TmpData order by ID") && !rs.IsEOF()) value = DbDouble(rs, L"zz");
      rs.Close();
    }
    if (IsWithoutCapacity(value)) {
      Exclaim(L"当前桩参数无法计算出结果!", ModellerCaption());
      continue;
    }
    const int required = RequiredPileCount(value);
    CString text;
    text.Format(L"所选区域共需要%d根桩!", required);
    Exclaim(text.GetString(), L"区域桩数");
  }
}

void PileRaftDownCommand() {
  clsAppPile_Raft op;
  op.PlacePilesUnderRaft();
}

void PileChangeKCommand() {
  if (CheckRaftExists() == 0) {
    CommandFunc::FailCommand(L"");
    return;
  }
  clsAppPile_Raft op;
  if (op.PlaceVariableStiffnessPiles() < 0) CommandFunc::FailCommand(L"");
}

void CalcPileLengthsCommand() {
  clsAppPile host;
  host.CalcPileLengths();
  // Flag and layer are set before the piles and caps are regenerated, so that their new drawing
  // can show the lengths.
  g_nShowPileLength = 1;
  if (drawing::Layer* layer = FindLayerByKind(1000)) layer->rec.SetOn(true);
  w3nInterfaceMgr::Regen();
  BeginEditEntityNested();
  RegenEntitiesOfDef(kKindPile, w3nUniqueID::ERR);
  RegenEntitiesOfDef(kKindDais, w3nUniqueID::ERR);
  EndEditEntityNested();
}

void CalcPileNumsCommand() {
  g_nCurPileDefId = w3nUniqueID::ERR;
  if (EnsureDefaultPileDef() == 0) return;
  // Labels of the previous run go first; otherwise the new numbers would be drawn on top of them
  // on the same layer.
  DeleteLayerEntities(993);
  w3nInterfaceMgr::Regen();
  clsAppPile host;
  host.ShowRequiredPileNumbers();
}
