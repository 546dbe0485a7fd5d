#include "ops/clsAppLine.h"
#include "framework/CommandFunc.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_Def_TJ.h"
#include "dlg/CapPlacementWindows.h"
#include "ops/LinePlacementWindows.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "entities/EntityServices.h"
#include "entities/GridServices.h"
#include "entities/RaftEntities.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppLL.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppTJ.h"
#include "entities/V_qelAppWall.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kBeamPickMask = 130;    // grid lines, foundation beams
constexpr int kTiePickMask = 1026;    // grid lines, tie beams
constexpr int kStripPickMask = 4866;  // grid lines, walls, fill walls, strip footings
constexpr int kStripAutoPickMask = 4864;
constexpr int kBeamOnLine = 0x80, kStripOnLine = 0x1000, kWallOnLine = 0x100;

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

V_qelAppNet* LineOfId(const w3nUniqueID& id) { return dynamic_cast<V_qelAppNet*>(Db()->GetBlock(id)); }

void AppendOnce(std::vector<V_qelAppNet*>& lines, V_qelAppNet* line) {
  if (line != nullptr && std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

// The grid lines of the axis of the line (an added line alone) that pass the test.
template <class Keep>
void AppendAxis(V_qelAppNet* line, std::vector<V_qelAppNet*>& lines, Keep keep) {
  std::vector<V_qelAppNet*> axis;
  CollectGridLinesOfAxis(line, axis);
  for (V_qelAppNet* l : axis)
    if (keep(l)) AppendOnce(lines, l);
}

void SetNotGiven(double& padd, double& fk, double& amb, double& amd, double& fkdd, double& hsoil) {
  padd = fk = amb = amd = fkdd = hsoil = kProjectValue;
}

void DrawTemporary(v_AppEntityBase& member, w3nDrawContext& view) {
  member.ReDraw();
  for (const w3nDbMeshPart& part : member.Parts()) part.DrawPlan(view);
}

}  // namespace

int WallEccentricityOn(const V_qelAppNet* line) {
  if (line == nullptr) return 0;
  const auto* wall = dynamic_cast<const V_qelAppWall*>(line->FindLinkedMember(256));
  return wall != nullptr ? wall->rec.ec : 0;
}

// ---- foundation beams ----

clsAppFBeam::clsAppFBeam() { m_nMode = kModeApp; }

clsAppFBeam::~clsAppFBeam() { CloseFBeamParaDlg(m_pWnd); }

int clsAppFBeam::BeginPick() {
  SetPickableLayers(kBeamPickMask, 1);
  if (m_nMode == kModeApp) CreateFBeamParaDlg(m_pWnd);
  return 1;
}

void clsAppFBeam::EndPick() {
  clsAppBase::EndPick();
  RestorePickableLayers();
  CloseFBeamParaDlg(m_pWnd);
  w3nInterfaceMgr::ClearTempData();
}

void clsAppFBeam::CollectBeamGridLines(const std::vector<w3nDbBlock*>& objects, int pickStyle, int range,
                                       std::vector<V_qelAppNet*>& lines) const {
  auto keep = [range](const V_qelAppNet* l) {
    const int kinds = l->GetLinkedKinds();
    if ((kinds & kStripOnLine) != 0) return false;
    return range != 1 || (kinds & kWallOnLine) != 0;
  };
  auto lineOf = [](w3nDbBlock* object) -> V_qelAppNet* {
    if (auto* beam = V_qelAppFBeam::AsAppFBeam(object)) return beam->GetGridLine();
    return V_qelAppNet::AsAppNet(object);
  };
  if (pickStyle == 1) {
    if (!objects.empty())
      if (V_qelAppNet* line = lineOf(objects.front())) AppendAxis(line, lines, keep);
    return;
  }
  for (w3nDbBlock* object : objects) {
    V_qelAppNet* line = lineOf(object);
    if (line != nullptr && keep(line)) AppendOnce(lines, line);
  }
}

void clsAppFBeam::PlaceOnGridLines(const std::vector<V_qelAppNet*>& lines, const LineMemberValues& values) {
  const auto* model = dynamic_cast<const V_qelAppFBeam*>(m_pRefEntity);
  if (m_nMode == kModeFromModel && model == nullptr) return;
  BeginEditEntityNested();
  for (V_qelAppNet* line : lines) {
    V_ClsData_App_FBeam r;
    if (m_nMode == kModeFromModel) {
      r = model->rec;
    } else {
      r.idDef = GetDefId();
      r.ec = values.range == 1 ? WallEccentricityOn(line) : values.ec;
      r.dBotElevat = values.bottomElevation;
      r.isBGAbs = values.reference;
      SetNotGiven(r.padd, r.fk, r.amb, r.amd, r.fk_dd, r.hsoil_dd);
    }
    r.idStart = line->rec.idStart;
    r.idEnd = line->rec.idEnd;
    r.idGrid = line->Getid();
    if (auto* beam = dynamic_cast<V_qelAppFBeam*>(line->FindLinkedMember(kKindFBeam))) {
      beam->OpenforWrite(true, true);
      beam->rec = r;
      beam->RecalcPlanOutline();
      beam->CalcuZRange();
      beam->Close();
      beam->UpdateLinkedWalls();
      beam->UpdateLinkedPiles(beam);
      continue;
    }
    auto* beam = new V_qelAppFBeam;
    beam->rec = r;
    w3nUniqueID id;
    AddEntityByKind(kKindFBeam, beam, id, 0);
    line->AddLinkedId(id);
    if (auto* placed = dynamic_cast<V_qelAppFBeam*>(Db()->GetBlock(id))) {
      placed->RecalcPlanOutline();
      placed->CalcuZRange();
      placed->UpdateLinkedWalls();
      placed->UpdateLinkedPiles(placed);
    }
  }
  EndEditEntityNested();
}

void clsAppFBeam::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  LineMemberValues values;
  if (m_nMode == kModeApp) {
    if (!HasSelectedDefinition()) return;
    if (m_pWnd != nullptr && !GetFBeamParaValues(m_pWnd, values, 1)) return;
  } else if (m_nMode != kModeFromModel) {
    return;
  }
  std::vector<V_qelAppNet*> lines;
  if (m_nMode == kModeFromModel) CollectBeamGridLines(objects, 0, 0, lines);
  else CollectBeamGridLines(objects, values.pickStyle, values.range, lines);
  if (!lines.empty()) PlaceOnGridLines(lines, values);
}

