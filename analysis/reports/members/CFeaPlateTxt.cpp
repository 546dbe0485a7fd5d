/*
 * Writes the text report of one finite-element plate in Chinese or English, and a separate
 * calculation book in Word format with its EC2 reinforcement. The class methods are thin: they
 * pass a language flag to shared functions in the unnamed namespace, which write the basic data,
 * the node forces and the settlement in that order. WriteFeaPlateReport joins these sections on a
 * file that is already open, while PlateReportFile opens and shows one of its own. Plates arrive
 * as const, yet the settlement and the book need methods that change them, so they cast the const
 * away and clear or restore what they touched.
 */
#include "reports/members/CFeaPlateTxt.h"
#include "members/pile/CSoilData.h"
#include "members/pile/CSoilModel.h"
#include "model/RunContext.h"

#include <algorithm>
#include <memory>
#include <string>

#include "fea/CFeaPlate.h"
#include "framework/CommandFunc.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaResults.h"
#include "members/dais/CDais.h"
#include "members/duji/CDuji.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CSlabGroup.h"
#include "model/PlanQueries.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/CalcBookXml.h"
#include "winapi/TextCodec.h"

namespace {

// Finds a member by its address, not by its contents, and returns its place counted from 0. A
// member that is not in the list gives -1, which the callers turn into number 0 by adding 1.
template <class Array, class Member>
int PlateMemberIndex(const Array& list, const Member* member) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i] == member) return i;
  return -1;
}

// "FB-1", "CT-2" or "DJ-3" of an owner; empty without one.
std::string PlateOwnerText(const CBaseModel& m, const CRaft* raft, const CDais* cap, const CDuji* footing) {
  // The first owner that is set wins, in the order raft, cap, footing. The number is the place in
  // the model's list plus 1, so the third raft reads "FB-3".
  if (raft != nullptr) return ReportFormat("FB-%d", PlateMemberIndex(m.m_aRaft, raft) + 1);
  if (cap != nullptr) return ReportFormat("CT-%d", PlateMemberIndex(m.m_aDais, cap) + 1);
  if (footing != nullptr) return ReportFormat("DJ-%d", PlateMemberIndex(m.m_aDuji, footing) + 1);
  return "";
}

// Prefers the index stored in the plate and searches the model's list only when that index is
// negative. The result counts from 0, and callers add 1 for print.
int PlateNumber(const CBaseModel& model, const CFeaPlate& plate) {
  return plate.m_nIndex >= 0 ? plate.m_nIndex : PlateMemberIndex(model.m_aFeaPlate, &plate);
}

void PlateHeader(FILE* f, bool en) {
  WriteHeaderBox(f, en ? "*                                 qel-F Plate Information                        *"
                       : "*                                 qel-F 板元信息                                 *");
}

