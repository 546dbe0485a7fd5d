// Titles of the force, settlement, displacement and punching views.
#include "drawing/ViewTitles.h"

#include <numbers>

#include "drawing/CDrawTitle.h"
#include "drawing/CZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "model/CResult.h"

void CZiziRedave::AddTitleText(const CString& text) const {
  huxMText m;
  m.SetTextString(text.GetString());
  m.SetAlignMode(49);
  m.SetPosition(titlePos.x, titlePos.y);
  m.SetTextStyle(layer->textStyle);
  m.SetHeight(1.5 * textSize);
  m.SetLineSpaceFactor(1.2);
  GraphicFunc::AddMText(m);
}

namespace {
void OneLineTitle(const CZiziRedave& d, const wchar_t* text) {
  GraphicFunc::AddText(text, d.titlePos.x, d.titlePos.y, nullptr, 49, d.layer->textStyle, 1.5 * d.textSize, 0.0);
}

// "<title> - <label>" of the selected result; the title alone without a selection.
CString LabelledTitle(const CZiziRedave& d, const wchar_t* title) {
  CString line(title);
  const CResult* r = g_pCurModel != nullptr ? g_pCurModel->FindResult(d.selNumber, d.selSet) : nullptr;
  if (r == nullptr) return line;
  CString label;
  if (r->nSet == 1) {
    CString kind;
    if (QGetLanguageCode() == 1)
      GetLoadTypeShortNameEN(r->nType, kind);
    else
      GetLoadTypeShortName(r->nType, kind, r->nSource);
    label.Format(L"%s %s", kind.GetString(), r->strName.GetString());
  } else {
    label = r->strName;
  }
  line += L" - ";
  line += label;
  return line;
}

void BlockTitle(const CZiziRedave& d, const CString& first, std::initializer_list<const wchar_t*> more) {
  CString text(first);
  for (const wchar_t* l : more) {
    text += L"\\P";
    text += l;
  }
  d.AddTitleText(text);
}

const wchar_t kMomentUnits1[] = L"[地基梁、承台、独立基础、条形基础] 单位kN-m, 底部受拉为正";
const wchar_t kMomentUnits2[] = L"[筏板] 单位kN-m/m, 板底受拉为正";
const wchar_t kMomentUnits3[] = L"注：按有限元方法计算的承台、独立基础，按每延米弯矩显示，单位kN*m/m";
const wchar_t kShearUnits1[] = L"[地基梁、承台、独立基础、条形基础] 单位kN";
const wchar_t kShearUnits2[] = L"[筏板] 单位kN/m";
const wchar_t kShearUnits3[] = L"注：按有限元方法计算的承台、独立基础，按每延米剪力显示，单位kN/m";

void PunchTitle(CZiziRedave& d, int kind) {
  if (d.punchTitle && d.punchTitle->m_nKind == kind) {
    if (QGetLanguageCode() == 1)
      d.punchTitle->DrawTitle_EN(&d);
    else
      d.punchTitle->DrawTitle(&d);
    return;
  }
  const bool ec = g_pCurModel != nullptr && g_pCurModel->m_nCodeType == 1;
  switch (kind) {
    case 601:
      if (ec)
        BlockTitle(d, L"柱(墙)冲板验算结果(R/S)", {L"第1行: R1/S1 - 抗冲切承载力/柱冲切力，当R/S<1.0时显红色", L"第2行: R2/S2 - 柱面直剪承载力/柱轴力，当R/S<1.0时显红色"});
      else
        BlockTitle(d, L"柱(墙)冲板验算结果(R/S)", {L"R/S - 抗冲切承载力/柱(墙)冲切力，当R/S<1.0时显红色"});
      break;
    case 602: BlockTitle(d, L"柱墩冲切验算结果(R/S)", {L"R/S - 抗冲切承载力/柱(墙)冲切力，当R/S<1.0时显红色"}); break;
    case 603: BlockTitle(d, L"下柱墩反向冲切验算结果(R/S)", {L"R/S - 抗冲切承载力/冲切力，当R/S<1.0时显红色"}); break;
    case 604:
      if (ec)
        BlockTitle(d, L"桩冲板验算结果(R/S)", {L"第1行: R1/S1 - 抗冲切承载力/桩冲切力，当R/S<1.0时显红色", L"第2行: R2/S2 - 直剪承载力/桩轴力，当R/S<1.0时显红色"});
      else
        BlockTitle(d, L"桩冲板验算结果(R/S)", {L"R/S - 抗冲切承载力/桩冲切力，当R/S<1.0时显红色"});
      break;
    default: break;
  }
}
}  // namespace

