/*
 * Gives the commands shared helpers for edit brackets, deleting by layer, node positions,
 * selection, numbering, preview drawing, file dialogs and project paths. Two stores are involved:
 * member blocks in the working w3nDataBase and drawn entities in drawing::Current(), with
 * w3nInterfaceMgr leading from one to the other. The edit depth, the temporary-data flag and the
 * saved snap switches are kept in variables of this file, so a Begin or Set call must be followed
 * by its End or Restore on every way out of a command.
 */
#include "entities/EntityServices.h"

#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Pile.h"
#include "geometry/zorZiv.h"
#include "framework/CommandFunc.h"
#include "classlib/CFile.h"
#include "entities/FoundationServices.h"
#include "entities/PickServices.h"
#include "entities/V_qelAppWall.h"
#include "entities/V_qelAppColumn.h"
#include "entities/jcPolyGonBoxCmd.h"
#include "superstructure/QELCad.h"
#include "ui/CommonDialogs.h"
#include "ui/Controls.h"
#include "w3n/w3nDbObjects.h"
#include "winapi/FileApi.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxLayer.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include <map>
#include <string>

// The message appears only when there is no raft, so a command can simply stop on 0 without
// telling the user anything more.
int CheckRaftExists() {
  if (HasRaftRegionOfType(0)) return 1;
  MessageBoxW(QGetMainhWnd(), QGetLanguageCode() == 1 ? L"The project has no raft: the command does not apply!" : L"工程中没有筏板，不能应用此功能!",
              ModellerCaption(), MB_ICONEXCLAMATION);
  return 0;
}

// Works in two passes, first the member blocks whose layer name matches, then the drawn entities
// still on that layer. The result adds both: 3 blocks and 5 remaining drawn entities give 8, so it
// is not a count of members.
int DeleteLayerEntities(int kind) {
  const std::wstring name = LayerNameOfKind(kind);
  int deleted = 0;
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : db->BlockIds())
    if (const w3nDbBlock* block = db->GetBlock(id); block != nullptr && name == block->GetLayerName())
      deleted += db->EraseBlock(id) ? 1 : 0;
  drawing::Database& d = drawing::Current();
  if (const drawing::Layer* layer = d.FindLayerByName(name)) {
    // Drawn entities refer to their layer by id, not by name as the blocks do, so the name must
    // first be resolved to a layer of the drawing.
    const std::uint64_t layerId = layer->id;
    deleted += static_cast<int>(std::erase_if(d.entities, [layerId](const drawing::Entity& e) { return e.layer == layerId; }));
  }
  return deleted;
}

namespace {
// Number of edit brackets now open; 0 means that the next Begin starts a new undo step.
int g_editNesting = 0;
}  // namespace

// The outermost bracket is one undo step named after the running command.
void BeginEditEntityNested() {
  // Only the step from 0 to 1 opens the undo step. With three nested Begins the depth reaches 3,
  // and the single step is closed by the third End.
  if (g_editNesting++ == 0) w3nDbAdministrator::BeginReadyUndo(CommandFunc::GetCurrentCommandName().GetString());
}

void EndEditEntityNested() {
  // The test for more than 0 ignores a surplus End. Otherwise the depth would fall to -1, and the
  // next Begin, not finding 0, would open no undo step.
  if (g_editNesting > 0 && --g_editNesting == 0) {
    w3nDbAdministrator::EndReadyUndo();
    // Regenerating once at the outermost End saves a redraw for each nested edit.
    w3nInterfaceMgr::Regen();
  }
}

int EditEntityNesting() { return g_editNesting; }

void SelectPluginTextStyle() {
  huxTextStyle style;
  style.SetName(L"qeldravo");
  style.SetFileName(L"qeleng.shx");
  style.SetBigFontFileName(L"qelchn.shx");
  style.SetTextSize(12.0);
  style.SetWidthFactor(0.7);
  w3nInterfaceMgr::AddTextStyle(style);
  // The style is made current by name, so it has to be added under the same name first.
  w3nInterfaceMgr::SetCurrentTextStyle(L"qeldravo");
}

double GetNodeBaseElevation() {
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  if (nodes == nullptr || nodes->GetCount() == 0) return 0.0;
  // The first node of the group stands for the whole model; the heights of the others are not
  // looked at.
  const auto* first = BlockAs<V_qelAppNode>((*nodes)[0]);
  return first != nullptr ? first->rec.z : 0.0;
}

namespace {
int g_tempOnce = 0;
}  // namespace