void clsAppFBeam::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d&) {
  if (view == nullptr || object == nullptr) return;
  LineMemberValues values;
  const auto* model = dynamic_cast<const V_qelAppFBeam*>(m_pRefEntity);
  if (m_nMode == kModeApp) {
    if (!HasSelectedDefinition()) return;
    GetFBeamParaValues(m_pWnd, values, 0);
  } else if (m_nMode != kModeFromModel || model == nullptr) {
    return;
  }
  std::vector<V_qelAppNet*> lines;
  CollectBeamGridLines({object}, m_nMode == kModeApp ? values.pickStyle : 0, m_nMode == kModeApp ? values.range : 0,
                       lines);
  TempPreview preview;
  view->SetColor(255, 0, 255);
  for (V_qelAppNet* line : lines) {
    V_qelAppFBeam temp;
    if (model != nullptr && m_nMode == kModeFromModel) temp.rec = model->rec;
    else {
      temp.rec.idDef = GetDefId();
      temp.rec.ec = values.range == 1 ? WallEccentricityOn(line) : values.ec;
      temp.rec.dBotElevat = values.bottomElevation;
      temp.rec.isBGAbs = values.reference;
    }
    temp.SetGridLine(*line);
    DrawTemporary(temp, *view);
  }
}

// ---- tie beams ----

clsAppLL::clsAppLL() { m_nMode = kModeApp; }

clsAppLL::~clsAppLL() { CloseLLParaDlg(m_pWnd); }

int clsAppLL::BeginPick() {
  SetPickableLayers(kTiePickMask, 1);
  if (m_nMode == kModeApp) CreateLLParaDlg(m_pWnd);
  return 1;
}

void clsAppLL::EndPick() {
  clsAppBase::EndPick();
  RestorePickableLayers();
  CloseLLParaDlg(m_pWnd);
  w3nInterfaceMgr::ClearTempData();
}

void clsAppLL::CollectTieBeamGridLines(const std::vector<w3nDbBlock*>& objects, int pickStyle,
                                       std::vector<V_qelAppNet*>& lines) const {
  auto lineOf = [](w3nDbBlock* object) -> V_qelAppNet* {
    if (auto* tie = V_qelAppLL::AsAppLL(object)) return LineOfId(tie->rec.idGrid);
    return V_qelAppNet::AsAppNet(object);
  };
  auto keep = [](const V_qelAppNet* l) { return !l->IsAddedLine(); };
  if (pickStyle == 1) {
    V_qelAppNet* line = objects.empty() ? nullptr : lineOf(objects.front());
    if (line != nullptr && keep(line)) AppendAxis(line, lines, keep);
    return;
  }
  for (w3nDbBlock* object : objects) {
    V_qelAppNet* line = lineOf(object);
    if (line != nullptr && keep(line)) AppendOnce(lines, line);
  }
}

