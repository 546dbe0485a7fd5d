// Punching sheet of one member under ACI 318M-14 (22.6.5.2, 8.4.4.2), Chinese text.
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

constexpr SectionBlockTexts kSectionAci = {kSectionCn.section,
                                           kSectionCn.centroid,
                                           kSectionCn.direction,
                                           kSectionCn.thetaX,
                                           kSectionCn.thetaY,
                                           kSectionCn.local,
                                           kSectionCn.column,
                                           "等效矩形临界截面的边长(用于计算不平衡弯矩传递系数γvx和γvx):",
                                           "b1 = %.0f",
                                           "b2 = %.0f"};

int SectFreeSides(const CPunchMember& body, const CPunchWorkspace& w) { return body.m_nKind == kPunchPile ? 0 : FreeSides(w); }

void WriteAciNotes(FILE* f, const CPunchWorkspace& w) {
  WriteSectionHeading(f, "一、基本说明");
  if (!w.bUnbalMoment) return;
  Rule(f);
  Notes(f, {"以下输出平板式筏基的冲切验算结果(考虑不平衡弯矩)", "依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2条，第8.4.2.3条",
            "验算公式: vu <= φ*vc", "φ*vc按以下3个公式的较不利值计算", "(1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
            "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为矩形柱长边与短边的比值", "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')",
            "vu = VEd2/(Pcr*d) + γvx*Msc,x*cABx/Jcx +  γvy*Msc,y*cABy/Jcy", "式中x和y是指冲切临界截面的主形心轴",
            "VEd2:          冲切力设计值(kN)", "Msc,x,Msc,y:   不平衡力矩设计值(kN*m)", "Pcr:           临界截面周长(mm)",
            "d  :           有效高度(mm)", "γvx,γvy:     不平衡力矩传递系数，按ACI318M-14第8.4.4.2.2、8.4.2.3.2条计算"});
  for (const char* l : {"γvx = 1-γfx，γfx = 1/[1+2/3*sqrt(b1/b2)]", "γvy = 1-γfy，γfy = 1/[1+2/3*sqrt(b2/b1)]",
                        "b1、b2为临界截面在Msc,x、Msc,y作用方向上的计算宽度", "γfx、γfy应满足ACI318M-14表8.4.2.3.4要求"})
    Line(f, Note(l, 17));
  Notes(f, {"cABx,cABy:     冲切控制位置距离临界截面重心的距离(mm)", "Jcx,Jcy:       冲切临界截面绕x,y轴惯性矩(m4)",
            "fc':           混凝土抗压强度(MPa)", "αs：          系数，根据ACI318M-14第22.6.5.3条，角、边、中柱αs=20、30、40",
            "β:            矩形柱长边与短边的比值，非矩形柱按ACI318M-14图R22.6.5.2计算", "构件编号:      Z-*表示柱，W-*表示墙"});
  Rule(f);
  std::fputs("\n", f);
}

constexpr LoadTexts kAciLoads = {"三、荷载信息",
                                 kCentroidLoadKeyCn,
                                 "组合号",
                                 {{"竖向冲切力VEd2 = 上部荷载Fz - 桩土反力R", "VEd2:    竖向冲切力(kN)", "Msc,x:   绕x轴的不平衡弯矩(kN-m)",
                                   "Msc,y:   绕y轴的不平衡弯矩(kN-m)", "竖向冲切力VEd2 = 上部荷载Fz - 桩土反力R"}},
                                 "VEd2",
                                 "Msc,x",
                                 "Msc,y",
                                 true,
                                 true};