void PlateBasicInfo(const RunContext& run, FILE* f, const CFeaPlate& p, bool en) {
  WriteSectionHeading(f, en ? "1. General" : "一、基本信息");
  const auto item = [&](const char* cn, const char* english, const std::string& value) {
    ReportPrintf(f, "%-30s%-30s\n", en ? english : cn, value.c_str());
  };
  // The default name stays unless the plate has a group number, the map knows it and the entry is
  // not null. The order of the tests matters, as g gets its value only from the Lookup before it.
  std::string group = en ? "Default partition" : "默认分区";
  CSlabGroup* g = nullptr;
  if (p.m_nSlabGroup != -1 && run.model.m_mapSlabGroup.Lookup(p.m_nSlabGroup, g) && g != nullptr)
    group = ReportText(g->strName);
  std::string sub = PlateOwnerText(run.model, p.GetSubRaft(run.model), p.GetDais(run.model), p.GetDuji(run.model));
  if (sub.empty()) sub = "无";
  item("  1. 编号", "  1. No.", ReportFormat("No.%d", PlateNumber(run.model, p) + 1));
  item("  2. 多边形", "  2. Polygon", ReportFormat("%d", p.m_nRegion + 1));
  item("  3. 对应主板编号", "  3. Corresponding to the motherboard number",
       PlateOwnerText(run.model, p.GetMainRaft(run.model), p.GetMainDais(run.model), p.GetMainDuji(run.model)));
  item("  4. 对应子板编号", "  4. Corresponding to the board number", sub);
  item("  5. 计算厚度(mm)", "  5. Thickness(mm)", ReportFormat("%.1f", p.m_dThick));
  item("  6. 外区多边形编号", "  6. Outer polygon number", ReportFormat("%d", p.m_nRegion + 1));
  // -1 means that there is no inner polygon and is printed unchanged; adding 1 as for real indexes
  // would show it as polygon 0.
  item("  7. 内区多边形编号", "  7. Inter polygon number", ReportFormat("%d", p.m_nInRegion == -1 ? -1 : p.m_nInRegion + 1));
  item("  8. 筏板分区", "  8. Raft partition", group);
  item("  9. 面积(mm*mm)", "  9. Area(mm*mm)", ReportFormat("%.1f", p.m_dArea));
  item("  10.覆土重(kPa)", "  10.Overburden weight(kPa)", ReportFormat("%.1f", p.GetSoilG(run.model)));
  item("  11.板面恒载(kPa)", "  11.Dead load on the slab(kPa)", ReportFormat("%.1f", p.GetDeadLoad(run.model)));
  item("  12.板面活载(kPa)", "  12.Liveload(kPa)", ReportFormat("%.1f", p.GetLiveLoad(run.model)));
  item("  13.底板人防荷载(kPa)", "  13.Air defense load(kPa)", ReportFormat("%.1f", p.GetRenfangLoad(run.model)));
  item("  14.水浮力-历史最低(kPa)", "  14.Historical minimum water buoyancy(kPa)", ReportFormat("%.1f", p.GetLowWaterLoad(run.model)));
  item("  15.水浮力-历史最高(kPa)", "  15.Historical maximum water buoyancy(kPa)", ReportFormat("%.1f", p.GetHighWaterLoad(run.model)));
  item("  16.地基承载力(kPa)", "  16.Bearing capacity of foundation(kPa)", ReportFormat("%.1f", p.GetBearingFa(run.model, false)));
  item("  17.地基承载力抗震调整系数", "  17.Seismic bearing capacity of foundation", ReportFormat("%.1f", p.GetFaAdjustFactor(run.model)));
  std::fputc('\n', f);
}

// Legend of the 60-column box: the texts after "*  ", padded to the box (the post-cast-strip lines of the
// Chinese box are one column shorter).
void PlateLegendLines(FILE* f, std::initializer_list<const char*> lines, int width) {
  // The opening "*  " takes 3 columns and the closing star 1, hence width - 4: at width 60 the
  // text gets 56.
  for (const char* line : lines) WriteReportLine(f, "*  " + PadRight(line, width - 4) + "*");
}