void clsAppLL::PlaceOnGridLines(const std::vector<V_qelAppNet*>& lines, const LineMemberValues& values) {
  const auto* model = dynamic_cast<const V_qelAppLL*>(m_pRefEntity);
  if (m_nMode == kModeFromModel && model == nullptr) return;
  BeginEditEntityNested();
  for (V_qelAppNet* line : lines) {
    V_ClsData_App_Entity_LL r;
    if (m_nMode == kModeFromModel) {
      r = model->rec;
    } else {
      r.idDef = GetDefId();
      r.ec = values.ec;
      r.dBotElevat = values.bottomElevation;
      r.isBGAbs = values.reference;
      r.fMD = values.addedDead;
      r.fML = values.addedLive;
    }
    r.idStart = line->rec.idStart;
    r.idEnd = line->rec.idEnd;
    r.idGrid = line->Getid();
    if (auto* tie = dynamic_cast<V_qelAppLL*>(line->FindLinkedMember(kKindLL))) {
      tie->OpenforWrite(true, true);
      tie->rec = r;
      tie->Close();
      continue;
    }
    auto* tie = new V_qelAppLL;
    tie->rec = r;
    w3nUniqueID id;
    AddEntityByKind(kKindLL, tie, id, 0);
    line->AddLinkedId(id);
    for (const w3nUniqueID& end : {line->rec.idStart, line->rec.idEnd})
      if (auto* node = dynamic_cast<V_qelAppNode*>(Db()->GetBlock(end))) node->AddLinkedId(id, 1);
  }
  EndEditEntityNested();
}

void clsAppLL::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  LineMemberValues values;
  if (m_nMode == kModeApp) {
    if (!HasSelectedDefinition()) return;
    if (m_pWnd != nullptr && !GetLLParaValues(m_pWnd, values, 0, true)) return;  // a field that holds no number
  } else if (m_nMode != kModeFromModel) {
    return;
  }
  std::vector<V_qelAppNet*> lines;
  CollectTieBeamGridLines(objects, m_nMode == kModeApp ? values.pickStyle : 0, lines);
  if (!lines.empty()) PlaceOnGridLines(lines, values);
}

void clsAppLL::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d&) {
  if (view == nullptr || object == nullptr) return;
  LineMemberValues values;
  const auto* model = dynamic_cast<const V_qelAppLL*>(m_pRefEntity);
  if (m_nMode == kModeApp) {
    if (!HasSelectedDefinition()) return;
    GetLLParaValues(m_pWnd, values, 0);
  } else if (m_nMode != kModeFromModel || model == nullptr) {
    return;
  }
  std::vector<V_qelAppNet*> lines;
  CollectTieBeamGridLines({object}, m_nMode == kModeApp ? values.pickStyle : 0, lines);
  TempPreview preview;
  view->SetColor(255, 0, 255);
  for (V_qelAppNet* line : lines) {
    V_qelAppLL temp;
    if (m_nMode == kModeFromModel) temp.rec = model->rec;
    else {
      temp.rec.idDef = GetDefId();
      temp.rec.ec = values.ec;
      temp.rec.dBotElevat = values.bottomElevation;
      temp.rec.isBGAbs = values.reference;
    }
    temp.SetGridLine(*line);
    DrawTemporary(temp, *view);
  }
}

// ---- strip footings by hand ----

clsAppTJ::clsAppTJ() { m_nMode = kModeApp; }

clsAppTJ::~clsAppTJ() {
  CloseLineParaDlg(m_pWnd);
  CloseAutoParaDlg(m_pAutoWnd);
}

int clsAppTJ::BeginPick() {
  if (m_nMode == kModeApp) {
    SetPickableLayers(kStripPickMask, 1);
    CreateLineParaDlg(m_pWnd);
    return 1;
  }
  SetPickableLayers(kStripAutoPickMask, 1);
  if (m_nMode == kModeAuto || m_nMode == kModeAutoDouble) OpenAutoWindow();
  return 1;
}

