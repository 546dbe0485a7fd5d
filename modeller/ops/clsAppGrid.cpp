/*
 * Adds straight grid lines between two picked nodes and erases lines that were added that way. For
 * adding, PickTwoNodesLoop fills m_pNodes, OnPickObjects hands the pair to AddGridLine, and OnDraw
 * reads the same m_pNodes and m_nPicked to choose its preview. Deleting goes through
 * OnSelectObjects, which relies on the edit bracket that BeginPick opens and EndPick closes.
 */
#include "ops/clsAppGrid.h"

#include "dlgbase/V_Dlg_Base.h"
#include "data/MemberGroups.h"
#include "entities/EntityServices.h"
#include "entities/PickServices.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"

// const pointers at namespace scope are local to a source file by default; the extern declarations
// in the included header make these two linkable from elsewhere.
const wchar_t* const kSameNodeGridMessage = L"网格线的起点与终点是同一节点，不能生成网格线！";
const wchar_t* const kJoinedNodesGridMessage = L"两节点之间已有网格线，不能重复生成！";

namespace {

constexpr const wchar_t* kFirstNodePrompt = L"请输入第一个节点坐标";
constexpr const wchar_t* kFirstNodePromptEn = L"Pick the first node";
constexpr const wchar_t* kSecondNodePrompt = L"请输入第二个节点坐标";
constexpr const wchar_t* kSecondNodePromptEn = L"Pick the second node";
constexpr const wchar_t* kDeletePrompt = L"选择基础中增加的要删除的网格线！";
constexpr const wchar_t* kDeletePromptEn = L"Pick the grid lines added in the foundation to delete!";
// Marker radius of a node under the cursor (mm); the view has no screen scale headless.
constexpr double kNodeMarkRadius = 150.0;

}  // namespace

// ---- a grid line between two nodes ----

int clsAppGrid_LJ::BeginPick() {
  SetPickableLayers(kKindNode, 1);
  return 1;
}

void clsAppGrid_LJ::EndPick() {
  clsAppBase::EndPick();
  RestorePickableLayers();
  w3nInterfaceMgr::ClearTempData();
}

int clsAppGrid_LJ::PickObjectsLoop(const wchar_t*, w3nCallBack*) { return PickTwoNodesLoop(); }

// Runs until a pick fails, so it returns 0 on every path. A pair that AddGridLine refuses does not
// end the loop; the next pair is asked for.
int clsAppGrid_LJ::PickTwoNodesLoop() {
  if (BeginPick() == 0) return 0;
  for (;;) {
    m_nPicked = 0;
    m_pNodes[0] = m_pNodes[1] = nullptr;
    while (m_nPicked < 2) {
      w3nInterfaceMgr::SetPickState(1, 1);
      w3nDbBlock* picked = nullptr;
      const int rc = PickEntity(
          picked,
          m_nPicked == 0 ? Say(kFirstNodePrompt, kFirstNodePromptEn) : Say(kSecondNodePrompt, kSecondNodePromptEn),
          kKindNode, this);
      // Reset before rc is tested, so a cancelled pick does not leave the state at 1.
      w3nInterfaceMgr::SetPickState(1, 0);
      // Cancelling at the second node also ends the command, and the first node is dropped.
      if (rc != 1) {
        EndPick();
        return 0;
      }
      // A picked object that is not a node leaves m_nPicked as it is, so the same prompt comes
      // again.
      if (auto* node = V_qelAppNode::AsAppNode(picked)) m_pNodes[m_nPicked++] = node;
    }
    std::vector<w3nDbBlock*> none;
    OnPickObjects(none, w3nPoint3d{0, 0, 0});
  }
}

V_qelAppNet* clsAppGrid_LJ::AddGridLine(V_qelAppNode* first, V_qelAppNode* second) {
  if (first == nullptr || second == nullptr) return nullptr;
  // A line of no length, or a second line between joined nodes, would be a member the mesh and
  // the line members cannot tell apart.
  if (first->Getid() == second->Getid()) {
    w3nInterfaceMgr::SetCmdLinePrompt(kSameNodeGridMessage);
    return nullptr;
  }
  if (first->FindGridLineTo(second->Getid()) != nullptr) {
    w3nInterfaceMgr::SetCmdLinePrompt(kJoinedNodesGridMessage);
    return nullptr;
  }
  // Opened only after the checks, because the early returns above have no matching
  // EndEditEntityNested.
  BeginEditEntityNested();
  auto* line = new V_qelAppNet;
  line->rec.idStart = first->Getid();
  line->rec.idEnd = second->Getid();
  line->rec.jcAdd = 1;
  line->rec.nAxis = -1;
  w3nUniqueID id;
  // Must come before the loop below, which links this id to both end nodes.
  AddEntityByKind(kKindGrid, line, id, 0);
  for (V_qelAppNode* node : {first, second}) {
    node->OpenforWrite(true, true);
    node->AddLinkedId(id, 1);
    node->Close();
  }
  EndEditEntityNested();
  return line;
}

void clsAppGrid_LJ::OnPickObjects(std::vector<w3nDbBlock*>&, const w3nPoint3d&) {
  w3nInterfaceMgr::ClearTempData();
  AddGridLine(m_pNodes[0], m_pNodes[1]);
}

void clsAppGrid_LJ::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) {
  if (view == nullptr) return;
  TempPreview preview;
  view->SetColor(255, 0, 0);
  if (m_nPicked == 0) {
    // The cast gives null for no object as well as for another type, so nothing is drawn then.
    if (const auto* node = dynamic_cast<const V_qelAppNode*>(object))
      view->Circle(node->rec.x, node->rec.y, kNodeMarkRadius);
    return;
  }
  if (m_pNodes[0] == nullptr) return;
  const w3nPoint3d first = m_pNodes[0]->GetPosition();
  view->Circle(first.x, first.y, kNodeMarkRadius);
  view->Line(first.x, first.y, point.x, point.y);
  m_point = point;
}

// ---- deleting added grid lines ----

int clsDelGrid_LJ::BeginPick() {
  SetPickableLayers(kKindGrid, 1);
  // Stays open during the whole selection, so every successful BeginPick needs its EndPick.
  BeginEditEntityNested();
  return 1;
}

void clsDelGrid_LJ::EndPick() {
  RestorePickableLayers();
  EndEditEntityNested();
}

void clsDelGrid_LJ::OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  // Ids are collected first and each is looked up again before Erase; one that no longer yields a
  // grid line is skipped.
  std::vector<w3nUniqueID> added;
  for (w3nDbBlock* object : objects) {
    w3nDbBlock* block = nullptr;
    if (GetPickedBlock(object, block) == 0) continue;
    const V_qelAppNet* line = V_qelAppNet::AsAppNet(block);
    if (line != nullptr && line->IsAddedLine()) added.push_back(line->Getid());
  }
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : added)
    if (auto* line = dynamic_cast<V_qelAppNet*>(db->GetBlock(id))) line->Erase();
  if (!added.empty()) w3nInterfaceMgr::Regen();
}

// ---- commands ----

void Grid2PsCommand() {
  clsAppGrid_LJ op;
  op.PickTwoNodesLoop();
}

void DelGrid2PsCommand() {
  clsDelGrid_LJ op;
  op.SelectObjectsLoop(Say(kDeletePrompt, kDeletePromptEn));
}
