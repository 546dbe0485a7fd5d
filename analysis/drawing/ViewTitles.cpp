// Titles and legends of the result views, by draw kind, and the pieces they share.
#include "drawing/ViewTitles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "codes/MaterialStrength.h"
#include "common/ComFunc.h"
#include "drawing/CDrawTitle.h"
#include "drawing/CZiziRedave.h"
#include "drawing/ViewText.h"
#include "fea/CFsbModel.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "hostapi/VezaHost.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "model/CBaseMap.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/CurCalPara.h"
#include "loads/LoadTotals.h"

// Draws the text as one multi-line block at titlePos, with "\P" as the line break. The mode 49 and
// the height of 1.5 times textSize are repeated in AddOneLineTitle and DrawZeroStressTitle, so a
// change here has to be carried over there for titles to match.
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

// Single-line counterpart of AddTitleText: the same anchor, mode and height, but drawn as plain
// text. The string goes out as it is given, with no ViewText lookup, so the caller passes it
// already translated.
void AddOneLineTitle(const CZiziRedave& d, const CString& text) {
  GraphicFunc::AddText(text.GetString(), d.titlePos.x, d.titlePos.y, nullptr, 49, d.layer->textStyle, 1.5 * d.textSize,
                       0.0);
}

// Joins the lines into one text block and looks up each line on the way. A line that is already
// English, or that was built with numbers in it, has no twin and passes through unchanged, so
// callers may hand over raw and finished lines together.
void AddTitleLines(const CZiziRedave& d, const std::vector<CString>& lines) {
  CString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break goes before each line except the first: two lines a and b give "a\Pb", with no
    // blank line at either end.
    if (i > 0) text += L"\\P";
    text += ViewText(lines[i]);
  }
  d.AddTitleText(text);
}

// Names a result for use in a title. With nSet equal to 1 the short load type name is put in
// front, separated by a space; other sets show their own name alone. The English type name depends
// on nType only, while the other one also takes nSource.
CString ResultCaption(const CResult& r) {
  if (r.nSet != 1) return r.strName;
  CString kind;
  if (QGetLanguageCode() == 1)
    GetLoadTypeShortNameEN(r.nType, kind);
  else
    GetLoadTypeShortName(r.nType, kind, r.nSource);
  CString caption;
  caption.Format(L"%s %s", kind.GetString(), r.strName.GetString());
  return caption;
}

// The title must arrive already translated. Once the caption has been joined to it, the complete
// line is no longer a text that the ViewText table can be expected to match.
CString CaptionedTitle(const wchar_t* title, const CResult& r) {
  CString line;
  line.Format(L"%s - %s", title, ResultCaption(r).GetString());
  return line;
}

namespace {
void OneLineTitle(const CZiziRedave& d, const wchar_t* text) { AddOneLineTitle(d, CString(text)); }

// "<title> - <label>" of the selected result; the title alone without a selection.
CString LabelledTitle(const CZiziRedave& d, const wchar_t* title) {
  // FindResult needs both the number and the kind, since the same number can occur under different
  // kinds. A missing run is treated like a missing selection, and the bare title is still drawn.
  const CResult* r = d.run != nullptr ? d.run->model.FindResult(d.nCurResult, d.nCurResultKind) : nullptr;
  return r != nullptr ? CaptionedTitle(title, *r) : CString(title);
}

// The first line is used as it stands because it may already contain a result caption; the further
// lines are looked up here. That is why the raw unit constants below can be passed directly. An
// empty list gives a title of one line.
void BlockTitle(const CZiziRedave& d, const CString& first, std::initializer_list<const wchar_t*> more) {
  CString text(first);
  for (const wchar_t* l : more) {
    text += L"\\P";
    text += ViewText(l);
  }
  d.AddTitleText(text);
}

// The unit lines stay untranslated in these constants and are looked up by BlockTitle at drawing
// time, so they follow the language of the session at that moment.
const wchar_t kMomentUnits1[] = L"[地基梁、承台、独立基础、条形基础] 单位kN-m, 底部受拉为正";
const wchar_t kMomentUnits2[] = L"[筏板] 单位kN-m/m, 板底受拉为正";
const wchar_t kMomentUnits3[] = L"注：按有限元方法计算的承台、独立基础，按每延米弯矩显示，单位kN*m/m";
const wchar_t kShearUnits1[] = L"[地基梁、承台、独立基础、条形基础] 单位kN";
const wchar_t kShearUnits2[] = L"[筏板] 单位kN/m";
const wchar_t kShearUnits3[] = L"注：按有限元方法计算的承台、独立基础，按每延米剪力显示，单位kN/m";

// Title of the check views 601 to 613. A title object made for exactly this kind takes precedence
// and draws itself; otherwise a fixed text is chosen by kind and, for some kinds, by the code
// edition of the run.
void PunchTitle(CZiziRedave& d, int kind) {
  // The kind is compared as well as the pointer, so a title object left from another check view is
  // not drawn over this one.
  if (d.punchTitle && d.punchTitle->m_nKind == kind) {
    if (QGetLanguageCode() == 1)
      d.punchTitle->DrawTitle_EN(&d);
    else
      d.punchTitle->DrawTitle(&d);
    return;
  }
  // Edition 1 describes two result rows for kinds 601 and 604, the other editions one. Without a
  // run the flag is false and the single-row text is used.
  const bool ec = d.run != nullptr && d.run->edition == 1;
  switch (kind) {
    case 601:
      if (ec)
        BlockTitle(d, ViewText(L"柱(墙)冲板验算结果(R/S)"), {ViewText(L"第1行: R1/S1 - 抗冲切承载力/柱冲切力，当R/S<1.0时显红色"), ViewText(L"第2行: R2/S2 - 柱面直剪承载力/柱轴力，当R/S<1.0时显红色")});
      else
        BlockTitle(d, ViewText(L"柱(墙)冲板验算结果(R/S)"), {ViewText(L"R/S - 抗冲切承载力/柱(墙)冲切力，当R/S<1.0时显红色")});
      break;
    case 602: BlockTitle(d, ViewText(L"柱墩冲切验算结果(R/S)"), {ViewText(L"R/S - 抗冲切承载力/柱(墙)冲切力，当R/S<1.0时显红色")}); break;
    case 603: BlockTitle(d, ViewText(L"下柱墩反向冲切验算结果(R/S)"), {ViewText(L"R/S - 抗冲切承载力/冲切力，当R/S<1.0时显红色")}); break;
    case 604:
      if (ec)
        BlockTitle(d, ViewText(L"桩冲板验算结果(R/S)"), {ViewText(L"第1行: R1/S1 - 抗冲切承载力/桩冲切力，当R/S<1.0时显红色"), ViewText(L"第2行: R2/S2 - 直剪承载力/桩轴力，当R/S<1.0时显红色")});
      else
        BlockTitle(d, ViewText(L"桩冲板验算结果(R/S)"), {ViewText(L"R/S - 抗冲切承载力/桩冲切力，当R/S<1.0时显红色")});
      break;
    case 605: BlockTitle(d, CString(ViewText(L"内筒冲切、受剪验算")), {}); break;
    case 606:
      BlockTitle(d, CString(ViewText(L"梁板式筏基底板冲切、受剪验算结果")),
                 {ViewText(L"Rp/Fl - 临界截面的抗冲切承载力/阴影区地基土平均净反力设计值，<1.0时显红色"),
                  ViewText(L"Rv/Vs - 临界截面的受剪承载力/阴影区地基土平均净反力设计值，<1.0时显红色")});
      break;
    case 607:
    case 610:
      // Edition 2 has its own wording here; the other editions, and a missing run, get the GB
      // 50010 text. Its yellow limit comes from the two formulas: R uses the factor 1.35, plain
      // concrete only 0.85, and 1.35/0.85 is about 1.59, shown as 1.6. With the other factors
      // equal, R/S = 1.6 leaves 1.6*0.85/1.35, about 1.01, for plain concrete, which just passes.
      if (d.run != nullptr && d.run->edition == 2)
        BlockTitle(d, CString(ViewText(L"筏板局部受压验算")),
                   {ViewText(L"需满足：Nl <= φ*Bn (ACI318M-14第22.8.3.2条)"), ViewText(L"R/S - 局部受压承载力/压力"),
                    ViewText(L"R/S<1.0时显红色(需修改模型)，R/S>=1.0时显白色(满足要求)")});
      else
        BlockTitle(d, CString(ViewText(L"筏板局部受压验算")),
                   {ViewText(L"配置间接钢筋时需满足：Fl <= 1.35 * βc * βl * fc * Aln (混凝土结构设计规范GB50010-2010第6.6.1条)"),
                    ViewText(L"素混凝土需满足：Fl <= ω * βl * fcc * Al (混凝土结构设计规范GB50010-2010附录D) (ω = 1.0，fcc = 0.85 * fc)"),
                    ViewText(L"R/S - 局部受压承载力/压力，按第6.6.1条计算"),
                    ViewText(L"R/S<1.0时显红色(需修改模型)，R/S>=1.0且R/S<1.6(≈1.35/0.85)时显黄色(需配间接钢筋)，"
                    L"R/S>=1.6(≈1.35/0.85)显白色(按素混凝土计算可满足要求)")});
      break;
    case 608: OneLineTitle(d, ViewText(L"筏板冲切验算(单柱，单墙肢，单桩，组合墙肢，多柱)")); break;
    case 609: BlockTitle(d, CString(ViewText(L"筏板受剪验算")), {}); break;
    case 611:
      BlockTitle(d, CString(ViewText(L"桩承台、独立基础、墙下条基的冲切验算结果")), {ViewText(L"R/S - 抗冲切承载力/冲切力，<1.0时显红色")});
      break;
    case 612:
      BlockTitle(d, CString(ViewText(L"桩承台、独立基础、墙下条基、倒T形地基梁的受剪验算结果")),
                 {ViewText(L"R/S - 抗剪承载力/设计剪力，<1.0时显红色")});
      break;
    case 613:
      BlockTitle(d, CString(ViewText(L"桩承台、独立基础、墙下条基的局部受压验算结果")),
                 {ViewText(L"R/S<1.0时显红色(需修改模型)，R/S>=1.0且R/S<1.6时显黄色(需配间接钢筋)，R/S>=1.6显白色(按素混凝土计算可满足要求)")});
      break;
    default: break;
  }
}
}  // namespace

