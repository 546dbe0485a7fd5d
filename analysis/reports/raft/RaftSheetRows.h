#pragma once
// Check rows shared by the whole-raft reports and the single-member check sheets: the punching and
// local-compression tables of one body, written from the workspace its check filled; the layer and text
// height the sheets draw with.
#include <cstdio>
#include <string>

class CBaseLayer;
class CPunchMember;
class CCompressMember;
struct CPunchWorkspace;
struct PunchSectRec;
struct PunchInput;
struct RunContext;
class CBaseModel;

enum class RaftPunchStyle { kGB, kGBEn, kEC2, kEC2En, kACI, kACIEn };
enum class RaftCompressKind { kChinese, kChineseEn, kEC2, kACI };

/// Why a punching record holds no check: the reason the check left in the workspace (with the parameter
/// and its value where one switched the check off), else no punching force under any basic combination;
/// empty when the record was checked. Its row prints "-" for R/S and PunchNotRequired as its verdict.
std::string PunchSkipReason(const CBaseModel& model, const CPunchWorkspace& w, const PunchSectRec& rec, bool english);
/// "不需验算" / "Not required".
const char* PunchNotRequired(bool english);

/// The run's punching input on this thread's punching workspace (the books run the check itself).
PunchInput RaftPunchInput(const RunContext& run);

/// The punching workspace and every scratch pool but the per-edge offsets, cleared before a check.
void ResetRaftPunchScratch();

/// Layer of a drawn ratio or section: the drawer's "计算结果1" when it passes, else "不符合要求的计算结果".
void UseSheetVerdictLayer(bool pass);
/// The drawer's text height (500 without a drawer).
double SheetTextHeight();
/// The drawer's layers (null without a drawer).
const CBaseLayer* DrawerLayers();

/// Runs the member's local-compression check and writes the heading and its row.
void WriteRaftCompressMemberTable(const RunContext& run, FILE* f, CCompressMember& member, RaftCompressKind kind);
