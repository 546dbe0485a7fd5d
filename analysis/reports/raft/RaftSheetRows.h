#pragma once
// Check rows shared by the whole-raft reports and the single-member check sheets: the punching and
// local-compression tables of one body, written from the workspace its check filled; the layers and text
// height the sheets draw with, handed to them by the command.
#include <cstdio>
#include <string>

class CBaseLayer;
class CZiziRedave;
class CPunchMember;
class CCompressMember;
struct CPunchWorkspace;
struct PunchSectRec;
struct PunchInput;
struct RunContext;
class CBaseModel;

enum class RaftPunchStyle { kGB, kGBEn, kEC2, kEC2En, kACI, kACIEn };
enum class RaftCompressKind { kChinese, kChineseEn, kEC2, kACI, kEC2En, kACIEn };

/// Why a punching record holds no check: the reason the check left in the workspace (with the parameter
/// and its value where one switched the check off), else no punching force under any basic combination;
/// empty when the record was checked. Its row prints "-" for R/S and PunchNotRequired as its verdict.
std::string PunchSkipReason(const CBaseModel& model, const CPunchWorkspace& w, const PunchSectRec& rec, bool english);
/// "不需验算" / "Not required".
const char* PunchNotRequired(bool english);

/// The run's punching input on the workspace of the caller (the books run the check themselves).
PunchInput RaftPunchInput(const RunContext& run, CPunchWorkspace& ws);
/// The same for the queries that only read what a check left in the workspace.
PunchInput RaftPunchInput(const RunContext& run, const CPunchWorkspace& ws);

/// The workspace and every scratch pool but the per-edge offsets (the pile and member pools from the
/// model), cleared before a check.
void ResetRaftPunchScratch(const CBaseModel& model, CPunchWorkspace& ws);

/// What a sheet draws with: the result drawer's layers (null without a drawer) and its text height (mm).
struct SheetPen {
  const CBaseLayer* layers = nullptr;
  double textHeight = 500.0;
};
/// The pen of a result drawer; without one (null) the layers are null and the text 500 high.
SheetPen SheetPenOf(const CZiziRedave* drawer);
/// Layer of a drawn ratio or section: the pen's "计算结果1" when it passes, else "不符合要求的计算结果".
void UseSheetVerdictLayer(const SheetPen& pen, bool pass);

/// Runs the member's local-compression check and writes the heading and its row.
void WriteRaftCompressMemberTable(const RunContext& run, FILE* f, CCompressMember& member, RaftCompressKind kind);