// Draws the key for paired top and bottom values twice, once level and once turned by 90 degrees,
// to match values written along either direction. The caller chooses the point, normally some text
// heights below the title.
void DrawTopBottomLegend(const CZiziRedave& d, double x, double y) {
  huxMText m;
  m.SetTextString(ViewText(L"板顶值\\P———\\P板底值"));
  m.SetAlignMode(48);
  m.SetPosition(x, y);
  m.SetTextStyle(d.layer->textStyle);
  m.SetHeight(1.5 * d.textSize);
  m.SetLineSpaceFactor(0.5);
  GraphicFunc::AddMText(m);
  // The same text object is reused, so string, style, height and line spacing carry over from the
  // first drawing and only position, alignment and rotation change. The offsets 5000 and 200 are
  // fixed drawing distances and do not grow with textSize.
  m.SetPosition(x + 5000.0, y + 200.0);
  m.SetAlignMode(50);
  m.SetRotation(std::numbers::pi / 2);
  GraphicFunc::AddMText(m);
}

// Entry point for view titles, switching on the printer's draw kind. Kinds 401 to 507 are written
// here, 601 to 613 go to PunchTitle, and the rest is offered to the group functions in turn. The
// printer must be set, as it is read without a check.
void DrawKindTitle(CZiziRedave& d) {
  // Legend point for the two moment views. The title height is 1.5 text sizes, so 20 text sizes
  // leave room for roughly 13 title heights, enough for the four title lines above it.
  const double lx = d.titlePos.x, ly = d.titlePos.y - 20.0 * d.textSize;
  switch (d.printer->nDrawKind) {
    case 401:
      BlockTitle(d, LabelledTitle(d, ViewText(L"弯矩图")), {kMomentUnits1, kMomentUnits2, kMomentUnits3});
      DrawTopBottomLegend(d, lx, ly);
      break;
    case 402:
      BlockTitle(d, CString(ViewText(L"弯矩包络图")), {kMomentUnits1, kMomentUnits2, kMomentUnits3});
      DrawTopBottomLegend(d, lx, ly);
      break;
    case 403: BlockTitle(d, LabelledTitle(d, ViewText(L"板Mx弯矩图")), {ViewText(L"单位kN-m/m, 表示沿Y轴单位宽度的弯矩")}); break;
    case 404: BlockTitle(d, LabelledTitle(d, ViewText(L"板My弯矩图")), {ViewText(L"单位kN-m/m, 表示沿X轴单位宽度的弯矩")}); break;
    case 405: BlockTitle(d, LabelledTitle(d, ViewText(L"剪力图")), {kShearUnits1, kShearUnits2, kShearUnits3}); break;
    case 406: BlockTitle(d, CString(ViewText(L"剪力包络图")), {kShearUnits1, kShearUnits2, kShearUnits3}); break;
    case 407: BlockTitle(d, LabelledTitle(d, ViewText(L"板Qx剪力图")), {ViewText(L"单位kN/m, 向上为正，表示沿Y轴单位宽度的剪力")}); break;
    case 408: BlockTitle(d, LabelledTitle(d, ViewText(L"板Qy剪力图")), {ViewText(L"单位kN/m, 向上为正，表示沿X轴单位宽度的剪力")}); break;
    case 501:
      BlockTitle(d, CString(ViewText(L"沉降图(单位:mm)")),
                 {ViewText(L"   注意：图中若有淡蓝色的数值，则该数值输出的是该单元位移，"),
                  ViewText(L"         该单元板土可能沉降与位移明显不一致而脱离（原因：在桩附近；或基床系数小于100）。")});
      break;
    case 502: OneLineTitle(d, ViewText(L"位移图(单位:mm，向下为正)")); break;
    case 503:
      BlockTitle(d, CString(ViewText(L"基础中心点平均沉降及回弹再压缩变形(单位:mm)")),
                 {ViewText(L"S-平均沉降，Sc-回弹量 Sc'-回弹再压缩变形量"), ViewText(L"最终沉降 = 沉降量S + 回弹再压缩变形量Sc'")});
      break;
    case 504: OneLineTitle(d, ViewText(L"回弹再压缩变形(单位:mm)")); break;
    case 505: OneLineTitle(d, ViewText(L"沉降+回弹再压缩变形(单位:mm)")); break;
    case 506: OneLineTitle(d, ViewText(L"基底附加压力图(单位:kPa)")); break;
    case 507: OneLineTitle(d, ViewText(L"桩顶附加荷载图(单位:kN)")); break;
    case 601:
    case 602:
    case 603:
    case 604:
    case 605:
    case 606:
    case 607:
    case 608:
    case 609:
    case 610:
    case 611:
    case 612:
    case 613: PunchTitle(d, d.printer->nDrawKind); break;
    default: {
      const int kind = d.printer->nDrawKind;
      // Each group function returns true once it recognises the kind, and the short circuit then
      // stops the search. A kind number listed in two groups would be answered by the earlier one,
      // so new numbers have to be unique across the groups.
      if (DrawModelViewTitle(d, kind) || DrawLoadViewTitle(d, kind) || DrawReactionViewTitle(d, kind) ||
          DrawRebarViewTitle(d, kind))
        break;
      // Last in the chain, so its result is not needed: a kind unknown to this group as well
      // simply gets no title.
      DrawFsbViewTitle(d, kind);
      break;
    }
  }
}

// Titles of the calculation diagram, the meshes, the stiffness views and the raft regions.
namespace {
// Foundation beams of the main analysis (no waterproof-slab region).
int CountMainAnalysisBeams(const CBaseModel& m) {
  // A negative region number marks a beam outside the waterproof-slab regions. Beams with the
  // numbers -1, -1 and 0 therefore count as 2.
  int n = 0;
  for (const CDiliang* b : m.m_aDiliang)
    if (b != nullptr && b->m_nFsbRegionNo < 0) ++n;
  return n;
}

void DrawBaseModelTitle(const CZiziRedave& d) {
  const CBaseModel* m = d.run != nullptr ? &d.run->model : nullptr;
  if (m == nullptr) return;
  CString line1, line2;
  // The format string itself is translated, so its English twin must keep the same placeholders in
  // the same order. Sizes passed to %d are cast to int because a variable argument list does no
  // conversion of its own.
  line1.Format(ViewText(L"主筏板 %d，加厚区 %d，洞口 %d，承台桩 %d，非承台桩 %d"), CountRafts(*m, 1), CountRafts(*m, 2),
               CountRafts(*m, 3), CountPilesByKind(*m, 1), CountPilesByKind(*m, 2));
  line2.Format(ViewText(L"承台 %d，地基梁 %d，拉梁 %d，条形基础 %d，独立基础 %d"), static_cast<int>(m->m_aDais.GetSize()),
               CountMainAnalysisBeams(*m), static_cast<int>(m->m_aLaliang.GetSize()),
               static_cast<int>(m->m_aTiaoji.GetSize()), static_cast<int>(m->m_aDuji.GetSize()));
  AddTitleLines(d, {CString(ViewText(L"计算简图")), line1, line2});
}

// Reports the element counts of the model being shown. With nModel equal to 1 these come from the
// waterproof-slab model, which may be absent although a run exists; otherwise they come from the
// main model. Without the model needed, nothing is drawn.
void DrawMeshTitle(const CZiziRedave& d) {
  CString counts;
  if (d.printer->nModel == 1) {
    if (d.run == nullptr || d.run->fsb == nullptr) return;
    counts.Format(ViewText(L"板元总数 %d，梁元总数 %d"), static_cast<int>(d.run->fsb->m_aFeaPlate.GetSize()),
                  static_cast<int>(d.run->fsb->m_aFeaBeam.GetSize()));
    AddTitleLines(d, {CString(ViewText(L"防水板模型网格划分")), counts});
    return;
  }
  if (d.run == nullptr) return;
  counts.Format(ViewText(L"板元总数 %d，梁元总数 %d"), static_cast<int>(d.run->model.m_aFeaPlate.GetSize()),
                static_cast<int>(d.run->model.m_aFeaBeam.GetSize()));
  AddTitleLines(d, {CString(ViewText(L"基本模型网格划分")), counts});
}

void DrawSolidMeshTitle(const CZiziRedave& d) {
  // The waterproof-slab title carries no counts and so is drawn even without a run, unlike the
  // main model title below.
  if (d.printer->nModel == 1) {
    AddTitleLines(d, {ViewText(L"防水板模型实体网格划分")});
    return;
  }
  if (d.run == nullptr) return;
  CString counts;
  counts.Format(ViewText(L"实体元总数 %d，节点总数 %d"), static_cast<int>(d.run->model.m_aFeaSolid.GetSize()),
                static_cast<int>(d.run->model.m_aFeaPoint3D.GetSize()));
  AddTitleLines(d, {CString(ViewText(L"基本模型实体网格划分")), counts});
}
}  // namespace

