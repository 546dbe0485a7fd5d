// Summary of over-reinforced members: rafts, caps, foundation beams, strips, footings and tie beams.
#include "reports/summary/OverReinforcedReport.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "members/dais/CDais.h"
#include "reports/dais/DaisReportTxt.h"
#include "members/diliang/CDiliang.h"
#include "reports/diliang/CDiliangTxt.h"
#include "members/duji/CDuji.h"
#include "reports/duji/DujiReportTxt.h"
#include "members/laliang/CLaliang.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "reports/tiaoji/CTiaojiTxt.h"
#include "model/CBaseModel.h"
#include "model/RunContext.h"
#include "model/ReportTime.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "reports/ReportProgress.h"
#include "common/ReportText.h"
#include "reports/members/CLaliangTxt.h"
#include "reports/raft/RaftOverReinforce.h"
#include "reports/summary/ProjectReports.h"

namespace {

// Section heading and legend box of one member kind.
void OverReinforcedSection(FILE* f, const char* heading, std::initializer_list<std::string_view> legend, int width) {
  // The heading goes first and the legend box under it. The width comes from the caller, since the
  // sections do not share one: caps and strips pass kReportBoxWidth, footings pass 83.
  WriteSectionHeading(f, heading);
  WriteLegendBox(f, legend, width);
}

// Label and separator of a listed member; its table follows when the kind has one.
void OverReinforcedMember(FILE* f, const char* format, int index, int rule) {
  // The index counts from 0 while printed labels count from 1, so index 0 with "CT-%d" gives
  // "CT-1", padded to 20 columns.
  WriteReportLine(f, PadRight(ReportFormat(format, index + 1), 20));
  WriteReportLine(f, BoxBorder(rule));
}

// Whether index names a definition of the list (a member without one gets no table).
template <class Defs>
bool OverReinforcedHasDef(const Defs& defs, int index) {
  // The order of the tests matters: the range is checked before the list is indexed, so -1 or an
  // index equal to GetSize() gives false without touching an element. A null entry within the
  // range counts as no definition too.
  return index >= 0 && index < defs.GetSize() && defs[index] != nullptr;
}

// A member's own test; the footings' reads the model.
template <class Member>
int MemberOverReinforced(const CBaseModel& model, const Member& m) {
  // The choice is made at compile time for each member type. If IsOverReinforced accepts the
  // model, that form is called, otherwise the one without arguments. The branch not taken is
  // discarded in the template, so a class needs just one of the two forms.
  if constexpr (requires { m.IsOverReinforced(model); })
    return m.IsOverReinforced(model);
  else
    return m.IsOverReinforced();
}

// Members whose own test (IsOverReinforced) holds, each with its table.
template <class Array, class Table>
void OverReinforcedMembers(const CBaseModel& model, FILE* f, const Array& members, const char* format, int rule, Table table) {
  // The loop runs by index because the position in the array is the member's number in the report.
  // Skipped members keep their numbers: if entries 0 and 2 of three caps fail the test, the labels
  // are CT-1 and CT-3, not CT-1 and CT-2.
  for (int i = 0; i < members.GetSize(); ++i) {
    // The step comes before the skip below, so null entries and members that are not listed
    // advance the progress as well. Moved after the continue, it would count listed members alone.
    CReportProgress::Step();
    // The null test must stay first, as the second operand dereferences the entry. Any nonzero
    // result of the member's test lists it.
    if (members[i] == nullptr || MemberOverReinforced(model, *members[i]) == 0) continue;
    // The label and rule are written before the callback runs, so a callback that returns early
    // still leaves the member named in the report, just without a table.
    OverReinforcedMember(f, format, i, rule);
    table(*members[i]);
  }
}

// Rafts do not go through OverReinforcedMembers: no test is made here and no label is written.
// Each main raft is handed to the list writer of the chosen language, which receives the whole run
// and not just the model.
void OverReinforcedRaft(const RunContext& run, FILE* f, bool en) {
  WriteSectionHeading(f, en ? "1 Raft" : "一、筏板");
  en ? WriteRaftOverReinforceLegend_EN(f) : WriteRaftOverReinforceLegend(f);
  for (const CRaft* r : run.model.m_aRaft) {
    CReportProgress::Step();
    // Null entries and rafts whose nMainRaftId is not kMainRaft are passed over, though both have
    // already been counted as a progress step.
    if (r == nullptr || r->nMainRaftId != kMainRaft) continue;
    en ? WriteRaftOverReinforceList_EN(run, f, *r)
       : WriteRaftOverReinforceList(run, f, *r);
  }
}

void OverReinforcedDais(const RunContext& run, FILE* f, bool en) {
  if (en)
    OverReinforcedSection(f, "2 Pile cap",
                          {"The following element have an output reinforcement ratio of% 4 on bottom",
                           "+M:       Design value of bottom positive moment(kN-m)",
                           "LoadComb: Design the basic combination number corresponding to bending moment",
                           "Btm Asd:  The amount of reinforcement on bottom(mm*mm)", "%_Steel:  Reinforcement ratio",
                           "Rs,max:   Maximum reinforcement ratio is 4%"},
                          kReportBoxWidth);
  else
    OverReinforcedSection(f, "二、承台",
                          {"以下输出底板配筋率超过%4的承台", "+M:       每延米的正弯矩设计值(kN-m)",
                           "LoadComb: 设计弯矩对应的基本组合号", "Btm Asd:  板底每延米的配筋量(mm*mm)", "%_Steel:  配筋率",
                           "Rs,max:   最大配筋率，取4%"},
                          kReportBoxWidth);
  // The lambda holds run by reference and f as a copied pointer. It is called within
  // OverReinforcedMembers, before this function returns, so the reference stays valid. The 30 is
  // the length of the rule under each label.
  OverReinforcedMembers(run.model, f, run.model.m_aDais, "CT-%d", 30,
                        [&run, f, en](const CDais& c) { en ? WriteDaisSectTable_EN(run, f, c) : WriteDaisSectTable(run, f, c); });
}

void OverReinforcedDiliang(const RunContext& run, FILE* f, bool en) {
  // This section draws its box line by line instead of using OverReinforcedSection, because its
  // legend entries are put together from a symbol and a text in the chosen language.
  WriteSectionHeading(f, en ? "3 Base beam" : "三、地基梁");
  WriteReportLine(f, BoxBorder());
  WriteReportLine(f, BoxLine(en ? "The following element have an output reinforcement ratio of% 4 on bottom"
                                : "以下输出纵筋配筋率大于4%或设计剪力V超过截面最大剪力Vmax的地基梁"));
  // One entry pairs a symbol with its text in both languages. The symbol is stored once, so the
  // two versions of the legend list the same symbols in the same order.
  struct Symbol {
    const char *name, *cn, *en;
  };
  static const Symbol symbols[] = {
      {"I,J", "代表梁左、右端截面(有柱时取柱边截面)", "End sections of the beam (at the column face)"},
      {"1,2,3,4,5,6,7", "代表梁中部从左到右7个等分截面", "The seven equal-division sections from left to right"},
      {"-M,+M", "负、正弯矩设计值(kN-m)", "Negative and positive design moments (kN-m)"},
      {"N", "与负、正弯矩设计值对应的轴力设计值(kN)，有数值时才输出", "Axial force of the design moments (kN)"},
      {"Top_Asu,Btm_Asd", "截面上、下部位的配筋面积(mm*mm)", "Top and bottom reinforcement area (mm*mm)"},
      {"%_Steel", "配筋率", "Reinforcement ratio"},
      {"Vmax,T", "剪力设计值及其对应扭矩", "Design shear and its torsion"},
      {"Tmax,V", "扭矩设计值及其对应剪力", "Design torsion and its shear"},
      {"Asv", "箍筋面积(包括2倍Ast1)", "Stirrup area including twice Ast1"},
      {"Rsv", "配箍率", "Stirrup ratio"},
      {"Ast", "剪扭设计时的抗扭纵筋面积", "Longitudinal torsion bars in shear-torsion design"},
      {"Ast1", "抗扭单肢箍筋面积", "Single-leg torsion stirrup area"},
      {"Rs,max", "最大配筋率，取4%", "Maximum reinforcement ratio is 4%"},
      {"Vmax", "截面最大抗剪承载力", "Maximum shear capacity of the section"},
  };
  // Names and texts are passed as arguments and not as part of the format string, so the percent
  // sign in "%_Steel" or "4%" is not read as a conversion. The entry for N prints as "N --- "
  // followed by its text.
  for (const Symbol& s : symbols) WriteReportLine(f, BoxLine(ReportFormat("%s --- %s", s.name, en ? s.en : s.cn)));
  WriteReportLine(f, BoxBorder());
  std::fputc('\n', f);
  OverReinforcedMembers(run.model, f, run.model.m_aDiliang, "DL-%d", 82, [&run, f, en](const CDiliang& b) {
    // The beam refers to its definition by index in m_nDef. With -1, an index past the end or a
    // null definition, the callback stops here and the beam's label stands alone.
    if (!OverReinforcedHasDef(run.model.m_aDiliangDef, b.m_nDef)) return;
    // Each language has a writer class of its own. The object is made anew for each listed beam,
    // so none is shared between beams.
    if (en) {
      CDiliangTxt_EN txt;
      txt.WriteDiliangSectTable_EN(run, f, b);
    } else {
      CDiliangTxt txt;
      txt.WriteDiliangSectTable(run, f, b);
    }
  });
}

void OverReinforcedTiaoji(const RunContext& run, FILE* f, bool en) {
  if (en)
    OverReinforcedSection(f, "4 Strip foundation",
                          {"The following element have an output reinforcement ratio of% 4 on bottom",
                           "+M:       Design value of bottom moment(kN-m)",
                           "LoadComb: Load combination number",
                           "Btm Asd:  The amount of reinforcement on bottom(mm*mm)", "%_Steel:  Reinforcement ratio",
                           "Rs,max:   Maximum reinforcement ratio is 4%"},
                          kReportBoxWidth);
  else
    OverReinforcedSection(f, "四、条形基础",
                          {"以下输出底板横向配筋率大于4%的条形基础", "+M:       条形基础每延米绕宽度方向的设计弯矩(kN-m)",
                           "LoadComb: 设计弯矩对应的基本组合号", "Btm Asd:  条形基础每延米沿宽度方向的配筋量(mm*mm)",
                           "%_Steel:  条形基础每延米沿宽度方向的配筋率", "Rs,max:   最大配筋率，取4%"},
                          kReportBoxWidth);
  OverReinforcedMembers(run.model, f, run.model.m_aTiaoji, "TJ-%d", 20, [&run, f, en](const CTiaoji& t) {
    // As with the foundation beams, a strip without a usable definition is named but gets no
    // table. The lookup is in m_aTiaojiDef, the strips' own list, so the index must not be checked
    // against another kind's definitions.
    if (!OverReinforcedHasDef(run.model.m_aTiaojiDef, t.m_nDef)) return;
    if (en) {
      CTiaojiTxt_EN txt;
      txt.WriteTiaojiSectTable_EN(run, f, t);
    } else {
      CTiaojiTxt txt;
      txt.WriteTiaojiSectTable(run, f, t);
    }
  });
}

void OverReinforcedDuji(const RunContext& run, FILE* f, bool en) {
  // Both language branches pass 83 as the box width here, not kReportBoxWidth; change the two
  // together to keep the boxes alike.
  if (en)
    OverReinforcedSection(f, "5 Footing",
                          {"The following element have an output reinforcement ratio of% 4 on bottom ",
                           "+M:       Design value of bottom moment(kN-m)",
                           "LoadComb: Design the basic combination number corresponding to bending moment ",
                           "Btm Asd:  The amount of reinforcement on bottom(mm*mm)", "%_Steel:  Reinforcement ratio",
                           "Rs,max:   Maximum reinforcement ratio is 4%"},
                          83);
  else
    OverReinforcedSection(f, "五、独立基础",
                          {"以下输出底板配筋率大于4%的独立基础", "+M:       独立基础底板正弯矩设计值(kN-m)",
                           "LoadComb: 设计弯矩对应的基本组合号", "Btm Asd:  板底配筋量(mm*mm)", "%_Steel:  配筋率",
                           "Rs,max:   最大配筋率，取4%"},
                          83);
  // For footings the test used is the one that takes the model, which is why OverReinforcedMembers
  // is given run.model beside the array.
  OverReinforcedMembers(run.model, f, run.model.m_aDuji, "DJ-%d", 30,
                        [&run, f, en](const CDuji& d) { en ? WriteDujiSectTable_EN(run, f, d) : WriteDujiSectTable(run, f, d); });
}

void OverReinforcedLaliang(const RunContext& run, FILE* f, bool en) {
  WriteSectionHeading(f, en ? "6 Beam" : "六、拉梁");
  // The tie-beam box is 72 columns; its English title line has no blanks after the asterisk.
  WriteReportLine(f, BoxBorder(72));
  // The English line is put together by hand: 1 asterisk, 70 columns of text and 1 asterisk make
  // the 72 of the box. The text with its trailing blank is exactly 70 characters, so PadRight has
  // nothing to add, and a longer text would not fit the box.
  if (en)
    WriteReportLine(f, "*" + PadRight("The following element have output reinforcement ratio of% 4 on bottom ", 70) + "*");
  else
    WriteReportLine(f, BoxLine("以下输出纵向配筋率超过4%的拉梁(梁顶、梁底分别判断)", 72));
  // Both lists are named variables, so the arrays behind them live until the function returns. An
  // initializer_list does not own its elements; returning one from a helper would leave it
  // dangling.
  const std::initializer_list<const char*> cn = {"I,J --- 代表梁左、右端截面", "1,2,3,4,5,6,7 --- 代表梁中部从左到右7个等分截面",
                                                 "-M,+M --- 负、正弯矩设计值(kN-m)",
                                                 "N --- 与负、正弯矩设计值对应的拉设计值(kN)，有数值时才输出",
                                                 "Top_Asu,Btm_Asd --- 截面上、下部位的配筋面积(mm)", "%_Steel --- 配筋率"};
  const std::initializer_list<const char*> english = {
      "I,J --- Section", "1,2,3,4,5,6,7 --- Section Number", "-M,+M --- Design value of bottom moment(kN-m)",
      "N --- Design value of axis force", "Top_Asu,Btm_Asd --- Reinforcement area(mm)", "%_Steel --- Reinforcement ratio"};
  // Both operands have the same const type, so the conditional yields one of the two named lists
  // itself and the loop runs over it directly.
  for (const char* line : en ? english : cn) WriteReportLine(f, BoxLine(line, 72));
  WriteReportLine(f, BoxBorder(72));
  std::fputc('\n', f);
  // Tie beams go straight to the table writer with no definition lookup, so each listed one gets
  // its label and then the call for its table. The rule is 82 long, as for foundation beams,
  // although the legend box above is 72 wide.
  OverReinforcedMembers(run.model, f, run.model.m_aLaliang, "LL-%d", 82, [&run, f, en](const CLaliang& b) {
    if (en) {
      CLaliangTxt_EN txt;
      txt.WriteRebarTable(run, f, b);
    } else {
      CLaliangTxt txt;
      txt.WriteRebarTable(run, f, b);
    }
  });
}

void WriteOverReinforcedFile(const RunContext& run, bool en) {
  CReportFile file;
  // If the report cannot be opened, the function returns before the progress is created or
  // anything is written, and CloseProjectReport is not called.
  if (!OpenProjectReport(run, file, en ? L"QEL-F Overrinforcement Information of Base Concrete.out"
                                  : L"QEL-F基础混凝土构件超筋信息.out",
                         1))
    return;
  // Created after the file is open and before the first section, with a range taken from the
  // model. The sections advance it through the static CReportProgress::Step(), which is why the
  // object is not passed to them.
  CReportProgress progress(en, ReportProgressRange(run.model));
  // The order of the calls has to match the numbers fixed in the section headings, 1 for rafts to
  // 6 for tie beams. A section moved here would appear out of sequence unless its heading is
  // changed in both languages.
  if (en) {
    WriteOverReinforcedHeader_EN(file);
    WriteOverReinforcedRaft_EN(run, file);
    WriteOverReinforcedDais_EN(run, file);
    WriteOverReinforcedDiliang_EN(run, file);
    WriteOverReinforcedTiaoji_EN(run, file);
    WriteOverReinforcedDuji_EN(run, file);
    WriteOverReinforcedLaliang_EN(run, file);
    WriteOverReinforcedCombAppendix_EN(run, file);
  } else {
    WriteOverReinforcedHeader(file);
    WriteOverReinforcedRaft(run, file);
    WriteOverReinforcedDais(run, file);
    WriteOverReinforcedDiliang(run, file);
    WriteOverReinforcedTiaoji(run, file);
    WriteOverReinforcedDuji(run, file);
    WriteOverReinforcedLaliang(run, file);
    // The combination appendix comes last, after the sections whose tables refer to combinations
    // by number. The two languages call different functions for it.
    WriteSummaryCombAppendix(run, file);
  }
  // The progress is finished once the last section and the appendix are written, and the file is
  // closed after that.
  progress.Finish();
  CloseProjectReport(file, 1);
}

}  // namespace

