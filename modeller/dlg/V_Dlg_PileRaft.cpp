/*
 * Lays out piles under one raft from the current pile definition and the spacing limits, angles
 * and length typed by the user. The inputs start from stored settings, and TakeValues reads and
 * checks them for both the arrange button and OK. Arranging first writes the model's tables to the
 * database, because the raft is passed to the calculation by its position there, and then shows
 * the pile count and reactions. OK stores the inputs without running the layout again, and the
 * caller learns whether a confirmed session placed piles.
 */
#include "dlg/V_Dlg_PileRaft.h"

#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "data/MemberGroups.h"
#include "data/RaftEntities.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlg/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "ops/clsAppPileRaft.h"
#include "precalc/ClsCal_Pile_CZL.h"
#include "shell/ModellerGlobals.h"
#include "ui/Controls.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <exception>

namespace {

// The constructor reads and OnOK writes under this section; a key renamed in one place must be
// renamed in the other, or the saved value is lost to the default.
constexpr const wchar_t* kSection = L"AppPileRaftDlgPara";
// The position is the stored choice: 0 takes the limit in mm, 1 as a multiple of the pile size.
// Reordering would change the meaning of saved settings and of the tests in TakeValues.
const wchar_t* const kLimitKinds[] = {L"mm", L"倍桩径"};

void RegisterPileRaftTemplate() {
  using W = V_Dlg_PileRaft;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Gen pile arragement based on bearing capacity" : L"根据承载力自动布置桩";
  t.items = {{W::kPileType, ui::CtlKind::Button, en ? L"Pile type" : L"桩类型", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Min spacing" : L"最小桩距", 0},
             {W::kMinMm, ui::CtlKind::Edit, L"", 0},
             {W::kMinTimes, ui::CtlKind::Edit, L"", 0},
             {W::kMinCombo, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Max spacing" : L"最大桩距", 0},
             {W::kMaxMm, ui::CtlKind::Edit, L"", 0},
             {W::kMaxTimes, ui::CtlKind::Edit, L"", 0},
             {W::kMaxCombo, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Grid angle (deg)" : L"布桩角度(度)", 0},
             {W::kRowAngle, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile angle (deg)" : L"桩转角(度)", 0},
             {W::kPileAngle, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile length (m)" : L"桩长(m)", 0},
             {W::kLength, ui::CtlKind::Edit, L"", 0},
             {W::kArrange, ui::CtlKind::Button, en ? L"pile arrange" : L"计算桩布置", 0},
             {W::kResult, ui::CtlKind::Static, L"", 0},
             {IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
}

// Position of the raft's row in "RaftSlab" ordered by ID: the calculation loads its raft list from
// that table. -1 when the raft was not written.
int RaftIndex(clsJcModelDb& db, const V_qelAppRaft* raft) {
  zorDAORecordset rs(db.GetDatabase());
  if (raft == nullptr || db.GetDatabase() == nullptr || !rs.Open(dbOpenDynaset, L"select * from RaftSlab order by ID"))
    return -1;
  // Counts from 0 and matches on lID while the order comes from ID, so a raft found in the third
  // record gives 2.
  for (int index = 0; !rs.IsEOF(); rs.MoveNext(), ++index)
    if (DbLong(rs, L"lID") == raft->rec.lID) return index;
  return -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_PileRaft, CDialog)
  ON_BN_CLICKED(V_Dlg_PileRaft::kArrange, &V_Dlg_PileRaft::OnArrange)
  ON_BN_CLICKED(V_Dlg_PileRaft::kPileType, &V_Dlg_PileRaft::OnPileType)
END_MESSAGE_MAP()

V_Dlg_PileRaft::V_Dlg_PileRaft(CWnd* pParent, V_qelAppRaft* raft) : CDialog(IDD, pParent), m_pRaft(raft) {
  RegisterPileRaftTemplate();
  // The numbers stay as text, so the edits show again exactly what was last accepted.
  m_minMm = ReadSetting(kSection, L"m_nMinDistmm_1", L"1500");
  m_maxMm = ReadSetting(kSection, L"m_nMaxDistmm_1", L"3000");
  m_minTimes = ReadSetting(kSection, L"m_dMinDistTimes_1", L"2");
  m_maxTimes = ReadSetting(kSection, L"m_dMaxDistTimes_1", L"6");
  m_rowAngle = ReadSetting(kSection, L"m_nRowAng", L"0");
  m_pileAngle = ReadSetting(kSection, L"m_nPileAng", L"0");
  // A stored value may be anything: _wtoi turns non-numeric text into 0 and the clamp turns 7 into
  // 1, so the index always fits the two combo entries.
  m_minCombo = std::clamp(_wtoi(ReadSetting(kSection, L"m_nMinCombo", L"0")), 0, 1);
  m_maxCombo = std::clamp(_wtoi(ReadSetting(kSection, L"m_nMaxCombo", L"0")), 0, 1);
  m_length = ReadSetting(kSection, L"m_dPileL", L"10.0");
}

BOOL V_Dlg_PileRaft::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const auto& [id, sel] : {std::pair{kMinCombo, m_minCombo}, std::pair{kMaxCombo, m_maxCombo}})
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id))) {
      // The entries must be added before SetCurSel, which cannot select in an empty list.
      for (const wchar_t* item : kLimitKinds) combo->AddString(item);
      combo->SetCurSel(sel);
    }
  SetDlgItemText(kMinMm, m_minMm);
  SetDlgItemText(kMaxMm, m_maxMm);
  SetDlgItemText(kMinTimes, m_minTimes);
  SetDlgItemText(kMaxTimes, m_maxTimes);
  SetDlgItemText(kRowAngle, m_rowAngle);
  SetDlgItemText(kPileAngle, m_pileAngle);
  SetDlgItemText(kLength, m_length);
  return TRUE;
}

// Copies the controls into the members, then checks them. On false the members already hold the
// refused text, while minSpacing and maxSpacing are left untouched.
bool V_Dlg_PileRaft::TakeValues(double& minSpacing, double& maxSpacing) {
  GetDlgItemText(kMinMm, m_minMm);
  GetDlgItemText(kMaxMm, m_maxMm);
  GetDlgItemText(kMinTimes, m_minTimes);
  GetDlgItemText(kMaxTimes, m_maxTimes);
  GetDlgItemText(kRowAngle, m_rowAngle);
  GetDlgItemText(kPileAngle, m_pileAngle);
  GetDlgItemText(kLength, m_length);
  // GetCurSel is negative when nothing is selected; the earlier choice is then kept.
  for (const auto& [id, sel] : {std::pair{kMinCombo, &m_minCombo}, std::pair{kMaxCombo, &m_maxCombo}})
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id)); combo != nullptr && combo->GetCurSel() >= 0)
      *sel = std::clamp(combo->GetCurSel(), 0, 1);
  const double minMm = WholeOrNaN(m_minMm), maxMm = WholeOrNaN(m_maxMm);
  const double minTimes = RealOrNaN(m_minTimes), maxTimes = RealOrNaN(m_maxTimes);
  // Both forms of each limit are checked, whichever the combo selects, so a bad multiple blocks
  // the dialog even when mm is in use. The chain stops at the first value refused.
  if (!CheckInputRange(this, minMm, 100, 100000, 2, 0) || !CheckInputRange(this, maxMm, 100, 100000, 2, 0) ||
      !CheckInputRange(this, minTimes, 1, 100, 5, 0) || !CheckInputRange(this, maxTimes, 1, 100, 5, 0) ||
      !CheckInputRange(this, WholeOrNaN(m_rowAngle), 0, 360, 2, 0) ||
      !CheckInputRange(this, WholeOrNaN(m_pileAngle), 0, 360, 2, 0) ||
      !CheckInputRange(this, RealOrNaN(m_length), 1, 200, 5, 0))
    return false;
  // The size is 0 when there is no current pile definition, which makes a limit given as a
  // multiple 0 too. OnArrange rules this out beforehand, and OnOK does not use the spacings.
  const V_ClsData_Def_Pile* def = BlockAs<V_ClsData_Def_Pile>(g_CurPileDefId);
  const double size = def != nullptr ? def->B : 0.0;
  // With the multiple chosen, 2 times a size of 500 gives 1000; with mm chosen, the typed number
  // passes through unchanged.
  minSpacing = m_minCombo == 0 ? minMm : minTimes * size;
  maxSpacing = m_maxCombo == 0 ? maxMm : maxTimes * size;
  return true;
}