// Returns whether the kind belongs to this group, not whether something was drawn. A title left
// out for lack of a run still gives true, which keeps DrawKindTitle from asking the other groups.
bool DrawModelViewTitle(CZiziRedave& d, int kind) {
  switch (kind) {
    case 101: DrawBaseModelTitle(d); return true;
    case 102: DrawMeshTitle(d); return true;
    case 112: DrawSolidMeshTitle(d); return true;
    case 103:
    case 110: AddOneLineTitle(d, CString(ViewText(L"基本模型 基床系数图(单位:kN/m3)"))); return true;
    case 108:
    case 111: AddOneLineTitle(d, CString(ViewText(L"沉降模型 基床系数图(单位:kN/m3) (由程序自动计算)"))); return true;
    case 105: AddTitleLines(d, {ViewText(L"基本模型 桩刚度图"), ViewText(L"单位:[竖向刚度]kN/m,[弯曲刚度]kN-m/rad")}); return true;
    case 109:
      AddTitleLines(d, {ViewText(L"沉降模型 桩刚度图 (由程序自动计算)"), ViewText(L"单位:[竖向刚度]kN/m,[弯曲刚度]kN-m/rad"), ViewText(L"(-)压刚度 (+)拉刚度")});
      return true;
    case 107: AddTitleLines(d, {ViewText(L"筏板分区图")}); return true;
    default: return false;
  }
}

// Titles of the load views of the main model and of the base-pressure view.
namespace {
const wchar_t kLoadTitlePointLegend[] = L"黄色: 点荷载, 从上到下依次是Vx,Vy-剪力(kN),N-轴力(kN),Mx,My-弯矩(kN-m)";
const wchar_t kLoadTitleEditNote[] = L"注：[基础建模]模块支持按构件修改，[基础计算及结果输出]仅支持按单元修改";

// A load found here implies that the run exists, so callers that have checked the returned pointer
// may use d.run without a further test.
const CLoad* SelectedLoad(const CZiziRedave& d) {
  return d.run != nullptr ? d.run->model.GetLoad(d.nCurResult, d.nCurResultKind) : nullptr;
}

// The two legends differ in units: forces in kN and moments in kN*m when line loads are shown as
// concentrated forces, and the same values per metre otherwise. The choice has to agree with the
// flag that governs the drawn numbers.
CString LineLoadLegend(const CZiziRedave& d) {
  if (d.bLineLoadAsForce != 0)
    return ViewText(L"绿色: 按集中力显示线荷载，从上到下依次是面外剪力Vx(kN),面内剪力Vy(kN),N-轴力(kN),面内弯矩Mx(kN*m),面外弯矩My(kN*m)");
  return ViewText(L"绿色: 按均布力显示线荷载，从上到下依次是面外剪力Vx(kN/m),面内剪力Vy(kN/m),N-轴力(kN/m),面内弯矩Mx(kN*m/m),面外弯矩My(kN*m/m)");
}

}  // namespace

// Shortens the caption of a set 1 result by cutting it off ahead of a dash that stands near the
// key "nm". Captions of other sets, and those without both marks, are returned whole.
CString TrimmedLoadCaption(const CResult& r) {
  CString caption = ResultCaption(r);
  if (r.nSet != 1) return caption;
  const int p = ReadTxt::FindKeyWordsPos(CString(L"nm"), caption, 0);
  // The dash search starts six characters before "nm", so an earlier dash in the name is passed
  // over. When "nm" lies nearer than six characters to the start, no search is made and the
  // caption stays whole.
  const int q = p >= 6 ? ReadTxt::FindKeyWordsPos(CString(L"-"), caption, p - 6) : -1;
  // Keeps q - 1 characters, which also drops the character just before the dash. With p = 12 the
  // search starts at 6; a dash at q = 8 leaves the first 7 characters. The lower bound of 0 covers
  // a dash at the very start, where the length would be -1.
  if (p >= 0 && q >= 0) caption = CString(caption.GetString(), std::max(q - 1, 0));
  return caption;
}

namespace {
void DrawUpsideLoadTitle(const CZiziRedave& d) {
  const CLoad* load = SelectedLoad(d);
  if (load == nullptr) return;
  CString first;
  first.Format(ViewText(L"%s - 工况：%s"), ViewText(L"上部荷载图"), TrimmedLoadCaption(*load).GetString());
  // The point legend is added raw and the line legend translated; AddTitleLines brings both to the
  // session's language.
  std::vector<CString> lines{first, kLoadTitlePointLegend, LineLoadLegend(d)};
  // The total is formed for result kind 0 alone, because SumCaseUpperLoad takes nCurResult as the
  // number of a load case. For other kinds the line is left out and the coordinate notes follow
  // directly.
  if (d.nCurResultKind == 0) {
    CString total, line;
    total.Format(L"%.1f (kN)", SumCaseUpperLoad(d.run->model, d.nCurResult));
    line.Format(L"%s %s", ViewText(L"合计:"), total.GetString());
    lines.push_back(line);
  }
  lines.emplace_back(ViewText(L"柱局部坐标系：按转角确定"));
  lines.emplace_back(ViewText(L"墙局部坐标系：垂直墙身为x向，平行墙身为y向"));
  AddTitleLines(d, lines);
}

// Title of the six extreme-value load views. It needs a selected load and a target combination
// kind of 1 (basic) or 2 (standard); in other cases it draws nothing.
void DrawTargetLoadTitle(const CZiziRedave& d, int kind) {
  if (SelectedLoad(d) == nullptr || (d.targetCombKind != 1 && d.targetCombKind != 2)) return;
  static const wchar_t* const views[] = {ViewText(L"N_max 图"), ViewText(L"N_min 图"), ViewText(L"Mx_max 图"), ViewText(L"Mx_min 图"), ViewText(L"My_max 图"), ViewText(L"My_min 图")};
  CString first(d.targetCombKind == 1 ? ViewText(L"上部荷载的基本组合 ") : ViewText(L"上部荷载的标准组合 "));
  // The kind must lie between 228 and 233, as the case labels in DrawLoadViewTitle ensure: 228
  // gives entry 0, N_max, and 233 gives entry 5, My_min. A further view needs both a new label and
  // a new entry in the table.
  first += views[kind - 228];
  // The legend is translated before the blank is put in front of it; with the blank included, the
  // text would differ from the one in the table.
  AddTitleLines(d, {first, CString(L" ") + ViewText(kLoadTitlePointLegend), LineLoadLegend(d), CString(ViewText(L"括号内数字为目标组合工况号"))});
}

void DrawAdditionLoadTitle(const CZiziRedave& d) {
  const CLoad* load = SelectedLoad(d);
  if (load == nullptr) return;
  AddTitleLines(d, {CaptionedTitle(ViewText(L"附加荷载图"), *load),
                    ViewText(L"黄色: 附加点荷载, 从上到下依次是Vx,Vy-剪力(kN),N-轴力(kN),Mx,My-弯矩(kN-m)"),
                    ViewText(L"绿色: 附加线荷载，从上到下依次是面外剪力Vx(kN),面内剪力Vy(kN),Q-轴力(kN/m),面内弯矩Mx(kN*m/m),面外弯矩My(kN*m/m)"),
                    ViewText(L"拉梁附加荷载(kN/m)")});
}

void DrawSoilPressureTitle(const CZiziRedave& d) {
  const CResult* r = d.run != nullptr ? d.run->model.FindResult(d.nCurResult, d.nCurResultKind) : nullptr;
  if (r != nullptr) AddOneLineTitle(d, CaptionedTitle(ViewText(L"基底压力图(单位:kPa)"), *r));
}
}  // namespace