void WriteAciResults(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                     const PunchSheetData& d) {
  WriteSectionHeading(f, "四、验算结果");
  const bool moment = w.bUnbalMoment != 0;
  if (moment) {
    Rule(f);
    Notes(f, {"以下输出临界截面周边各角点上的剪应力验算结果", "POINT:     点号", "Comb:      最不利组合号",
              "VEd2:      相应于最不利组合的冲切力(kN)", "Msc,x:     绕x轴不平衡弯矩设计值(kN-m)", "Msc,y:     绕y轴不平衡弯矩设计值(kN-m)",
              "um:        冲切临界截面1/2h0处的周长(mm)", "d:         冲切锥体的有效高度(mm)",
              "γvx,γvx: x向和y向不平衡弯矩通过偏心剪力来传递的分配系数", "cABx,cABy: 冲切临界截面重心至验算点的距离(mm)",
              "Jcx,Jcy:   冲切临界截面对其重心g的极惯性矩(m4)", "αs：      系数，根据ACI318M-14第22.6.5.3条，角、边、中柱αs=20、30、40",
              "β:        等效矩形柱长边与短边的比值", "fc':       混凝土轴心抗拉强度设计值(MPa)", "R/S:       冲切安全系数，小于1.0时不满足要求"});
    if (w.bFourDir) Line(f, Note("注: 对于不对称冲切破坏锥，按各方向分别计算βhp，um，h0"));
    Rule(f);
  }
  std::fputs("\n", f);
  const bool dirs = w.bFourDir != 0;
  if (dirs) WriteDirectionTable(f, w, d, "方向", 6, false);
  // Without moments the table still shows the check, its moments zero.
  std::string head = L("POINT", 6) + R("Comb", 6) + R("VEd2", 8) + R("Msc,x", 8) + R("Msc,y", 8);
  if (!dirs) head += R("Pcr", 8) + R("d", 6);
  head += R("γvx", 6) + R("γvy", 6) + R("cABx", 8) + R("cABy", 8) + R("Jcx", 8) + R("Jcy", 8);
  Line(f, head + R("αs", 6) + R("β", 6) + R("fc'", 6) + R("R/S", 6) + R("验算结果", 12));
  const double alphaS = RaftPunchAciAlphaS(SectFreeSides(body, w));
  const double beta = RaftPunchAciBeta(w.dBc, w.dHc);
  SkipNotes notes(run.model, false);
  for (int i = 0; i < w.nSectRecCount; ++i) {
    const PunchSectRec& r = w.pSectRec[i];
    double gx = 0.0, gy = 0.0;
    body.CalcuGammaV_ACI318(RaftPunchInput(run, w), w, r, &gx, &gy);
    std::string row = L(ReportFormat("%d", i + 1), 6) + R(ReportFormat("(%2d)", r.nComb + 1), 6) + R(Num("%.1f", r.dFl), 8) +
                      R(Num("%.1f", moment ? r.dMunbX : 0.0), 8) + R(Num("%.1f", moment ? r.dMunbY : 0.0), 8);
    if (!dirs) row += R(Num("%.0f", w.dUm), 8) + R(Num("%.0f", w.dH0), 6);
    row += R(Num("%.2f", gx), 6) + R(Num("%.2f", gy), 6) + R(Num("%.0f", r.dCabX), 8) + R(Num("%.0f", r.dCabY), 8) +
           R(Num("%.4f", w.dIsx * 1e-12), 8) + R(Num("%.4f", w.dIsy * 1e-12), 8);
    Line(f, row + R(Num("%.0f", alphaS), 6) + R(Num("%.2f", beta), 6) +
                R(Num("%.1f", body.GetConcreteStrength(run.model)), 6) +
                notes.Cells(w, r, ReportFormat("%d", i + 1), 6, Verdict(r.dRatio)));
  }
  notes.Write(f);
  std::fputs("\n", f);
}

void AciPunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  const PunchSheetData d = PunchSheetDataOf(run, body, w);
  const int k = body.m_nKind;
  const bool rigidEnd = RigidEnd(d, k);
  DrawAciSections(pen, run.model, body, w, !rigidEnd);
  WriteBanner(f, KindTitle(k), 2);
  WriteAciNotes(f, w);
  WriteKeyLines(f, kKeysCn, PunchTypeText(run, body, w, kPunchTypeCn), body, PunchMomentShown(run.model, body, w));
  WriteHullBlock(f, w, kHullCn);
  if (rigidEnd) {
    Line(f, d.state == 1 ? kRigidUpperCn : kRigidLowerCn);
    std::fputs("\n", f);
    DrawRatioLabel(pen, run.model, w, "R/S=%.2f(刚)", AciLabelAngle(w), false, true);
    return;
  }
  WriteSectionBlock(f, w, kSectionAci);
  WriteLoadTables(f, kAciLoads, PunchSheetLoadRowsOf(RaftPunchInput(run, w), body, PunchRowsFor::kEc2Aci));
  WriteAciResults(run, f, body, w, d);
  if (w.fAsv > 1e-6) WriteStirrups(run, f, body, w, kStirrupsAci);
  DrawRatioLabel(pen, run.model, w, "R/S=%.2f", AciLabelAngle(w));
}

}  // namespace
}  // namespace punchsheet

void CRaftTxtUS::WritePunchSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::AciPunchSheet(run, pen, f, body);
}
