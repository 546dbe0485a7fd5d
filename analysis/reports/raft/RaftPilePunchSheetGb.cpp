// Punching sheet of a single pile punching the raft under the Chinese codes (JGJ 94-2008 5.9.7), in Chinese
// and in English.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "reports/raft/RaftPunchSheet.h"
#include "reports/raft/RaftPunchSheetParts.h"
#include "reports/raft/RaftSheetRows.h"

#include "codes/Ec2AciFormulas.h"
#include "codes/MaterialStrength.h"
#include "drawing/CBaseLayer.h"
#include "drawing/punch/PunchDraw.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "members/punch/PunchCheck.h"
#include "model/CBaseModel.h"
#include "model/CCalPara.h"
#include "model/CColumn.h"
#include "model/CColumnPierDef.h"
#include "model/CPunchMember.h"
#include "model/ReportTime.h"
#include "model/RunContext.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"
#include "geometry/xAngle.h"

namespace punchsheet {
namespace {

// Cover + 10 of the face the pile punches, by the second bearing id (else the first): raft (its top cover on
// the English sheet), cap, footing.
int PileSheetCover(const RunContext& run, const CPunchMember& body, bool raftTop = false) {
  const CCalPara& p = run.para;
  const int id = body.m_nBearSubId != -1 ? body.m_nBearSubId : body.m_nBearId;
  if (id >= 0 && id < 10000) return (raftTop ? p.nBHC_Top : p.nBHC[CCalPara::kRAFT]) + 10;
  if (id >= 10000 && id < 20000) return p.nBHC[CCalPara::kDAIS] + 10;
  if (id >= 20000 && id < 30000) return p.nBHC[CCalPara::kDJ] + 10;
  return 0;
}

void GbPilePunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  DrawPileSections(pen, w);
  const double h = PileSheetCover(run, body) + w.dH0;
  const double betaHp = CalcuBetaHp_GB50010(h);
  double ft = GetConcreteFt(body.GetConcreteGrade(run.model));
  if (std::fabs(ft) < 1e-6) ft = GetConcreteFt(run.para.nBetonLevel[kRaftConcreteSlot]);
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  WriteBanner(f, KindTitle(kPunchPile));
  WriteSectionHeading(f, "一、基本说明");
  Rule(f);
  Notes(f, {"以下输出单桩对筏板的冲切验算结果", "分3种情况验算", "(1) 内部基桩对筏板冲切"});
  Line(f, Note("验算公式: Nl <= 2.8*(bp+h0)*βhp*ft*h0", 6));
  Line(f, Note("(2) 内部基桩对筏板冲切，但冲跨比λ小于1.0"));
  Line(f, Note("验算公式: Nl <= [∑(βi*umi)]*βhp*ft*h0", 6));
  Line(f, Note("βi=0.84/(λi+0.2)", 16));
  Line(f, Note("当λi=1.0时，情况(2)同情况(1)", 16));
  Line(f, Note("(3) 边桩、角桩对筏板冲切"));
  Line(f, Note("验算公式: Nl <= [∑(βi*umi)]*βhp*ft*h0", 6));
  Line(f, Note("βi=0.56/(λi+0.2)", 16));
  Rule(f);
  Notes(f, {"各符号含义如下", "Nl:   在荷载效应基本组合下，基桩净反力设计值(kN)"});
  Line(f, Note("当桩上有柱(墙)时，计算Nl时先扣减柱(墙)荷载", 8));
  const char* bpLine = "bp:   对于圆桩，取bp=0.8*d(d为圆桩直径)，对于方桩为边长(mm)";
  const char* hpLine = "βhp: 筏板受冲切承载力截面高度影响系数，按桩基规范第5.9.7条计算";
  const char* ftLine = "ft:   筏板混凝土轴心抗拉强度设计值(MPa)";
  const char* h0Line = "h0:   筏板有效高度，按(筏板厚度-保护层厚度-10)计算(mm)";
  Notes(f, {bpLine, hpLine, ftLine, h0Line, "βi:  冲切系数", "λi:  冲跨比，按a/h0计算，a为桩边缘到柱(墙)边或变阶处的水平距离",
            "依据混凝土结构设计规范11.1.6条规定，地震组合下受冲切承载力除以0.85",
            "依据人民防空地下室设计规范4.2.3条规定，人防组合下混凝土强度设计值予以调整"});
  Rule(f);
  std::fputs("\n", f);
  const char* type = pos == 1 ? "内桩冲板(λ=1.0)" : pos == 2 ? "内桩冲板(λ<1.0)" : pos == 3 ? "边桩冲板" : pos == 4 ? "角桩冲板" : "内桩冲板";
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, 20) + L(v, 20)); };
  key("冲切类型", type);
  key("桩编号", ReportFormat("ZH-%d", pile + 1));
  key("冲切锥形成方法", "桩外轮廓换算成正方形后向外偏移h0");
  std::fputs("\n", f);
  WritePileGeometry(f, w, true);
  WriteSectionHeading(f, "三、荷载信息");
  Rule(f);
  Notes(f, {"以下输出各基本组合下的桩净反力Nl(kN)", "Np:  桩反力(kN)", "Nl:  桩净反力，Nl = Np - Fz，当桩受拉时Np为0，Nl为0", "Fz:  竖向力(kN)"});
  Line(f, Note("一般情况下，Fz仅含有冲切锥体范围内的自重、板面荷载、覆土重，", 7));
  Line(f, Note("当桩上有柱(墙)时，Fz含柱(墙)竖向荷载。", 7));
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("组合号", 6) + R("Nl", 12) + R("Np", 12) + R("Fz", 12));
  for (const PunchLoadRow& r : PilePunchLoadRows(RaftPunchInput(run, w), body))
    Line(f, L(ReportFormat("(%2d)", r.comb + 1), 6) + R(Num("%.1f", r.Fl), 12) + R(Num("%.1f", r.R), 12) + R(Num("%.1f", r.Fz), 12));
  std::fputs("\n", f);
  WriteSectionHeading(f, "四、验算结果");
  Rule(f);
  Notes(f, {"以下输出单桩对筏板的冲切验算结果", "Comb: 最不利组合号", "Nl:   桩净反力设计值(kN)"});
  if (pos == 1) {
    Line(f, Note(bpLine));
  } else {
    Notes(f, {"um:   冲切临界截面周长(mm)", "β:   冲切系数，当各方向冲跨比不同时按下式计算"});
    Line(f, Note("β=∑(βi*umi)/∑umi", 8));
    Line(f, Note("βi为各方向冲切系数，umi为各方向临界截面边长", 8));
  }
  Notes(f, {hpLine, ftLine, h0Line, "R/S:  冲切安全系数，小于1.0时不满足要求"});
  Line(f, Note("当有剪力墙横跨冲切面时，不验算冲切，R/S输出50.00", 8));
  Rule(f);
  std::fputs("\n", f);
  std::string head = L("桩编号", 6) + R("Comb", 6) + R("Nl", 8);
  head += pos == 1 ? R("bp", 8) : R("um", 8) + R("β", 8);
  Line(f, head + R("βhp", 6) + R("ft", 6) + R("h0", 6) + R("R/S", 6) + R("验算结果", 12));
  const PunchSectRec rec = w.nSectRecCount > 0 ? w.pSectRec[0] : PunchSectRec();
  std::string row = L(ReportFormat("%d", pile + 1), 6) + R(ReportFormat("(%2d)", rec.nComb + 1), 6) + R(Num("%.1f", rec.dFl), 8);
  row += pos == 1 ? R(Num("%.1f", w.dBc), 8) : R(Num("%.0f", w.dUm), 8) + R(Num("%.2f", w.dBeta0), 8);
  SkipNotes notes(run.model, false);
  Line(f, row + R(Num("%.2f", betaHp), 6) + R(Num("%.2f", ft), 6) + R(Num("%.0f", w.dH0), 6) +
              notes.Cells(w, rec, ReportFormat("%d", pile + 1), 6, Verdict(rec.dRatio)));
  notes.Write(f);
  std::fputs("\n", f);
  DrawPunchRatio(pen, run.model, w, false);
}