// Covers the main model's loads and the base pressure view 301. The numbers 213 to 222 in between
// are the waterproof-slab loads, which fall through to DrawFsbViewTitle.
bool DrawLoadViewTitle(CZiziRedave& d, int kind) {
  switch (kind) {
    case 201: DrawUpsideLoadTitle(d); return true;
    case 202: DrawAdditionLoadTitle(d); return true;
    case 228:
    case 229:
    case 230:
    case 231:
    case 232:
    case 233: DrawTargetLoadTitle(d, kind); return true;
    case 203:
    case 208: AddTitleLines(d, {ViewText(L"筏板恒载图(单位:kPa)"), kLoadTitleEditNote}); return true;
    case 204:
    case 209: AddTitleLines(d, {ViewText(L"筏板活载图(单位:kPa)"), kLoadTitleEditNote}); return true;
    case 205:
    case 210: AddTitleLines(d, {ViewText(L"筏板水浮力图 - 历史最低水位(单位:kPa)")}); return true;
    case 206:
    case 211: AddTitleLines(d, {ViewText(L"筏板水浮力图 - 历史最高水位(单位:kPa)")}); return true;
    case 207:
    case 212:
      AddTitleLines(d, {ViewText(L"筏板人防荷载图(单位:kPa，向上为正)"), ViewText(L"注1：依据《人民防空地下室设计规范》GB50038-2005条文说明第4.5.7条，"),
                        ViewText(L"底板承受的等效静荷载还包含: 受到动荷载后向下运动产生的地基反力"),
                        ViewText(L"注2：[基础建模]模块支持按构件修改，[基础计算及结果输出]仅支持按单元修改")});
      return true;
    case 223:
    case 224:
    case 225:
    case 226:
      // The note is one string made of two adjacent literals, with its line break inside. It is
      // therefore looked up as a whole, and its twin has to bring its own "\P".
      AddTitleLines(d, {ViewText(L"覆土重图(单位:kPa)"),
                        ViewText(L"注：独立基础、桩承台、条形基础、地基梁按：（<基础底面以上覆土厚度>参数 - 基础高度）*<覆土重度>参数计算；"
                        L"\\P 筏板按用户直接输入覆土荷载值（单位kPa）")});
      return true;
    case 227: AddTitleLines(d, {ViewText(L"基础自重图"), ViewText(L"单位: [独基、桩承台]kN，[地基梁、拉梁、条基]kN/m，[筏板]kPa")}); return true;
    case 234: AddTitleLines(d, {ViewText(L"历史最低水位 水浮力图(单位:kPa，向上为正)")}); return true;
    case 235: AddTitleLines(d, {ViewText(L"历史最高水位 水浮力图(单位:kPa，向上为正)")}); return true;
    case 301: DrawSoilPressureTitle(d); return true;
    default: return false;
  }
}

// Titles of the pile reactions, the soil and pile bearing checks and the target reactions, with the
// pile sums per raft and per pile group.