// This is a flag and not a depth as with the edit brackets: a second Begin is ignored together
// with its mode, and the first End closes the data for everyone.
void BeginCreateTempDataOnce(int mode) {
  if (g_tempOnce != 0) return;
  w3nInterfaceMgr::BeginCreateTempData(mode);
  g_tempOnce = 1;
}

void EndCreateTempDataOnce() {
  if (g_tempOnce == 0) return;
  w3nInterfaceMgr::EndCreateTempData();
  g_tempOnce = 0;
}

// Leaves x, y and z untouched when the node is not found, so callers should give them values
// beforehand. With columnBase other than 0, the lowest base offset of the linked column and walls
// is added to z: node z 0, column -500 and walls -800 and -300 give -800.
void GetNodePosition(const w3nUniqueID& nodeId, double& x, double& y, double& z, int columnBase) {
  const auto* node = BlockAs<V_qelAppNode>(nodeId);
  if (node == nullptr) return;
  x = node->rec.x;
  y = node->rec.y;
  z = node->rec.z;
  if (columnBase == 0) return;
  // The largest double marks "no column or wall found"; 0 could not, since it is a valid offset.
  constexpr double kNone = std::numeric_limits<double>::max();
  double base = kNone;
  if (const auto* column = dynamic_cast<const V_qelAppColumn*>(FindLinkedMember(node->links, kKindColumn)))
    base = column->rec.ez;
  // Walls hang on the grid lines and not on the node, so they are reached through each grid line
  // linked to it.
  for (const w3nUniqueID& id : node->links.GetLinkedIds())
    if (const auto* grid = BlockAs<V_qelAppNet>(id))
      if (const auto* wall = dynamic_cast<const V_qelAppWall*>(grid->FindLinkedMember(kKindWall)))
        base = std::min(base, static_cast<double>(wall->rec.ez));
  if (base < kNone) z += base;
}

void GetNodePlanPosition(const w3nUniqueID& node, double& x, double& y) {
  double z = 0.0;
  GetNodePosition(node, x, y, z, 1);
}

// The result tells only whether there is a third node. A grid line without one fills start and end
// and still returns 0, as does a missing grid line, which fills nothing.
int GetGridLineNodes(const w3nUniqueID& gridId, zorPoint2D& start, zorPoint2D& end, zorPoint2D& third) {
  const auto* grid = BlockAs<V_qelAppNet>(gridId);
  if (grid == nullptr) return 0;
  GetNodePlanPosition(grid->rec.idStart, start.x, start.y);
  GetNodePlanPosition(grid->rec.idEnd, end.x, end.y);
  if (!grid->rec.HasGridNode()) return 0;
  GetNodePlanPosition(grid->rec.idGridNode, third.x, third.y);
  return 1;
}

bool IsBlockShown(const w3nDbBlock* block) {
  if (block == nullptr) return false;
  const drawing::Layer* layer = drawing::Current().FindLayerByName(block->GetLayerName());
  // A block whose layer is not in the drawing counts as shown; only a layer that exists and is off
  // hides it.
  return layer == nullptr || layer->rec.IsOn();
}

void SelectBlockInserts(const w3nDbBlock* block, int state) {
  if (block == nullptr) return;
  const std::vector<std::uint64_t> mine = w3nInterfaceMgr::EntitiesOfObject(block->Getid());
  std::vector<std::uint64_t> ids = CommandFunc::GetSelectSetIds();
  // The block's entities are taken out whatever the state, so selecting cannot enter them twice.
  // With 4, 7, 9 selected and a block owning 7 and 8, state 0 leaves 4, 9 and state 1 gives 4, 9,
  // 7, 8.
  std::erase_if(ids, [&](std::uint64_t e) { return std::find(mine.begin(), mine.end(), e) != mine.end(); });
  if (state != 0) ids.insert(ids.end(), mine.begin(), mine.end());
  huxSelection selection;
  for (std::uint64_t e : ids) selection.Add(e);
  CommandFunc::SetSelectSet(selection);
}

w3nDbBlock* GetInsertBlock(std::uint64_t entity) {
  const w3nUniqueID id = w3nInterfaceMgr::ObjectOfEntity(entity);
  return id.IsErr() ? nullptr : w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id);
}

// The id is looked up again and must lead to this very object, so a block replaced under its id is
// not alive. The block is read to do this, so the pointer must still refer to an existing object.
bool IsEntityAlive(const w3nDbBlock* block) {
  return block != nullptr && block->GetDataBase() != nullptr && block->GetDataBase()->GetBlock(block->Getid()) == block;
}