// Prints the legends that apply, then a table with one block of rows per node. The legends rely on
// the first node alone: if it has results of a kind, the matching legend is written. If it is
// missing, no legend appears, but the table still does.
void PlateNodeForces(const RunContext& run, FILE* f, const CFeaPlate& p, bool en) {
  const std::string rule = BoxBorder(60);
  const CFeaPoint* first = p.GetNode(FeaModels{&run.model, run.fsb}, 0);
  if (first != nullptr && first->m_aCaseResult.GetSize() > 0) {
    WriteReportLine(f, rule);
    if (en)
      PlateLegendLines(f, {"14 load cases acting on the basic model", "Loadcase 1:   Dead load", "Loadcase 2:   Live load",
                           "Loadcase 3:   Wind in X direction", "Loadcase 4:   Wind in Y direction",
                           "Loadcase 5:   Earthquake in X direction", "Loadcase 6:   Earthquake in Y direction",
                           "Loadcase 7:   Earthquake in Z direction", "Loadcase 8:   Air Defense",
                           "Loadcase 9:   Plane dead load", "Loadcase 10:  Plane live load",
                           "Loadcase 11:  Historical minimum water buoyancy", "Loadcase 12:  Historical maximum water buoyancy",
                           "Loadcase 13:  Dead load without self weight and overburden", "Loadcase 14:  Plane dead load without self weight and overburden",
                           "Loadcase =15~22: Crane condition"},
                       60);
    else
      PlateLegendLines(f, {"作用于基本模型的14个荷载工况", "工况1:   恒载", "工况2:   活载", "工况3:   X风", "工况4:   Y风",
                           "工况5:   X震", "工况6:   Y震", "工况7:   竖向地震", "工况8:   人防", "工况9:   平面恒载",
                           "工况10:  平面活载", "工况11:  水浮力(历史最低水位)", "工况12:  水浮力(历史最高水位)",
                           "工况13:  恒载(不计入自重和覆土重)", "工况14:  平面恒载(不计入自重和覆土重)",
                           "工况=15~22: 吊车工况(有吊车荷载时输出)"},
                       60);
  }
  // Each legend begins with a rule and none ends with one, so the boxes stack with a single line
  // between them. The rule written after the last legend closes whichever came last.
  if (first != nullptr && first->m_aFsbResult.GetSize() > 0) {
    WriteReportLine(f, rule);
    if (en)
      PlateLegendLines(f, {"5 load cases acting on Waterproof board", "FSB-1:   Dead load", "FSB-2:   Live load",
                           "FSB-3:   Historical minimum water buoyancy", "FSB-4:   Historical maximum water buoyancy",
                           "FSB-5:   Air defense"},
                       60);
    else
      PlateLegendLines(f, {"作用于防水板的5个荷载工况", "FSB-1:   恒载", "FSB-2:   活载", "FSB-3:   水浮力(历史最低水位)",
                           "FSB-4:   水浮力(历史最高水位)", "FSB-5:   人防底板荷载"},
                       60);
  }
  if (first != nullptr && first->m_aHjdResult.GetSize() > 0) {
    WriteReportLine(f, rule);
    if (en) {
      PlateLegendLines(f, {"4 load cases acting on Waterproof board", "HJD-1:  Dead load before pouring belt is closed",
                           "HJD-2:  Plane dead load before pouring belt is closed",
                           "HJD-3:  Dead load without self weight before pouring"},
                       60);
      // This text is 58 characters long, two more than the 56 that PlateLegendLines provides at
      // width 60. It brings its own stars and ends at column 64.
      WriteReportLine(f, "*  HJD-4:  Plane dead load without self weight before pouring  *");
    } else {
      PlateLegendLines(f, {"后浇带合拢前作用于基本模型的4个荷载工况", "HJD-1:   后浇带闭合前的恒载", "HJD-2:   后浇带闭合前的平面恒载",
                           "HJD-3:   后浇带闭合前的恒载(不计自重和覆土重)", "HJD-4:   后浇带闭合前的平面恒载(不计自重和覆土重)"},
                       59);
    }
  }
  WriteReportLine(f, rule);
  std::fputc('\n', f);
  // Six columns of 10 add up to the 60 of the rule around them; another column would need a wider
  // rule.
  WriteReportLine(f, PadRight("Point", 10) + PadLeft("Case", 10) + PadLeft("Mx", 10) + PadLeft("My", 10) +
                         PadLeft("Qx", 10) + PadLeft("Qy", 10));
  WriteReportLine(f, rule);
  for (int i = 0; i < p.m_aNode.GetSize(); ++i) {
    const CFeaPoint* node = p.GetNode(FeaModels{&run.model, run.fsb}, i);
    if (node == nullptr) continue;
    // The stored values are multiplied by the node's weight for print: a stored moment of 40 at a
    // weight of 0.25 appears as 10.0.
    const double w = node->m_dWeight;
    // Mx, My are values 5 and 6 of a node record, Qx, Qy values 8 and 9.
    const auto rows = [&](const CFeaPointResultArray& results, const char* caseFormat) {
      // A null record is skipped without renumbering, since the case number comes from the
      // position j. Record 2 is thus case 3 even if record 1 is missing, and the numbers keep
      // matching the legend.
      for (int j = 0; j < results.GetSize(); ++j) {
        const CFeaPointResult* r = results[j];
        if (r == nullptr) continue;
        // The format supplied by the caller adds the prefix that the legends use, so j = 2 reads
        // "3", "HJD-3" or "FSB-3" depending on the array.
        WriteReportLine(f, PadRight(ReportFormat("%d", node->m_nIndex + 1), 10) + PadLeft(ReportFormat(caseFormat, j + 1), 10) +
                               PadLeft(ReportFormat("%.1f", w * r->dValue[4]), 10) +
                               PadLeft(ReportFormat("%.1f", w * r->dValue[5]), 10) +
                               PadLeft(ReportFormat("%.1f", w * r->dValue[7]), 10) +
                               PadLeft(ReportFormat("%.1f", w * r->dValue[8]), 10));
      }
    };
    // An empty array adds no rows, so a plate without a post-cast strip or waterproof board shows
    // just the basic cases. The rule afterwards separates one node from the next.
    rows(node->m_aCaseResult, "%d");
    rows(node->m_aHjdResult, "HJD-%d");
    rows(node->m_aFsbResult, "FSB-%d");
    WriteReportLine(f, rule);
  }
  std::fputc('\n', f);
}