namespace {
// Borrowed piles in the array form the pile sums take; the piles stay the model's.
class BorrowedPiles {
 public:
  BorrowedPiles() = default;
  BorrowedPiles(const BorrowedPiles&) = delete;
  BorrowedPiles& operator=(const BorrowedPiles&) = delete;
  // Empties the array before the array's own destructor runs, so that destructor has no borrowed
  // piles left to act on.
  ~BorrowedPiles() { list.RemoveAll(); }
  CPileArray list;
};

// Piles of the raft in the raft-pile map; false when it has none.
bool RaftPileList(const CBaseModel& m, CRaft* raft, BorrowedPiles& out) {
  // The piles are appended to out, so the caller passes a fresh list for each raft. A missing map,
  // a raft without an entry, a null list and an empty list all give false and leave out untouched.
  if (m.m_pBaseMap == nullptr) return false;
  CPileList* piles = nullptr;
  if (!m.m_pBaseMap->m_mapRaftPile.Lookup(raft, piles) || piles == nullptr || piles->GetSize() == 0) return false;
  for (INT_PTR i = 0; i < piles->GetSize(); ++i) out.list.Add(piles->GetAt(i));
  return true;
}

// The three pile groups: group flag set, group flag 0, all piles.
void PileGroup(const CBaseModel& m, int group, BorrowedPiles& out) {
  for (CPile* p : m.m_aPile) {
    if (p == nullptr) continue;
    // The comparison pairs group 0 with a set flag and group 1 with a cleared one. A pile with
    // m_bFea = 1 gives true == true for group 0 and false == true for group 1, so it joins group 0
    // alone; group 2 takes it in either case.
    if (group == 2 || (group == 0) == (p->m_bFea != 0)) out.list.Add(p);
  }
}

// Indexed by the group number that PileGroup takes, so the order of the names and the rule there
// must change together.
const wchar_t* const kPileGroupNames[3] = {ViewText(L"筏板、地基梁和多柱墙承台"), ViewText(L"单柱承台"), ViewText(L"全部桩")};

// A raft that refers to no main raft holds -1 and is itself a main raft; just these get a written
// line in the summaries.
bool IsMainRaftOfTitle(const CRaft& r) { return r.nMainRaftId == -1; }
// The factor 1e-6 turns square millimetres into square metres: an area of 49,000,000 gives 49 and
// counts as small, 60,000,000 gives 60 and does not.
bool UnderFiftySquareMetres(const CRaft& r) { return r.dArea * 1e-6 < 50.0; }

// ∑Np of the shown result and the capacity sum that goes with its sign.
void ReactionAndCapacity(const CZiziRedave& d, const CPileArray& piles, double& reaction, double& capacity) {
  SumPileListReaction(d.run->model, d.run->fsb, d.run->soil.model, piles, d.nCurResult, d.nCurResultKind, capacity, reaction, 1);
  if (d.nCurResultKind != 0 || d.bReactionWithFsbLoad == 0) return;
  double extra = 0.0;
  SumPileListStageReaction(piles, d.GetLoadCaseKind(d.run->model), extra);
  reaction += extra;
  // A total of exactly zero has no sign to choose a capacity by, so the capacity from the first
  // sum stays.
  if (reaction == 0.0) return;
  double ra = 0.0, uplift = 0.0;
  for (CPile* p : piles) {
    // Piles without a definition number are left out of both sums, because the definition is used
    // below without a null check.
    if (p == nullptr || p->m_nDef < 0) continue;
    const CPileDef* def = p->GetDefPtr(d.run->model);
    ra += def->F1;
    uplift += p->GetUpliftSelfWeight(d.run->model, d.run->soil.model) + def->F2;
  }
  // A sum of 1000 with an extra of -1500 becomes -500, so the uplift total, which includes the
  // pile self weight, replaces the compression total. Both are summed in the loop because the
  // choice is made only here.
  capacity = reaction > 0.0 ? ra : uplift;
}

// Writes one result line, with the capacity label following the sign of the reaction. A reaction
// of 1200 with a capacity of 1500 gives 1.25; a reaction of -400 with 600 gives 1.50, as the ratio
// uses the absolute value. The capacity must already match the sign, as ReactionAndCapacity
// delivers it.
CString ReactionLine(const CString& head, double reaction, double capacity) {
  CString s;
  // Below 0.001 the quotient would be huge or a division by zero, so a fixed "> 99999" is printed
  // in its place.
  if (std::fabs(reaction) < 0.001)
    s.Format(ViewText(L"%s∑Np= %.0f kN，∑Ra= %.0f kN，∑Ra/∑Np > 99999"), head.GetString(), reaction, capacity);
  else if (reaction > 0.0)
    s.Format(ViewText(L"%s∑Np= %.0f kN，∑Ra= %.0f kN，∑Ra/∑Np=%.2f"), head.GetString(), reaction, capacity, capacity / reaction);
  else
    s.Format(ViewText(L"%s∑Np= %.0f kN，∑Rt+∑Gp= %.0f kN，|(∑Rt+∑Gp)/∑Np|=%.2f"), head.GetString(), reaction, capacity,
             capacity / std::fabs(reaction));
  return s;
}

// Builds the whole title as one text: the heading, a block with a line for each main raft of
// sufficient size, and a block for the three pile groups. It goes straight to AddTitleText, so the
// pieces are translated as they are added.
void DrawPileReactionTitle(const CZiziRedave& d) {
  CBaseModel* m = d.run != nullptr ? &d.run->model : nullptr;
  const CResult* r = m != nullptr ? m->FindResult(d.nCurResult, d.nCurResultKind) : nullptr;
  if (r == nullptr) return;
  const CString caption = ResultCaption(*r);
  CString text;
  text.Format(L"%s - %s", ViewText(L"桩顶竖向力图(单位:kN)"), caption.GetString());
  text += ViewText(L"\\P标注桩顶竖向力，向下为正");

  // The raft block is collected separately and joined on only if a raft qualified, which avoids a
  // heading with nothing under it.
  CString block;
  block.Format(L"\\P\\P\\P%s%s%s", ViewText(L"按筏板统计（"), caption.GetString(), ViewText(L"）对应的桩反力总值∑Np、桩竖向承载力总值∑Ra(抗拔时为∑Rt+∑Gp)："));
  int counted = 0;
  for (INT_PTR i = 0; i < m->m_aRaft.GetSize(); ++i) {
    CRaft* raft = m->m_aRaft[i];
    if (raft == nullptr) continue;
    BorrowedPiles piles;
    if (!RaftPileList(*m, raft, piles) || UnderFiftySquareMetres(*raft)) continue;
    ++counted;
    double reaction = 0.0, capacity = 0.0;
    ReactionAndCapacity(d, piles.list, reaction, capacity);
    block += L"\\P";
    // The line break has been added by now, so a raft belonging to a main raft counts and leaves
    // an empty line, but no figures.
    if (!IsMainRaftOfTitle(*raft)) continue;
    CString head;
    // The number is the raft's place in the model array plus one, not a count of printed rafts. If
    // the second raft is skipped, the lines read 1 and 3.
    head.Format(ViewText(L"筏板 %d，"), static_cast<int>(i) + 1);
    block += ReactionLine(head, reaction, capacity);
  }
  if (counted > 0) text += block;

  if (m->m_aPile.GetSize() > 0) {
    text += L"\\P\\P";
    for (int g = 0; g < 3; ++g) {
      BorrowedPiles piles;
      PileGroup(*m, g, piles);
      if (piles.list.GetSize() == 0) continue;
      double reaction = 0.0, capacity = 0.0;
      ReactionAndCapacity(d, piles.list, reaction, capacity);
      text += L"\\P";
      text += ReactionLine(CString(kPileGroupNames[g]) + ViewText(L"："), reaction, capacity);
    }
  }
  d.AddTitleText(text);
}

void DrawPileHorizontalTitle(const CZiziRedave& d) {
  const CResult* r = d.run != nullptr ? d.run->model.FindResult(d.nCurResult, d.nCurResultKind) : nullptr;
  if (r != nullptr) AddTitleLines(d, {CaptionedTitle(ViewText(L"桩顶水平力图(单位:kN)"), *r), ViewText(L"标注桩顶X向和Y向的水平力(Fx,Fy)")});
}

// Gives 0 without a run, which the callers treat like the editions that have no wording of their
// own.
int TitleCodeEdition(const CZiziRedave& d) { return d.run != nullptr ? d.run->edition : 0; }

// The rule arrives translated from DrawReactionViewTitle. The note on overlapping base areas
// concerns crossing strips and is added only when the model contains foundation beams.
void DrawSoilBearingTitle(const CZiziRedave& d, const wchar_t* rule) {
  std::vector<CString> lines{ViewText(L"地基承载力验算结果(单位:kPa)"), rule};
  if (d.run != nullptr && d.run->model.m_aDiliang.GetSize() > 0)
    lines.emplace_back(ViewText(L"十字形、T形、L形交叉的条形基础，考虑底面积重叠，A'为有效底面积，A为底面积"));
  AddTitleLines(d, lines);
}

void DrawZeroStressTitle(const CZiziRedave& d) {
  huxMText m;
  m.SetTextString(ViewText(L"零应力区面积校验结果"));
  m.SetAlignMode(49);
  m.SetPosition(d.titlePos.x, d.titlePos.y);
  m.SetTextStyle(d.layer->textStyle);
  m.SetHeight(1.5 * d.textSize);
  m.SetLineSpaceFactor(1.2);
  GraphicFunc::AddMText(m);
  // Second block at the same point, with a different alignment mode. Its text begins with "\P", so
  // its first line is empty and the notes start below the heading instead of on top of it. Height,
  // style and spacing remain from the first block.
  m.SetTextString(
      ViewText(L"\\P说明：  1）筏板等按有限元计算情况下的零应力区应该采用非线性分析方法的结果；"
      L"\\P      2）筏板零应力区统计是以相联通的多筏板区域为对象进行的；"
      L"\\P      3）零应力区百分比统计是除含高水组合外的所有标准组合中的最不利组合；"
      L"\\P      4）基床系数为0（不考虑土作用）的单元不参与筏板零应力区面积统计；"));
  m.SetAlignMode(48);
  GraphicFunc::AddMText(m);
}

// The kind of target combination selects the heading, 1 for basic and 2 for standard. Other values
// pass an empty text on, so no heading claims a combination that is not set.
void DrawTargetReactionTitle(const CZiziRedave& d, const wchar_t* basic, const wchar_t* standard, const wchar_t* units) {
  if (d.targetCombKind == 1)
    AddTitleLines(d, {basic, units});
  else if (d.targetCombKind == 2)
    AddTitleLines(d, {standard, units});
  else
    d.AddTitleText(CString());
}

// Worst combination of a pile set over a list: the smallest capacity over reaction, capped at 50; the
// first combination is always taken, a later one only with a strictly smaller ratio.
struct TitleWorstComb {
  double ratio = 50.0;
  // Stays at -1 until a combination is taken, because 0 is a valid index; WorstCombLine tests for
  // it.
  int comb = -1;
  double reaction = 0.0;
  double capacity = 0.0;
};

// Sums the pile set anew for each combination and keeps the lowest ratio of capacity to reaction.
// With a capacity of 6000 and reactions of 4000, 5000 and 5000 the ratios are 1.5, 1.2 and 1.2:
// the second is taken, and the third is not strictly smaller, so it does not replace it.
TitleWorstComb SearchWorstComb(const RunContext& run, const CPileArray& piles, const CArray<int, int>& combs,
                               bool uplift) {
  TitleWorstComb w;
  for (INT_PTR i = 0; i < combs.GetSize(); ++i) {
    double capacity = 0.0, reaction = 0.0;
    SumPileListReaction(run.model, run.fsb, run.soil.model, piles, combs[i], kResultComb, capacity, reaction, uplift ? 3 : 2);
    // The sign is dropped so that uplift and compression give ratios that can be compared in the
    // same way.
    reaction = std::fabs(reaction);
    const double q = capacity / reaction;
    if (i == 0 || q < w.ratio) {
      // A reaction of zero makes the quotient infinite, or not a number if the capacity is zero
      // too. Neither is below 50, so the first combination is stored with 50, and a later one of
      // this sort fails the test above.
      w.ratio = q < 50.0 ? q : 50.0;
      w.comb = combs[i];
      w.reaction = reaction;
      w.capacity = capacity;
    }
  }
  return w;
}

// Prints the stored index plus one, as combinations are numbered from 1 on the drawing. The two
// ratio formats differ in their capacity label and take their arguments in the same order, which
// translations must keep.
CString WorstCombLine(const CString& head, const TitleWorstComb& w, bool uplift) {
  CString s;
  // An empty list names no combination (0 is the first one).
  if (w.comb < 0)
    s.Format(ViewText(L"%s最不利组合 无（列表中没有组合）"), head.GetString());
  else if (uplift)
    s.Format(ViewText(L"%s最不利组合 %d，(∑Rt+∑Gp)/∑Nk= %.2f，∑Nk= %.0f kN，∑Rt+∑Gp= %.0f kN"), head.GetString(), w.comb + 1, w.ratio,
             w.reaction, w.capacity);
  else
    s.Format(ViewText(L"%s最不利组合 %d，∑Ra/∑Nk= %.2f，∑Nk= %.0f kN，∑Ra= %.0f kN"), head.GetString(), w.comb + 1, w.ratio, w.reaction,
             w.capacity);
  return s;
}

// Raft and group summaries of the vertical (uplift false) or the uplift check.
void AppendWorstCombSummaries(const RunContext& run, CString& text, const CArray<int, int>& combs, bool uplift) {
  CBaseModel* m = &run.model;
  CString block(uplift ? ViewText(L"\\P\\P\\P以下按筏板输出(∑Rt+∑Gp)/∑Nk的最不利值及对应组合号，∑Rt为桩抗拔承载力特征值之和，∑Nk为桩反力标准值之和，∑Gp为桩自重之和")
                       : ViewText(L"\\P\\P\\P以下按筏板输出∑Ra/∑Nk的最不利值及对应组合号，∑Ra为桩竖向承载力特征值之和，∑Nk为桩反力标准值之和"));
  int counted = 0;
  for (INT_PTR i = 0; i < m->m_aRaft.GetSize(); ++i) {
    CRaft* raft = m->m_aRaft[i];
    if (raft == nullptr) continue;
    BorrowedPiles piles;
    // The limit of 50 square metres applies to the vertical check only; for uplift, small rafts
    // are listed too. With an empty combination list no raft counts, so the raft block disappears,
    // while the group lines further down still state that there is no combination.
    if (!RaftPileList(*m, raft, piles) || (!uplift && UnderFiftySquareMetres(*raft)) || combs.GetSize() == 0) continue;
    ++counted;
    const TitleWorstComb w = SearchWorstComb(run, piles.list, combs, uplift);
    block += L"\\P";
    if (!IsMainRaftOfTitle(*raft)) continue;
    CString head;
    head.Format(ViewText(L"筏板 %d，"), static_cast<int>(i) + 1);
    block += WorstCombLine(head, w, uplift);
  }
  // As in the pile reaction title, the heading is kept back until at least one raft has counted.
  if (counted > 0) text += block;
  if (m->m_aPile.GetSize() == 0) return;
  text += uplift ? ViewText(L"\\P\\P以下按全部桩输出(∑Rt+∑Gp)/∑Nk的最不利值及对应组合号，∑Rt为桩抗拔承载力特征值之和，∑Gp为桩自重之和，∑Nk为桩反力标准值之和")
                 : ViewText(L"\\P\\P以下按全部桩输出∑Ra/∑Nk的最不利值及对应组合号，∑Ra为桩竖向承载力特征值之和，∑Nk为桩反力标准值之和");
  for (int g = 0; g < 3; ++g) {
    BorrowedPiles piles;
    PileGroup(*m, g, piles);
    if (piles.list.GetSize() == 0) continue;
    text += L"\\P";
    // Searches again for the group as a whole. The worst combination of a group need not be that
    // of one of its rafts, so it can't be derived from the lines above.
    text += WorstCombLine(CString(kPileGroupNames[g]) + ViewText(L"，"), SearchWorstComb(run, piles.list, combs, uplift), uplift);
  }
}

const wchar_t kPileCapLegendCap[] = L"[承台桩] 标注平均桩反力Nk,avg、最大桩反力Nk,max、竖向承载力特征值Ra (括号中为对应组合号)";
const wchar_t kPileCapLegendOther[] = L"[非承台桩] 标注最大桩反力Nk,max、竖向承载力特征值Ra (括号中为对应组合号)";

// The combination list is passed as a pointer to a member of CCombKindLists, so the caller can
// name the list without having a run. It is resolved only after the run has been checked; without
// one the legends are still drawn, without summaries.
void DrawPileVerticalTitle(const CZiziRedave& d, const wchar_t* rule, CArray<int, int> CCombKindLists::*combs) {
  CString text(ViewText(L"桩竖向承载力验算结果(单位:kN)"));
  text += CString(L"\\P") + rule;
  text += CString(L"\\P") + ViewText(kPileCapLegendCap);
  text += CString(L"\\P") + ViewText(kPileCapLegendOther);
  if (d.run != nullptr) AppendWorstCombSummaries(*d.run, text, d.run->combs.*combs, false);
  d.AddTitleText(text);
}

void DrawPileUpliftTitle(const CZiziRedave& d) {
  CString text(ViewText(L"桩抗拔承载力验算结果(单位:kN)\\P标注最大拔出力Tk、抗拔承载力特征值Rt、桩自重Gp (括号中为对应组合号)"));
  // Uplift uses StandCombs as its one list, whereas the vertical check is split into a seismic and
  // a non-seismic view.
  if (d.run != nullptr) AppendWorstCombSummaries(*d.run, text, d.run->combs.StandCombs, true);
  d.AddTitleText(text);
}

// Regional variant with a rule and legends but no worst-combination summaries. The two legends are
// passed raw and looked up in AddTitleLines.
void DrawRegionalPileTitle(const CZiziRedave& d, const wchar_t* rule) {
  AddTitleLines(d, {ViewText(L"广东高规桩竖向承载力验算结果(单位:kN)"), rule, kPileCapLegendCap, kPileCapLegendOther});
}
}  // namespace