void DrawTopBottomLegend(const CZiziRedave& d, double x, double y) {
  huxMText m;
  m.SetTextString("板顶值\\P———\\P板底值");
  m.SetAlignMode(48);
  m.SetPosition(x, y);
  m.SetTextStyle(d.layer->textStyle);
  m.SetHeight(1.5 * d.textSize);
  m.SetLineSpaceFactor(0.5);
  GraphicFunc::AddMText(m);
  m.SetPosition(x + 5000.0, y + 200.0);
  m.SetAlignMode(50);
  m.SetRotation(std::numbers::pi / 2);
  GraphicFunc::AddMText(m);
}

void DrawKindTitle(CZiziRedave& d) {
  const double lx = d.titlePos.x, ly = d.titlePos.y - 20.0 * d.textSize;
  switch (d.printer->nDrawKind) {
    case 401:
      BlockTitle(d, LabelledTitle(d, L"弯矩图"), {kMomentUnits1, kMomentUnits2, kMomentUnits3});
      DrawTopBottomLegend(d, lx, ly);
      break;
    case 402:
      BlockTitle(d, CString(L"弯矩包络图"), {kMomentUnits1, kMomentUnits2, kMomentUnits3});
      DrawTopBottomLegend(d, lx, ly);
      break;
    case 403: BlockTitle(d, LabelledTitle(d, L"板Mx弯矩图"), {L"单位kN-m/m, 表示沿Y轴单位宽度的弯矩"}); break;
    case 404: BlockTitle(d, LabelledTitle(d, L"板My弯矩图"), {L"单位kN-m/m, 表示沿X轴单位宽度的弯矩"}); break;
    case 405: BlockTitle(d, LabelledTitle(d, L"剪力图"), {kShearUnits1, kShearUnits2, kShearUnits3}); break;
    case 406: BlockTitle(d, CString(L"剪力包络图"), {kShearUnits1, kShearUnits2, kShearUnits3}); break;
    case 407: BlockTitle(d, LabelledTitle(d, L"板Qx剪力图"), {L"单位kN/m, 向上为正，表示沿Y轴单位宽度的剪力"}); break;
    case 408: BlockTitle(d, LabelledTitle(d, L"板Qy剪力图"), {L"单位kN/m, 向上为正，表示沿X轴单位宽度的剪力"}); break;
    case 501:
      BlockTitle(d, CString(L"沉降图(单位:mm)"),
                 {L"   注意：图中若有淡蓝色的数值，则该数值输出的是该单元位移，",
                  L"         该单元板土可能沉降与位移明显不一致而脱离（原因：在桩附近；或基床系数小于100）。"});
      break;
    case 502: OneLineTitle(d, L"位移图(单位:mm，向下为正)"); break;
    case 503:
      BlockTitle(d, CString(L"基础中心点平均沉降及回弹再压缩变形(单位:mm)"),
                 {L"S-平均沉降，Sc-回弹量 Sc'-回弹再压缩变形量", L"最终沉降 = 沉降量S + 回弹再压缩变形量Sc'"});
      break;
    case 504: OneLineTitle(d, L"回弹再压缩变形(单位:mm)"); break;
    case 505: OneLineTitle(d, L"沉降+回弹再压缩变形(单位:mm)"); break;
    case 506: OneLineTitle(d, L"基底附加压力图(单位:kPa)"); break;
    case 507: OneLineTitle(d, L"桩顶附加荷载图(单位:kN)"); break;
    case 601:
    case 602:
    case 603:
    case 604: PunchTitle(d, d.printer->nDrawKind); break;
    default: break;
  }
}
