/*
 * Places pile caps at picked nodes, as copies of a model cap, sized by the preliminary
 * calculation, or as a polygon drawn around existing piles. These routes meet in AddCapToModel,
 * which replaces the cap already on the node and links the new one. The calculated routes exchange
 * data through the model database: nodes or fence points go into TmpData, AutoLayout runs while
 * the database is closed here, and LoadNewCaps brings in the rows flagged lNewFlag = 1. The mode
 * has to be set before picking starts, since the windows, the node tests and the handling of a
 * pick depend on it.
 */
#include "ops/clsAppDais.h"
#include "framework/CommandFunc.h"

#include "dlgbase/V_Dlg_Base.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/CalParaRecords.h"
#include "tables/ColumnUpgrade.h"
#include "entities/MemberEntities.h"
#include "data/MemberGroups.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlg/CapPlacementWindows.h"
#include "dlg/PlacementWindowUtil.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "entities/CapRegionServices.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/GridServices.h"
#include "entities/MemberKinds.h"
#include "entities/V_qelAppColumn.h"
#include "entities/V_qelAppDais.h"
#include "entities/V_qelAppNet.h"
#include "entities/V_qelAppNode.h"
#include "entities/V_qelAppPile.h"
#include "hostapi/VezaHost.h"
#include "precalc/AutoLayoutPileCaps.h"
#include "precalc/PreliminaryDesign.h"
#include "session/ModellerGlobals.h"
#include "session/ModuleState.h"
#include "entities/jcPolyGonBoxCmd.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/WinUser.h"

#include <cmath>
#include <list>
#include <map>
#include <memory>

using zorZiv::zorMath;
using zorZiv::zorPoint2D;
using zorZiv::zorPoint3D;

namespace {

constexpr int kCapPickMask = 37;      // nodes, columns, caps
constexpr int kPolygonPickMask = 83;  // nodes, grid lines, piles, rafts
constexpr double kPi = 3.14159265358979323846;
// Just under 5, so that two vertices exactly 5 mm apart lie beyond the limit and stay separate
// corners.
constexpr double kMergeVertices = 5.0 - 1e-6;  // mm
constexpr const wchar_t* kPrompt = L"请选择要布置承台的节点！";
constexpr const wchar_t* kPromptEn = L"Pick the nodes to place caps on!";
constexpr const wchar_t* kNoPileInside = L"围区内没有发现桩！";
constexpr const wchar_t* kNoPileInsideEn = L"No pile found inside the fence!";
constexpr const wchar_t* kTooManyPiles = L"围区内的桩数不能大于100根！";
constexpr const wchar_t* kTooManyPilesEn = L"No more than 100 piles may stand inside the fence!";
constexpr const wchar_t* kAutoFailed = L"桩竖向承载力过小或没有上部荷载，无法自动布置！";
constexpr const wchar_t* kAutoFailedEn =
    L"The vertical pile capacity is too small or there is no superstructure load: nothing placed automatically!";
constexpr const wchar_t* kAutoFailedCaption = L"自动布置失败";
constexpr const wchar_t* kAutoFailedCaptionEn = L"Automatic layout failed";
constexpr const wchar_t* kUniteFailed = L"没有上部荷载或桩承载力太小，不能自动布置！";
constexpr const wchar_t* kUniteFailedEn =
    L"No superstructure load, or the pile capacity is too small: nothing placed automatically!";
constexpr const wchar_t* kUniteNoFence = L"围区不足三个点，不能自动布置！";
constexpr const wchar_t* kUniteNoFenceEn = L"The fence has fewer than three points: nothing placed automatically!";
constexpr const wchar_t* kUniteRefused = L"布置参数未被接受，不能自动布置！";
constexpr const wchar_t* kUniteRefusedEn = L"The placement values were refused: nothing placed automatically!";
constexpr const wchar_t* kUniteNoMembers = L"围区内没有柱或墙，不能自动布置！";
constexpr const wchar_t* kUniteNoMembersEn = L"No column or wall inside the fence: nothing placed automatically!";
constexpr const wchar_t* kUniteNoLoad = L"围区内的柱墙没有上部荷载，不能自动布置！";
constexpr const wchar_t* kUniteNoLoadEn =
    L"The columns and walls inside the fence carry no superstructure load: nothing placed automatically!";
constexpr const wchar_t* kUniteNoCombinations = L"没有荷载组合数据，不能自动布置！";
constexpr const wchar_t* kUniteNoCombinationsEn = L"No load combinations: nothing placed automatically!";
constexpr const wchar_t* kUniteNoDb = L"模型数据库不能读写，不能自动布置！";
constexpr const wchar_t* kUniteNoDbEn = L"The model database cannot be read or written: nothing placed automatically!";
constexpr const wchar_t* kUniteNoLayout = L"桩承载力太小，承台内布不下承受荷载的桩，不能自动布置！";
constexpr const wchar_t* kUniteNoLayoutEn =
    L"The pile capacity is too small: the piles that carry the load do not fit in the cap, nothing placed "
    L"automatically!";
constexpr const wchar_t* kPolygonTitle = L"(所画多边形顶点即时承台顶点)";

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

const V_qelAppColumn* ColumnAt(const V_qelAppNode& node) {
  return dynamic_cast<const V_qelAppColumn*>(node.FindLinkedMember(kKindColumn));
}

bool HasPier(const V_qelAppColumn& column) {
  // An id that no longer leads to a block counts as no pier, so a column whose pier definition is
  // gone can still take a cap.
  return column.rec.idPierDef != w3nUniqueID::ERR && Db()->GetBlock(column.rec.idPierDef) != nullptr;
}

bool HasFooting(const V_qelAppNode& node) { return (node.GetLinkedKinds() & kKindDJ) != 0; }
bool HasStripThrough(const V_qelAppNode& node) { return (node.GetLinkedKinds() & 0x1000) != 0; }

void SetNotGiven(V_ClsData_App_Dais& r) { r.padd = r.fk = r.amb = r.amd = r.fk_dd = r.hsoil_dd = kProjectValue; }

// The pile-cap layout's hand-over rows of the model database.
bool AddTmpRow(zorDAORecordset& rs, const std::initializer_list<std::pair<const wchar_t*, COleVariant>>& cells) {
  // Writes one row with the named fields only: the node route fills "nn", the fence route "xx" and
  // "yy". False means that the row could not be added or stored.
  if (!rs.AddNew()) return false;
  for (const auto& c : cells) rs.SetFieldValue(c.first, c.second);
  return rs.Update() != 0;
}

// The calculation flags its new definitions in DEF_dais "lNewFlag"; older databases lack it.
void EnsureCapNewFlagColumn(clsJcModelDb& db) {
  // Has to run before the layout, which sets the flag. LoadNewCaps checks for the column again and
  // does without it if it is still absent.
  zorDAODatabase* raw = db.GetDatabase();
  if (raw != nullptr && HasNoColumn(*raw, L"DEF_dais", L"lNewFlag"))
    raw->Execute(L"alter table DEF_dais add column lNewFlag long");
}

}  // namespace

