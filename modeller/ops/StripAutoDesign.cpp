// The designed strip footings of clsAppTJ: one per picked wall (mode 81) or one under two
// parallel walls of equal length at most 5 m apart (mode 82), through the preliminary design.
#include "hostapi/VezaHost.h"
#include "dlgbase/V_Dlg_Base.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/clsJcModelDb.h"
#include "dlg/CapPlacementWindows.h"
#include "entities/EntityServices.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppTJ.h"
#include "entities/V_qelAppWall.h"
#include "geometry/zorZiv.h"
#include "ops/clsAppLine.h"
#include "ops/StripFootingDesign.h"
#include "session/ModellerGlobals.h"
#include "session/ModuleState.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <cmath>

namespace {

constexpr int kDesignedStripLayer = 4099;  // "TJ_BASE"
constexpr double kMaxWallSpacing = 5000.0;  // mm
constexpr const wchar_t* kFirstWallPrompt = L"请先择第1个墙";
constexpr const wchar_t* kFirstWallPromptEn = L"Pick the first wall";
constexpr const wchar_t* kSecondWallPrompt = L"请先择第2条与第1条平行等长的墙，并且间距不要大于5米！";
constexpr const wchar_t* kSecondWallPromptEn =
    L"Pick the second wall, parallel to the first, as long and at most 5 m away!";

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

V_qelAppNet* LineOfWall(const V_qelAppWall* wall) {
  return wall != nullptr ? dynamic_cast<V_qelAppNet*>(Db()->GetBlock(wall->rec.idGrid)) : nullptr;
}

long GridNumber(const V_qelAppNet* line) {
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  return grids != nullptr && line != nullptr ? static_cast<long>(grids->IndexOf(line->Getid())) : -1;
}

w3nUniqueID MemberAt(int kind, int index) {
  const w3nDbGroup* group = GetMemberGroup(kind);
  if (group == nullptr || index < 0 || index >= group->GetCount()) return w3nUniqueID::ERR;
  return (*group)[index];
}

// Picks until a wall is picked (1 with it) or the pick ends (0).
int PickWall(clsAppTJ& op, const wchar_t* prompt, V_qelAppWall*& wall) {
  for (;;) {
    std::vector<w3nDbBlock*> blocks;
    w3nPoint3d point;
    int code = 0;
    const int rc = w3nInterfaceMgr::PickSCObject(code, blocks, point, &op, prompt);
    if (rc == W3N_PICK_CANCEL || (rc & W3N_PICK_DONE) == 0) return 0;
    wall = blocks.empty() ? nullptr : V_qelAppWall::AsAppWall(blocks.front());
    if (wall != nullptr) return 1;
  }
}

}  // namespace

void clsAppTJ::OpenAutoWindow() {
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return;
  TJAutoParaRec rec;
  db.ReadTJAutoPara(rec);
  db.Close();
  CreateAutoParaDlg(m_pAutoWnd, rec.bg, rec.isBGAbs);
}

bool clsAppTJ::CheckTwoWalls(const V_qelAppNet* first, const V_qelAppNet* second) const {
  if (first == nullptr || second == nullptr || first == second) return false;
  w3nPoint3d a1, a2, b1, b2;
  if (!first->GetEndPoints(a1, a2) || !second->GetEndPoints(b1, b2)) return false;
  const zorZiv::zorVector3D u(a1.x - a2.x, a1.y - a2.y, a1.z - a2.z), v(b1.x - b2.x, b1.y - b2.y, b1.z - b2.z);
  if (std::fabs(u.Length() - v.Length()) > 1.0) return false;
  if (u.Relation(v, 0.01) == 0) return false;
  const double d = std::hypot(a1.x - b1.x, a1.y - b1.y);
  if (d > kMaxWallSpacing) {
    CString text;
    text.Format(
        QGetLanguageCode() == 1 ? L"The walls are %.2f m apart: no more than 5 m!" : L"两墙间距%.2f米,不能大于5米！",
        d / 1000.0);
    w3nInterfaceMgr::SetCmdLinePrompt(text);
    return false;
  }
  return true;
}

int clsAppTJ::PickTwoWallsLoop() {
  w3nInterfaceMgr::RecoverPrimPickState();
  w3nInterfaceMgr::SetPickState(1, 1);
  BeginPick();
  for (;;) {
    V_qelAppWall* first = nullptr;
    if (PickWall(*this, Say(kFirstWallPrompt, kFirstWallPromptEn), first) == 0) break;
    m_pFirstWall = first;
    V_qelAppNet* firstLine = LineOfWall(first);
    V_qelAppNet* secondLine = nullptr;
    bool cancelled = false;
    for (;;) {
      V_qelAppWall* second = nullptr;
      if (PickWall(*this, Say(kSecondWallPrompt, kSecondWallPromptEn), second) == 0) {
        cancelled = true;
        break;
      }
      secondLine = LineOfWall(second);
      if (CheckTwoWalls(firstLine, secondLine)) break;
    }
    if (cancelled) break;
    DesignTwoWallFooting(firstLine, secondLine);
    m_pFirstWall = nullptr;
  }
  m_pFirstWall = nullptr;
  EndPick();
  w3nInterfaceMgr::SetPickState(1, 0);
  return 0;
}