void V_Dlg_PileRaft::OnPileType() { SelectCurrentPileDef(1, 0); }

void V_Dlg_PileRaft::OnArrange() {
  // The definition is fetched only after the check succeeds, and a null from either step ends in
  // the same message. It is needed below for the layout call.
  const V_ClsData_Def_Pile* def = CheckCurrentPileDef(0) ? BlockAs<V_ClsData_Def_Pile>(g_CurPileDefId) : nullptr;
  if (def == nullptr) {
    MessageBoxW(GetSafeHwnd(), L"请先选择桩类型！", L"计算", MB_ICONEXCLAMATION);
    return;
  }
  double minSpacing = 0, maxSpacing = 0;
  if (!TakeValues(minSpacing, maxSpacing)) return;
  clsJcModelDb db;
  int raftIndex = -1;
  // The tables are written before RaftIndex runs, since the index is a position in the rows just
  // written, and the database is closed before the calculation starts. If it cannot be opened, the
  // index stays -1.
  if (db.Open(g_CurDbName, 1)) {
    db.WriteRaftSlab();
    db.WriteAppPile();
    db.WriteDefPile();
    raftIndex = RaftIndex(db, m_pRaft);
    db.Close();
  }
  int count = 0;
  double maxR = 0, minR = 0;
  try {
    // The texts can be converted directly here because TakeValues has just accepted them. Spacings
    // arrive already resolved to plain distances, whichever unit was chosen.
    RunRaftPileLayout(raftIndex, _wtoi(m_pileAngle), _wtof(m_length), minSpacing, maxSpacing,
                      _wtoi(m_rowAngle), def->F1, def->F2, count, maxR, minR);
  } catch (const std::exception&) {
    // A raft the calculation does not know lays out nothing.
    count = 0;
  }
  // Remembers that some run in this dialog placed piles; a later run with a count of 0 does not
  // clear it.
  if (count > 0) m_bLaidOut = true;
  CString text;
  text.Format(L"桩数：%ld\r\n最大桩反力(kN)：%.2f\r\n最小桩反力(kN)：%.2f", static_cast<long>(count), maxR, minR);
  SetDlgItemText(kResult, text);
}