w3nUniqueID InsertBlockEntity(w3nDbBlock* block, const w3nUniqueID& layer) {
  if (block == nullptr) return w3nUniqueID::ERR;
  // The layer is set before the block enters the database. A block that is not an application
  // entity is added without one.
  if (auto* e = v_AppEntityBase::AsAppEntityBase(block)) e->SetLayerId(layer);
  return w3nDbAdministrator::GetWorkingDataBase()->AddBlock(block);
}

int DeleteLayerEntitiesById(std::uint64_t layerId) {
  const drawing::Layer* layer = drawing::Current().FindLayer(layerId);
  if (layer == nullptr) return 0;
  const int kind = KindOfLayer(*layer);
  // A layer that belongs to no member kind gives a negative number and is left as it is.
  return kind < 0 ? 0 : DeleteLayerEntities(kind);
}

void DrawViewText(const w3nDbBlock* block, w3nDrawContext* view, const w3nPoint3d& at, const wchar_t* text,
                  double angle, std::uint32_t colour) {
  if (block == nullptr || view == nullptr) return;
  // Only the plan position is used, at.z being ignored, and a null text is drawn as an empty
  // string.
  view->TextAt(at.x, at.y, 0.3 * 1000, angle, 6, text ? text : L"", colour);
}

void DrawEntityNumber(const v_AppEntityBase* entity, w3nDrawContext* view, std::uint32_t colour, int) {
  if (entity == nullptr || view == nullptr) return;
  // Only a drag filter view has its colour set. The channels are taken from the low byte up:
  // 0xFF8040 gives 64, 128, 255. Another kind of view draws the shape in its own colour, and just
  // the label gets the one passed.
  if (auto* filter = dynamic_cast<w3nDragFilterView*>(view))
    filter->SetColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
                     static_cast<int>((colour >> 16) & 0xff));
  entity->Draw(*view);
  for (const w3nDbMeshPart& part : entity->Parts())
    if (part.GetShowInfo() != nullptr && part.kind != w3nDbMeshPart::Kind::Text) part.DrawPlan(*view);
  w3nPoint3d at;
  double angle = 0.0;
  entity->GetLabelPosition(at, angle, 1);
  CString text;
  text.Format(L"编号%u", entity->GetNumber());
  DrawViewText(entity, view, at, text.GetString(), angle, colour);
}

// The number is the place in the member group plus 1, so it moves down when an earlier member is
// removed. Columns are looked up in the pier group. A member not found there falls back to its
// stored number.
unsigned GetEntityNumber(const v_AppEntityBase* entity) {
  if (entity == nullptr) return 0;
  const int kind = entity->GetMemberKind() == kKindColumn ? kKindPier : entity->GetMemberKind();
  const w3nDbGroup* group = GetMemberGroup(kind);
  const int at = group != nullptr ? group->IndexOf(entity->Getid()) : -1;
  return at >= 0 ? static_cast<unsigned>(at + 1) : entity->GetNumber();
}

void DrawEntityHighlight(const v_AppEntityBase* member, w3nDragFilterView* view, int, std::uint32_t colour) {
  if (member == nullptr || view == nullptr) return;
  view->SetColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
                 static_cast<int>((colour >> 16) & 0xff));
  member->Draw(*view);
  for (const w3nDbMeshPart& part : member->Parts())
    if (part.GetShowInfo() != nullptr && part.kind != w3nDbMeshPart::Kind::Text) part.DrawPlan(*view);
  w3nPoint3d at;
  double angle = 0.0;
  member->GetLabelPosition(at, angle, 1);
  CString text;
  // The label shows the place in the group from GetEntityNumber, whereas DrawEntityNumber prints
  // the stored GetNumber, so the two can differ for one member.
  text.Format(L"编号%u", GetEntityNumber(member));
  DrawViewText(member, view, at, text.GetString(), angle, colour);
}

void DrawPileRecord(w3nDragFilterView* view, const V_ClsData_App_Pile& pile) {
  if (view != nullptr) V_qelAppPile::DrawPileOutline(*view, pile);
}

double GetMaxPileDiameter() {
  double largest = 0.0;
  if (const w3nDbGroup* g = GetDefinitionGroup(kKindPile))
    for (const w3nUniqueID& id : g->Members())
      if (const auto* def = BlockAs<V_ClsData_Def_Pile>(id)) largest = std::max(largest, double(def->GetDiameter()));
  return largest;
}

zorZiv::zorRect2D GetModelPlanRect() {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Without shown extents all four values are set back to 0, so the caller gets a rectangle
  // without area at the origin.
  if (!drawing::ShownExtents(drawing::Current(), x0, y0, x1, y1)) x0 = y0 = x1 = y1 = 0;
  return zorZiv::zorRect2D({x0, y0}, {x1, y1});
}

