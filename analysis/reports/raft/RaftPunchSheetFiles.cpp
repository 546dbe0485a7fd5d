// The punching sheet files of a picked member, by report class: the index checked, the body with its bearing
// member, the file, the edition's writers and the combination appendix (the waterproof slab's own for its
// bodies).
#include <cmath>
#include <cstdio>
#include <string>

#include "reports/raft/RaftPunchSheet.h"
#include "reports/raft/RaftPunchSheetEc2.h"
#include "reports/raft/RaftPunchSheetParts.h"
#include "reports/raft/RaftSheetRows.h"

#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "members/punch/PunchCheck.h"
#include "model/CBaseModel.h"
#include "model/CPunchMember.h"
#include "model/CResult.h"
#include "model/RunContext.h"
#include "reports/LoadCombAppendix.h"
#include "reports/ReportClass.h"
#include "reports/ReportFile.h"
#include "common/ReportText.h"
#include "reports/raft/CRaftTxt.h"

namespace {

// False, with the reason on the command line, when the body's check forms no critical section (no slab
// under it: it stands in an opening or off the raft); no sheet is written then.
bool SectionFormsOrSay(const RunContext& run, CPunchMember& body) {
  PunchWorkspaceOwner own;
  const CPunchWorkspace& w = punchsheet::CheckForSheet(run, own.ws, body, -1.0);
  if (w.nSectCount >= 3) return true;
  const std::string label = PunchSheetMemberLabels(body);
  const bool en = IsEnglishReport();
  const std::string line =
      w.nSkip == kPunchSkipSectionCrosses
          ? ReportFormat(en ? "%s: the critical section offset from it crosses itself: no section, not checked, no sheet"
                            : "%s: 由冲切体轮廓偏移得到的临界截面自相交，无冲切截面，未验算冲切，未输出计算书",
                         label.c_str())
      : en
          ? ReportFormat("%s: no raft under it (it stands in an opening or off the raft), no critical section: not checked, no sheet",
                         label.c_str())
          : ReportFormat("%s: 其下无筏板(位于洞口内或筏板之外)，无冲切临界截面，未验算冲切，未输出计算书", label.c_str());
  CommandFunc::FailCommand(CString(line.c_str()));
  return false;
}

void RunGbSheet(const RunContext& run, const SheetPen& pen, CRaftTxt& txt, CPunchMember& body, int reverse,
                const char* fileTitle, bool anyBearing) {
  if (reverse != 0) body.m_bUpward = 1;
  int found = 0;
  if (body.m_bFsb)
    found = FindPunchBaseRaft(run.model, body);
  else
    found = body.FindBearingDuji(run.model) || body.FindBearingDais(run.model) || body.FindBearingRaft(run.model) ||
            body.FindBearingRaftOfBase(run.model);
  if (found == 0 && !anyBearing) return;
  if (reverse != 0 && body.IsReversePunch(run.model) == 0) return;
  if (body.m_bFsb && reverse != 0 && run.para.nWaterLoad != 1) return;
  if (!SectionFormsOrSay(run, body)) return;
  CReportFile file;
  if (!file.Open(CString((std::string("QEL-F") + fileTitle + ".out").c_str()).GetString())) return;
  if (body.m_nKind == kPunchPile)
    txt.WritePilePunchSheet_GB(run, pen, file.Fp(), body);
  else
    txt.WritePunchSheet_GB(run, pen, file.Fp(), body);
  body.m_bFsb ? txt.WriteFsbLoadCombAppendix_GB(run, file.Fp()) : WriteLoadCombAppendix(run.model, file.Fp());
  file.CloseAndShow();
}

CPunchMember& NewBody(CPunchMember& body, int kind) {
  body.m_nNo = 9999;
  body.m_nKind = kind;
  body.m_nReserved = 0;
  return body;
}

// The pile with the check flag and the column of the analysis's own body of that pile.
void CopyPileBody(const CBaseModel& model, CPunchMember& body, int pile) {
  body.m_aPile.Add(pile);
  for (const CPunchMember* own : model.m_aPunchMember) {
    if (own == nullptr || own->m_nKind != kPunchPile || own->m_aPile.GetSize() != 1 || own->m_aPile[0] != pile) continue;
    body.m_bCheck = own->m_bCheck;
    if (own->m_aColumn.GetSize() == 1) body.m_aColumn.Add(own->m_aColumn[0]);
    break;
  }
}

}  // namespace