clsAppDais::~clsAppDais() {
  // Covers windows still open when the object goes away. EndPick sets m_pAppWnd to null after
  // deleting it, so the window is not deleted twice.
  CloseRoundDaisParaDlg(m_pRoundWnd);
  if (m_pAppWnd != nullptr) {
    m_pAppWnd->CloseWindow();
    delete m_pAppWnd;
  }
  CloseAutoParaDlg(m_pAutoWnd);
  CloseMultiColWallParaDlg(m_pMultiWnd);
}

int clsAppDais::BeginPick() {
  // The change of pickable layers lasts until EndPick calls RestorePickableLayers.
  SetPickableLayers(kCapPickMask, 1);
  if (m_nMode == kModeApp) {
    const w3nDbGroup* defs = GetDefinitionGroup(kKindDais);
    m_pAppWnd = new V_Dlg_SetAppPara_Dais;
    if (m_pAppWnd->Create(V_Dlg_SetAppPara_Dais::IDD, ActiveViewWindow())) {
      PlaceBesideList(*m_pAppWnd);
      m_pAppWnd->ShowWindow(SW_SHOW);
    }
    // The answer is 0 without a cap definition, although the window has been created by then;
    // EndPick or the destructor removes it.
    return defs != nullptr && defs->GetCount() > 0 ? 1 : 0;
  }
  if (m_nMode == kModeAuto) {
    clsJcModelDb db;
    if (!db.Open(g_CurDbName, 1)) return 0;
    DaisAutoParaRec rec;
    db.ReadDaisAutoPara(rec);
    db.Close();
    // The window starts with the elevation and reference stored in the database, where
    // AutoCapsAtNodes writes the values of each run that gets that far.
    CreateAutoParaDlg(m_pAutoWnd, rec.bgdais, rec.isBGAbs);
    return 1;
  }
  return 1;
}