// One box in two parts: above the middle border the rule and its formula, below it the symbols
// that PlateSettle prints with their values.
void PlateSettleLegend(FILE* f, bool en) {
  const std::string border = BoxBorder();
  WriteReportLine(f, border);
  if (en) {
    WriteReportLine(f, BoxLine("Code: According to China code GB50007-2011, 5.3.5."));
    WriteReportLine(f, BoxLine("s = ψ * ∑s"));
    WriteReportLine(f, border);
    for (const char* line : {"ψ:   Empirical coefficient of settlement", "ΔZ:  Thickness of soil layer (m)",
                             "P0:  Additional pressure(kPa)", "E':  Compressive modulus equivalent(MPa)", "Zn:  Compression depth(m)",
                             "∑s: The sum of the layers of compression(mm)", "s:   Ultimate deformation of foundation(mm)"})
      WriteReportLine(f, BoxLine(line));
  } else {
    WriteReportLine(f, BoxLine("依据规范: 建筑地基基础设计规范(GB50007-2011)第5.3.5条"));
    WriteReportLine(f, BoxLine("按修正的分层总和法计算板元中心处的沉降(s = ψ * ∑s)"));
    WriteReportLine(f, border);
    for (const char* line : {"ψ:  沉降经验系数(取参数对话框中输入的值，输入1.0时按地基规范第5.3.5条计算)", "ΔZ: 计算土层的厚度(m)",
                             "P0:  基底附加压力(kPa)", "E':  压缩模量当量(MPa)", "Zn:  压缩深度(m)", "∑s: 分层压缩量之和(mm)",
                             "s:   地基最终变形量(mm)"})
      WriteReportLine(f, BoxLine(line));
  }
  WriteReportLine(f, border);
  std::fputc('\n', f);
}

