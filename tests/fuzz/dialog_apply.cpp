// Scripted answers applied to an open dialog, as the dialog driver applies them: a tick box, a
// three-state box, a radio group, a number edit, a combo, a grid of list rows (add and delete
// buttons), a property grid with a bounded size, a list, a group and a hidden one, and OK and
// Cancel. Byte 0 bit 0: the rest as UTF-16 (two bytes a character), else one byte a character; the
// answer is the rest, or, after a byte '\n', two answers.
// Nothing may crash, hang or read out of bounds, and a dialog stores what was said or nothing: an
// answer refused ends the dialog cancelled with nothing stored; a dialog that ends with OK stores a
// tick box of 0 or 1 (0, 1 or 2), one radio of its group, a size within its bounds, an option of
// its list, and no grid row that no answer set once one was set.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/CGridCtrl.h"
#include "ui/CMFCPropertyGridCtrl.h"
#include "ui/DialogDriver.h"
#include "ui/afxwin.h"
#include "winapi/Headless.h"

namespace {

constexpr UINT kTemplate = 7901;
constexpr int kTick = 1001, kThree = 1002, kRadio = 1010, kCount = 1020, kKind = 1030, kGrid = 1040, kAdd = 1041,
              kDelete = 1042, kProps = 1050;

class SizeProperty : public CMFCPropertyGridProperty {
 public:
  SizeProperty(const wchar_t* name, long value) : CMFCPropertyGridProperty(name, COleVariant(value), L"") {}
  BOOL OnUpdateValue() override {
    const long v = std::wcstol(GetInPlaceText().GetString(), nullptr, 10);
    if (v < 1 || v > 100000) return FALSE;
    return CMFCPropertyGridProperty::OnUpdateValue();
  }
};

struct Stored {
  bool done = false;
  int tick = 0, three = 0, radio = 0, count = 0, kind = 0;
  long size = 0;
  std::wstring shape;
  int rows = 0;
};

class Dlg : public CDialog {
 public:
  Dlg() : CDialog(kTemplate) {}
  Stored stored;
  int tick = 0, three = 0, radio = 0, count = 3, kind = 0;
  CGridCtrl m_grid;
  CMFCPropertyGridCtrl m_props;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Check(pDX, kTick, tick);
    DDX_Check(pDX, kThree, three);
    DDX_Radio(pDX, kRadio, radio);
    DDX_Text(pDX, kCount, count);
    DDV_MinMaxInt(pDX, count, 1, 20);
    DDX_CBIndex(pDX, kKind, kind);
    DDX_Control(pDX, kGrid, m_grid);
  }
  BOOL OnInitDialog() override {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kKind));
    for (const wchar_t* k : {L"圆形", L"矩形", L"多边形"}) combo->AddString(k);
    CDialog::OnInitDialog();
    m_grid.SetColumnCount(3);
    m_grid.SetRowCount(3);
    m_grid.SetFixedRowCount(1);
    m_grid.SetRowButtons(kAdd, 0, kDelete);
    for (int r = 1; r < 3; ++r) {
      m_grid.SetItemText(r, 1, L"750");
      m_grid.SetItemText(r, 2, L"-750");
      m_grid.SetItemState(r, 0, GVIS_READONLY);
    }
    m_props.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), this, kProps);
    m_props.AddProperty(new SizeProperty(L"高(mm)", 300));
    auto* shape = new CMFCPropertyGridProperty(L"形状", COleVariant(L"矩形"), L"");
    for (const wchar_t* o : {L"圆形", L"矩形"}) shape->AddOption(o);
    shape->AllowEdit(FALSE);
    m_props.AddProperty(shape);
    auto* step = new CMFCPropertyGridProperty(L"第一阶", 0, TRUE);
    step->AddSubItem(new SizeProperty(L"长(mm)", 2000));
    step->AddSubItem(new SizeProperty(L"宽(mm)", 2000));
    m_props.AddProperty(step);
    auto* hidden = new CMFCPropertyGridProperty(L"边数", COleVariant(4L), L"");
    hidden->Show(FALSE);
    m_props.AddProperty(hidden);
    return TRUE;
  }
  void OnOK() override {
    if (!UpdateData(TRUE)) return;
    stored = {true, tick, three, radio, count, kind, m_props.GetProperty(0)->GetValue().lVal,
              std::wstring(m_props.GetProperty(1)->FormatProperty().GetString()), m_grid.GetRowCount() - 1};
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
      if (!m_grid.IsRowAnswered(r) && answeredAny()) __builtin_trap();  // a row nobody set kept
    EndDialog(IDOK);
  }
  afx_msg void OnAdd() { m_grid.InsertRow(L"", -1); }
  afx_msg void OnDelete() {
    const CCellRange r = m_grid.GetSelectedCellRange();
    if (r.IsValid() && r.GetMinRow() >= 1) m_grid.DeleteRow(r.GetMinRow());
  }
  bool answeredAny() const {
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
      if (m_grid.IsRowAnswered(r)) return true;
    return false;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Dlg, CDialog)
  ON_BN_CLICKED(kAdd, &Dlg::OnAdd)
  ON_BN_CLICKED(kDelete, &Dlg::OnDelete)