void clsAppTJ::EndPick() {
  clsAppBase::EndPick();
  RestorePickableLayers();
  CloseLineParaDlg(m_pWnd);
  CloseAutoParaDlg(m_pAutoWnd);
  w3nInterfaceMgr::ClearTempData();
}

void clsAppTJ::CollectWallGridLines(const std::vector<w3nDbBlock*>& objects, std::vector<V_qelAppNet*>& lines) const {
  if (objects.empty()) return;
  V_qelAppNet* line = nullptr;
  if (auto* strip = V_qelAppTJ::AsAppTJ(objects.front())) line = LineOfId(strip->rec.idGrid);
  else line = V_qelAppNet::AsAppNet(objects.front());
  if (line == nullptr) return;
  AppendAxis(line, lines, [](const V_qelAppNet* l) {
    const int kinds = l->GetLinkedKinds();
    return (kinds & kWallOnLine) != 0 && (kinds & kBeamOnLine) == 0;
  });
}

void clsAppTJ::CollectWallGridLinesOfPicks(const std::vector<w3nDbBlock*>& objects,
                                           std::vector<V_qelAppNet*>& lines) const {
  for (w3nDbBlock* object : objects) {
    V_qelAppNet* line = nullptr;
    if (auto* strip = V_qelAppTJ::AsAppTJ(object)) line = LineOfId(strip->rec.idGrid);
    else if (auto* wall = V_qelAppWall::AsAppWall(object)) line = LineOfId(wall->rec.idGrid);
    else line = V_qelAppNet::AsAppNet(object);  // a grid line picked under its wall
    if (line == nullptr) continue;
    const int kinds = line->GetLinkedKinds();
    if ((kinds & kWallOnLine) != 0 && (kinds & kBeamOnLine) == 0) AppendOnce(lines, line);
  }
}

void clsAppTJ::AddStripFooting(V_qelAppNet* line, std::unique_ptr<V_qelAppTJ> strip) {
  if (line == nullptr || strip == nullptr) return;
  strip->rec.ec += WallEccentricityOn(line);
  if (w3nDbBlock* old = line->FindLinkedMember(kKindTJ)) EraseLinkedMember(old->Getid());
  w3nUniqueID id;
  V_qelAppTJ* added = strip.release();
  AddEntityByKind(kKindTJ, added, id, 0);
  line->AddLinkedId(id);
  if (auto* placed = dynamic_cast<V_qelAppTJ*>(Db()->GetBlock(id))) {
    placed->CalcuZRange();
    placed->UpdateLinkedWalls();
  }
}

bool clsAppTJ::LinesOffMainSlabs(const std::vector<V_qelAppNet*>& lines) const {
  for (const V_qelAppNet* line : lines) {
    const auto* a = BlockAs<V_qelAppNode>(line->rec.idStart);
    const auto* b = BlockAs<V_qelAppNode>(line->rec.idEnd);
    if (a == nullptr || b == nullptr) continue;
    const zorPoint2D middle((a->rec.x + b->rec.x) / 2, (a->rec.y + b->rec.y) / 2);
    for (const V_qelAppRaft* raft : GroupMembersAs<V_qelAppRaft>(kKindRaft)) {
      if (raft->rec.GetRegionType() != 0) continue;
      const std::vector<zorPoint2D> outline = raft->DiscretizeOutline();
      if (outline.size() < 3 ||
          zorMath::PolygonPtIn(middle, outline.data(), static_cast<int>(outline.size()), 0.1, zorUtil::GetPrecision()) == 0)
        continue;
      CString reason;
      reason.Format(Say(L"网格%u上的墙立在%u号筏板上，由筏板承担，不能布置条基!",
                        L"The wall on grid line %u stands on raft %u, which carries it: no strip footing is placed!"),
                    GetEntityNumber(line), GetEntityNumber(raft));
      CommandFunc::FailCommand(reason);
      return false;
    }
  }
  return true;
}

