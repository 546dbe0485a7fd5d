/*
 * Fills a guide dialog with five fixed lines of text and an OK button, in English or Chinese by
 * the host's language code.
 */
#include "dlg/CDlgWaterDescription.h"

#include "hostapi/VezaHost.h"
#include "winapi/WinUser.h"

// Runs for each dialog object without looking for an earlier registration, so the language is read
// again each time.
void RegisterWaterDescriptionTemplate() {
  const bool en = QGetLanguageCode() == 1;
  const wchar_t* zh[] = {L"1、布置一块临时防水板；", L"2、输入正确的低水位、高水位；", L"3、【基础计算及结果输出】正常计算；",
                         L"4、回到【基础建模】删掉临时的防水板，再布置基础或计算桩数量。",
                         L"抗压桩数量计算用低水位；抗拔桩数量计算用高水位。"};
  const wchar_t* english[] = {L"1 Build a waterproof;", L"2 Input water load;", L"3 Finish[Analysis and Design]module;",
                              L"4 Back[Modeling]to delete waterproof,\nand begin to model Base or calculate pile number;",
                              L"5 Push pile Cal using Lowest Water;\nPull pile Cal using Highest Water;"};
  ui::DialogTemplate t;
  t.id = CDlgWaterDescription::kTemplate;
  t.caption = en ? L"Guide" : L"说明";
  t.cx = 300;
  t.cy = 120;
  // Both text arrays must hold at least five entries, the loop's fixed bound; the lines get the
  // ids 1000 to 1004.
  for (int i = 0; i < 5; ++i) t.items.push_back({1000 + i, ui::CtlKind::Static, en ? english[i] : zh[i], 0});
  t.items.push_back({IDOK, ui::CtlKind::Button, en ? L"OK" : L"确定", BS_DEFPUSHBUTTON});
  ui::RegisterDialogTemplate(t);
}

CDlgWaterDescription::CDlgWaterDescription(CWnd* pParent) : CDialog(kTemplate, pParent) {
  RegisterWaterDescriptionTemplate();
}
