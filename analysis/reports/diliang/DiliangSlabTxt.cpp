/*
 * Writes the text report of the raft strip beside one foundation beam: title, beam number and
 * thickness, then a table of four steel values for each plate. One set of helpers does the
 * printing, and the wording comes from a SlabTxtWords constant, so the Chinese and English classes
 * are thin wrappers that differ only in that constant. The table step turns each plate to the
 * beam's axis, has it calculate its reinforcement, and turns it back. The full report opens the
 * file, runs the sections in reading order and then shows the result.
 */
#include "reports/diliang/DiliangSlabTxt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fea/CFeaPlate.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "fea/CFsbModel.h"
#include "model/StripPlateServices.h"

namespace {

// All wording of one language. The file entry is a wide format that must hold exactly one %d for
// the beam number, and the order of head must follow the columns written by SlabTxtTable.
struct SlabTxtWords {
  const wchar_t* file;
  const char* title;
  const char* chapter1;
  const char* item1;
  const char* item2;
  const char* chapter2;
  const char* frame;
  const char* head[5];
  const char* last;
};

constexpr SlabTxtWords kSlabTxtCn = {
    L"QEL-F筏板配筋(地基梁%d).out",
    "*                         qel-F 筏板配筋(垂直地基梁方向)                         *",
    "一、基本信息",
    "  1. 编号",
    "  2. 厚度",
    "二、配筋计算",
    "*  以下输出地基梁垂直方向配筋的详细计算过程                                      *",
    {"单元号", "x向顶筋", "x向底筋", "y向顶筋", "y向底筋"},
    "取大值"};

constexpr SlabTxtWords kSlabTxtEn = {
    L"QEL-F Raft Reinforcement (Beam%d).out",
    "*                qel-F Raft Reinforcement (Perpendicular to Beam)                *",
    "一、Basic Information",
    "  1. Beam No.",
    "  2. Thickness",
    "2 Reinforcement Calculation ",
    "*  Following  output are detailed calculation                                    *",
    {"Unit NO.", "Top reinforcement in X direction", "Bottom reinforcement in X direction",
     "Top reinforcement in Y direction", "Bottom reinforcement in Y direction"},
    "Maximum"};

void SlabTxtFrame(FILE* f) { WriteReportLine(f, BoxBorder()); }

void SlabTxtTitle(FILE* f, const SlabTxtWords& w) {
  SlabTxtFrame(f);
  WriteReportLine(f, w.title);
  SlabTxtFrame(f);
  ReportPrintf(f, "\n");
}

void SlabTxtBaseInfo(FILE* f, const SlabTxtWords& w, const CDiliangSlab& s) {
  ReportPrintf(f, "%s\n", w.chapter1);
  ReportPrintf(f, "\n");
  // nDiliang counts from 0, so beam index 0 is printed as number 1, matching the file name.
  ReportPrintf(f, "%-30s%-30s\n", w.item1, ReportFormat("%d", s.nDiliang + 1).c_str());
  ReportPrintf(f, "%-30s%-30s\n", w.item2, ReportFormat("%.0f", s.dThick).c_str());
  ReportPrintf(f, "\n");
}

void SlabTxtDetailHead(FILE* f, const SlabTxtWords& w) {
  SlabTxtFrame(f);
  WriteReportLine(f, w.frame);
  SlabTxtFrame(f);
  ReportPrintf(f, "\n");
}

// Direction of the beam's axis at its middle, rad.
double SlabTxtBeamAngle(const CDiliang& b) {
  if (b.m_bArc != 0) {
    // An arc has no single direction, so the tangent at its middle stands for the whole beam. It
    // is the radius direction turned a quarter: with the middle straight to the right of the
    // centre, radial is 0 and the result is π/2, or -π/2 for a clockwise arc.
    const gePoint2d mid = b.m_arc.PointAt(0.5);
    const double radial = std::atan2(mid.y - b.m_arc.Center().y, mid.x - b.m_arc.Center().x);
    return radial + (b.m_arc.IsClockwise() ? -M_PI / 2 : M_PI / 2);
  }
  // A line of practically no length has no usable direction, so the angle falls back to 0.
  return b.m_line.Length() > 1e-9 ? b.m_line.Direction1() : 0.0;
}

void SlabTxtTable(const RunContext& run, FILE* f, const SlabTxtWords& w, const CDiliangSlab& s) {
  std::string head;
  for (const char* h : w.head) head += PadRight(h, 10);
  WriteReportLine(f, head);
  const CBaseModel* m = &run.model;
  // The beam is needed for its axis even when the strip holds no plates, so a bad index throws
  // before any row is written.
  if (s.nDiliang < 0 || s.nDiliang >= m->m_aDiliang.GetSize() || m->m_aDiliang[s.nDiliang] == nullptr)
    AfxThrowInvalidArgException();
  const double angle = SlabTxtBeamAngle(*m->m_aDiliang[s.nDiliang]);
  float max[4] = {};
  // Without plates the last row shows minimum steel for a width of 1000: a thickness of 500 and a
  // ratio of 0.002 give 1000 in all four columns. Without calculation parameters the ratio is 0.
  if (s.arrPlate.GetSize() == 0) {
    const double rho = m->m_pCalPara != nullptr ? m->m_pCalPara->MINGJ[CCalPara::kRAFT] : 0.0;
    std::fill(max, max + 4, static_cast<float>(s.dThick * rho * 1000.0));
  }
  // The plate list needs no plate services.
  static const CStripPlateServices kListOnly;
  const CFeaPlateArray& plates = StripPlateList(StripModels{run.model, run.fsb, kListOnly}, s.bFsb);
  for (int n : s.arrPlate) {
    // This check comes before the plate is touched, so a bad index throws while all earlier plates
    // have their own angles back.
    if (n < 0 || n >= plates.GetSize() || plates[n] == nullptr) AfxThrowInvalidArgException();
    CFeaPlate& p = *plates[n];
    // The plate belongs to the model's list and not to the report, so its own angle is kept and
    // put back after the four faces.
    const double saved = p.m_dAngle;
    p.m_dAngle = angle;
    std::string row = PadRight(ReportFormat("%d", n + 1), 10);
    // Faces 0 to 3 must stay in the order of the headings: x top, x bottom, y top, y bottom.
    for (int face = 0; face < 4; ++face) {
      // CalcuReinforce hands its result back through m_dShow. Clearing it first keeps the value of
      // the previous face from being printed again if nothing is stored for this one.
      p.m_dShow[0] = p.m_dShow[1] = 0.0;
      p.CalcuReinforce(FeaModels{&run.model, run.fsb}, run.combs, face, 1);
      const double as = p.m_dShow[0];
      row += PadRight(ReportFormat("%.1f", as), 10);
      max[face] = std::max(max[face], static_cast<float>(as));
    }
    p.m_dAngle = saved;
    WriteReportLine(f, row);
  }
  WriteReportLine(f, BoxBorder(47));
  std::string last = PadRight(w.last, 10);
  // Maxima are rounded to whole numbers while plate rows keep one decimal: a column of 812.3 and
  // 905.7 ends in 906.
  for (float v : max) last += PadRight(ReportFormat("%.0f", v), 10);
  WriteReportLine(f, last);
}

void SlabTxtReport(const RunContext& run, const SlabTxtWords& w, CDiliangSlab& s) {
  CString name;
  name.Format(w.file, s.nDiliang + 1);
  CReportFile file;
  // If the file cannot be opened, the report ends here and no plate is calculated.
  if (!file.Open(name.GetString())) return;
  FILE* f = file;
  SlabTxtTitle(f, w);
  SlabTxtBaseInfo(f, w, s);
  ReportPrintf(f, "%s\n", w.chapter2);
  ReportPrintf(f, "\n");
  SlabTxtDetailHead(f, w);
  SlabTxtTable(run, f, w, s);
  // The file object owns f, so nothing may be written through f after this call.
  file.CloseAndShow();
}

}  // namespace