void clsAppDais::EndPick() {
  if (m_nMode == kModeApp && m_pAppWnd != nullptr) {
    m_pAppWnd->CloseWindow();
    delete m_pAppWnd;
    m_pAppWnd = nullptr;
  }
  if (m_nMode == kModeAuto) CloseAutoParaDlg(m_pAutoWnd);
  RestorePickableLayers();
  clsAppBase::EndPick();
}

// The tests run from strongest to weakest. A footing or strip footing refuses the node in any
// mode; then a column decides by its pier alone; then a brace is accepted in kModeApp and
// kModeAuto. A bare node passes except in kModeAuto. An existing cap is no obstacle, as
// AddCapToModel replaces it.
bool clsAppDais::CapNodeAccepts(const V_qelAppNode* node) const {
  if (node == nullptr || HasFooting(*node) || HasStripThrough(*node)) return false;
  if (const V_qelAppColumn* column = ColumnAt(*node)) return !HasPier(*column);
  if (node->FindLinkedMember(kKindBrace) != nullptr) return m_nMode == kModeApp || m_nMode == kModeAuto;
  return m_nMode != kModeAuto;
}

// Reports the first picked object that has a reason and then stops, so a large selection gives one
// message. Nothing is said when no object has a footing, strip footing or pier, for example for a
// bare node in kModeAuto.
void clsAppDais::SayWhyNoCap(const std::vector<w3nDbBlock*>& objects) const {
  for (w3nDbBlock* object : objects) {
    const V_qelAppNode* node = dynamic_cast<const V_qelAppNode*>(object);
    const auto* column = dynamic_cast<const V_qelAppColumn*>(object);
    // A picked column is judged by the node it stands on; a picked node is judged with the column
    // linked to it, if there is one.
    if (column != nullptr) node = BlockAs<V_qelAppNode>(column->rec.idNode);
    if (node == nullptr) continue;
    if (column == nullptr) column = ColumnAt(*node);
    const wchar_t* what = HasFooting(*node)                           ? Say(L"独基", L"an isolated footing")
                          : HasStripThrough(*node)                    ? Say(L"条基", L"a strip footing")
                          : column != nullptr && HasPier(*column)     ? Say(L"柱墩", L"a pier")
                                                                      : nullptr;
    if (what == nullptr) continue;
    CString reason;
    reason.Format(Say(L"节点%u上已有%ls，不能布置承台!", L"Node %u already has %ls: no pile cap is placed there!"),
                  GetEntityNumber(node), what);
    CommandFunc::FailCommand(reason);
    return;
  }
}

void clsAppDais::CollectCapNodes(const std::vector<w3nDbBlock*>& objects, int pickStyle,
                                 std::vector<w3nUniqueID>& ids) const {
  // The axis style uses just the first picked object, which must be a grid line; anything else
  // gives no nodes.
  if (pickStyle == 1 && m_nMode == kModeApp) {
    // The nodes of the picked grid line's axis: the grid lines joined straight on through its ends.
    const auto* grid = objects.empty() ? nullptr : dynamic_cast<const V_qelAppNet*>(objects.front());
    if (grid == nullptr) return;
    std::vector<V_qelAppNet*> lines;
    std::vector<V_qelAppNode*> nodes;
    CollectGridLinesOfAxis(grid, lines);
    CollectEndNodes(lines, nodes);
    for (const V_qelAppNode* node : nodes)
      if (CapNodeAccepts(node)) ids.push_back(node->Getid());
    return;
  }
  // A lone cap or column stands for its node in these three modes. In a selection of several
  // objects just the nodes count, so a column picked together with its node does not give that
  // node twice.
  const bool single = objects.size() == 1 && (m_nMode == kModeApp || m_nMode == kModeAuto || m_nMode == kModeFromModel);
  const V_qelAppColumn* pickedColumn = nullptr;
  for (w3nDbBlock* object : objects) {
    if (single) {
      if (const auto* cap = dynamic_cast<const V_qelAppDais*>(object)) {
        // The node is taken without CapNodeAccepts, because it already carries a cap that the new
        // one will replace.
        ids.push_back(cap->rec.idNode);
        return;
      }
      if (const auto* column = dynamic_cast<const V_qelAppColumn*>(object)) {
        pickedColumn = column;
        break;
      }
    }
    if (const auto* node = dynamic_cast<const V_qelAppNode*>(object); node != nullptr && CapNodeAccepts(node))
      ids.push_back(node->Getid());
  }
  if (pickedColumn != nullptr) {
    const auto* node = BlockAs<V_qelAppNode>(pickedColumn->rec.idNode);
    // The same obstacles as in CapNodeAccepts are tested, but with the pier of the picked column
    // itself.
    if (node != nullptr && !HasFooting(*node) && !HasStripThrough(*node) && !HasPier(*pickedColumn))
      ids.push_back(node->Getid());
  }
}