END_MESSAGE_MAP()

void Register() {
  ui::DialogTemplate t;
  t.id = kTemplate;
  t.caption = L"答复";
  t.items = {{kTick, ui::CtlKind::Button, L"同总参数", BS_AUTOCHECKBOX},
             {kThree, ui::CtlKind::Button, L"三态", BS_AUTO3STATE},
             {kRadio, ui::CtlKind::Button, L"相对于柱底", BS_AUTORADIOBUTTON | WS_GROUP},
             {kRadio + 1, ui::CtlKind::Button, L"相对于结构正负0", BS_AUTORADIOBUTTON},
             {IDC_STATIC, ui::CtlKind::Static, L"桩数："},
             {kCount, ui::CtlKind::Edit, L""},
             {IDC_STATIC, ui::CtlKind::Static, L"形状："},
             {kKind, ui::CtlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {IDC_STATIC, ui::CtlKind::Static, L"桩坐标："},
             {kGrid, ui::CtlKind::Grid, L""},
             {kAdd, ui::CtlKind::Button, L"增加"},
             {kDelete, ui::CtlKind::Button, L"删除"},
             {IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON},
             {IDCANCEL, ui::CtlKind::Button, L"取消"}};
  ui::RegisterDialogTemplate(t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const bool registered = (Register(), headless::SetLogSink([](const std::wstring&) {}), true);
  (void)registered;
  std::wstring text;
  if (data[0] & 1) {
    for (std::size_t i = 1; i + 1 < size; i += 2) text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
  } else {
    for (std::size_t i = 1; i < size; ++i) text += static_cast<wchar_t>(data[i]);
  }
  headless::ClearAnswers();
  const std::size_t cut = text.find(L'\n');
  headless::PushAnswer(headless::Kind::Dialog, text.substr(0, cut));
  if (cut != std::wstring::npos) headless::PushAnswer(headless::Kind::Dialog, text.substr(cut + 1));
  const unsigned refusals = ui::RefusedAnswers();
  Dlg dlg;
  const INT_PTR result = dlg.DoModal();
  const Stored& s = dlg.stored;
  if (ui::RefusedAnswers() != refusals) {
    // Refused: cancelled, nothing stored.
    if (result == IDOK || s.done) __builtin_trap();
  } else if (result == IDOK) {
    if (!s.done) __builtin_trap();
    if (s.tick < 0 || s.tick > 1 || s.three < 0 || s.three > 2 || s.radio < 0 || s.radio > 1) __builtin_trap();
    if (s.count < 1 || s.count > 20 || s.size < 1 || s.size > 100000) __builtin_trap();
    if (s.shape != L"圆形" && s.shape != L"矩形") __builtin_trap();
  } else if (s.done) {
    __builtin_trap();
  }
  headless::ClearAnswers();
  return 0;
}
