// Punching sheet of a single pile punching the raft under ACI 318M-14 (22.6.5.2, 8.4.4.2.3), Chinese text.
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

void AciPilePunchSheet(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = CheckForSheet(run, own.ws, body, -1.0);
  DrawPileSections(pen, w, false);
  WriteBanner(f, KindTitle(kPunchPile), 2);
  WriteSectionHeading(f, "一、基本说明");
  Rule(f);
  Notes(f, {"以下输出单桩对筏板的冲切验算结果", "依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2.3条", "验算公式: VEd3/(Pcr*d) <= φ*vc",
            "Pcr:  临界截面周长(mm)", "d:    有效高度(mm)", "φ*vc按以下3个公式的较不利值计算", "(1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
            "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为等效矩形柱长边与短边的比值",
            "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')，式中αs=20", "当临界截面距桩边缘小于d/2时，φ*vc乘以提高系数Cp",
            "Cp=(0.5*d/w)*(Pcr/Pcr1)>=1.0", "式中w=max(a1x,a1y)，Pcr1为桩的周长(圆桩按0.8倍桩径等效为方桩)"});
  Rule(f);
  Notes(f, {"各符号含义如下", "No.:     桩编号", "Comb:    控制组合号", "VEd3:    冲切力(kN)", "Pcr:     临界截面周长(mm)",
            "d:       有效高度(mm)", "fc':     混凝土抗压强度(MPa)", "Cp:      抗冲切强度提高系数", "R/S:     冲切安全系数，小于1.0时不满足要求"});
  Rule(f);
  std::fputs("\n", f);
  const int pos = body.GetPilePosType(RaftPunchInput(run, w));
  const int pile = body.m_aPile.GetSize() > 0 ? body.m_aPile[0] : -1;
  const auto key = [&](const char* k, const std::string& v) { Line(f, L(k, 20) + L(v, 20)); };
  key("冲切类型", pos == 1 ? "内桩冲板(Cp=1.0)" : pos == 2 ? "内桩冲板(Cp>1.0)" : pos == 3 ? "边桩冲板" : pos == 4 ? "角桩冲板" : "内桩冲板");
  key("桩编号", ReportFormat("ZH-%d", pile + 1));
  key("冲切锥形成方法", "向外偏移0.5倍有效高度d");
  std::fputs("\n", f);
  WritePileGeometry(f, w, kPileGeometryCn, 0.0);
  WriteSectionHeading(f, "三、荷载信息");
  Rule(f);
  Line(f, Note("以下输出各基本组合下的桩净反力Nl(kN)"));
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("组合号", 6) + R("Nl", 8));
  const CArray<int, int>& basic = run.combs.BasicCombs;
  for (INT_PTR i = 0; i < basic.GetSize(); ++i) {
    double n = 0.0, mx = 0.0, my = 0.0;
    body.GetBodyLoad(run.model, basic[i], w.ptHullCentroid, &n, &mx, &my);
    Line(f, L(ReportFormat("(%2d)", basic[i] + 1), 6) + R(Num("%.1f", std::max(n, 0.0)), 8));
  }
  std::fputs("\n", f);
  WriteSectionHeading(f, "四、验算结果");
  Rule(f);
  Notes(f, {"以下输出单桩对筏板的冲切验算结果", "Comb: 最不利组合号", "VEd3: 冲切力设计值(kN)", "Pcr:  临界截面周长(mm)", "d:    有效高度(mm)",
            "fc':  混凝土抗压强度(MPa)", "Cp:   抗冲切强度提高系数", "R/S:  冲切安全系数，小于1.0时不满足要求",
            "当桩心位于柱(墙)冲切锥范围内时，无需验算，R/S为50.0"});
  Rule(f);
  std::fputs("\n", f);
  Line(f, L("桩编号", 6) + R("Comb", 6) + R("VEd3", 10) + R("Pcr", 10) + R("d", 8) + R("fc'", 8) + R("Cp", 8) + R("R/S", 8) +
              R("验算结果", 12));
  const PunchSectRec rec = w.nSectRecCount > 0 ? w.pSectRec[0] : PunchSectRec();
  SkipNotes notes(run.model, false);
  Line(f, L(ReportFormat("%d", pile + 1), 6) + R(ReportFormat("(%2d)", rec.nComb + 1), 6) +
              R(Num("%.1f", rec.dFl), 10) + R(Num("%.0f", w.dUm), 10) + R(Num("%.0f", w.dH0), 8) +
              R(Num("%.1f", body.GetConcreteStrength(run.model)), 8) + R(Num("%.2f", PileAciCp(w)), 8) +
              notes.Cells(w, rec, ReportFormat("%d", pile + 1), 8, Verdict(rec.dRatio)));
  notes.Write(f);
  std::fputs("\n", f);
  DrawRatioLabel(pen, run.model, w, "R/S=%.2f", AciLabelAngle(w));
}

}  // namespace
}  // namespace punchsheet

void CRaftTxtUS::WritePilePunchSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body) {
  punchsheet::AciPilePunchSheet(run, pen, f, body);
}