void clsAppTJ::DesignStripFootings(int code, const std::vector<V_qelAppNet*>& lines) {
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return;
  if (!db.CheckLoadCombinations()) {
    db.Close();
    return;
  }
  double bottom = 0.0;
  int reference = 0;
  if (!GetAutoParaValues(m_pAutoWnd, bottom, reference)) {
    bottom = 0.0;
    reference = 0;
  }
  db.WriteCalParaValue(L"TJAutoPara", L"bg", L"isBGAbs", bottom, reference);
  db.ClearTmpData();
  db.WriteDefTJ();
  db.WriteAppTJ();
  std::vector<long> numbers;
  {
    zorDAORecordset rs(db.GetDatabase());
    if (rs.Open(dbOpenDynaset, L"select * from TmpData order by ID"))
      for (const V_qelAppNet* line : lines) {
        const long number = GridNumber(line);
        if (number < 0 || !rs.AddNew()) continue;
        rs.SetFieldValue(L"nn", COleVariant(number));
        rs.Update();
        numbers.push_back(number);
      }
  }
  CalParaSet p;
  db.ReadCalPara(0, p);
  StripDesignHandOver& handOver = GetStripDesignHandOver();
  handOver.stripKind = p.tj.nTJType;
  handOver.bottomElevation = bottom;
  handOver.reference = reference;
  db.Close();
  (void)code;
  CreateDesignedStripFootings(code, lines);
}

void clsAppTJ::DesignTwoWallFooting(V_qelAppNet* first, V_qelAppNet* second) {
  if (!LinesOffMainSlabs({first, second})) return;
  BeginEditEntityNested();
  DesignStripFootings(-1, {first, second});
  EndEditEntityNested();
}

void clsAppTJ::CreateDesignedStripFootings(int code, const std::vector<V_qelAppNet*>& lines) {
  if (lines.empty()) return;
  std::vector<long> numbers;
  for (const V_qelAppNet* line : lines) numbers.push_back(GridNumber(line));
  RunStripFootingDesign(code, numbers, *this);
  if (m_apps.empty()) return;

  w3nDbGroup* defs = GetDefinitionGroup(kKindTJ, true);
  for (std::unique_ptr<V_ClsData_Def_TJ>& computed : m_defs) {
    auto* def = new V_ClsData_Def_TJ;
    def->CopyValues(*computed);
    const w3nUniqueID id = defs->Append(Db()->AddBlock(def));
    def->lID = static_cast<std::uint32_t>(defs->IndexOf(id) + 1);
  }
  const std::uint64_t layer = SetCurrentLayerByKind(kDesignedStripLayer);
  w3nDbGroup* strips = GetMemberGroup(kKindTJ, true);
  V_qelAppTJ* last = nullptr;
  for (std::unique_ptr<V_ClsData_App_TJ>& computed : m_apps) {
    if (computed->nDefNo < 0) {
      // The second wall's grid line of the strip just made: a further line of it.
      auto* line = dynamic_cast<V_qelAppNet*>(Db()->GetBlock(computed->idGrid));
      if (last != nullptr && line != nullptr) {
        last->furtherGrids.push_back(line->Getid());
        line->AddLinkedId(last->Getid());
      }
      continue;
    }
    auto* strip = new V_qelAppTJ;
    strip->rec = *computed;
    strip->rec.idDef = FindIdByDefNo(kKindTJ, computed->nDefNo);
    const w3nUniqueID added = InsertBlockEntity(strip, w3nUniqueID(static_cast<std::int64_t>(layer), kDesignedStripLayer));
    const w3nUniqueID id = strips->Append(added);
    strip->Setid(id);
    strip->OpenforWrite(true, false);
    strip->Close();
    if (auto* line = dynamic_cast<V_qelAppNet*>(Db()->GetBlock(strip->rec.idGrid))) line->AddLinkedId(id);
    last = strip;
  }
}

int clsAppTJ::ReadDesignedStripFootings() {
  m_defs.clear();
  m_apps.clear();
  const StripDesignResults& results = GetStripDesignResults();
  for (std::size_t i = static_cast<std::size_t>(std::max(results.definitionsBefore, 0)); i < results.definitions.size(); ++i) {
    auto def = std::make_unique<V_ClsData_Def_TJ>();
    if (results.definitions[i] != nullptr) def->CopyValues(*results.definitions[i]);
    m_defs.push_back(std::move(def));
  }
  for (std::size_t i = static_cast<std::size_t>(std::max(results.placementsBefore, 0)); i < results.placements.size(); ++i) {
    const StripResultPlacement& p = results.placements[i];
    auto r = std::make_unique<V_ClsData_App_TJ>();
    r->idStart = MemberAt(kKindNode, p.startNode);
    r->idEnd = MemberAt(kKindNode, p.endNode);
    r->idGrid = MemberAt(kKindGrid, p.gridLine);
    r->nDefNo = p.definitionNo;
    r->ec = p.ec;
    r->dBotElevat = p.bottomElevation;
    r->isBGAbs = p.reference;
    r->nMarkCho = p.nMarkCho;
    r->padd = r->fk = r->amb = r->amd = r->fk_dd = r->hsoil_dd = kProjectValue;
    m_apps.push_back(std::move(r));
  }
  if (m_apps.empty()) {
    w3nInterfaceMgr::SetCmdLinePrompt(Say(L"无法自动布置！", L"Cannot place automatically!"));
    return 0;
  }
  return 1;
}

void TJAutoAppCommand() {
  if (RefuseWithoutModel(L"dravo_tj_auto_app")) return;
  clsAppTJ op;
  op.SetMode(clsAppTJ::kModeAuto);
  op.PickObjectsLoop(Say(L"请选择要布置条基的墙！", L"Pick the walls to place strip footings on!"), nullptr);
}

void TJAutoAppDoubleCommand() {
  clsAppTJ op;
  op.SetMode(clsAppTJ::kModeAutoDouble);
  op.PickTwoWallsLoop();
}