void RefreshHaunchedGridLines(V_qelAppRaft* raft) {
  const w3nDbGroup* grids = GetMemberGroup(kKindGrid);
  if (grids == nullptr) return;
  // The ids are copied so that the loop does not depend on the group's own list while grid lines
  // are opened and closed.
  for (const w3nUniqueID& id : std::vector<w3nUniqueID>(grids->Members())) {
    auto* grid = BlockAs<V_qelAppNet>(id);
    if (grid == nullptr || (grid->GetLeftHaunchId().IsErr() && grid->GetRightHaunchId().IsErr())) continue;
    if (raft != nullptr) grid->FindOwnerRaft(raft);
    grid->OpenforWrite(true, true);
    grid->idRaft = w3nUniqueID::ERR;
    grid->Close();
  }
}

void UpdateIfHaunchedGridLine(v_AppEntityBase* entity) {
  auto* grid = dynamic_cast<V_qelAppNet*>(entity);
  if (grid == nullptr || (grid->GetLeftHaunchId().IsErr() && grid->GetRightHaunchId().IsErr())) return;
  grid->Update();
}

void DrawCentreOfGravityMark(const v_AppEntityBase* entity) {
  const int kind = GetMemberKindOfEntity(entity);
  if (kind != 32 && kind != 8) return;
  double x = 0, y = 0, z = 0;
  entity->GetCentre(x, y, z);
  const std::uint64_t layer = SetCurrentLayerByKind(17);
  // Corners 0 to 2 and 1 to 3 of the 500 x 500 square about the centre, white.
  drawing::Database& d = drawing::Current();
  // s mirrors the line about the centre: 1 runs from (x-250, y-250) to (x+250, y+250), -1 from
  // (x-250, y+250) to (x+250, y-250).
  for (int s : {1, -1}) {
    drawing::Entity e;
    e.id = d.NewId();
    e.kind = huxEntityKind::PolyLine3d;
    e.layer = layer;
    e.color = huxColor(255, 255, 255);
    e.pts3 = {{x - 250, y - 250 * s, z}, {x + 250, y + 250 * s, z}};
    d.entities.push_back(std::move(e));
  }
}

void GetBoreholeFilePath(CString& path) {
  // Clearing the path on failure keeps an older value of the caller's from being taken for the
  // result.
  if (GetZivDataPath(path) == 0) path.Empty();
}

void DrawBoreholePoints(const std::vector<std::pair<double, double>>& points) {
  BeginCreateTempDataOnce(0);
  w3nDragFilterView view;
  view.SetTextColor(0, 255, 255);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double x = points[i].first, y = points[i].second;
    // Positions are scaled by 1000 for the view, while the label keeps the values given: a first
    // point (12.5, 3) is circled at (12500, 3000) and labelled "1(12.50,3.00)".
    view.Circle(1000 * x, 1000 * y, 400);
    CString text;
    text.Format(L"%d(%.2f,%.2f)", static_cast<int>(i + 1), x, y);
    view.DrawText(1000 * x + 400, 1000 * y, 300, 0.0, text.GetString());
  }
  EndCreateTempDataOnce();
}

// -1 stands for a null list as well as for a list with nothing selected.
int GetListFirstSelected(CListCtrl* list) { return list == nullptr ? -1 : list->GetNextItem(-1, LVNI_SELECTED); }

// A list control takes index -1 as all rows, so a -1 from GetListFirstSelected should be caught
// before it is passed here.
void SelectListItem(CListCtrl* list, int index) {
  if (list != nullptr) list->SetItemState(index, LVIS_SELECTED, LVIS_SELECTED);
}

CString GetModuleFolder(HMODULE module) {
  wchar_t buffer[2048] = {};
  GetModuleFileNameW(module, buffer, 2048);
  CString path = buffer;
  const int slash = path.ReverseFind(L'\\');
  // The trailing backslash is kept, so a file name can be appended directly; g_WorkPath, by
  // contrast, is stored without one.
  return slash < 0 ? CString() : path.Left(slash + 1);
}

