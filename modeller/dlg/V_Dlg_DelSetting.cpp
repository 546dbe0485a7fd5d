#include "dlg/V_Dlg_DelSetting.h"

#include "dlg/DlgTextValues.h"
#include "entities/EntityServices.h"
#include "entities/MemberKinds.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nInterfaceMgr.h"

namespace {

constexpr const wchar_t* kSection = L"deldlgpara";

void RegisterDelSettingTemplate() {
  const bool en = QGetLanguageCode() == 1;
  using W = V_Dlg_DelSetting;
  auto box = [](int id, const wchar_t* text, bool hidden = false) {
    return ui::DialogItem{id, ui::CtlKind::Button, text, BS_AUTOCHECKBOX, hidden};
  };
  auto group = [](const wchar_t* text) { return ui::DialogItem{IDC_STATIC, ui::CtlKind::Button, text, BS_GROUPBOX}; };
  ui::DialogTemplate t;
  t.id = W::IDD;
  t.caption = en ? L"Delete" : L"删除";
  t.items = {group(en ? L"Members" : L"构件"),
             box(W::kDJ, en ? L"Single base" : L"独基"),
             box(W::kFBeam, en ? L"beam base" : L"地基梁"),
             box(W::kRaft, en ? L"Raft" : L"筏板相关"),
             box(W::kDais, en ? L"Cap" : L"承台"),
             box(W::kPile, en ? L"non-cap pile" : L"非承台桩"),
             box(W::kZD, en ? L"pier" : L"柱墩"),
             box(W::kLL, en ? L"link beam" : L"拉梁"),
             box(W::kTJ, en ? L"strip" : L"条基"),
             box(W::kQL, en ? L"Ring beam" : L"圈梁", true),
             group(L""),
             box(W::kDaisPile, en ? L"and pile" : L"含桩"),
             group(en ? L"Other" : L"其它"),
             box(W::kGravity, en ? L"load center" : L"独基承台\n荷载重心"),
             {W::kSelectAll, ui::CtlKind::Button, en ? L"All" : L"全选", BS_PUSHBUTTON},
             {W::kInvert, ui::CtlKind::Button, en ? L"Invert" : L"反选", BS_PUSHBUTTON},
             {W::kTextMarks, ui::CtlKind::Button, en ? L"Signs" : L"文字与标识", BS_PUSHBUTTON}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

const int V_Dlg_DelSetting::kBoxes[kBoxCount] = {kDJ, kFBeam, kRaft, kDais, kPile, kZD, kLL, kTJ, kQL, kDaisPile, kGravity};
const wchar_t* const V_Dlg_DelSetting::kKeys[kBoxCount] = {
    L"CHECK_DJ", L"CHECK_FBEAM", L"CHECK_RAFT", L"CHECK_DAIS", L"CHECK_PILE", L"CHECK_ZD",
    L"CHECK_LL", L"CHECK_TJ",    L"CHECK_QL",   L"CHECK_DAISPILE", L"CHECK_GRIVATY"};

BEGIN_MESSAGE_MAP(V_Dlg_DelSetting, V_Dlg_Base)
  ON_CONTROL_RANGE(BN_CLICKED, 3005, 3012, &V_Dlg_DelSetting::OnKindBox)
  ON_CONTROL_RANGE(BN_CLICKED, 3106, 3106, &V_Dlg_DelSetting::OnKindBox)
  ON_CONTROL_RANGE(BN_CLICKED, 3138, 3138, &V_Dlg_DelSetting::OnKindBox)
  ON_BN_CLICKED(3314, &V_Dlg_DelSetting::OnGravityBox)
  ON_BN_CLICKED(3046, &V_Dlg_DelSetting::OnSelectAll)
  ON_BN_CLICKED(3047, &V_Dlg_DelSetting::OnInvert)
  ON_BN_CLICKED(3240, &V_Dlg_DelSetting::OnTextMarks)
END_MESSAGE_MAP()

V_Dlg_DelSetting::V_Dlg_DelSetting(CWnd* pParent) : V_Dlg_Base(IDD, pParent) { RegisterDelSettingTemplate(); }

BOOL V_Dlg_DelSetting::OnInitDialog() {
  V_Dlg_Base::OnInitDialog();
  ReadSettings();
  return TRUE;
}

void V_Dlg_DelSetting::ReadSettings() {
  for (int i = 0; i < kBoxCount; ++i)
    CheckDlgButton(kBoxes[i], ReadSetting(kSection, kKeys[i], L"1") == L"0" ? BST_UNCHECKED : BST_CHECKED);
}

void V_Dlg_DelSetting::WriteSettings() {
  for (int i = 0; i < kBoxCount; ++i) {
    CString text;
    text.Format(L"%d", IsTicked(kBoxes[i]) ? 1 : 0);
    WriteSetting(kSection, kKeys[i], text);
  }
}

int V_Dlg_DelSetting::ComputeStartMask() {
  int mask = kAlwaysLocked;
  const std::pair<int, int> kinds[] = {{kDJ, 8},  {kFBeam, 128}, {kRaft, 64},   {kDais, 32}, {kPile, 16},
                                       {kZD, 4},  {kLL, 1024},   {kTJ, 4096},   {kQL, 2048}};
  for (const auto& [box, bit] : kinds)
    if (!IsTicked(box)) mask |= bit;
  return mask;
}

int UpdateSelectAllButton(V_Dlg_DelSetting* window) {
  using W = V_Dlg_DelSetting;
  bool all = true;
  for (int box : W::kBoxes)
    if (box != W::kDaisPile && !window->IsTicked(box)) all = false;
  window->SetDlgItemText(W::kSelectAll, all ? L"全不选" : L"全选");
  return all ? 0 : 1;
}

int V_Dlg_DelSetting::BitsOf(int box) {
  switch (box) {
    case kDJ: return 8;
    case kFBeam: return 128;
    case kRaft: return 64 | 0x4000 | 0x8000;
    case kDais: return 32;
    case kPile: return 16;
    case kZD: return 4;
    case kLL: return 1024;
    case kTJ: return 0x1000;
    case kQL: return 2048;
    default: return 0;
  }
}

void V_Dlg_DelSetting::ApplyMask() {
  RestorePickableLayers();
  SetPickableLayers(m_nMask, 0);
}

void V_Dlg_DelSetting::OnKindBox(UINT id) {
  const int box = static_cast<int>(id);
  if (box == kDaisPile) {
    // Piles go with their cap: ticking "含桩" ticks "承台" too.
    if (!IsTicked(kDaisPile)) return;
    CheckDlgButton(kDais, BST_CHECKED);
    m_nMask &= ~BitsOf(kDais);
  } else if (IsTicked(box)) {
    m_nMask &= ~BitsOf(box);
  } else {
    m_nMask |= BitsOf(box);
  }
  ApplyMask();
  UpdateSelectAllButton(this);
}

void V_Dlg_DelSetting::OnGravityBox() {
  SetPickableLayer(17, IsTicked(kGravity) ? 1 : 0);
  UpdateSelectAllButton(this);
}

void V_Dlg_DelSetting::OnSelectAll() {
  CString caption;
  GetDlgItemText(kSelectAll, caption);
  const bool tick = caption != L"全不选";
  SetDlgItemText(kSelectAll, tick ? L"全不选" : L"全选");
  // "含桩" keeps its state.
  for (int box : {kDJ, kFBeam, kRaft, kDais, kPile, kZD, kLL, kTJ, kQL}) {
    CheckDlgButton(box, tick ? BST_CHECKED : BST_UNCHECKED);
    if (tick) m_nMask &= ~BitsOf(box);
    else m_nMask |= BitsOf(box);
    ApplyMask();
    UpdateSelectAllButton(this);
  }
  CheckDlgButton(kGravity, tick ? BST_CHECKED : BST_UNCHECKED);
  SetPickableLayer(17, tick ? 1 : 0);
  UpdateSelectAllButton(this);
}

void V_Dlg_DelSetting::OnInvert() {
  // The nine member boxes and the load-centre box; "含桩" keeps its state.
  for (int box : {kDJ, kFBeam, kRaft, kDais, kPile, kZD, kLL, kTJ, kQL, kGravity})
    CheckDlgButton(box, IsTicked(box) ? BST_UNCHECKED : BST_CHECKED);
  for (int box : {kDJ, kFBeam, kRaft, kDais, kPile, kZD, kLL, kTJ, kQL}) {
    if (IsTicked(box)) m_nMask &= ~BitsOf(box);
    else m_nMask |= BitsOf(box);
  }
  ApplyMask();
  SetPickableLayer(17, IsTicked(kGravity) ? 1 : 0);
  UpdateSelectAllButton(this);
}

void V_Dlg_DelSetting::OnTextMarks() {
  DeleteLayerEntities(993);
  w3nInterfaceMgr::Regen();
}