namespace {

// The combination appendix of the waterproof-slab model: its combinations, quasi-permanent first.
struct FsbAppendixTexts {
  const char* title;
  const char* format;  // number, type, name
  const char* heads[3];
  const char* kinds[4];  // by combination type (1 basic, 2 standard, 3 quasi-permanent)
};
constexpr FsbAppendixTexts kFsbAppendixCn = {"附: 荷载组合表", "  %-10s%-20s%-50s\n", {"编号", "类型", "组合项"},
                                             {"", "基本组合", "标准组合", "准永久组合"}};
constexpr FsbAppendixTexts kFsbAppendixEn = {"Appendix: List of Load Combination",
                                             "  %-10s%-35s%-50s\n",
                                             {"No.", "Type", "Comb  "},
                                             {"", "Basic combination", "Standard combination", "Quasi-permanent combination"}};

void WriteFsbAppendix(const RunContext& run, FILE* f, const FsbAppendixTexts& t) {
  ReportPrintf(f, "%s\n", t.title);
  std::fputs("\n", f);
  ReportPrintf(f, t.format, t.heads[0], t.heads[1], t.heads[2]);
  ReportPrintf(f, "  %s\n", BoxBorder(80).c_str());
  if (run.fsb == nullptr) return;
  const CResultArray& results = run.fsb->m_aCombResult;
  for (int kind : {3, 2, 1})
    for (INT_PTR i = 0; i < results.GetSize(); ++i) {
      const CResult* r = results[i];
      if (r == nullptr || r->nType != kind) continue;
      ReportPrintf(f, t.format, ReportFormat("(%-2d)", static_cast<int>(i) + 1).c_str(), t.kinds[kind],
                   ReportText(r->strName).c_str());
    }
}

}  // namespace

void CRaftTxt::WriteFsbLoadCombAppendix_GB(const RunContext& run, FILE* f) { WriteFsbAppendix(run, f, kFsbAppendixCn); }

void CRaftTxt_EN::WriteFsbLoadCombAppendix_EN(const RunContext& run, FILE* f) { WriteFsbAppendix(run, f, kFsbAppendixEn); }

// ---- bodies of the picked members ----