bool DrawReactionViewTitle(CZiziRedave& d, int kind) {
  // Affects the wording of the soil checks 304 and 305 only.
  const bool us = TitleCodeEdition(d) == 2;
  switch (kind) {
    case 302: DrawPileReactionTitle(d); return true;
    case 303: DrawPileHorizontalTitle(d); return true;
    case 304:
      DrawSoilBearingTitle(d, us ? ViewText(L"非地震组合 : 当pk,max>fak,显红色") : ViewText(L"非地震组合 : 当pk,avg>fa 或 pk,max>1.2fa,显红色"));
      return true;
    case 305:
      DrawSoilBearingTitle(d, us ? ViewText(L"地震组合 : 当pk,max>ξa*fak,显红色") : ViewText(L"地震组合 : 当pk,avg>faE 或 pk,max>1.2faE,显红色"));
      return true;
    case 306: DrawZeroStressTitle(d); return true;
    case 307:
      // The piles follow JGJ 94-2008 5.2.1 under every edition.
      DrawPileVerticalTitle(d, ViewText(L"非地震组合 : 当Nk,avg>Ra 或 Nk,max>1.2Ra显红色"),
                            &CCombKindLists::StandNonSeismicCombs);
      return true;
    case 308:
      DrawPileVerticalTitle(d, ViewText(L"地震组合 : 当Nk,avg>1.25Ra 或 Nk,max>1.5Ra显红色"),
                            &CCombKindLists::StandSeismicCombs);
      return true;
    case 309:
      AddTitleLines(d, {ViewText(L"桩水平承载力验算结果(单位:kN)"), ViewText(L"标注最大水平力Hk、水平承载力特征值Rh (括号中为对应组合号)"), ViewText(L"Hk为Fx和Fy的合力")});
      return true;
    case 310: DrawPileUpliftTitle(d); return true;
    case 311:
      AddTitleLines(d, {ViewText(L"桩信息图"), ViewText(L"NP:桩定义编号 DP:桩径(mm) PL:桩长(m) R:竖向承载力特征值(kN) K:(-)抗压刚度 (+)抗拔刚度(kN/m)")});
      return true;
    case 312: DrawRegionalPileTitle(d, ViewText(L"仅竖向荷载 : 当Nk,avg>Ra 或 Nk,max>1.1Ra显红色")); return true;
    case 313: DrawRegionalPileTitle(d, ViewText(L"竖向荷载与风荷载的组合 : 当Nk,avg>1.2Ra 或 Nk,max>1.3Ra显红色")); return true;
    case 314: DrawRegionalPileTitle(d, ViewText(L"竖向荷载与地震作用的组合 : 当Nk,avg>1.25Ra 或 Nk,max>1.5Ra显红色")); return true;
    case 315:
      DrawTargetReactionTitle(d, ViewText(L"基本组合最大基底压力"), ViewText(L"标准组合最大基底压力"), ViewText(L"(单位:kPa，压正拉负，括号内为控制组合号)"));
      return true;
    case 316:
      DrawTargetReactionTitle(d, ViewText(L"基本组合最小基底压力"), ViewText(L"标准组合最小基底压力"), ViewText(L"(单位:kPa，压正拉负，括号内为控制组合号)"));
      return true;
    case 317:
      DrawTargetReactionTitle(d, ViewText(L"基本组合最大桩反力"), ViewText(L"标准组合最大桩反力"), ViewText(L"(单位:kN，压正拉负，括号内为控制组合号)"));
      return true;
    case 318:
      DrawTargetReactionTitle(d, ViewText(L"基本组合最小桩反力"), ViewText(L"标准组合最小桩反力"), ViewText(L"(单位:kN，压正拉负，括号内为控制组合号)"));
      return true;
    default: return false;
  }
}