void PlateSettle(const RunContext& run, FILE* f, const CFeaPlate& p, bool en) {
  // At most one warning: the soil modulus first, then a pile at a node.
  const char* warning = nullptr;
  // The test for piles walks through the nodes and runs only if the bed coefficient has not
  // already given a reason. The warning does not end the section; the figures follow it.
  if (p.m_dCurK <= 99.0)
    warning = en ? "!!!The cell plate and soil may be separated (iterative bed coefficient of less than 100), the proposed "
                   "displacement shall prevail."
                 : "！！！该单元板与土可能脱离（因迭代基床系数小于100），建议以位移为准。";
  else if (IsFeaPlateNearPile(run, p))
    warning = en ? "!!!The unit plate and soil may be separated (the unit in the vicinity of the pile), it is recommended "
                   "to pile settlement results shall prevail."
                 : "！！！该单元板与土可能脱离（因该单元在桩附近），建议以桩沉降结果为准。";
  if (warning != nullptr) {
    WriteReportLine(f, PadRight(warning, 20));
    std::fputc('\n', f);
  }
  auto detail = std::make_unique<CSettleDetail>();
  // The method is not const, hence the cast. It runs before m_dSettlePress is read further down;
  // keep that order, as the call may change the plate.
  const_cast<CFeaPlate&>(p).GetSettleDetail(run, *detail);
  // -1 stands for no quasi-permanent combination. The section then ends after the legend and a
  // possible warning, without figures.
  if (run.quasiComb == -1) return;
  CFeaPlate& plate = const_cast<CFeaPlate&>(p);  // only the combination-result slot is touched
  // The result for this combination is made only for this one reading and deleted again. The
  // pressure is copied out in between, and r must not be used after DeleteCombResult. A missing
  // result gives a pressure of 0.0.
  plate.MakeCombResult(FeaModels{&run.model, run.fsb}, run.quasiComb);
  const CFeaPlateResult* r = plate.GetResult(FeaModels{&run.model, run.fsb}, run.quasiComb, 1);
  const double pressure = r != nullptr ? r->dValue[0] : 0.0;
  plate.DeleteCombResult(run.quasiComb);
  // English labels are longer and get 50 columns against 30, which keeps the values of each
  // language in one column.
  const int labelWidth = en ? 50 : 30;
  const auto line = [&](const char* cn, const char* english, const std::string& value) {
    WriteReportLine(f, PadRight(en ? english : cn, labelWidth) + PadRight(value, 20));
  };
  const gePoint2d centre = p.m_pt;
  line("准永久组合基底压力(kPa)", "Pressure(kPa)", ReportFormat("P=%.1f", pressure));
  line("基底上土自重压力(kPa)", "Removed soil weight(kPa)", ReportFormat("Pc=%.1f", CalcuSoilOverburden(run.model.m_pCalPara, run.soil, p.m_dBotElev, &centre)));
  line("基底附加压力(kPa)", "Additional pressure(kPa)", ReportFormat("P0=%.1f", p.m_dSettlePress));
  line("沉降经验系数", "Empirical coefficient of settlement", ReportFormat("ψ=%.3f", detail->dCoef));
  line("计算土层厚度(m)", "Thickness of soil layer(m)", ReportFormat("ΔZ=%.1f", detail->dDz));
  std::fputc('\n', f);
  WriteReportLine(f, en ? "Compresses No.  Compressive modulus(MPa)  Thickness of soil layer(m)    Additional pressure(kPa)  "
                          "Compresses value(mm)"
                        : "压缩层序号  压缩模量(MPa)  土层厚度(m)    附加应力(kPa)  土的自重应力(kPa)  压缩量(mm)");
  // The count is held between 0 and the size of the layer arrays, so an odd value can neither read
  // past their end nor start a wrong loop.
  const int layers = std::clamp(detail->nLayer, 0, CSettleDetail::kMaxLayers);
  for (int i = 0; i < layers; ++i) {
    std::string row = PadRight(ReportFormat("(%d)", i + 1), 12) + PadRight(ReportFormat("%.2f", detail->aEs[i]), 15) +
                      PadRight(ReportFormat("%.2f", detail->aH[i]), 15) + PadRight(ReportFormat("%.1f", detail->aSigmaZ[i]), 15);
    // Only the Chinese table has the column for the soil's own stress, 20 wide. Its heading, this
    // cell and the spacing of the two closing lines belong together.
    if (!en) row += PadRight(ReportFormat("%.1f", detail->aSigmaC[i]), 20);
    WriteReportLine(f, row + PadRight(ReportFormat("%.4f", detail->aDs[i]), 10));
  }
  // The extra Chinese column moves the sums by 20: Zn takes 49 columns instead of 29, and the last
  // line is indented by 75 instead of 55. So the numbers of ∑s and s stay under the compression
  // values, which start at column 77 in Chinese and 57 in English.
  WriteReportLine(f, PadRight("", 9) + PadRight(ReportFormat("E'=%.2f", detail->dEsEq), 15) +
                         PadRight(ReportFormat("Zn=%.2f", detail->dDepth), en ? 29 : 49) +
                         PadRight(ReportFormat("∑s=%.4f", detail->dSumS), en ? 14 : 19));
  WriteReportLine(f, PadRight("", en ? 55 : 75) + PadRight(ReportFormat("s=%.4f", detail->dSettle), en ? 12 : 17));
  std::fputc('\n', f);
}