void clsAppTJ::PlaceOnGridLines(const std::vector<V_qelAppNet*>& lines, const LineMemberValues& values) {
  const auto* model = dynamic_cast<const V_qelAppTJ*>(m_pRefEntity);
  if (m_nMode == kModeFromModel && model == nullptr) return;
  BeginEditEntityNested();
  for (V_qelAppNet* line : lines) {
    auto strip = std::make_unique<V_qelAppTJ>();
    V_ClsData_App_TJ& r = strip->rec;
    if (m_nMode == kModeFromModel) {
      r = model->rec;
      r.ec = 0;  // the new line's wall gives the offset
    } else {
      r.idDef = GetDefId();
      r.ec = values.ec;
      r.dBotElevat = values.bottomElevation;
      r.isBGAbs = values.reference;
      SetNotGiven(r.padd, r.fk, r.amb, r.amd, r.fk_dd, r.hsoil_dd);
    }
    r.idStart = line->rec.idStart;
    r.idEnd = line->rec.idEnd;
    r.idGrid = line->Getid();
    AddStripFooting(line, std::move(strip));
  }
  EndEditEntityNested();
}

void clsAppTJ::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  if (m_nMode == kModeAuto) {
    std::vector<V_qelAppNet*> lines;
    CollectWallGridLinesOfPicks(objects, lines);
    if (!LinesOffMainSlabs(lines)) return;
    BeginEditEntityNested();
    DesignStripFootings(0, lines);
    EndEditEntityNested();
    return;
  }
  LineMemberValues values;
  if (m_nMode == kModeApp) {
    if (!HasSelectedDefinition()) return;
    if (m_pWnd != nullptr && !GetLineParaValues(m_pWnd, values, true)) return;  // a field that holds no number
  } else if (m_nMode != kModeFromModel) {
    return;
  }
  std::vector<V_qelAppNet*> lines;
  if (m_nMode == kModeApp && values.pickStyle == 1) CollectWallGridLines(objects, lines);
  else CollectWallGridLinesOfPicks(objects, lines);
  if (!lines.empty() && LinesOffMainSlabs(lines)) PlaceOnGridLines(lines, values);
}

void clsAppTJ::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d&) {
  if (view == nullptr) return;
  if (m_nMode == kModeAutoDouble) {
    if (m_pFirstWall == nullptr) return;
    TempPreview preview;
    view->SetColor(255, 0, 255);
    for (const w3nDbMeshPart& part : m_pFirstWall->Parts()) part.DrawPlan(*view);
    return;
  }
  if (object == nullptr) return;
  LineMemberValues values;
  const auto* model = dynamic_cast<const V_qelAppTJ*>(m_pRefEntity);
  if (m_nMode == kModeApp) {
    if (!HasSelectedDefinition()) return;
    GetLineParaValues(m_pWnd, values);
  } else if (m_nMode != kModeFromModel || model == nullptr) {
    return;
  }
  std::vector<V_qelAppNet*> lines;
  if (m_nMode == kModeApp && values.pickStyle == 1) CollectWallGridLines({object}, lines);
  else CollectWallGridLinesOfPicks({object}, lines);
  TempPreview preview;
  view->SetColor(255, 0, 255);
  for (V_qelAppNet* line : lines) {
    V_qelAppTJ temp;
    if (m_nMode == kModeFromModel) {
      temp.rec = model->rec;
      temp.rec.ec = 0;
    } else {
      temp.rec.idDef = GetDefId();
      temp.rec.ec = values.ec;
      temp.rec.dBotElevat = values.bottomElevation;
      temp.rec.isBGAbs = values.reference;
    }
    temp.rec.ec += WallEccentricityOn(line);
    temp.rec.idStart = line->rec.idStart;
    temp.rec.idEnd = line->rec.idEnd;
    temp.rec.idGrid = line->Getid();
    DrawTemporary(temp, *view);
  }
}

// ---- commands ----

void FBeamAppCommand() {
  if (ShowDefinitionList(kKindFBeam) == nullptr) return;
  clsAppFBeam op;
  op.SetMode(clsAppFBeam::kModeApp);
  op.PickObjectsLoop(Say(L"请选择要布置地基梁的网格！", L"Pick the grid lines to place foundation beams on!"), &op);
}

void LLAppCommand() {
  if (ShowDefinitionList(kKindLL) == nullptr) return;
  clsAppLL op;
  op.SetMode(clsAppLL::kModeApp);
  op.PickObjectsLoop(Say(L"请选择要布置拉梁的网格！(不能在基础新增网格上布置)",
                         L"Pick the grid lines to place tie beams on! (not on grid lines added in the foundation)"),
                     &op);
}

void TJAppCommand() {
  if (ShowDefinitionList(kKindTJ) == nullptr) return;
  clsAppTJ op;
  op.SetMode(clsAppTJ::kModeApp);
  op.PickObjectsLoop(Say(L"请选择要布置条基的墙！", L"Pick the walls to place strip footings on!"), &op);
}