// Builds a cap in memory without adding it to the drawing, so the preview and the placement share
// it. The caller owns the result. Null comes back when the node, the model cap or the definition
// is missing, and the unique_ptr then frees the unfinished cap.
V_qelAppDais* clsAppDais::MakeCapAtNode(const w3nUniqueID& nodeId, const CapPlacementValues& values) {
  const auto* node = BlockAs<V_qelAppNode>(nodeId);
  if (node == nullptr) return nullptr;
  auto cap = std::make_unique<V_qelAppDais>();
  V_ClsData_App_Dais& r = cap->rec;
  if (m_nMode == kModeFromModel) {
    const auto* model = dynamic_cast<const V_qelAppDais*>(m_pRefEntity);
    if (model == nullptr) return nullptr;
    r = model->rec;
    // The copied record holds the model's final offsets. They are replaced by the ones relative to
    // its own column, because the new column's offsets are added below; otherwise the old column's
    // share would be carried along.
    model->GetColumnOffsets(r.ang, r.ex, r.ey);
    r.idDef = GetDefId();
  } else {
    r.ex = values.ex;
    r.ey = values.ey;
    r.ang = values.angleDeg * kPi / 180.0;
    r.dBotElevat = values.bottomElevation;
    r.isBGAbs = values.reference;
    r.idaispilelen = values.pileLength;
    r.nMarkCho = 0;
    SetNotGiven(r);
    r.idDef = GetDefId();
  }
  if (r.idDef == w3nUniqueID::ERR || BlockAs<V_ClsData_Def_Dais>(r.idDef) == nullptr) return nullptr;
  r.idNode = nodeId;
  if (const V_qelAppColumn* column = ColumnAt(*node)) {
    // The values so far are relative to the column: an entered ex of 100 on a column with ex 50
    // gives 150. On a node without a column they count from the node itself.
    r.ex += column->rec.ex;
    r.ey += column->rec.ey;
    r.ang += column->rec.ang;
  }
  return cap.release();
}

bool clsAppDais::CreateCapAtNode(const w3nUniqueID& nodeId, const CapPlacementValues& values) {
  V_qelAppDais* cap = MakeCapAtNode(nodeId, values);
  if (cap == nullptr) return false;
  // From here the cap belongs to the model and must not be deleted by the caller.
  AddCapToModel(cap, nodeId);
  return true;
}

// Puts a finished cap into the drawing and ties it to its node. The offsets must already be final,
// since nothing is combined with the column here. If the node cannot be opened, the cap is still
// added but stays unlinked.
void clsAppDais::AddCapToModel(V_qelAppDais* cap, const w3nUniqueID& nodeId) {
  auto* node = dynamic_cast<V_qelAppNode*>(Db()->OpenForWrite(nodeId));
  if (node != nullptr)
    if (w3nDbBlock* old = node->FindLinkedMember(kKindDais)) EraseLinkedMember(old->Getid());
  cap->rec.idNode = nodeId;
  w3nUniqueID id;
  AddEntityByKind(kKindDais, cap, id, 0);
  if (node != nullptr) {
    node->AddLinkedId(id, 1);
    node->Close();
  }
  // The cap is fetched again through the id that AddEntityByKind filled in, and the follow-up
  // steps are skipped if it did not arrive.
  if (auto* placed = BlockAs<V_qelAppDais>(id)) {
    // The column on the node reaches the cap's top, as on a footing.
    placed->SeatColumnsOnTop();
    if (m_nMode == kModePolygon || m_nMode == kModeUnite) placed->UpdateOutline(0.0);
  }
}