// The file name carries the plate's number counted from 1, for example "QEL-F Plate 12.out" for
// index 11. If the file cannot be opened, nothing is written or shown.
void PlateReportFile(const RunContext& run, const CFeaPlate& plate, bool en) {
  const CString number(ReportFormat("%d", PlateNumber(run.model, plate) + 1).c_str());
  CReportFile file;
  if (!file.Open(CString(en ? L"QEL-F Plate " : L"QEL-F板元") + number + L".out")) return;
  WriteFeaPlateReport(run, file, plate, en);
  file.CloseAndShow();
}

}  // namespace

// One node with the bit 0x10 in its flags is enough, and the search stops there. Nodes that cannot
// be found are passed over; the null test must stay ahead of the flag test.
bool IsFeaPlateNearPile(const RunContext& run, const CFeaPlate& plate) {
  for (int i = 0; i < plate.m_aNode.GetSize(); ++i)
    if (const CFeaPoint* n = plate.GetNode(FeaModels{&run.model, run.fsb}, i); n != nullptr && (n->m_nFlags & 0x10) != 0) return true;
  return false;
}

// Leaves opening and closing to the caller, and does nothing with a null file. The headings of
// sections 2 and 3 are written here, while PlateBasicInfo writes its own, so calling the single
// parts does not give the same text.
void WriteFeaPlateReport(const RunContext& run, FILE* file, const CFeaPlate& plate, bool english) {
  if (file == nullptr) return;
  PlateHeader(file, english);
  PlateBasicInfo(run, file, plate, english);
  WriteSectionHeading(file, english ? "2. Internal forces" : "二、结点内力");
  PlateNodeForces(run, file, plate, english);
  WriteSectionHeading(file, english ? "3. Settlement Calculation" : "三、沉降计算");
  PlateSettleLegend(file, english);
  PlateSettle(run, file, plate, english);
}

// These methods pass false for Chinese, and those of CFeaPlateTxt_EN pass true. The single parts
// write to the caller's file, while WriteReport makes its own.
void CFeaPlateTxt::WriteReport(const RunContext& run, const CFeaPlate& plate) { PlateReportFile(run, plate, false); }
void CFeaPlateTxt::WriteHeader(FILE* file) { PlateHeader(file, false); }
void CFeaPlateTxt::WriteBasicInfo(const RunContext& run, FILE* file, const CFeaPlate& plate) { PlateBasicInfo(run, file, plate, false); }
void CFeaPlateTxt::WriteNodeForces(const RunContext& run, FILE* file, const CFeaPlate& plate) { PlateNodeForces(run, file, plate, false); }
void CFeaPlateTxt::WriteSettleLegend(FILE* file) { PlateSettleLegend(file, false); }
void CFeaPlateTxt::WriteSettle(const RunContext& run, FILE* file, const CFeaPlate& plate) { PlateSettle(run, file, plate, false); }
void CFeaPlateTxt_EN::WriteReport(const RunContext& run, const CFeaPlate& plate) { PlateReportFile(run, plate, true); }
void CFeaPlateTxt_EN::WriteHeader(FILE* file) { PlateHeader(file, true); }
void CFeaPlateTxt_EN::WriteBasicInfo(const RunContext& run, FILE* file, const CFeaPlate& plate) { PlateBasicInfo(run, file, plate, true); }
void CFeaPlateTxt_EN::WriteNodeForces(const RunContext& run, FILE* file, const CFeaPlate& plate) { PlateNodeForces(run, file, plate, true); }
void CFeaPlateTxt_EN::WriteSettleLegend(FILE* file) { PlateSettleLegend(file, true); }
void CFeaPlateTxt_EN::WriteSettle(const RunContext& run, FILE* file, const CFeaPlate& plate) { PlateSettle(run, file, plate, true); }

