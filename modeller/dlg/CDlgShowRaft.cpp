/*
 * Shows the members of the raft group as coloured rows and draws their outlines in the same
 * colours on the temporary layer. FillRaftList builds the rows once when the page opens and stores
 * the raft's pointer as each row's value; OnRaftListSelChange later gets from a row to its raft
 * through that value. m_nLastSel remembers the former choice, so that its outline can go back from
 * white to the row's colour. The two globals hold the open bar and its page: ShowRaftBar hands
 * them over to be filled, CloseRaftBar asks the host to close the window, and OnRaftBarClose has
 * both destroyed.
 */
#include "dlg/CDlgShowRaft.h"

#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "dlg/DockedPage.h"
#include "hostapi/VezaHost.h"
#include "entities/EntityServices.h"
#include "ui/QControlBar.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nInterfaceMgr.h"

#include <vector>

QControlBar* g_pRaftBar = nullptr;
CDlgShowRaft* g_pRaftPage = nullptr;

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

void RegisterTemplate() {
  // The template is shared by every page object, so it is registered once and found again on later
  // openings.
  if (ui::FindDialogTemplate(CDlgShowRaft::IDD) != nullptr) return;
  ui::DialogTemplate t;
  t.id = CDlgShowRaft::IDD;
  t.caption = L"";
  t.cx = 171;
  t.cy = 361;
  ui::DialogItem list{CDlgShowRaft::kList, ui::CtlKind::ListBox, L"",
                      LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER};
  list.cx = 171;
  list.cy = 349;
  t.items.push_back(list);
  ui::RegisterDialogTemplate(t);
}

V_qelAppRaft* RegionOfRow(const CListBoxColorPickerST& list, int row) {
  const DWORD_PTR value = list.GetItemValue(row);
  // Both 0 and -1 (the LB_ERR pattern of a list box) mean that there is no raft, so callers can
  // pass a row without checking it first.
  if (value == 0 || value == static_cast<DWORD_PTR>(-1)) return nullptr;
  return reinterpret_cast<V_qelAppRaft*>(value);
}

}  // namespace

void DrawTempPolyline(int count, const w3nPoint3d* points, COLORREF colour) {
  if (count < 1 || points == nullptr) return;
  w3nDragFilterView view;
  view.SetColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
  std::vector<double> xy;
  xy.reserve(static_cast<std::size_t>(count) * 2);
  for (int i = 0; i < count; ++i) {
    // Flattened to x0, y0, x1, y1 and so on with z dropped: three points become six numbers, hence
    // the doubled reserve.
    xy.push_back(points[i].x);
    xy.push_back(points[i].y);
  }
  view.Polyline(xy, true);
}

BEGIN_MESSAGE_MAP(CDlgShowRaft, V_ChildDlg_Base)
  ON_LBN_SELCHANGE(CDlgShowRaft::kList, &CDlgShowRaft::OnRaftListSelChange)
  ON_WM_SIZE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgShowRaft::CDlgShowRaft() : V_ChildDlg_Base(IDD, nullptr) { RegisterTemplate(); }

void CDlgShowRaft::DoDataExchange(CDataExchange* pDX) {
  V_ChildDlg_Base::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_list);
}

BOOL CDlgShowRaft::OnInitDialog() {
  V_ChildDlg_Base::OnInitDialog();
  FillRaftList();
  return TRUE;
}

void CDlgShowRaft::DrawRaftOutline(const V_qelAppRaft& raft, COLORREF colour) {
  const std::vector<zorPoint2D> outline = raft.DiscretizeOutline();
  std::vector<w3nPoint3d> points;
  points.reserve(outline.size());
  for (const zorPoint2D& p : outline) points.push_back({p.x, p.y, 0.0});
  // An empty outline arrives as count 0, and DrawTempPolyline returns before it looks at the
  // pointer.
  DrawTempPolyline(static_cast<int>(points.size()), points.data(), colour);
}

void CDlgShowRaft::FillRaftList() {
  m_list.ResetItems();
  const w3nDbGroup* group = GetGroupByKind(kKindRaft, 0);
  // Leaving here comes before BeginCreateTempDataOnce, so the Begin and End calls stay paired.
  if (group == nullptr) return;
  const int count = group->GetCount();
  int n = 0;
  BeginCreateTempDataOnce(1);
  for (const w3nUniqueID& id : group->Members()) {
    auto* raft = BlockAs<V_qelAppRaft>(id);
    if (raft == nullptr) continue;
    // With four rafts in a group of four the fractions are 0, 0.2, 0.4 and 0.6; dividing by count
    // + 1 keeps the scale's end at 1 out of use.
    const COLORREF colour = QGetRealColor(static_cast<double>(n) / (count + 1));
    ++n;
    const int row = m_list.AddItem(raft->rec.GetRegionKindName(), colour);
    if (row < 0) continue;
    // The list sorts its rows, so the value belongs on the row AddItem returned, not on n.
    m_list.SetItemValue(row, reinterpret_cast<DWORD_PTR>(raft));
    if (raft->DiscretizeOutline().empty()) continue;
    DrawRaftOutline(*raft, colour);
    w3nInterfaceMgr::SelectObject(raft);
  }
  EndCreateTempDataOnce();
  w3nInterfaceMgr::Regen();
}

void CDlgShowRaft::OnRaftListSelChange() {
  const int row = m_list.GetCurSel();
  if (V_qelAppRaft* raft = RegionOfRow(m_list, row)) {
    w3nInterfaceMgr::ClearSelectObjects();
    BeginCreateTempDataOnce(1);
    DrawRaftOutline(*raft, kWhite);
    // Choosing the same row again must not redraw it here, or its own colour would cover the white
    // just drawn.
    if (m_nLastSel >= 0 && m_nLastSel != row)
      if (V_qelAppRaft* previous = RegionOfRow(m_list, m_nLastSel))
        DrawRaftOutline(*previous, m_list.GetItemColor(m_nLastSel));
    EndCreateTempDataOnce();
    w3nInterfaceMgr::SelectObject(raft);
    w3nInterfaceMgr::Regen();
  }
  // Stored even when the row has no raft; RegionOfRow filters such a row at the next change.
  m_nLastSel = row;
}

void CDlgShowRaft::OnSize(UINT, int cx, int cy) {
  // A minimised window reports a size of 0 by 0; the list then keeps its last extent.
  if (cx == 0 && cy == 0) return;
  if (m_hWnd != nullptr) MoveWindow(0, 0, cx, cy);
  if (m_list.m_hWnd != nullptr) m_list.MoveWindow(0, 0, cx, cy);
}

void CDlgShowRaft::OnDestroy() {
  w3nInterfaceMgr::ClearSelectObjects();
  w3nInterfaceMgr::ClearTempData();
  w3nInterfaceMgr::Regen();
  m_list.ResetItems();
}

int ShowRaftBar() {
  QRegisterCommandLifeCleaner(&CloseRaftBar);
  return OpenBarWithPage(g_pRaftBar, g_pRaftPage, L"筏 板 显 示 设 置", &OnRaftBarClose);
}

int CloseRaftBar() {
  if (g_pRaftBar != nullptr && g_pRaftBar->GetSafeHwnd() != nullptr) QCloseWindow(g_pRaftBar);
  return 1;
}

int OnRaftBarClose() {
  DestroyBarAndPage(g_pRaftBar, g_pRaftPage);
  return 1;
}
