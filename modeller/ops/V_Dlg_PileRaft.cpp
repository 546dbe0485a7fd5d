#include "ops/V_Dlg_PileRaft.h"

#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"
#include "data/MemberGroups.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/clsJcModelDb.h"
#include "dlgbase/CheckInputRange.h"
#include "dlg/DlgTextValues.h"
#include "dlg/PlacementWindowUtil.h"
#include "dlgbase/V_Dlg_Base.h"
#include "entities/DefinitionServices.h"
#include "hostapi/VezaHost.h"
#include "ops/clsAppPileRaft.h"
#include "session/ModellerGlobals.h"
#include "ui/Controls.h"
#include "ui/DialogDriver.h"
#include "winapi/WinCrt.h"
#include "winapi/WinUser.h"

#include <exception>

namespace {

constexpr const wchar_t* kSection = L"AppPileRaftDlgPara";
using W = V_Dlg_PileRaft;

void RegisterPileRaftTemplate() {
  if (ui::FindDialogTemplate(W::IDD) != nullptr) return;
  const bool en = QGetLanguageCode() == 1;
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Gen pile arrangement based on bearing capacity" : L"根据承载力自动布置桩";
  t.items = {{W::kPileType, ui::CtlKind::Button, en ? L"Pile type..." : L"选桩类型...", 0},
             {W::kPileText, ui::CtlKind::Static, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Min spacing:" : L"最小桩间距：", 0},
             {W::kMin, ui::CtlKind::Edit, L"", 0},
             {W::kMinUnit, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Max spacing:" : L"最大桩间距：", 0},
             {W::kMax, ui::CtlKind::Edit, L"", 0},
             {W::kMaxUnit, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Row angle:" : L"桩排布角度：", 0},
             {W::kRowAngle, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Square pile angle:" : L"方桩角度 ：", 0},
             {W::kPileAngle, ui::CtlKind::Edit, L"", 0},
             {IDC_STATIC, ui::CtlKind::Static, en ? L"Pile length(m):" : L"桩长(m)：", 0},
             {W::kLength, ui::CtlKind::Edit, L"", 0},
             {W::kCompute, ui::CtlKind::Button, en ? L"Calculate layout" : L"计算桩布置", 0},
             {W::kResult, ui::CtlKind::Edit, L"", ES_MULTILINE | ES_READONLY},
             {IDOK, ui::CtlKind::Button, en ? L"Place piles" : L"确定布桩", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, en ? L"Cancel" : L"取消", 0}};
  ui::RegisterDialogTemplate(t);
  ui::NoteControl(W::IDD, W::kMinUnit, en ? L"the unit of \"Min spacing\": \"mm\" or \"x pile dia.\"" : L"最小桩间距的单位：mm或倍桩径");
  ui::NoteControl(W::IDD, W::kMaxUnit, en ? L"the unit of \"Max spacing\": \"mm\" or \"x pile dia.\"" : L"最大桩间距的单位：mm或倍桩径");
  ui::NoteControl(W::IDD, W::kResult,
                  en ? L"read only: the layout \"Calculate layout\" found, shown for the answer \"Place piles\"" : L"只读：“计算桩布置”得到的布桩结果");
}


// Position of the raft's row in "RaftSlab" ordered by ID, the order the calculation reads; -1
// when the raft was not written.
int RaftIndex(const V_qelAppRaft* raft) {
  clsJcModelDb db;
  if (raft == nullptr || !db.Open(g_CurDbName, 1)) return -1;
  int found = -1;
  {
    zorDAORecordset rs(db.GetDatabase());
    if (rs.Open(dbOpenDynaset, L"select * from RaftSlab order by ID"))
      for (int index = 0; !rs.IsEOF(); rs.MoveNext(), ++index)
        if (DbLong(rs, L"lID") == raft->rec.lID) {
          found = index;
          break;
        }
  }
  db.Close();
  return found;
}

void Warn(CWnd* wnd, const wchar_t* text, const wchar_t* title) {
  MessageBoxW(wnd->GetSafeHwnd(), text, title, MB_ICONEXCLAMATION);
}

}  // namespace

BEGIN_MESSAGE_MAP(V_Dlg_PileRaft, CDialog)
  ON_BN_CLICKED(V_Dlg_PileRaft::kCompute, &V_Dlg_PileRaft::OnCompute)
  ON_BN_CLICKED(V_Dlg_PileRaft::kPileType, &V_Dlg_PileRaft::OnPileType)
  ON_CBN_SELCHANGE(V_Dlg_PileRaft::kMinUnit, &V_Dlg_PileRaft::OnMinUnit)
  ON_CBN_SELCHANGE(V_Dlg_PileRaft::kMaxUnit, &V_Dlg_PileRaft::OnMaxUnit)
  ON_EN_KILLFOCUS(V_Dlg_PileRaft::kMin, &V_Dlg_PileRaft::OnKillFocusMin)
  ON_EN_KILLFOCUS(V_Dlg_PileRaft::kMax, &V_Dlg_PileRaft::OnKillFocusMax)
  ON_EN_CHANGE(V_Dlg_PileRaft::kMin, &V_Dlg_PileRaft::OnChanged)
  ON_EN_CHANGE(V_Dlg_PileRaft::kMax, &V_Dlg_PileRaft::OnChanged)
  ON_EN_CHANGE(V_Dlg_PileRaft::kRowAngle, &V_Dlg_PileRaft::OnChanged)
END_MESSAGE_MAP()

V_Dlg_PileRaft::V_Dlg_PileRaft(V_qelAppRaft* raft) : CDialog(IDD, nullptr), m_pRaft(raft) { RegisterPileRaftTemplate(); }

void V_Dlg_PileRaft::Load() {
  m_nMinDistmm = _wtoi(ReadSetting(kSection, L"m_nMinDistmm_1", L"1500"));
  m_nMaxDistmm = _wtoi(ReadSetting(kSection, L"m_nMaxDistmm_1", L"3000"));
  m_dMinDistTimes = _wtof(ReadSetting(kSection, L"m_dMinDistTimes_1", L"2"));
  m_dMaxDistTimes = _wtof(ReadSetting(kSection, L"m_dMaxDistTimes_1", L"6"));
  m_nRowAng = _wtoi(ReadSetting(kSection, L"m_nRowAng", L"0"));
  m_nPileAng = _wtoi(ReadSetting(kSection, L"m_nPileAng", L"0"));
  m_nMinCombo = _wtoi(ReadSetting(kSection, L"m_nMinCombo", L"0")) == 1 ? 1 : 0;
  m_nMaxCombo = _wtoi(ReadSetting(kSection, L"m_nMaxCombo", L"0")) == 1 ? 1 : 0;
  m_dPileL = _wtof(ReadSetting(kSection, L"m_dPileL", L"10.0"));
}

void V_Dlg_PileRaft::Store() const {
  WriteSetting(kSection, L"m_nMinDistmm_1", Text(m_nMinDistmm));
  WriteSetting(kSection, L"m_nMaxDistmm_1", Text(m_nMaxDistmm));
  WriteSetting(kSection, L"m_dMinDistTimes_1", Text(L"%.1f", m_dMinDistTimes));
  WriteSetting(kSection, L"m_dMaxDistTimes_1", Text(L"%.1f", m_dMaxDistTimes));
  WriteSetting(kSection, L"m_nRowAng", Text(m_nRowAng));
  WriteSetting(kSection, L"m_nPileAng", Text(m_nPileAng));
  WriteSetting(kSection, L"m_nMinCombo", Text(m_nMinCombo));
  WriteSetting(kSection, L"m_nMaxCombo", Text(m_nMaxCombo));
  WriteSetting(kSection, L"m_dPileL", Text(L"%f", m_dPileL));
}

BOOL V_Dlg_PileRaft::OnInitDialog() {
  m_nRaftIndex = RaftIndex(m_pRaft);
  SetDlgItemText(kPileText, CheckCurrentPileDef(1) ? GetPileDefDescription(g_nCurPileDefId)
                                                   : CString(Say(L"没有确定桩类型!", L"No pile type chosen!")));
  for (const auto& [id, sel] : {std::pair{kMinUnit, m_nMinCombo}, std::pair{kMaxUnit, m_nMaxCombo}})
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id))) {
      combo->AddString(L"mm");
      combo->AddString(Say(L"倍桩径", L"x pile dia."));
      combo->SetCurSel(sel);
    }
  SetDlgItemText(kMin, m_nMinCombo == 1 ? Text(L"%.1f", m_dMinDistTimes) : Text(m_nMinDistmm));
  SetDlgItemText(kMax, m_nMaxCombo == 1 ? Text(L"%.1f", m_dMaxDistTimes) : Text(m_nMaxDistmm));
  for (int id : {kMin, kMax}) ui::MarkNumberField(this, id, false);
  CDialog::OnInitDialog();  // angles and length
  // Filling the spacing and angle edits is a change of their texts: nothing is computed yet.
  m_bChanged = true;
  return TRUE;
}

void V_Dlg_PileRaft::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kRowAngle, m_nRowAng);
  CheckRange(pDX, this, m_nRowAng, 0, 360, 2);
  DDX_Text(pDX, kPileAngle, m_nPileAng);
  CheckRange(pDX, this, m_nPileAng, 0, 360, 2);
  DDX_Text(pDX, kLength, m_dPileL);
}