namespace {

// A sheet runner of a report class, called as (run, pen, body, kind): bearing search, file, writer and
// combinations for the body of a kind.

// Column, wall, footing, cap or thickened area: the index checked (one line naming a member the model lacks),
// then the body of that one member.
template <class SheetRunner>
void MemberBodySheet(const RunContext& run, const SheetPen& pen, int kind, int index, bool english, SheetRunner sheet) {
  const CBaseModel* m = &run.model;
  if (m == nullptr) return;
  const char* label = nullptr;
  INT_PTR size = 0;
  CIntArray CPunchMember::*list = nullptr;
  switch (kind) {
    case kPunchColumn: label = "Z-", size = m->m_aColumn.GetSize(), list = &CPunchMember::m_aColumn; break;
    case kPunchWall: label = "W-", size = m->m_aShearWall.GetSize(), list = &CPunchMember::m_aWall; break;
    case kPunchDuji: label = "DJ-", size = m->m_aDuji.GetSize(), list = &CPunchMember::m_aDuji; break;
    case kPunchDais: label = "CT-", size = m->m_aDais.GetSize(), list = &CPunchMember::m_aDais; break;
    case kPunchThickArea: label = "FB-", size = m->m_aRaft.GetSize(), list = &CPunchMember::m_aRaft; break;
    default: return;
  }
  if (!PunchSheetIndexValid(label, index, size, english)) return;
  CPunchMember body;
  (NewBody(body, kind).*list).Add(index);
  sheet(run, pen, body, kind);
}

// The pier under a column; nothing when the pier needs no check.
template <class SheetRunner>
void PierBodySheet(const RunContext& run, const SheetPen& pen, int column, bool english, SheetRunner sheet) {
  if (!PunchSheetIndexValid("Z-", column, run.model.m_aColumn.GetSize(), english)) return;
  CPunchMember body;
  NewBody(body, kPunchColumnPier);
  if (CheckColumnPierNoPunch(run.model, column, body) == 0) return;
  NewBody(body, kPunchColumnPier);
  sheet(run, pen, body, kPunchColumnPier);
}

template <class SheetRunner>
void PileBodySheet(const RunContext& run, const SheetPen& pen, int pile, bool english, SheetRunner sheet) {
  if (!PunchSheetIndexValid("ZH-", pile, run.model.m_aPile.GetSize(), english)) return;
  CPunchMember body;
  NewBody(body, kPunchPile);
  CopyPileBody(run.model, body, pile);
  sheet(run, pen, body, kPunchPile);
}

// Walls and columns of a combined wall; `inside` adds the short walls inside the picked columns.
template <class SheetRunner>
void CombinedWallBodySheet(const RunContext& run, const SheetPen& pen, int kind, const CIntArray& walls,
                           const CIntArray& columns, bool english, bool inside, SheetRunner sheet) {
  const CBaseModel* m = &run.model;
  if (m == nullptr) return;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    if (!PunchSheetIndexValid("W-", walls[i], m->m_aShearWall.GetSize(), english)) return;
  for (INT_PTR i = 0; i < columns.GetSize(); ++i)
    if (!PunchSheetIndexValid("Z-", columns[i], m->m_aColumn.GetSize(), english)) return;
  CPunchMember body;
  NewBody(body, kind);
  body.m_aWall.Copy(walls);
  body.m_aColumn.Copy(columns);
  if (inside) AddWallsInsideColumns(run.model, body.m_aWall, body.m_aColumn);
  sheet(run, pen, body, kind);
}

// The Chinese-code sheet of a body: punched from below when reverse, on the waterproof slab with its own title
// (else the kind's); a column's sheet is written without a bearing member too.
struct GbSheet {
  CRaftTxt& txt;
  int reverse = 0;
  const char* fsbTitle = nullptr;
  void operator()(const RunContext& run, const SheetPen& pen, CPunchMember& body, int kind) const {
    if (fsbTitle != nullptr) body.m_bFsb = 1;
    RunGbSheet(run, pen, txt, body, reverse, fsbTitle != nullptr ? fsbTitle : punchsheet::KindTitle(kind),
               kind == kPunchColumn);
  }
};

// The single-member sheets of EC2 and ACI 318M-14: the file of a body kind, the writers of a member's and of a
// pile's sheet, how many checks they write (1 punching; 2 punching, then direct shear) and the combinations.
struct IntlSheets {
  std::string (*file)(int kind);
  int checks;
  void (*member)(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector);
  void (*pile)(const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector);
  void (*appendix)(const RunContext& run, FILE* f);
};

// The body's bearing slab (a column is written without one too), then the file of the edition's sheets.
template <const IntlSheets& E>
void RunIntlSheets(const RunContext& run, const SheetPen& pen, CPunchMember& body, int kind) {
  const int found = body.FindBearingDuji(run.model) || body.FindBearingDais(run.model) ||
                    body.FindBearingRaft(run.model) || body.FindBearingRaftOfBase(run.model);
  if (found == 0 && kind != kPunchColumn) return;
  if (!SectionFormsOrSay(run, body)) return;
  CReportFile file;
  if (!file.Open(CString(E.file(kind).c_str()).GetString())) return;
  for (int check = 0; check < E.checks; ++check)
    (kind == kPunchPile ? E.pile : E.member)(run, pen, file.Fp(), body, check == 0 ? -1.0 : 0.0);
  E.appendix(run, file.Fp());
  file.CloseAndShow();
}

}  // namespace

void CRaftTxt::ColumnPunchTxt_GB(const RunContext& run, const SheetPen& pen, int column) {
  MemberBodySheet(run, pen, kPunchColumn, column, false, GbSheet{*this});
}
void CRaftTxt::WallPunchTxt_GB(const RunContext& run, const SheetPen& pen, int wall) {
  MemberBodySheet(run, pen, kPunchWall, wall, false, GbSheet{*this});
}
void CRaftTxt::FootingPunchTxt_GB(const RunContext& run, const SheetPen& pen, int footing, int reverse) {
  MemberBodySheet(run, pen, kPunchDuji, footing, false, GbSheet{*this, reverse});
}
void CRaftTxt::CapPunchTxt_GB(const RunContext& run, const SheetPen& pen, int cap, int reverse) {
  MemberBodySheet(run, pen, kPunchDais, cap, false, GbSheet{*this, reverse});
}
void CRaftTxt::ThickAreaPunchTxt_GB(const RunContext& run, const SheetPen& pen, int region, int reverse) {
  MemberBodySheet(run, pen, kPunchThickArea, region, false, GbSheet{*this, reverse});
}
void CRaftTxt::PierPunchTxt_GB(const RunContext& run, const SheetPen& pen, int column, int reverse) {
  PierBodySheet(run, pen, column, false, GbSheet{*this, reverse});
}
void CRaftTxt::PilePunchTxt_GB(const RunContext& run, const SheetPen& pen, int pile) {
  PileBodySheet(run, pen, pile, false, GbSheet{*this});
}
// The short walls inside the picked columns are added.
void CRaftTxt::ShortLegWallPunchTxt_GB(const RunContext& run, const SheetPen& pen, CIntArray& walls,
                                       CIntArray& columns) {
  CombinedWallBodySheet(run, pen, kPunchShortLimbGroup, walls, columns, false, true, GbSheet{*this});
}
void CRaftTxt::LongLegWallPunchTxt_GB(const RunContext& run, const SheetPen& pen, CIntArray& walls,
                                      CIntArray& columns) {
  CombinedWallBodySheet(run, pen, kPunchLongLimbGroup, walls, columns, false, true, GbSheet{*this});
}
void CRaftTxt::FootingFsbPunchTxt_GB(const RunContext& run, const SheetPen& pen, int footing, int reverse) {
  MemberBodySheet(run, pen, kPunchDuji, footing, false, GbSheet{*this, reverse, "独基冲防水板计算书"});
}
void CRaftTxt::CapFsbPunchTxt_GB(const RunContext& run, const SheetPen& pen, int cap, int reverse) {
  MemberBodySheet(run, pen, kPunchDais, cap, false, GbSheet{*this, reverse, "承台冲防水板计算书"});
}

