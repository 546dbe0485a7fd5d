#include "ops/clsAppBase.h"

#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "geometry/zorZiv.h"
#include "session/ModuleState.h"
#include "w3n/w3nDbBlock.h"

#include <memory>

TempPreview::TempPreview() {
  w3nInterfaceMgr::ClearTempData();
  m_open = w3nInterfaceMgr::BeginCreateTempData(0) != 0;
}

TempPreview::~TempPreview() {
  if (m_open) w3nInterfaceMgr::EndCreateTempData();
}

void clsAppBase::EndPick() { CloseParaPanels(); }

int clsAppBase::PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) {
  m_nLoopKind = 0;
  w3nInterfaceMgr::RecoverPrimPickState();
  BeginPick();
  std::vector<w3nDbBlock*> blocks;
  w3nPoint3d point;
  int code = 0;
  for (;;) {
    w3nInterfaceMgr::SetPickState(16, 1);
    blocks.clear();
    const int rc = w3nInterfaceMgr::PickSCObject(code, blocks, point, callback, prompt);
    if (rc == W3N_PICK_CANCEL || (rc & W3N_PICK_DONE) == 0) break;
    if (!blocks.empty()) OnPickObjects(blocks, point);
  }
  EndPick();
  return 0;
}

int clsAppBase::SelectObjectsLoop(const wchar_t* prompt) {
  m_nLoopKind = 1;
  w3nInterfaceMgr::RecoverPrimPickState();
  BeginPick();
  w3nInterfaceMgr::SetPickState(4, 1);
  std::vector<w3nDbBlock*> objects;
  int code = 0;
  for (;;) {
    objects.clear();
    const int rc = w3nInterfaceMgr::PickSCObject(objects, this, prompt, 32);
    if (rc == W3N_PICK_CANCEL) break;
    if ((rc & W3N_PICK_INPUT) != 0) {
      const w3nResBuf* buffers = nullptr;
      const int n = w3nInterfaceMgr::GetReTurnDatas(buffers);
      for (int i = 0; i < n; ++i)
        if (buffers[i].type == W3N_RB_KEY) {
          code = buffers[i].value;
          break;
        }
    }
    if (code == 27) break;
    if (code == 2) {
      if (objects.empty()) break;
      OnSelectObjects(objects, w3nInterfaceMgr::GetLastPickPoint());
      w3nInterfaceMgr::ClearSelectObjects();
    }
  }
  EndPick();
  w3nInterfaceMgr::SetPickState(4, 0);
  return 0;
}

int clsAppBase::PolygonPickLoop(const wchar_t* prompt, w3nCallBack*) {
  BeginPick();
  for (;;) {
    w3nInterfaceMgr::SetCmdLinePrompt(prompt);
    w3nPoint3d* points = nullptr;
    std::size_t count = 0;
    if (GetPolygonPointsSnapOff(points, count) == 0) break;
    std::vector<w3nDbBlock*> objects;
    w3nInterfaceMgr::ObjectsInPolygon(points, count, objects);
    delete[] points;
    if (objects.empty()) break;
    w3nInterfaceMgr::ClearSelectObjects();
    for (w3nDbBlock* block : objects) w3nInterfaceMgr::SelectObject(block);
    w3nInterfaceMgr::Regen();
  }
  w3nInterfaceMgr::Regen();
  EndPick();
  return 0;
}

w3nUniqueID clsAppBase::GetDefId() {
  if (m_nMode == kModeFromModel) return m_idDef;
  const V_Dlg_AppProperty* panel = V_Dlg_AppProperty::Current();
  return panel == nullptr ? w3nUniqueID::ERR : panel->GetSelectedDefId();
}

bool clsAppBase::HasSelectedDefinition() const {
  const V_Dlg_AppProperty* panel = V_Dlg_AppProperty::Current();
  return panel != nullptr && panel->GetSelectedRow() != -1;
}

int clsAppBase::FencePickLoop(const wchar_t* prompt) {
  BeginFence();
  w3nInterfaceMgr::SetCmdLinePrompt(prompt);
  w3nPoint3d* points = nullptr;
  std::size_t count = 0;
  if (GetPolygonPointsSnapOff(points, count) != 0) {
    OnFencePoints(points, static_cast<int>(count));
    delete[] points;
  }
  GlobalVariable::ResumeSnapSwiths();
  return EndFence();
}

int clsAppBase::GetPickedBlock(w3nDbBlock* object, w3nDbBlock*& block) {
  // Picks hand the blocks themselves: every picked object is its own reference.
  if (object == nullptr) return 0;
  block = object;
  return 1;
}

int clsAppBase::GetFencePolygon(w3nPoint3d*& points, int& count) {
  w3nPoint3d* input = nullptr;
  std::size_t n = 0;
  const int result = GetPolygonPointsSnapOff(input, n);
  if (result == 0) return 0;
  std::vector<zorZiv::zorPoint2D> plan;
  for (std::size_t i = 0; i < n; ++i) plan.emplace_back(input[i].x, input[i].y);
  int kept = static_cast<int>(plan.size());
  if (kept > 0) zorZiv::zorMath::PolygonCleanPt(plan.data(), kept, 5, zorZiv::zorUtil::GetPrecision());
  const double z = n > 0 ? input[0].z : 0.0;
  delete[] input;
  points = new w3nPoint3d[kept > 0 ? kept : 1];
  for (int i = 0; i < kept; ++i) points[i] = {plan[i].x, plan[i].y, z};
  count = kept;
  return result;
}

V_ClsData_Def_RaftY* clsAppBase::NewDefRaftY(int B, int H) {
  auto def = std::make_unique<V_ClsData_Def_RaftY>();
  def->B = B;
  def->H = H;
  if (RegisterDefRaftY(def.get()) == 0) return nullptr;
  return def.release();
}

int clsAppBase::RegisterDefRaftY(w3nDbBlock* block) { return RegisterHaunchDefinition(block); }