void CDiliangSlabTxt::WriteReport(const RunContext& run, CDiliangSlab& strip) { SlabTxtReport(run, kSlabTxtCn, strip); }
void CDiliangSlabTxt::WriteTitle(FILE* f) { SlabTxtTitle(f, kSlabTxtCn); }
void CDiliangSlabTxt::WriteBaseInfo(FILE* f, const CDiliangSlab& strip) { SlabTxtBaseInfo(f, kSlabTxtCn, strip); }
void CDiliangSlabTxt::WriteDetailHead(FILE* f) { SlabTxtDetailHead(f, kSlabTxtCn); }
void CDiliangSlabTxt::WriteRebarTable(const RunContext& run, FILE* f, const CDiliangSlab& strip) { SlabTxtTable(run, f, kSlabTxtCn, strip); }

void CDiliangSlabTxt_EN::WriteReport(const RunContext& run, CDiliangSlab& strip) { SlabTxtReport(run, kSlabTxtEn, strip); }
void CDiliangSlabTxt_EN::WriteTitle(FILE* f) { SlabTxtTitle(f, kSlabTxtEn); }
void CDiliangSlabTxt_EN::WriteBaseInfo(FILE* f, const CDiliangSlab& strip) { SlabTxtBaseInfo(f, kSlabTxtEn, strip); }
void CDiliangSlabTxt_EN::WriteDetailHead(FILE* f) { SlabTxtDetailHead(f, kSlabTxtEn); }
void CDiliangSlabTxt_EN::WriteRebarTable(const RunContext& run, FILE* f, const CDiliangSlab& strip) { SlabTxtTable(run, f, kSlabTxtEn, strip); }
