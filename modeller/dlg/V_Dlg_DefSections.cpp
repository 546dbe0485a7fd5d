/*
 * Builds a plain dialog from a list of captions and pointers to integers, and uses it to edit the
 * sections of foundation beams and tie beams. The numbers are edited in a private copy and written
 * through the pointers once OK is pressed.
 */
#include "dlg/V_Dlg_DefSections.h"

#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "ui/CDialog.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Field = std::pair<const wchar_t*, std::int32_t*>;

// One edit per field with its caption; the values go back to the fields on OK only.
class SectionDialog : public CDialog {
 public:
  // Control ids follow from the dialog id. For 3280 with six fields the edits are 3281 to 3286 and
  // the captions 3287 to 3292.
  SectionDialog(UINT idd, const wchar_t* caption, std::vector<Field> fields)
      : CDialog(idd), m_first(static_cast<int>(idd) + 1), m_fields(std::move(fields)) {
    // Goes over m_fields because the parameter has been moved from.
    for (const Field& f : m_fields) m_values.push_back(*f.second);
    ui::DialogTemplate t;
    t.id = idd;
    t.caption = caption;
    const int n = static_cast<int>(m_fields.size());
    for (int i = 0; i < n; ++i) {
      t.items.push_back({m_first + n + i, ui::CtlKind::Static, m_fields[static_cast<std::size_t>(i)].first, 0});
      t.items.push_back({m_first + i, ui::CtlKind::Edit, L"", 0});
    }
    t.items.push_back({IDOK, ui::CtlKind::Button, L"确定", BS_DEFPUSHBUTTON});
    t.items.push_back({IDCANCEL, ui::CtlKind::Button, L"取消", 0});
    ui::RegisterDialogTemplate(t);
  }
  int Run() {
    if (DoModal() != IDOK) return 0;
    // The pointers lead into the caller's definition, which must outlive the dialog.
    for (std::size_t i = 0; i < m_fields.size(); ++i) *m_fields[i].second = m_values[i];
    return IDOK;
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    for (std::size_t i = 0; i < m_values.size(); ++i) DDX_Text(pDX, m_first + static_cast<int>(i), m_values[i]);
  }

 private:
  int m_first;
  std::vector<Field> m_fields;
  // Runs parallel to m_fields: entry i belongs to field i and to the edit m_first + i.
  std::vector<int> m_values;
};

}  // namespace

int ShowDefFBeamDlg(V_ClsData_Def_FBeam* def, int) {
  if (def == nullptr) return 0;
  V_ClsData_Def_FBeam& d = *def;
  return SectionDialog(3280, L"地基梁截面",
                       {{L"梁肋宽(mm)", &d.b},
                        {L"梁高(mm)", &d.h},
                        {L"翼缘宽(mm)", &d.bb},
                        {L"翼缘根部高(mm)", &d.h1},
                        {L"翼缘端高(mm)", &d.h2},
                        {L"翼缘偏心(mm)", &d.ec}})
      .Run();
}

int ShowDefLLDlg(V_ClsData_Def_Beam* def, int) {
  if (def == nullptr) return 0;
  V_ClsData_Def_Beam& d = *def;
  // The list order sets the ids: width gets edit 3291, height 3292.
  return SectionDialog(3290, L"拉梁截面", {{L"梁宽(mm)", &d.B}, {L"梁高(mm)", &d.H}}).Run();
}