// Titles of the civil-defence grade, bar-direction, centroid-check and reinforcement views.
namespace {
// Member kinds of the material lines, in their order: name, concrete and bar slot, count, and the slot of
// the piles under the kind (-1 none).
struct RebarTitleKind {
  const wchar_t* name;
  // Index into the concrete grades, the concrete strengths and the bar grades of the calculation
  // parameters alike.
  int slot;
  int count;
  int pileSlot;
  // Must be set wherever pileSlot is not negative, because ConcreteLine then passes it to a %s
  // placeholder.
  const wchar_t* pileName;
};

// Lists the member kinds the model really contains, in the fixed order of the table, so that the
// concrete and the bar line name the same kinds in the same order. The table is rebuilt on each
// call, since the counts belong to the model passed in.
std::vector<RebarTitleKind> PresentKinds(const CBaseModel& m) {
  const RebarTitleKind all[] = {
      {ViewText(L"筏板"), CCalPara::kRAFT, static_cast<int>(m.m_aRaft.GetSize()), CCalPara::kPILE, ViewText(L"板下桩")},
      {ViewText(L"承台"), CCalPara::kDAIS, static_cast<int>(m.m_aDais.GetSize()), CCalPara::kDAISPILE, ViewText(L"承台桩")},
      {ViewText(L"地基梁"), CCalPara::kFBEAM, static_cast<int>(m.m_aDiliang.GetSize()), -1, nullptr},
      {ViewText(L"拉梁"), CCalPara::kLL, static_cast<int>(m.m_aLaliang.GetSize()), -1, nullptr},
      {ViewText(L"条形基础"), CCalPara::kTJ, static_cast<int>(m.m_aTiaoji.GetSize()), -1, nullptr},
      {ViewText(L"独立基础"), CCalPara::kDJ, static_cast<int>(m.m_aDuji.GetSize()), -1, nullptr},
  };
  std::vector<RebarTitleKind> present;
  for (const RebarTitleKind& k : all)
    if (k.count > 0) present.push_back(k);
  return present;
}

// "[混凝土强度等级]  筏板:C30(板下桩:C35) ..." or with characteristic strengths under Eurocode 2.
CString ConcreteLine(const CBaseModel& m, bool characteristic) {
  const CCalPara& para = CalParaOf(m);
  CString line(characteristic ? ViewText(L"[混凝土强度标准值，单位MPa]") : ViewText(L"[混凝土强度等级]"));
  const bool piles = m.m_aPile.GetSize() > 0;
  for (const RebarTitleKind& k : PresentKinds(m)) {
    const int grade = para.nBetonLevel[k.slot];
    CString item;
    // The pile grade is added in brackets for rafts and caps as soon as the model has piles at
    // all. It is not checked whether piles stand under that very kind. Grades 30 and 35 for raft
    // and piles give "C30" with "C35" in the brackets.
    if (piles && k.pileSlot >= 0) {
      const int pile = para.nBetonLevel[k.pileSlot];
      if (characteristic)
        item.Format(L"  %s:fck=%.1f(%s:fck=%.1f)", k.name, para.ConcreteStrength(k.slot), k.pileName,
                    para.ConcreteStrength(k.pileSlot));
      else
        item.Format(L"  %s:C%d(%s:C%d)", k.name, grade, k.pileName, pile);
    } else if (characteristic) {
      item.Format(L"  %s:fck=%.1f", k.name, para.ConcreteStrength(k.slot));
    } else {
      item.Format(L"  %s:C%d", k.name, grade);
    }
    line += item;
  }
  return line;
}

// "[主筋强度]  筏板:fy=360 ..." or the characteristic fyk under Eurocode 2.
CString BarLine(const CBaseModel& m, bool characteristic) {
  const CCalPara& para = CalParaOf(m);
  CString line(characteristic ? ViewText(L"[主筋强度标准值，单位MPa]") : ViewText(L"[主筋强度]"));
  for (const RebarTitleKind& k : PresentKinds(m)) {
    const int grade = para.nSteelLevel[k.slot];
    CString item;
    if (characteristic) {
      float fyk = 0.0f;
      GetRebarFyk(m.m_pCalPara, grade, &fyk, nullptr);
      item.Format(L"  %s:fyk=%.1f", k.name, static_cast<double>(fyk));
    } else {
      float fy = 0.0f;
      GetRebarFy_GB(m.m_pCalPara, &grade, nullptr, &fy, nullptr, nullptr);
      item.Format(L"  %s:fy=%.0f", k.name, static_cast<double>(fy));
    }
    line += item;
  }
  return line;
}

// Title of the reinforcement area view, followed by the top and bottom legend. The material lines
// show characteristic strengths when the model's code type is 1, and grades with design strengths
// otherwise.
void DrawRebarAreaTitle(const CZiziRedave& d) {
  const CBaseModel* m = d.run != nullptr ? &d.run->model : nullptr;
  if (m == nullptr) return;
  const CCalPara& para = d.run->para;
  const bool ec = m->m_nCodeType == 1;
  CString spacing;
  // The cast makes sure that a double reaches %.0f, whatever numeric type the spacing field has.
  spacing.Format(ViewText(L"地基梁箍筋面积为箍筋间距ss=%.0fmm对应的Asv"), static_cast<double>(para.m_nFBeamSteelSpace));
  std::vector<CString> lines{ViewText(L"基础混凝土构件配筋面积图"),
                             ViewText(L"[地基梁，拉梁，承台梁(两桩)] 单位cm*cm，[筏板，承台，独立基础，钢筋混凝土条形基础] 单位cm*cm/m"), spacing};
  if (para.IsTBeamRebarByPart() != 0)
    lines.emplace_back(ViewText(L"倒T形地基梁按腹板、翼缘分别配置纵向底筋，FB 为腹板底筋面积，YY 为翼缘底筋面积"));
  lines.push_back(ConcreteLine(*m, ec));
  lines.push_back(BarLine(*m, ec));
  lines.emplace_back(ViewText(L"超过最大配筋率时显示为红色"));
  AddTitleLines(d, lines);
  DrawTopBottomLegend(d, d.titlePos.x, d.titlePos.y - 20.0 * d.textSize);
}

void DrawRebarRatioTitle(const CZiziRedave& d) {
  const CBaseModel* m = d.run != nullptr ? &d.run->model : nullptr;
  if (m == nullptr) return;
  const CCalPara& para = d.run->para;
  // Held as a double because the format prints it twice, once as the spacing behind Asv and once
  // as the s of the ratio.
  const double s = para.m_nFBeamSteelSpace;
  CString spacing;
  spacing.Format(ViewText(L"地基梁配箍率按Asv/(b*s)输出，Asv为箍筋间距取%.0fmm时的箍筋面积，b为地基梁宽度，s为箍筋间距%.0fmm"), s, s);
  std::vector<CString> lines{ViewText(L"基础混凝土构件配筋率图"), spacing};
  if (para.IsTBeamRebarByPart() != 0)
    lines.emplace_back(ViewText(L"倒T形地基梁按腹板、翼缘分别配置纵向底筋，FB 为腹板底部配筋率，YY 为翼缘底部配筋率"));
  // This view passes false, so materials appear as grades and design strengths under every code
  // type, unlike in the area title.
  lines.push_back(ConcreteLine(*m, false));
  lines.push_back(BarLine(*m, false));
  lines.emplace_back(ViewText(L"超过最大配筋率时显示为红色"));
  AddTitleLines(d, lines);
  DrawTopBottomLegend(d, d.titlePos.x, d.titlePos.y - 20.0 * d.textSize);
}

void DrawSlabBarAreaTitle(const CZiziRedave& d, int kind) {
  static const wchar_t* const raft[] = {ViewText(L"筏板X向顶筋面积图(cm^2/m)"), ViewText(L"筏板X向底筋面积图(cm^2/m)"), ViewText(L"筏板Y向顶筋面积图(cm^2/m)"),
                                        ViewText(L"筏板Y向底筋面积图(cm^2/m)"), ViewText(L"筏板双层双向配筋面积图(cm^2/m)")};
  static const wchar_t* const slab[] = {ViewText(L"防水板X向顶筋面积图(cm^2/m)"), ViewText(L"防水板X向底筋面积图(cm^2/m)"),
                                        ViewText(L"防水板Y向顶筋面积图(cm^2/m)"), ViewText(L"防水板Y向底筋面积图(cm^2/m)"),
                                        ViewText(L"防水板双层双向配筋面积图(cm^2/m)")};
  // Two number ranges share one table of five titles: 807 to 811 and 855 to 859 both map to 0 to
  // 4. Thus 809 and 857 each give 2, the top bars in Y. The case labels in DrawRebarViewTitle keep
  // the index in range.
  const int i = kind >= 855 ? kind - 855 : kind - 807;
  std::vector<CString> lines{d.printer->nModel == 1 ? slab[i] : raft[i]};
  // The waterproof-slab combinations are looked at as well when that model exists; otherwise a
  // null pointer stands for them.
  if (d.run != nullptr && HasRenfangComb(d.run->model, d.run->fsb != nullptr ? &d.run->fsb->m_aLoadComb : nullptr))
    lines.emplace_back(ViewText(L"显示为紫色表示配筋由人防组合控制"));
  AddTitleLines(d, lines);
  // Entry 4 is the view with both layers and directions, the one that needs the key for top and
  // bottom values. The title is just one or two lines long, so 5 text sizes of distance suffice in
  // place of 20.
  if (i == 4) DrawTopBottomLegend(d, d.titlePos.x, d.titlePos.y - 5.0 * d.textSize);
}

// One line eight title heights below the title point.
void DrawCentroidTitle(const CZiziRedave& d, const wchar_t* text) {
  const double h = 1.5 * d.textSize;
  GraphicFunc::AddText(text, d.titlePos.x, d.titlePos.y - 8.0 * h, nullptr, 49, d.layer->textStyle, h, 0.0);
}
}  // namespace

bool DrawRebarViewTitle(CZiziRedave& d, int kind) {
  switch (kind) {
    case 114:
    case 115:
    case 116:
      AddTitleLines(d, {ViewText(L"人防等级图"), ViewText(L"NRF:非人防  C5:常规5级  C6:常规6级"), ViewText(L"H4:核4级  H4B:核4B级  H5:核5级  H6:核6级  H6B:核6B级"),
                        ViewText(L"注：[基础建模]模块支持按构件修改，[基础计算及结果输出]仅支持按单元修改")});
      return true;
    case 117:
    case 121:
    case 122:
      AddTitleLines(d, {ViewText(L"配筋方向图(单位:度)"), ViewText(L"按正交方式配筋(x、y向)，图中数值表示x向配筋与整体坐标X轴夹角"),
                        ViewText(L"注：[基础建模]模块支持按构件修改，[基础计算及结果输出]仅支持按单元修改")});
      return true;
    case 701: DrawCentroidTitle(d, ViewText(L"筏板重心校核图")); return true;
    case 702: DrawCentroidTitle(d, ViewText(L"群桩重心校核图")); return true;
    case 704: DrawCentroidTitle(d, ViewText(L"群桩重心计算")); return true;
    case 705: DrawCentroidTitle(d, ViewText(L"荷载中心计算")); return true;
    case 802:
    case 850: DrawRebarAreaTitle(d); return true;
    case 803:
    case 851: DrawRebarRatioTitle(d); return true;
    case 804:
    case 806:
    case 852:
    case 854: AddOneLineTitle(d, CString(ViewText(L"配筋方向图"))); return true;
    case 807:
    case 808:
    case 809:
    case 810:
    case 811:
    case 855:
    case 856:
    case 857:
    case 858:
    case 859: DrawSlabBarAreaTitle(d, kind); return true;
    default: return false;
  }
}