void CFeaPlateTxtEU_EN::WriteFeaPlateCalcBook(const RunContext& run, const CFeaPlate& plate) {
  // The place in the model's list wins here and the stored index is just the fallback, the reverse
  // of PlateNumber. Both file names and the titles use this number plus 1.
  int number = plate.m_nIndex;
  for (int i = 0; i < run.model.m_aFeaPlate.GetSize(); ++i)
    if (run.model.m_aFeaPlate[i] == &plate) number = i;
  CString name;
  name.Format(L"ExpCalcBook_BaseFeaPlate%d.xml", number + 1);
  const CString xml = GetReportPath(run, name);
  // An empty path means that no report can be stored. CheckReportFolder is called for that case,
  // and since the book is not set up yet, there is nothing to free.
  if (xml.IsEmpty()) {
    CheckReportFolder(run);
    return;
  }
  CalcBookXml book;
  // From here on the book must reach FreeCalcBookXml, so no return may be placed between the two
  // calls.
  InitCalcBookXml(book);
  AddXmlTextElement(book.setting, "contents", "0");
  AddXmlTextElement(book.setting, "frontpage", "false");
  // The design of a direction and face sets the plate's display values; they come back afterwards.
  CFeaPlate& p = const_cast<CFeaPlate&>(plate);
  const double shown[2] = {p.m_dShow[0], p.m_dShow[1]};
  // The place in this list is the k passed to CalcuReinforce_EC2, so the order must match the one
  // that method uses for direction and face.
  const char* const faces[4] = {"XTOP", "XBOT", "YTOP", "YBOT"};
  for (int k = 0; k < 4; ++k) {
    // The new title becomes the current element, so what is added to the book during this pass
    // goes under the title of its own face.
    book.current = AddXmlTextElement(book.content, "title1", ReportFormat("Plate-N%d %s", number + 1, faces[k]).c_str());
    // Cleared before each face, so that a design that sets no value reports 0 instead of the steel
    // of the face before it.
    p.m_dShow[0] = p.m_dShow[1] = 0.0;
    p.CalcuReinforce_EC2(FeaModels{&run.model, run.fsb}, run.combs, k, 0, &book, nullptr);
    // The unit contains a superscript that plain ASCII lacks, so the text is converted from UTF-8
    // to wide characters.
    AddXmlParagraph(book, Utf8ToWide(ReportFormat("As,req = %.0f mm²/m\n", p.m_dShow[0])).c_str());
  }
  p.m_dShow[0] = shown[0];
  p.m_dShow[1] = shown[1];
  book.current = book.content;
  // The outcome is kept so that the book can be freed before the failure is handled; returning
  // straight from a failed save would leak it.
  const bool saved = SaveCalcBookXml(book, xml);
  FreeCalcBookXml(book);
  if (!saved) {
    CommandFunc::FailCommand(L"");  // the save has said why
    return;
  }
  // The name is used again for the Word file, while xml still holds the full path of the file just
  // saved, which RunOfficeReport takes as its input.
  name.Format(L"ExpCalcBook_BaseFeaPlate%d.docx", number + 1);
  if (!RunOfficeReport(xml, GetReportPath(run, name), CommandFunc::GetAppDataPath() + L"\\", L"-directly", nullptr))
    CommandFunc::FailCommand(L"");  // it has said why
}