// One pick in the point modes. In copy mode the default values are passed on but not used, as
// MakeCapAtNode takes the record from the model cap. Fence and polygon modes do not react here.
void clsAppDais::OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d&) {
  if (m_nMode == kModeAuto) {
    AutoCapsAtNodes(objects);
    return;
  }
  if (m_nMode != kModeApp && m_nMode != kModeFromModel) return;
  CapPlacementValues values;
  if (m_nMode == kModeApp) {
    if (!HasSelectedDefinition()) return;
    if (m_pAppWnd == nullptr)
      values = CapPlacementValues{0, 0, 0, 0, 0, 0, 0};
    else if (!m_pAppWnd->ReadControls(values, true))
      return;  // a field that holds no number: nothing placed
  }
  std::vector<w3nUniqueID> ids;
  CollectCapNodes(objects, m_nMode == kModeApp ? values.pickStyle : 0, ids);
  if (ids.empty()) {
    // No node was accepted, so the reason is looked up from the same objects.
    SayWhyNoCap(objects);
    return;
  }
  // The caps of one pick are created inside a single nested edit, which matters for an axis pick
  // that yields many nodes.
  BeginEditEntityNested();
  for (const w3nUniqueID& id : ids) CreateCapAtNode(id, values);
  EndEditEntityNested();
}

void clsAppDais::OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d&) {
  if (view == nullptr || object == nullptr || (m_nMode != kModeApp && m_nMode != kModeFromModel)) return;
  w3nDbBlock* block = nullptr;
  CapPlacementValues values{0, 0, 0, 0, 0, 0, 0};
  if (m_nMode == kModeApp) {
    if (!HasSelectedDefinition() || GetPickedBlock(object, block) == 0) return;
    // The result is ignored, unlike in OnPickObjects, so the preview goes on while a field holds
    // no number.
    if (m_pAppWnd != nullptr) m_pAppWnd->ReadControls(values);
  }
  std::vector<w3nUniqueID> ids;
  // Passing the one object under the cursor takes the same route as a single pick, so the preview
  // shows the nodes that a click would use.
  CollectCapNodes({object}, m_nMode == kModeApp ? values.pickStyle : 0, ids);
  view->SetColor(255, 0, 255);
  for (const w3nUniqueID& id : ids) {
    // Each preview cap lives for one pass of the loop and never enters the drawing.
    std::unique_ptr<V_qelAppDais> temp(MakeCapAtNode(id, values));
    if (temp == nullptr) continue;
    temp->rec.idNode = id;
    temp->ReDraw();
    for (const w3nDbMeshPart& part : temp->Parts()) part.DrawPlan(*view);
  }
}

// ---- caps sized by the preliminary calculation ----

void clsAppDais::AutoCapsAtNodes(const std::vector<w3nDbBlock*>& objects) {
  std::vector<w3nUniqueID> ids;
  CollectCapNodes(objects, 0, ids);
  if (ids.empty()) return;
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return;
  if (!db.CheckLoadCombinations()) {
    db.Close();
    return;
  }
  double bottom = -1.5;
  int reference = 1;
  if (!GetAutoParaValues(m_pAutoWnd, bottom, reference)) {
    db.Close();
    return;
  }
  db.WriteCalParaValue(L"DAISAutoPara", L"bgdais", L"isBGAbs", bottom, reference);
  // Rows left by an earlier run would otherwise be taken as nodes of this one.
  db.ClearTmpData();
  EnsureCapNewFlagColumn(db);
  const w3nDbGroup* nodes = GetMemberGroup(kKindNode);
  zorDAORecordset rs(db.GetDatabase());
  if (nodes != nullptr && rs.Open(dbOpenDynaset, L"select * from TmpData order by ID"))
    for (const w3nUniqueID& id : ids) AddTmpRow(rs, {{L"nn", COleVariant(static_cast<long>(nodes->IndexOf(id)))}});
  rs.Close();
  const bool written = db.WritePileCapModel();
  db.Close();
  bool found = false;
  if (written) {
    ClsCal_CT_JXW_Guifan().AutoLayout(1, 0, 0);
    if (db.Open(g_CurDbName, 1)) {
      LoadNewCaps(db, found, 0);
      db.Close();
    }
  }
  // One message serves all failures from here back to the writing of the model: nothing written,
  // database not reopened, or no flagged cap found.
  if (!found) MessageBoxW(QGetMainhWnd(), Say(kAutoFailed, kAutoFailedEn), Say(kAutoFailedCaption, kAutoFailedCaptionEn),
                          MB_OK | MB_ICONEXCLAMATION);
}