// The title string brings its own asterisks and blanks, so a change of its length has to be made
// up in the blanks to keep the right edge in place.
void WriteOverReinforcedHeader(FILE* file) {
  WriteHeaderBox(file, "*                            qel-F 基础混凝土构件超筋信息                        *");
  WriteReportTimeCN(file);
}
void WriteOverReinforcedHeader_EN(FILE* file) {
  WriteHeaderBox(file, "*      qel-F Over-reinforcement Information of Base Concrete Element             *");
  WriteReportTimeCN(file);
}
// These wrappers fix the language flag of the shared section functions. They have external
// linkage, so a single section can be written to any open file, and WriteOverReinforcedFile builds
// the whole report from the same functions.
void WriteOverReinforcedRaft(const RunContext& run, FILE* file) { OverReinforcedRaft(run, file, false); }
void WriteOverReinforcedRaft_EN(const RunContext& run, FILE* file) { OverReinforcedRaft(run, file, true); }
void WriteOverReinforcedDais(const RunContext& run, FILE* file) { OverReinforcedDais(run, file, false); }
void WriteOverReinforcedDais_EN(const RunContext& run, FILE* file) { OverReinforcedDais(run, file, true); }
void WriteOverReinforcedDiliang(const RunContext& run, FILE* file) { OverReinforcedDiliang(run, file, false); }
void WriteOverReinforcedDiliang_EN(const RunContext& run, FILE* file) { OverReinforcedDiliang(run, file, true); }
void WriteOverReinforcedTiaoji(const RunContext& run, FILE* file) { OverReinforcedTiaoji(run, file, false); }
void WriteOverReinforcedTiaoji_EN(const RunContext& run, FILE* file) { OverReinforcedTiaoji(run, file, true); }
void WriteOverReinforcedDuji(const RunContext& run, FILE* file) { OverReinforcedDuji(run, file, false); }
void WriteOverReinforcedDuji_EN(const RunContext& run, FILE* file) { OverReinforcedDuji(run, file, true); }
void WriteOverReinforcedLaliang(const RunContext& run, FILE* file) { OverReinforcedLaliang(run, file, false); }
void WriteOverReinforcedLaliang_EN(const RunContext& run, FILE* file) { OverReinforcedLaliang(run, file, true); }

// Entry points for the complete report, one per language; the flag selects the file name, the
// progress language and the set of section writers.
void ShowOverReinforcedReport(const RunContext& run) { WriteOverReinforcedFile(run, false); }
void ShowOverReinforcedReport_EN(const RunContext& run) { WriteOverReinforcedFile(run, true); }