// Refused values return before CDialog::OnOK, so the dialog stays open and no setting is written.
// The two spacings only satisfy TakeValues, which is called for its checks and for refreshing the
// members.
void V_Dlg_PileRaft::OnOK() {
  double minSpacing = 0, maxSpacing = 0;
  if (!TakeValues(minSpacing, maxSpacing)) return;
  WriteSetting(kSection, L"m_nMinDistmm_1", m_minMm);
  WriteSetting(kSection, L"m_nMaxDistmm_1", m_maxMm);
  WriteSetting(kSection, L"m_dMinDistTimes_1", m_minTimes);
  WriteSetting(kSection, L"m_dMaxDistTimes_1", m_maxTimes);
  WriteSetting(kSection, L"m_nRowAng", m_rowAngle);
  WriteSetting(kSection, L"m_nPileAng", m_pileAngle);
  CString text;
  // The choices are saved as digits, the form the constructor reads back with _wtoi.
  text.Format(L"%d", m_minCombo);
  WriteSetting(kSection, L"m_nMinCombo", text);
  text.Format(L"%d", m_maxCombo);
  WriteSetting(kSection, L"m_nMaxCombo", text);
  WriteSetting(kSection, L"m_dPileL", m_length);
  CDialog::OnOK();
}

bool ShowPileRaftDialog(V_qelAppRaft* raft) {
  V_Dlg_PileRaft dlg(CWnd::FromHandle(QGetMainhWnd()), raft);
  // True needs both OK and a run that placed piles: OK without arranging gives false, and so does
  // arranging followed by Cancel.
  return dlg.DoModal() == IDOK && dlg.m_bLaidOut;
}