void clsAppDais::UniteCaps() {
  clsJcModelDb probe;
  // Tries the database before the user is asked to draw a fence that could not be used.
  if (!probe.Open(g_CurDbName, 1)) return;
  probe.Close();
  CreateMultiColWallParaDlg(m_pMultiWnd);
  std::vector<zorPoint2D> polygon;
  {
    w3nPoint3d* points = nullptr;
    std::size_t count = 0;
    if (GetPolygonPointsSnapOff(points, count) != 0) {
      for (std::size_t i = 0; i < count; ++i) polygon.emplace_back(points[i].x, points[i].y);
      // The point array is handed over to the caller, so it is freed once its plan coordinates are
      // copied.
      delete[] points;
    }
  }
  bool created = false;
  const wchar_t* why = nullptr;
  // The fence comes back closed: its first point again at the end.
  if (polygon.size() <= 3) {
    // Three points are just two corners plus the repeated first one; a triangle arrives as four
    // points.
    why = Say(kUniteNoFence, kUniteNoFenceEn);
  } else {
    double bottom = -1.5;
    int reference = 0, centre = 0, several = 0;
    // The window has been open since before the fence was drawn, and its values are read only now,
    // so changes made in between count.
    if (GetMultiColWallParaValues(m_pMultiWnd, bottom, reference, centre, several))
      created = UniteCapsInPolygon(polygon, centre, several, bottom, reference, why);
    else
      why = Say(kUniteRefused, kUniteRefusedEn);
  }
  CloseMultiColWallParaDlg(m_pMultiWnd);
  if (created) return;
  // Covers a failure for which no particular reason was set.
  if (why == nullptr) why = Say(kUniteFailed, kUniteFailedEn);
  w3nInterfaceMgr::SetCmdLinePrompt(why);
  MessageBoxW(QGetMainhWnd(), why, Say(kAutoFailedCaption, kAutoFailedCaptionEn), MB_OK | MB_ICONERROR);
}

bool clsAppDais::UniteCapsInPolygon(const std::vector<zorPoint2D>& polygon, int centreOption, int severalCaps,
                                    double bottomElevation, int reference, const wchar_t*& why) {
  // Set in advance, so that returns caused by opening or writing the database already carry the
  // right reason. Later steps replace it with a more exact one.
  why = Say(kUniteNoDb, kUniteNoDbEn);
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return false;
  if (!db.CheckLoadCombinations()) {
    db.Close();
    why = Say(kUniteNoCombinations, kUniteNoCombinationsEn);
    return false;
  }
  db.WriteCalParaValue(L"DAISAutoPara", L"bgdais", L"isBGAbs", bottomElevation, reference);
  db.ClearTmpData();
  EnsureCapNewFlagColumn(db);
  const bool written = db.WritePileCapModel();
  zorDAORecordset rs(db.GetDatabase());
  if (rs.Open(dbOpenDynaset, L"select * from TmpData order by ID"))
    for (const zorPoint2D& p : polygon) AddTmpRow(rs, {{L"xx", COleVariant(p.x)}, {L"yy", COleVariant(p.y)}});
  rs.Close();
  db.Close();
  if (!written) return false;
  ClsCal_CT_JXW_Guifan().AutoLayout(2, centreOption, severalCaps);
  // Read straight after the layout. The reason is filled in even if caps turn up, but UniteCaps
  // looks at it only when false is returned.
  const CapLayoutFailure failure = LastCapLayoutFailure();
  why = failure == CapLayoutFailure::NoMembers  ? Say(kUniteNoMembers, kUniteNoMembersEn)
        : failure == CapLayoutFailure::NoLoad   ? Say(kUniteNoLoad, kUniteNoLoadEn)
        : failure == CapLayoutFailure::NoLayout ? Say(kUniteNoLayout, kUniteNoLayoutEn)
                                                : Say(kUniteFailed, kUniteFailedEn);
  bool found = false;
  if (db.Open(g_CurDbName, 1)) {
    LoadNewCaps(db, found, centreOption);
    db.Close();
  }
  return found;
}