bool V_Dlg_PileRaft::ReadSpacing(bool minimum) {
  const int edit = minimum ? kMin : kMax;
  auto* combo = static_cast<CComboBox*>(GetDlgItem(minimum ? kMinUnit : kMaxUnit));
  const int unit = combo != nullptr && combo->GetCurSel() == 1 ? 1 : 0;
  double value = 0;
  long whole = 0;
  if (unit == 1 ? !ReadControlReal(*this, edit, value) : !ReadControlWhole(*this, edit, whole)) return false;
  if (unit == 0) value = static_cast<double>(whole);
  const double lo = unit == 1 ? (minimum ? 2 : 6) : 750, hi = unit == 1 ? 20 : 10000;
  if (!CheckInputRange(this, value, lo, hi, unit == 1 ? 5 : 2, 0)) {
    if (CWnd* ctl = GetDlgItem(edit)) {
      GotoDlgCtrl(ctl);
      static_cast<CEdit*>(ctl)->SetSel(0, -1);
    }
    return false;
  }
  if (minimum) {
    m_nMinCombo = unit;
    if (unit == 1) m_dMinDistTimes = value;
    else m_nMinDistmm = static_cast<int>(value);
  } else {
    m_nMaxCombo = unit;
    if (unit == 1) m_dMaxDistTimes = value;
    else m_nMaxDistmm = static_cast<int>(value);
  }
  return true;
}