// Titles of the waterproof-slab load and result views.
namespace {
const wchar_t kFsbTitleEditNote[] = L"注：[基础建模]模块支持按构件修改，[基础计算及结果输出]仅支持按单元修改";

// "<title> - <caption>" of the selected waterproof-slab result and the further lines; nothing without it.
bool DrawFsbResultTitle(const CZiziRedave& d, const wchar_t* title, std::vector<CString> more) {
  // Searches the waterproof-slab model, not the main one; the same number and kind would name a
  // different result there. The view titles of the main model fall back to the bare title when
  // nothing is selected, whereas here nothing is drawn.
  const CResult* r = (d.run != nullptr && d.run->fsb != nullptr) ? d.run->fsb->FindResult(d.nCurResult, d.nCurResultKind) : nullptr;
  if (r == nullptr) return false;
  // The list is taken by value because the captioned title is inserted at its front. The further
  // lines may be translated or raw.
  more.insert(more.begin(), CaptionedTitle(title, *r));
  AddTitleLines(d, more);
  return true;
}

void DrawFsbMeshTitle(const CZiziRedave& d) {
  if (d.run == nullptr || d.run->fsb == nullptr) return;
  CString counts;
  counts.Format(ViewText(L"[板元总数]%d，[梁元总数]%d"), static_cast<int>(d.run->fsb->m_aFeaPlate.GetSize()),
                static_cast<int>(d.run->fsb->m_aFeaBeam.GetSize()));
  AddTitleLines(d, {CString(ViewText(L"防水板网格划分图")), counts});
}

void DrawFsbPunchTitle(const CZiziRedave& d, const wchar_t* title) {
  // Stands in when there is no run, so the spacing line shows the default value. It is declared at
  // function level because para may refer to it until the title is drawn.
  const CCalPara defaults;
  const CCalPara& para = d.run != nullptr ? d.run->para : defaults;
  CString spacing;
  spacing.Format(ViewText(L"抗冲切箍筋面积为箍筋间距ss=%.0fmm对应的Asv"), static_cast<double>(para.m_nFBeamSteelSpace));
  // The limits quoted in the text form three bands, with 0.7/1.2 being about 0.58: a ratio of 0.5
  // is red, 0.8 is yellow with the stirrup area in brackets, and 1.0 or more needs neither mark.
  AddTitleLines(d, {CString(title), ViewText(L"R/S - 防水板抗冲切承载力/独立基础(桩基承台)冲切力，当R/S < 0.7/1.2时显红色，截面不满足要求"),
                    ViewText(L"R/S 当0.7/1.2 < R/S < 1.0时显黄色，括号内为抗冲切箍筋面积"), spacing});
}

// Same distance as the legends of the moment and reinforcement views, to clear a title of several
// lines.
void LegendBelowTitle(const CZiziRedave& d) { DrawTopBottomLegend(d, d.titlePos.x, d.titlePos.y - 20.0 * d.textSize); }
}  // namespace

// Last group in the chain of DrawKindTitle. As in the other groups, true means that the kind is
// known, even when the model or the selected result is missing and no title appears.
bool DrawFsbViewTitle(CZiziRedave& d, int kind) {
  switch (kind) {
    case 213:
    case 218: AddTitleLines(d, {ViewText(L"防水板恒载图(单位:kPa)"), kFsbTitleEditNote}); return true;
    case 214:
    case 219: AddTitleLines(d, {ViewText(L"防水板活载图(单位:kPa)"), kFsbTitleEditNote}); return true;
    case 215:
    case 220: AddTitleLines(d, {ViewText(L"防水板水浮力图 - 历史最低水位(单位:kPa)")}); return true;
    case 216:
    case 221: AddTitleLines(d, {ViewText(L"防水板水浮力图 - 历史最高水位(单位:kPa)")}); return true;
    case 217:
    case 222:
      AddTitleLines(d, {ViewText(L"防水板人防荷载图(单位:kPa，向上为正)"), ViewText(L"注1：依据《人民防空地下室设计规范》GB50038-2005条文说明第4.8.16条，"),
                        ViewText(L"防水板承受的等效静荷载来自于: 动荷载产生的土中压缩波从侧面绕射到防水底板上"),
                        ViewText(L"注2：[基础建模]模块支持按构件修改，[基础计算及结果输出]仅支持按单元修改")});
      return true;
    case 901: AddOneLineTitle(d, CString(ViewText(L"防水板计算简图"))); return true;
    case 902: DrawFsbMeshTitle(d); return true;
    case 903:
      AddTitleLines(d, {ViewText(L"防水板恒荷载图(向下为正，单位:kPa)"), ViewText(L"恒载=自重+覆土重+板面恒载，（）内为覆土重，第2行为板面恒载")});
      return true;
    case 904: AddOneLineTitle(d, CString(ViewText(L"防水板活荷载图(向下为正，单位:kPa)"))); return true;
    case 905: AddOneLineTitle(d, CString(ViewText(L"防水板水浮力图(历史最低水位，向上为正，单位:kPa)"))); return true;
    case 906: AddOneLineTitle(d, CString(ViewText(L"防水板水浮力图(历史最高水位，向上为正，单位:kPa)"))); return true;
    case 907: AddOneLineTitle(d, CString(ViewText(L"底板人防荷载图(向上为正，单位:kPa)"))); return true;
    case 908:
      // The legend depends on the title having been drawn, so that without a selected result no
      // lone key is left on the drawing.
      if (DrawFsbResultTitle(d, ViewText(L"防水板弯矩图"), {ViewText(L"单位:kN-m/m，板底受拉为正")})) LegendBelowTitle(d);
      return true;
    case 909:
      // The envelope does not belong to a single result, so title and legend are drawn without
      // looking for a selection.
      AddTitleLines(d, {ViewText(L"防水板弯矩包络图"), ViewText(L"单位:kN-m/m，板底受拉为正")});
      LegendBelowTitle(d);
      return true;
    case 910: DrawFsbResultTitle(d, ViewText(L"防水板Mx弯矩图"), {ViewText(L"单位:kN-m/m，表示沿Y轴单位宽度的弯矩，板底受拉为正")}); return true;
    case 911: DrawFsbResultTitle(d, ViewText(L"防水板My弯矩图"), {ViewText(L"单位:kN-m/m，表示沿X轴单位宽度的弯矩，板底受拉为正")}); return true;
    case 912: DrawFsbResultTitle(d, ViewText(L"防水板剪力图"), {ViewText(L"单位:kN/m，向上为正")}); return true;
    case 913: AddTitleLines(d, {ViewText(L"防水板剪力包络图"), ViewText(L"单位:kN/m，向上为正")}); return true;
    case 914: DrawFsbResultTitle(d, ViewText(L"防水板Qx剪力图"), {ViewText(L"单位:kN/m，表示沿Y轴单位宽度的剪力，向上为正")}); return true;
    case 915: DrawFsbResultTitle(d, ViewText(L"防水板Qy剪力图"), {ViewText(L"单位:kN/m，表示沿X轴单位宽度的剪力，向上为正")}); return true;
    case 916: DrawFsbResultTitle(d, ViewText(L"防水板位移图"), {ViewText(L"单位:mm，向上为正")}); return true;
    case 917:
      DrawFsbResultTitle(d, ViewText(L"防水板支座反力图"), {ViewText(L"轴力N（单位:kN，向上为正）"), ViewText(L"弯矩Mx（单位:kN*M）"), ViewText(L"弯矩My（单位:kN*M）")});
      return true;
    case 918: DrawFsbResultTitle(d, ViewText(L"防水板基桩拔力图"), {ViewText(L"单位:kN，受拉为正")}); return true;
    case 919: AddOneLineTitle(d, CString(ViewText(L"防水板桩抗拉刚度图(单位:kN/m)"))); return true;
    case 920:
      AddTitleLines(d, {ViewText(L"桩/锚杆抗拔承载力验算结果"), ViewText(L"当Nk>Rt+Gp时显红色，Nt为基桩拔力，Rt为抗拔承载力，Gp为桩/锚杆自重")});
      return true;
    case 921: DrawFsbPunchTitle(d, ViewText(L"防水板冲切验算结果")); return true;
    case 922: DrawFsbPunchTitle(d, ViewText(L"防水板冲切验算结果(下柱墩反向冲切)")); return true;
    case 923:
      AddTitleLines(d, {ViewText(L"防水板局部抗浮验算结果"),
                        ViewText(L"输出数值自上而下分别为：柱（墙）竖向荷载 G，防水板传给柱（墙）的竖向荷载 Nw，G-Nw 最不利值及对应组合号"),
                        ViewText(L"G 向下为正，Nw 向上为正，遍历防水板设计的所有基本组合得到 G-Nw 的最不利值（最小值），G-Nw < 0 显红色"),
                        ViewText(L"G-Nw < 0 表明柱（墙）荷载不足以抵抗防水板荷载，此时柱（墙）不可视为支座，建议按筏板建模并在计算时考虑地基非线性")});
      return true;
    default: return false;
  }
}