// Brings the flagged definitions and caps from the database into the drawing. The definitions come
// first, so that each cap can be given a definition id. The flags are cleared at the end even when
// no cap was found, so that the next run does not load these rows again.
void clsAppDais::LoadNewCaps(clsJcModelDb& db, bool& found, int centreFlag) {
  found = false;
  zorDAODatabase* raw = db.GetDatabase();
  if (raw == nullptr) return;
  {
    zorDAORecordset rs(raw);
    found = rs.Open(dbOpenDynaset, L"select * from app_dais where lNewFlag = 1 order by ID") && !rs.IsEOF();
  }
  const bool defFlag = !HasNoColumn(*raw, L"DEF_dais", L"lNewFlag");
  if (found) {
    BeginEditEntityNested();
    std::list<V_ClsData_Def_Dais*> defs;
    if (defFlag) db.ReadDefDais(L"select * from DEF_dais where lNewFlag = 1 order by ID", defs);
    w3nDbGroup* defGroup = GetDefinitionGroup(kKindDais, true);
    // The key is the number from the database, which need not match the definition's place in the
    // group. It is noted before the definition is handed to the drawing.
    std::map<long, w3nUniqueID> newDefs;  // number "lID" -> the new definition
    for (V_ClsData_Def_Dais* def : defs) {
      const long number = static_cast<long>(def->lID);
      const w3nUniqueID id = defGroup->Append(Db()->AddBlock(def));
      newDefs.emplace(number, id);
    }
    std::list<V_qelAppDais*> caps;
    db.ReadAppDais(L"select * from app_dais where lNewFlag = 1 order by ID", caps);
    for (V_qelAppDais* cap : caps) {
      const auto it = newDefs.find(cap->nDefNo);
      // A cap numbered 12 gets the new definition with lID 12 if there is one; otherwise the
      // number is looked up among the definitions of the drawing, which covers caps that reuse an
      // existing one.
      cap->rec.idDef = it != newDefs.end() ? it->second : FindIdByDefNo(kKindDais, cap->nDefNo);
      SetNotGiven(cap->rec);
      const w3nUniqueID node = cap->rec.idNode;
      AddCapToModel(cap, node);
      // Only the fence route can pass 1; the node route passes 0 and gets no mark.
      if (centreFlag == 1) DrawCentreOfGravityMark(cap);
    }
    EndEditEntityNested();
  }
  if (defFlag) raw->Execute(L"update DEF_dais set lNewFlag = 0");
  raw->Execute(L"update app_dais set lNewFlag = 0");
}

// ---- a cap drawn as a polygon around placed piles ----

void clsAppDais::PolygonCap() {
  CreateRoundDaisParaDlg(m_pRoundWnd, kPolygonTitle);
  SetPickableLayers(kPolygonPickMask, 1);
  w3nPoint3d* points = nullptr;
  std::size_t count = 0;
  const int done = jcPolyGonBoxCmd::GetPolyGonPointsArrary(points, count);
  // The layers are restored right after drawing, before the result is tested, so a cancelled
  // polygon does not leave them changed.
  RestorePickableLayers();
  if (done == 0) {
    CloseRoundDaisParaDlg(m_pRoundWnd);
    return;
  }
  std::vector<zorPoint2D> polygon;
  for (std::size_t i = 0; i < count; ++i) polygon.emplace_back(points[i].x, points[i].y);
  delete[] points;
  double bottom = -1.5;
  int reference = 1, height = 500;
  if (GetRoundDaisParaValues(m_pRoundWnd, bottom, reference, height))
    PolygonCapAround(polygon, bottom, reference, height);
  CloseRoundDaisParaDlg(m_pRoundWnd);
}