bool V_Dlg_PileRaft::ReadAll() {
  // The exchange must not count as a change: it rewrites nothing, but keep the flag as it was.
  const bool changed = m_bChanged;
  const bool ok = UpdateData(TRUE) && ReadSpacing(true) && ReadSpacing(false);
  m_bChanged = changed;
  return ok;
}

void V_Dlg_PileRaft::OnChanged() { m_bChanged = true; }

void V_Dlg_PileRaft::OnMinUnit() {
  m_bChanged = true;
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kMinUnit));
  m_nMinCombo = combo != nullptr && combo->GetCurSel() == 1 ? 1 : 0;
  SetDlgItemText(kMin, m_nMinCombo == 1 ? Text(L"%.1f", m_dMinDistTimes) : Text(m_nMinDistmm));
}

void V_Dlg_PileRaft::OnMaxUnit() {
  m_bChanged = true;
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kMaxUnit));
  m_nMaxCombo = combo != nullptr && combo->GetCurSel() == 1 ? 1 : 0;
  SetDlgItemText(kMax, m_nMaxCombo == 1 ? Text(L"%.1f", m_dMaxDistTimes) : Text(m_nMaxDistmm));
}

void V_Dlg_PileRaft::OnKillFocusMin() {
  CString text;
  GetDlgItemText(kMin, text);
  // A text that is no number keeps the last value.
  long mm = m_nMinDistmm;
  if (m_nMinCombo == 1) ParseRealNumber(text, m_dMinDistTimes);
  else if (ParseWholeNumber(text, mm)) m_nMinDistmm = static_cast<int>(mm);
}

void V_Dlg_PileRaft::OnKillFocusMax() {
  CString text;
  GetDlgItemText(kMax, text);
  // A text that is no number keeps the last value.
  long mm = m_nMaxDistmm;
  if (m_nMaxCombo == 1) ParseRealNumber(text, m_dMaxDistTimes);
  else if (ParseWholeNumber(text, mm)) m_nMaxDistmm = static_cast<int>(mm);
}

