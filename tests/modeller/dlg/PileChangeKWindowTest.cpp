// The variable-stiffness layout window: spacings taken when their edit is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dlg/PileCalcDialogs.h"
#include "winapi/Headless.h"

namespace pile_change_k_window_test {

class PileChangeKWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::ClearAnswers();
    headless::SetLogSink([this](const std::wstring& l) { log.push_back(l); });
  }
  void TearDown() override {
    headless::ClearAnswers();
    headless::SetLogSink({});
  }
  bool Logged(const std::wstring& part) const {
    for (const auto& l : log)
      if (l.find(part) != std::wstring::npos) return true;
    return false;
  }
  std::vector<std::wstring> log;
};

TEST_F(PileChangeKWindow, LeavingASpacingEditStoresItUnchecked) {
  SetPile_CahngeK_Dlg dlg;
  // 700 mm and 25 diameters lie outside 750-10000 mm and 2-20 diameters: stored all the same,
  // without the range message, as the edits are left.
  headless::PushAnswer(headless::Kind::Dialog, L"3128=700 1141=倍桩径 3003=25 3004=4500 IDCANCEL");
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_nMinMm[0], 700);
  EXPECT_EQ(dlg.m_nMinUnit[1], 1);
  EXPECT_EQ(dlg.m_dMinTimes[1], 25.0);
  EXPECT_EQ(dlg.m_nMaxMm[1], 4500);
  EXPECT_FALSE(Logged(L"之间的数字"));
  // Computing checks them: the first out of range is refused with its range.
  SetPile_CahngeK_Dlg again;
  headless::PushAnswer(headless::Kind::Dialog, L"3128=700 3046 IDCANCEL");
  again.DoModal();
  EXPECT_TRUE(Logged(L"请输入一个在 750.00 和 10000.00 之间的数字。"));
}

}  // namespace pile_change_k_window_test
