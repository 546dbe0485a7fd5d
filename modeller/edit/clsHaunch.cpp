/*
 * Places and removes haunches on foundation beams with two pick operations. The placing one keeps
 * a size panel open while picking; both OnDraw and OnPickObjects read it and build the same
 * record, so the preview matches what a pick stores. The removing one needs no sizes and decides
 * from the number of objects picked how much to clear.
 */
#include "edit/clsHaunch.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "dlg/V_Dlg_SetAppPara_AddY.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppNet.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

#include <memory>

namespace {

// Slot 0 stays zero, slot 1 takes the kind and slots 2 to 7 the six sizes. Kind 1 with sizes 500,
// 300, 0, 0, 0, 0 gives 0, 1, 500, 300, 0, 0, 0, 0.
std::array<int, 8> HaunchRecord(int kind, const std::array<int, 6>& sizes) {
  std::array<int, 8> values{};
  values[1] = kind;
  std::copy(sizes.begin(), sizes.end(), values.begin() + 2);
  return values;
}

}  // namespace

clsAppFBeamY::~clsAppFBeamY() { CloseAddYParaDlg(m_pDlg); }

int clsAppFBeamY::BeginPick() {
  SetPickableLayers(128, 1);
  w3nInterfaceMgr::SetPickState(1, 1);
  CreateAddYParaDlg(m_pDlg);
  return 0;
}

void clsAppFBeamY::EndPick() {
  RestorePickableLayers();
  w3nInterfaceMgr::SetPickState(1, 0);
  CloseAddYParaDlg(m_pDlg);
}

void clsAppFBeamY::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) {
  int kind = 0;
  std::array<int, 6> sizes{};
  if (!GetAddYParaValues(m_pDlg, kind, sizes.data(), true)) return;  // a size that is no number: nothing set
  EditBracket bracket;
  // All beams of one pick share the same point, so each finds its own nearer end from it. Objects
  // that are not foundation beams are passed over.
  for (w3nDbBlock* object : objects) {
    w3nDbBlock* block = nullptr;
    if (GetPickedBlock(object, block) == 0) continue;
    V_qelAppFBeam* beam = V_qelAppFBeam::AsAppFBeam(block);
    if (beam == nullptr) continue;
    beam->OpenforWrite(true, true);
    beam->SetHaunchAtPoint(zorPoint2D(point.x, point.y), HaunchRecord(kind, sizes));
    beam->Close();
  }
}

void clsAppFBeamY::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) {
  if (view == nullptr) return;
  w3nDbBlock* block = nullptr;
  if (GetPickedBlock(object, block) == 0) return;
  const V_qelAppFBeam* beam = V_qelAppFBeam::AsAppFBeam(block);
  if (beam == nullptr) return;
  const V_qelAppNet* grid = beam->GetGridLine();
  if (grid == nullptr || grid->HasLinkedId()) return;
  // A flanged section takes no haunch, so there is nothing to preview.
  const V_ClsData_Def_FBeam* def = beam->GetDefFBeam();
  if (def == nullptr || def->b < def->bb) return;
  int kind = 0;
  std::array<int, 6> sizes{};
  if (!GetAddYParaValues(m_pDlg, kind, sizes.data())) return;
  // The haunch goes onto a clone, so moving the cursor never alters the placed beam; the clone is
  // freed on return.
  std::unique_ptr<V_qelAppFBeam> copy(dynamic_cast<V_qelAppFBeam*>(beam->Clone()));
  if (copy == nullptr) return;
  copy->SetHaunchAtPoint(zorPoint2D(point.x, point.y), HaunchRecord(kind, sizes));
  // The flag is shared by all blocks, so it must be cleared again right after the clone's redraw.
  w3nDbBlock::m_bTempDraw = 1;
  copy->Clean();
  copy->ReDraw();
  w3nDbBlock::m_bTempDraw = 0;
  view->SetColor(255, 0, 255);
  for (const w3nDbMeshPart& part : copy->Parts()) part.DrawPlan(*view);
}

int clsAppDelFBeamY::BeginPick() {
  SetPickableLayers(128, 1);
  return 0;
}

void clsAppDelFBeamY::EndPick() { RestorePickableLayers(); }

void clsAppDelFBeamY::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) {
  EditBracket bracket;
  // The count decides, not the way of picking: a window that catches a single beam clears only the
  // end nearer the point, while a beam caught with any second object loses all its haunches.
  if (objects.size() == 1) {
    w3nDbBlock* block = nullptr;
    if (GetPickedBlock(objects[0], block) == 0) return;
    if (V_qelAppFBeam* beam = V_qelAppFBeam::AsAppFBeam(block)) {
      beam->OpenforWrite(true, true);
      beam->RemoveHaunchAtPoint(zorPoint2D(point.x, point.y));
      beam->Close();
    }
    return;
  }
  for (w3nDbBlock* object : objects) {
    w3nDbBlock* block = nullptr;
    if (GetPickedBlock(object, block) == 0) continue;
    if (V_qelAppFBeam* beam = V_qelAppFBeam::AsAppFBeam(block)) {
      beam->OpenforWrite(true, true);
      beam->ClearHaunches();
      beam->Close();
    }
  }
}

void FBeamHaunchCommand() {
  clsAppFBeamY op;
  // The operation is passed as its own callback, which is how OnDraw gets to preview; the removal
  // below passes none.
  op.PickObjectsLoop(Say(L"请选择要布置的矩形地基梁", L"Pick the rectangular foundation beams to haunch"), &op);
}

void FBeamDelHaunchCommand() {
  clsAppDelFBeamY op;
  op.PickObjectsLoop(
      Say(L"请选择要删除加腋的矩形地基梁", L"Pick the rectangular foundation beams whose haunches to delete"), nullptr);
}