void GbPilePunchSheetEn(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  DrawPileSections(pen, w, false);
  const double betaHp = CalcuBetaHp_GB50010(PileSheetCover(run, body, true) + w.dH0);
  double ft = GetConcreteFt(body.GetConcreteGrade(run.model));
  if (std::fabs(ft) < 1e-6) ft = GetConcreteFt(run.para.nBetonLevel[kRaftConcreteSlot]);
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  Rule(f);
  Line(f, "*                              qel-F Result of Pile Punching Raft                *");
  Rule(f);
  std::fputs("\n", f);
  WriteReportTimeCN(f);
  WriteSectionHeading(f, "1. General");
  Rule(f);
  EnBox(f, {"*  The calculation results of Following  output Pile punching raft result.       *",
            "*  Calculate by three condition                                                  *",
            "*  (1) inner pile                                                                *",
            "*      Formula: Nl <= 2.8*(bp+h0)*βhp*ft*h0                                     *",
            "*  (2) inner pile, punch ratio λ<1.0                                            *",
            "*      Formula: Nl <= [∑(βi*umi)]*βhp*ft*h0                                   *",
            "*               βi=0.84/(λi+0.2)                                               *",
            "*               when λi=1.0, condition (2) is condition (1)                     *",
            "*  (3) edge pile, corner pile                                                    *",
            "*      Formula: Nl <= [∑(βi*umi)]*βhp*ft*h0                                   *",
            "*               βi=0.56/(λi+0.2)                                               *"});
  Rule(f);
  EnBox(f, {"*  The meanings of the symbols are as follows                                    *",
            "*  Comb: The most unfavorable combination number                                 *",
            "*  Nl:   Pile net reaction force design value(kN)                                *",
            "*  bp:   Circular piles, bp=0.8*d and d is diameter. Square piles, side length.  *",
            "*  βhp: Influence coefficient of section height of plate subjected to punching  *",
            "*        shear capacity.                                                         *",
            "*  ft:   Design value of axial tensile strength of concrete(MPa)                 *",
            "*  h0:   Effective height                                                        *",
            "*  um:   critical perimeter of punching section(mm)                              *",
            "*  β:   punch coefficient, calculate by following formula when punch ratio      *",
            "*        is different                                                            *",
            "*        β=∑(βi*umi)/∑umi                                                    *",
            "*        βi is punch coefficient on one direction.                              *",
            "*        umi is punch length on one direction.                                   *",
            "*  λi:  punch ratio, calculate as a/h0, a is distance from pile boundary to     *",
            "*        column(wall) boundary                                                   *",
            "*  R/S:  Punching safety factor.                                                 *",
            "*  R/S : 50.0 when the pile center in the column wall punching cone range.       *",
            "*  GB50010-2010 11.1.6: seismic punching capacity divided by 0.85                *",
            "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Punching type", 35) + L(pos == 2   ? "Inner pile punching raft (λ<1.0)"
                                      : pos == 3 ? "Boundary pile punching raft"
                                      : pos == 4 ? "Conner pile punching raft"
                                                 : "Inner pile punching raft (λ=1.0)",
                                      35));
  Line(f, L("Pile No.", 35) + L(ReportFormat("ZH-%d", pile + 1), 50));
  Line(f, L("Punching cone forming method", 50) +
              L("The outer contour of the pile is converted into a square and then offset h0", 50));
  std::fputs("\n", f);
  WriteSectionHeading(f, "2. Geometric Information");
  Line(f, "In the global coordinate system, the coordinates of the square corner:");
  PointTable(f, w.nHullCount, w.pHullX, w.pHullY, "X(mm)", "Y(mm)");
  Line(f, "Coordinates of pile center:");
  Line(f, Num("XG = %.0f", w.ptHullCentroid.x));
  Line(f, Num("YG = %.0f", w.ptHullCentroid.y));
  std::fputs("\n", f);
  Line(f, "Coordinates of the critical section in the global coordinate system:");
  PointTable(f, w.nSectCount, w.pSectX, w.pSectY, "X(mm)", "Y(mm)");
  Line(f, "Square side length:");
  Line(f, Num("bp = %.0f", w.dBc));
  std::fputs("\n", f);
  WriteSectionHeading(f, "3. Load");
  Rule(f);
  EnBox(f, {"*  Following output of basic combination of the pile under the net reaction      *",
            "*  Nl(kN)                                                                        *"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Comb  ", 6) + R("Nl", 8));
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    double n = 0.0, mx = 0.0, my = 0.0;
    body.GetBodyLoad(run.model, basic[i], w.ptHullCentroid, &n, &mx, &my);
    Line(f, L(ReportFormat("(%2d)", basic[i] + 1), 6) + R(Num("%.1f", n > 0.0 ? n : 0.0), 8));
  }
  std::fputs("\n", f);
  WriteSectionHeading(f, "4. Result");
  Rule(f);
  EnBox(f, {"*  The following results of pile punching raft are output                        *",
            "*  Comb: The most unfavorable combination number                                 *",
            "*  Nl:   Pile net reaction force design value(kN)                                *"});
  if (pos == 1)
    Line(f, "*  bp: Circular piles, bp = 0.8 * d (d is diameter). Square piles, bp is side length*");
  else
    EnBox(f, {"*  um:   critical perimeter of punching section(mm)                              *",
              "*  β:   punch coefficient, calculate by following formula when punch ratio      *",
              "*        β=∑(βi*umi)/∑umi                                                    *",
              "*        βi is punch coefficient on one direction.                              *",
              "*        umi is punch length on one direction.                                   *"});
  EnBox(f, {"*  βhp: Section height influence coff                                           *",
            "*  ft:   Design value of axial tensile strength of concrete(MPa)                 *",
            "*  h0:   Effective height                                                        *",
            "*  R/S:  Punching safety factor.                                                 *",
            "*  R/S : 50.0 when the pile center in the column wall punching cone range.       *",
            "*  GB50010-2010 11.1.6: seismic punching capacity divided by 0.85                *",
            "*  GB50038-2005 4.2.3: concrete strengths adjusted under civil defence           *"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("Column No.", 10) + R("Comb", 6) + R("Nl", 8) + (pos == 1 ? R("bp", 8) : R("um", 8) + R("β", 8)) + R("βhp", 6) +
              R("ft", 6) + R("h0", 6) + R("R/S", 6) + R("Result", 12));
  const PunchSectRec rec = w.nSectRecCount > 0 ? w.pSectRec[0] : PunchSectRec();
  SkipNotes notes(run.model, true);
  Line(f, L(ReportFormat("%d", pile + 1), 10) + R(ReportFormat("(%2d)", rec.nComb + 1), 6) +
              R(Num("%.1f", rec.dFl), 8) +
              (pos == 1 ? R(Num("%.1f", w.dBc), 8) : R(Num("%.0f", w.dUm), 8) + R(Num("%.2f", w.dBeta0), 8)) +
              R(Num("%.2f", betaHp), 6) + R(Num("%.2f", ft), 6) + R(Num("%.0f", w.dH0), 6) +
              notes.Cells(w, rec, ReportFormat("%d", pile + 1), 6, EnVerdict(rec.dRatio)));
  notes.Write(f);
  std::fputs("\n", f);
  double angle = w.dSectAngle;
  AngleTo14(angle);
  DrawRatioLabel(pen, run.model, w, "R/S=%.2f", angle, true);
}

}  // namespace
}  // namespace punchsheet

void CRaftTxt::WritePilePunchSheet_GB(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::GbPilePunchSheet(run, pen, f, body);
}

void CRaftTxt_EN::WritePilePunchSheet_EN(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::GbPilePunchSheetEn(run, pen, f, body);
}