// Makes one cap definition from the outline and its piles and places it at the nearest node.
// Returns 1 when placed, 0 without piles, -1 with too many, and -2 when the outline is unusable or
// no node is found. The polygon is taken by value because it is cleaned and sorted in place.
int clsAppDais::PolygonCapAround(std::vector<zorPoint2D> polygon, double bottomElevation, int reference, int height) {
  int count = static_cast<int>(polygon.size());
  zorMath::PolygonCleanPt(polygon.data(), count, 1, 1.0);
  // PolygonCleanPt lowers count but cannot shorten the vector, so the leftover points are cut off
  // before the pile search uses it.
  polygon.resize(static_cast<std::size_t>(count));
  if (count < 3) return -2;
  std::vector<w3nUniqueID> piles;
  CollectPilesInRegion(polygon, piles, 1);
  if (piles.empty()) {
    w3nInterfaceMgr::SetCmdLinePrompt(Say(kNoPileInside, kNoPileInsideEn));
    return 0;
  }
  if (static_cast<int>(piles.size()) > kMaxPolygonCapPiles) {
    MessageBoxW(QGetMainhWnd(), Say(kTooManyPiles, kTooManyPilesEn), ModellerCaption(), MB_OK | MB_ICONEXCLAMATION);
    return -1;
  }
  // Counter-clockwise from the lowest vertex, whatever way it was drawn.
  zorMath::PolygonSort(polygon.data(), count, 1, 4);
  zorMath::PolygonCleanPt(polygon.data(), count, 5, zorZiv::zorUtil::GetPrecision());
  // Vertices closer than 5 mm are one corner of the outline.
  zorMath::PolygonCleanPt(polygon.data(), count, 2, kMergeVertices);
  polygon.resize(static_cast<std::size_t>(count));
  // Tested again because merging can ruin an outline that passed before: a triangle with two
  // corners 3 mm apart shrinks to two points.
  if (count < 3 || zorMath::PolygonArea(polygon.data(), count) <= 0.0) return -2;
  const zorPoint2D c = zorMath::PolygonCenter(polygon.data(), count);
  const w3nUniqueID nodeId = FindNearestNode(c);
  const auto* node = BlockAs<V_qelAppNode>(nodeId);
  if (node == nullptr) return -2;

  BeginEditEntityNested();
  const auto* first = BlockAs<V_qelAppPile>(piles.front());
  // The first pile's length stands for the whole cap, so piles of mixed length all count with that
  // one.
  const double length = first->rec.dLength;
  auto* def = new V_ClsData_Def_Dais;
  // The corner count is stored as a negative number: an outline with five corners gives -5.
  def->ns = -count;
  def->means = 10;
  def->nstep = 1;
  def->H = {height, 0, 0};
  def->ecx = def->ecy = 0;
  TakePilesIntoCapDefinition(*def, piles, c);
  // Counted after the piles have been taken into the definition; earlier the number would not
  // include them.
  def->npile = def->GetPileCount();
  // The outline is stored relative to its centre: with the centre at (1000, 2000), a corner at
  // (1600, 2500) becomes (600, 500).
  for (const zorPoint2D& p : polygon) def->outline[0].push_back(zorPoint3D(p.x - c.x, p.y - c.y, 0.0));
  const w3nUniqueID defId = GetDefinitionGroup(kKindDais, true)->Append(Db()->AddBlock(def));

  auto* cap = new V_qelAppDais;
  V_ClsData_App_Dais& r = cap->rec;
  r.idDef = defId;
  r.idNode = nodeId;
  // The offset leads from the node to the centre. With the node at x 900 and the centre at 1000,
  // ex is 100, and the corner 600 from the centre lands at 1600 again, where it was drawn. No
  // column offset is added, as the centre is already an absolute position.
  r.ex = c.x - node->rec.x;
  r.ey = c.y - node->rec.y;
  // The outline keeps the directions in which it was drawn, so any other angle would turn it away
  // from the piles.
  r.ang = 0.0;
  r.dBotElevat = bottomElevation;
  r.isBGAbs = reference;
  r.idaispilelen = length;
  r.nMarkCho = 0;
  SetNotGiven(r);
  AddCapToModel(cap, nodeId);
  EndEditEntityNested();
  return 1;
}

// ---- commands ----

void DaisAppCommand() {
  // One undo step: the definitions made in the command go back with the caps placed.
  BeginEditEntityNested();
  if (ShowDefinitionList(kKindDais) != nullptr) {
    clsAppDais op;
    op.SetMode(clsAppDais::kModeApp);
    op.PickObjectsLoop(Say(kPrompt, kPromptEn), &op);
  }
  EndEditEntityNested();
}

void DaisAutoCommand() {
  if (RefuseWithoutModel(L"dravo_dais_auto")) return;
  // The calculation needs a pile definition; without one the command ends before anything is
  // picked.
  if (EnsureDefaultPileDef() == 0) return;
  clsAppDais op;
  op.SetMode(clsAppDais::kModeAuto);
  // No drawing object is passed, since OnDraw shows no preview in kModeAuto.
  op.PickObjectsLoop(Say(kPrompt, kPromptEn), nullptr);
}

void DaisUniteCommand() {
  if (EnsureDefaultPileDef() == 0) return;
  clsAppDais op;
  op.SetMode(clsAppDais::kModeUnite);
  op.UniteCaps();
}

void DaisRandomCommand() {
  // The plan view comes first because just the x and y of the drawn points are used.
  w3nInterfaceMgr::RunCmdFromName(L"TopView");
  CloseParaPanels();
  clsAppDais op;
  op.SetMode(clsAppDais::kModePolygon);
  op.PolygonCap();
}
