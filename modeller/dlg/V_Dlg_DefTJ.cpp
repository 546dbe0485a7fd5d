#include "dlg/V_Dlg_DefTJ.h"

#include "data/V_ClsData_Def_TJ.h"
#include "ui/CDialog.h"

#include <array>
#include <cstdint>

namespace {

constexpr UINT kIdd = 3220;
constexpr int kFirstField = 3221;
constexpr int kFields = 17;

// The edited fields in dialog order, with their captions.
using Field = std::int32_t V_ClsData_Def_TJ::*;
constexpr std::array<Field, kFields> kMembers = {
    &V_ClsData_Def_TJ::kind,  &V_ClsData_Def_TJ::b,     &V_ClsData_Def_TJ::h,      &V_ClsData_Def_TJ::ec,
    &V_ClsData_Def_TJ::b1,    &V_ClsData_Def_TJ::h1,    &V_ClsData_Def_TJ::WLb,    &V_ClsData_Def_TJ::WLh,
    &V_ClsData_Def_TJ::BTop4, &V_ClsData_Def_TJ::HAll,  &V_ClsData_Def_TJ::BTop6,  &V_ClsData_Def_TJ::HEndL,
    &V_ClsData_Def_TJ::HEndR, &V_ClsData_Def_TJ::bw1,   &V_ClsData_Def_TJ::wSpace, &V_ClsData_Def_TJ::bw2,
    &V_ClsData_Def_TJ::lArea_b};
constexpr std::array<const wchar_t*, kFields> kCaptions = {
    L"基础材料",  L"基础底面宽度(mm)", L"基础高度(mm)", L"基础相对墙体移心", L"放脚宽b1(mm)", L"放脚宽h1(mm)",
    L"卧梁宽",    L"卧梁高",           L"毛石阶顶部宽", L"基础总高",         L"毛石部分顶宽",   L"左端高(mm)",
    L"右端高(mm)", L"参考墙厚(mm)",    L"墙净距(mm)",   L"第二墙(mm)",       L"基础底面挑出宽度(mm)"};

class V_Dlg_DefTJ : public CDialog {
 public:
  explicit V_Dlg_DefTJ(const V_ClsData_Def_TJ& def) : CDialog(kIdd) {
    for (int i = 0; i < kFields; ++i) m_values[static_cast<std::size_t>(i)] = def.*kMembers[static_cast<std::size_t>(i)];
    ui::DialogTemplate t;
    t.id = kIdd;
    t.caption = L"条基截面";
    for (int i = 0; i < kFields; ++i) {
      t.items.push_back({kFirstField + kFields + i, ui::CtlKind::Static, kCaptions[static_cast<std::size_t>(i)], 0});
      t.items.push_back({kFirstField + i, ui::CtlKind::Edit, L"", 0});
    }
    t.items.push_back({IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON});
    t.items.push_back({IDCANCEL, ui::CtlKind::Button, L"取消", 0});
    ui::RegisterDialogTemplate(t);
  }
  void CopyTo(V_ClsData_Def_TJ& def) const {
    for (int i = 0; i < kFields; ++i) def.*kMembers[static_cast<std::size_t>(i)] = m_values[static_cast<std::size_t>(i)];
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kFields; ++i) DDX_Text(pDX, kFirstField + i, m_values[static_cast<std::size_t>(i)]);
  }

 private:
  std::array<int, kFields> m_values{};
};

}  // namespace

int ShowDefTJDlg(V_ClsData_Def_TJ* def, int) {
  if (def == nullptr) return 0;
  V_Dlg_DefTJ dlg(*def);
  if (dlg.DoModal() != IDOK) return 0;
  dlg.CopyTo(*def);
  return IDOK;
}