// The nine member sheets of a report class: the picked column, wall, footing, cap, thickened area, pier under a
// column and pile, and the short-leg and long-leg walls (inside: with the short walls inside the picked columns).
#define RAFT_MEMBER_PUNCH_SHEETS(Class, Suffix, english, inside, sheet)                                  \
  void Class::ColumnPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int column) {           \
    MemberBodySheet(run, pen, kPunchColumn, column, english, sheet);                                     \
  }                                                                                                      \
  void Class::WallPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int wall) {               \
    MemberBodySheet(run, pen, kPunchWall, wall, english, sheet);                                         \
  }                                                                                                      \
  void Class::FootingPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int footing) {         \
    MemberBodySheet(run, pen, kPunchDuji, footing, english, sheet);                                      \
  }                                                                                                      \
  void Class::CapPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int cap) {                 \
    MemberBodySheet(run, pen, kPunchDais, cap, english, sheet);                                          \
  }                                                                                                      \
  void Class::ThickAreaPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int region) {        \
    MemberBodySheet(run, pen, kPunchThickArea, region, english, sheet);                                  \
  }                                                                                                      \
  void Class::PierPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int column) {             \
    PierBodySheet(run, pen, column, english, sheet);                                                     \
  }                                                                                                      \
  void Class::PilePunchTxt##Suffix(const RunContext& run, const SheetPen& pen, int pile) {               \
    PileBodySheet(run, pen, pile, english, sheet);                                                       \
  }                                                                                                      \
  void Class::ShortLegWallPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, CIntArray& walls, \
                                           CIntArray& columns) {                                         \
    CombinedWallBodySheet(run, pen, kPunchShortLimbGroup, walls, columns, english, inside, sheet);       \
  }                                                                                                      \
  void Class::LongLegWallPunchTxt##Suffix(const RunContext& run, const SheetPen& pen, CIntArray& walls,  \
                                          CIntArray& columns) {                                          \
    CombinedWallBodySheet(run, pen, kPunchLongLimbGroup, walls, columns, english, inside, sheet);        \
  }

namespace {

// The file of an English sheet by the body kind.
const char* EnSheetFile(int kind) {
  switch (kind) {
    case kPunchColumn: return "QEL-F Result of Column Punching Raft.out";
    case kPunchColumnPier: return "QEL-FResult of Column Pire Punching Raft.out";
    case kPunchWall: return "QEL-F Result of Wall Punching Raft.out";
    case kPunchShortLimbGroup:
    case kPunchLongLimbGroup: return "QEL-F Result of Combined Wall Punching Raft.out";
    case kPunchPile: return "QEL-F Result of Pile Punching Raft.out";
    case kPunchDuji: return "QEL-F Result of Footing Punching Raft.out";
    case kPunchDais: return "QEL-F Result of Platform Punching Raft.out";
    default: return "QEL-F Result of Over-thickening Area Punching Raft.out";
  }
}

// The ACI sheet, one punching check, in the host's language; the column sheet is written without a bearing slab too.
constexpr IntlSheets kAciSheets{[](int kind) {
                                  return IsEnglishReport() ? std::string(EnSheetFile(kind))
                                                           : std::string("QEL-F") + punchsheet::KindTitle(kind) + ".out";
                                }, 1,
                                [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double) {
                                  CRaftTxtUS().WritePunchSheet_ACI(run, pen, f, body);
                                },
                                [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double) {
                                  CRaftTxtUS().WritePilePunchSheet_ACI(run, pen, f, body);
                                },
                                [](const RunContext& run, FILE* f) {
                                  IsEnglishReport() ? WriteLoadCombAppendix_EN(run.model, f) : WriteLoadCombAppendix(run.model, f);
                                }};

}  // namespace