void V_Dlg_PileRaft::OnPileType() {
  if (SelectCurrentPileDef(1, 0) == 1) SetDlgItemText(kPileText, GetPileDefDescription(g_nCurPileDefId));
}

void V_Dlg_PileRaft::OnCompute() {
  const V_ClsData_Def_Pile* def = CheckCurrentPileDef(0) ? BlockAs<V_ClsData_Def_Pile>(g_nCurPileDefId) : nullptr;
  if (def == nullptr) {
    Warn(this, Say(L"请先选择桩类型！", L"Choose a pile type first!"), Say(L"计算", L"Calculate"));
    return;
  }
  if (!ReadAll()) return;
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return;
  if (db.CheckLoadCombinations() == 0) {
    db.Close();
    return;
  }
  db.WriteRaftSlab();
  db.WriteAppPile();
  db.WriteDefPile();
  db.Close();
  // The calculation takes millimetres: a spacing in pile diameters is that many diameters of the
  // chosen pile type.
  const double diameter = def->GetDiameter();
  const double minSpacing = m_nMinCombo == 1 ? m_dMinDistTimes * diameter : m_nMinDistmm;
  const double maxSpacing = m_nMaxCombo == 1 ? m_dMaxDistTimes * diameter : m_nMaxDistmm;
  int count = 0;
  double maxR = 0, minR = 0;
  try {
    // A pile type without a size lays nothing out.
    if (minSpacing > 0 && maxSpacing > 0)
      RunRaftPileLayout(m_nRaftIndex, m_nPileAng, m_dPileL, minSpacing, maxSpacing, m_nRowAng, def->F1, def->F2, count,
                        maxR, minR);
  } catch (const std::exception&) {
    count = 0;  // a raft the calculation does not know lays out nothing
    maxR = minR = 0;
  }
  CString text;
  text.Format(Say(L"桩数：%ld\r\n最大桩反力(kN)：%.2f\r\n最小桩反力(kN)：%.2f",
                  L"Piles: %ld\r\nMax pile reaction(kN): %.2f\r\nMin pile reaction(kN): %.2f"),
              static_cast<long>(count), maxR, minR);
  // A grid spread evenly over the layout's extent cannot always keep a step within the range asked.
  double along = 0, across = 0;
  LastRaftPileLayoutSteps(along, across);
  const double tol = 0.5;
  auto outside = [&](double step) { return step < minSpacing - tol || step > maxSpacing + tol; };
  if (count >= 1 && along > 0 && across > 0 && (outside(along) || outside(across))) {
    CString why;
    why.Format(Say(L"\r\n桩间距(mm)：%.0f × %.0f，不在给定范围 %.0f～%.0f 内：布桩范围的边长不能按此范围等分",
                   L"\r\nPile spacing (mm): %.0f × %.0f, outside the range %.0f to %.0f: the sides of the layout "
                   L"extent cannot be divided evenly within it"),
               along, across, minSpacing, maxSpacing);
    text += why;
  }
  SetDlgItemText(kResult, text);
  m_bChanged = false;
  m_bComputed = count >= 1;
}

void V_Dlg_PileRaft::OnOK() {
  if (m_bChanged) {
    Warn(this, Say(L"参数已经改变，请点击“计算桩布置”按钮！", L"The parameters changed: press \"Calculate layout\"!"),
         Say(L"重新计算", L"Calculate again"));
    return;
  }
  if (!m_bComputed) {
    Warn(this,
         Say(L"没有计算桩布置或计算出结果不适合，请调整计算参数，点击“计算桩布置”按钮！",
             L"No layout calculated, or it does not suit: change the parameters and press \"Calculate layout\"!"),
         Say(L"没有适合的桩基础", L"No suitable pile foundation"));
    return;
  }
  if (!ReadAll()) return;
  EndDialog(IDOK);
}

bool ShowPileRaftDialog(V_qelAppRaft* raft) {
  V_Dlg_PileRaft dlg(raft);
  dlg.Load();
  if (dlg.DoModal() != IDOK) return false;
  dlg.Store();
  return true;
}