bool SelectFile(bool bOpen, CString& path, const wchar_t* filter, const wchar_t* defaultExt, const wchar_t* title) {
  std::error_code ec;
  const std::filesystem::path keep = std::filesystem::current_path(ec);
  CFileDialog dlg(bOpen ? TRUE : FALSE, defaultExt, path, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
  if (title != nullptr && *title != L'\0') dlg.m_ofn.lpstrTitle = title;
  const INT_PTR result = dlg.DoModal();
  // A file dialog can change the current folder of the process. It is put back before the result
  // is tested, so that cancelling restores it too.
  if (!keep.empty()) std::filesystem::current_path(keep, ec);
  if (result != IDOK) return false;
  CString chosen = dlg.GetPathName();
  if (bOpen) {
    CFileFind find;
    if (!find.FindFile(chosen)) return false;
    path = chosen;
    return true;
  }
  // The default extension is appended unless the path ends with it (whatever its length).
  if (defaultExt != nullptr && *defaultExt != L'\0') {
    const CString ext = CString(L".") + defaultExt;
    // The comparison ignores case: with "dxf", "plan" becomes "plan.dxf" while "PLAN.DXF" stays as
    // typed.
    if (chosen.GetLength() < ext.GetLength() || chosen.Right(ext.GetLength()).CompareNoCase(ext) != 0) chosen += ext;
  }
  path = chosen;
  return true;
}

void SetProjectPaths() {
  wchar_t name[2048] = {};
  qelGetPrjName(name, 2048);
  const CString project = name;
  const int slash = project.ReverseFind(L'\\');
  g_WorkPath = slash < 0 ? CString() : project.Left(slash);
  // For a source not listed, g_CurDbName and g_ModelName keep their former values although
  // g_WorkPath has already been set.
  switch (g_DataSource.m_eSourceSFW) {
    case 1:
    case 16:
    case 32:
    case 48:
    case 256:
    case 512:
    case 768:
      g_CurDbName = g_WorkPath + L"\\Dravo_0.MDB";
      // Cuts the four characters of ".MDB", so "D:\Job\Dravo_0.MDB" gives the model name
      // "D:\Job\Dravo_0".
      g_ModelName = g_CurDbName.Left(g_CurDbName.GetLength() - 4);
      break;
    default:
      break;
  }
}

std::uint64_t CreateMText(std::uint64_t layer, const wchar_t* text, const w3nPoint3d& position, double rotation,
                          double height, int attachment, const w3nPoint3d&, std::uint32_t colour) {
  drawing::Database& d = drawing::Current();
  drawing::Entity e;
  e.id = d.NewId();
  e.kind = huxEntityKind::MText;
  e.layer = layer;
  e.text = text ? text : L"";
  e.pts = {{position.x, position.y}};
  e.angle = rotation;
  e.height = height;
  e.align = attachment;
  e.color = huxColor(static_cast<std::uint8_t>(colour & 0xff), static_cast<std::uint8_t>((colour >> 8) & 0xff),
                     static_cast<std::uint8_t>((colour >> 16) & 0xff));
  d.entities.push_back(std::move(e));
  // e has been moved from, so the id is read from the stored entity.
  return d.entities.back().id;
}

// size is the full length of each arm: 200 at the origin draws from -100 to 100 both ways.
void DrawPointMarkOnView(w3nDrawContext* view, double size, const zorPoint2D& p) {
  if (view == nullptr) return;
  view->Line(p.x - size / 2, p.y, p.x + size / 2, p.y);
  view->Line(p.x, p.y - size / 2, p.x, p.y + size / 2);
}

namespace {
// Holds one saved set and not a stack, so a second SetSnapSwitches before the restore would
// overwrite the user's settings.
int g_snap[3] = {0, 0, 0};
}  // namespace

void SetSnapSwitches(int objectSnap, int snapTracking, int polarTracking) {
  // The present switches must be read before they are changed below, or the restore would bring
  // back the temporary ones.
  g_snap[0] = GlobalVariable::IsObjectSnapOn();
  g_snap[1] = GlobalVariable::IsObjectSnapTrackOn();
  g_snap[2] = GlobalVariable::IsPolorTrackOn();
  GlobalVariable::SetSnapSwitches(objectSnap, snapTracking, polarTracking);
  GlobalVariable::RecordSnapSwiths();
}

void RestoreSnapSwitches() {
  GlobalVariable::ResumeSnapSwiths();
  GlobalVariable::SetSnapSwitches(g_snap[0], g_snap[1], g_snap[2]);
  GlobalVariable::RecordSnapSwiths();
  GlobalVariable::ResumeSnapSwiths();
}

int GetPolygonPointsSnapOff(w3nPoint3d*& points, std::size_t& count) {
  SetSnapSwitches(0, 0, 0);
  // The result is kept while the switches are restored, so they come back whether or not the
  // picking succeeded.
  const int result = jcPolyGonBoxCmd::GetPolyGonPointsArrary(points, count);
  RestoreSnapSwitches();
  return result;
}