// The wall list is taken as picked.
RAFT_MEMBER_PUNCH_SHEETS(CRaftTxtUS, _ACI, IsEnglishReport(), false, RunIntlSheets<kAciSheets>)

namespace {

// Both EC2 sheets of the body into one file, then the combinations; the column is written without a bearing slab.
constexpr IntlSheets kEc2Sheets{
    [](int kind) { return std::string("QEL-F") + punchsheet::kEc2Words[kind] + "冲切、直剪计算书.out"; }, 2,
    [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector) {
      CRaftTxtEU().WritePunchSheet_EC2(run, pen, f, body, selector);
    },
    [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector) {
      CRaftTxtEU().WritePilePunchSheet_EC2(run, pen, f, body, selector);
    },
    [](const RunContext& run, FILE* f) { WriteLoadCombAppendix(run.model, f); }};

}  // namespace

RAFT_MEMBER_PUNCH_SHEETS(CRaftTxtEU, _EC2, false, true, RunIntlSheets<kEc2Sheets>)

namespace {

// The English EC2 sheets of the body into one file, then the combinations.
constexpr IntlSheets kEc2EnSheets{
    [](int kind) { return std::string("QEL-F") + punchsheet::KindTitle(kind) + ".out"; }, 2,
    [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector) {
      CRaftTxtEU_EN().WritePunchSheet_EC2_EN(run, pen, f, body, selector);
    },
    [](const RunContext& run, const SheetPen& pen, FILE* f, CPunchMember& body, double selector) {
      CRaftTxtEU_EN().WritePilePunchSheet_EC2_EN(run, pen, f, body, selector);
    },
    [](const RunContext& run, FILE* f) { WriteLoadCombAppendix_EN(run.model, f); }};

}  // namespace

RAFT_MEMBER_PUNCH_SHEETS(CRaftTxtEU_EN, _EC2_EN, true, false, RunIntlSheets<kEc2EnSheets>)

namespace {
// Bearing member (the waterproof slab for its bodies), file, writer and the English combinations; the column
// sheet is written without a bearing member too.
void RunEnSheet(const RunContext& run, const SheetPen& pen, CPunchMember& body, int kind) {
  const int found = body.m_bFsb ? FindPunchBaseRaft(run.model, body)
                                : (body.FindBearingDuji(run.model) || body.FindBearingDais(run.model) ||
                                   body.FindBearingRaft(run.model) || body.FindBearingRaftOfBase(run.model));
  if (found == 0 && kind != kPunchColumn) return;
  if (!SectionFormsOrSay(run, body)) return;
  CReportFile sheet;
  if (!sheet.Open(CString(EnSheetFile(kind)).GetString())) return;
  CRaftTxt_EN txt;
  kind == kPunchPile ? txt.WritePilePunchSheet_EN(run, pen, sheet.Fp(), body)
                     : txt.WritePunchSheet_EN(run, pen, sheet.Fp(), body);
  body.m_bFsb ? txt.WriteFsbLoadCombAppendix_EN(run, sheet.Fp()) : WriteLoadCombAppendix_EN(run.model, sheet.Fp());
  sheet.CloseAndShow();
}

// A footing or cap on the waterproof slab.
void RunEnFsbSheet(const RunContext& run, const SheetPen& pen, CPunchMember& body, int kind) {
  body.m_bFsb = 1;
  RunEnSheet(run, pen, body, kind);
}

}  // namespace

RAFT_MEMBER_PUNCH_SHEETS(CRaftTxt_EN, _EN, true, false, RunEnSheet)
void CRaftTxt_EN::FootingFsbPunchTxt_EN(const RunContext& run, const SheetPen& pen, int footing) {
  MemberBodySheet(run, pen, kPunchDuji, footing, true, RunEnFsbSheet);
}
void CRaftTxt_EN::CapFsbPunchTxt_EN(const RunContext& run, const SheetPen& pen, int cap) {
  MemberBodySheet(run, pen, kPunchDais, cap, true, RunEnFsbSheet);
}
#undef RAFT_MEMBER_PUNCH_SHEETS
