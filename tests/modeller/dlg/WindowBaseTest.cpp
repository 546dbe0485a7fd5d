// The modeller's window bases: a modeless panel takes the next dialog answer when created.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dlgbase/V_Dlg_Base.h"
#include "ui/DialogDriver.h"
#include "winapi/Headless.h"

namespace window_base_test {

constexpr UINT kPanelId = 39201, kModalId = 39202;
constexpr int kSpacing = 3001, kStaggered = 3002;

void RegisterTemplates() {
  ui::DialogTemplate panel;
  panel.id = kPanelId;
  panel.caption = L"布桩参数";
  panel.items = {{kSpacing, ui::CtlKind::Edit, L"", 0, false},
                 {kStaggered, ui::CtlKind::Button, L"梅花", BS_AUTOCHECKBOX, false},
                 {IDOK, ui::CtlKind::Button, L"OK", BS_DEFPUSHBUTTON, false}};
  ui::RegisterDialogTemplate(panel);
  ui::DialogTemplate modal;
  modal.id = kModalId;
  modal.caption = L"群桩布置";
  modal.items = {{kSpacing, ui::CtlKind::Edit, L"", 0, false},
                 {IDOK, ui::CtlKind::Button, L"OK", BS_DEFPUSHBUTTON, false}};
  ui::RegisterDialogTemplate(modal);
}

// A placement panel whose values come from the settings file (here: members) on creation.
class PilePanel : public V_Dlg_Base {
 public:
  PilePanel() : V_Dlg_Base(kPanelId, nullptr) {}
  BOOL OnInitDialog() override {
    V_Dlg_Base::OnInitDialog();
    SetDlgItemText(kSpacing, L"1500");
    CheckDlgButton(kStaggered, 0);
    return TRUE;
  }
  void OnOK() override { ++oks; }
  int oks = 0;
  std::wstring Spacing() const {
    CString s;
    GetDlgItemText(kSpacing, s);
    return s.GetString();
  }
};

class ModalSpacing : public CDialog {
 public:
  ModalSpacing() : CDialog(kModalId, nullptr) {}
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kSpacing, spacing); }
  CString spacing = L"2000";
};

struct PanelRun {
  std::wstring spacing;
  UINT staggered = 0;
  int oks = 0;
  INT_PTR modalResult = 0;
  std::wstring modalSpacing;
  std::vector<std::wstring> log;
};

// Creates the panel, then runs the modal dialog, with the given dialog answers queued.
PanelRun CreateThenModal(const std::vector<std::wstring>& answers) {
  RegisterTemplates();
  headless::ClearAnswers();
  PanelRun r;
  headless::SetLogSink([&r](const std::wstring& l) { r.log.push_back(l); });
  for (const auto& a : answers) headless::PushAnswer(headless::Kind::Dialog, a);
  PilePanel panel;
  EXPECT_TRUE(panel.Create(kPanelId, nullptr));
  r.spacing = panel.Spacing();
  r.staggered = panel.IsDlgButtonChecked(kStaggered);
  r.oks = panel.oks;
  ModalSpacing modal;
  r.modalResult = modal.DoModal();
  r.modalSpacing = modal.spacing.GetString();
  panel.DestroyWindow();
  headless::SetLogSink({});
  return r;
}

TEST(WindowBase, PlacementPanelTakesTheNextDialogAnswerWithoutPressingItsDefaultButton) {
  PanelRun r = CreateThenModal({L"3001=1750 3002=1", L"3001=3000 IDOK"});
  EXPECT_EQ(r.spacing, L"1750");
  EXPECT_EQ(r.staggered, 1u);
  EXPECT_EQ(r.oks, 0);  // the panel stays open, its OK not pressed
  EXPECT_EQ(r.modalResult, IDOK);
  EXPECT_EQ(r.modalSpacing, L"3000");  // the modal dialog got the answer after the panel's
  ASSERT_FALSE(r.log.empty());
  EXPECT_EQ(r.log.front(), L"[dialog] 布桩参数 #39201 (modeless) | 3001=1750 3002=1");
  EXPECT_EQ(headless::PendingAnswers(), 0u);
}

TEST(WindowBase, UnansweredOrDashAnsweredPanelKeepsItsSettings) {
  struct Case {
    std::vector<std::wstring> answers;
    std::wstring modalSpacing;
    INT_PTR modalResult;
  } cases[] = {
      {{L"-", L"3001=3000 IDOK"}, L"3000", IDOK},  // "-": kept; the next answer is the modal's
      {{L" - "}, L"2000", IDOK},                   // blanks around "-"; the modal takes its default
      {{}, L"2000", IDOK},                         // nothing queued
  };
  for (const Case& c : cases) {
    PanelRun r = CreateThenModal(c.answers);
    EXPECT_EQ(r.spacing, L"1500");
    EXPECT_EQ(r.staggered, 0u);
    EXPECT_EQ(r.modalResult, c.modalResult);
    EXPECT_EQ(r.modalSpacing, c.modalSpacing);
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(r.log.front(), L"[dialog] 布桩参数 #39201 (modeless) | (kept)");
  }
}

TEST(WindowBase, PanelBackgroundIsLightGreyAndChildDialogPassesEscToItsParent) {
  RegisterTemplates();
  headless::ClearAnswers();
  PilePanel panel;
  ASSERT_TRUE(panel.Create(kPanelId, nullptr));
  EXPECT_EQ(ui::ColorOf(ui::QueryCtlColor(&panel, panel.GetDlgItem(kSpacing), CTLCOLOR_STATIC)), RGB(239, 239, 239));

  V_ChildDlg_Base child(kModalId, &panel);
  ASSERT_TRUE(child.Create(kModalId, &panel));
  MSG esc{child.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0};
  EXPECT_FALSE(child.PreTranslateMessage(&esc));  // off at construction: the dialog's own Esc
  child.m_bEscToParent = TRUE;
  EXPECT_TRUE(child.PreTranslateMessage(&esc));
  child.DestroyWindow();
  panel.DestroyWindow();
}

}  // namespace window_base_test
