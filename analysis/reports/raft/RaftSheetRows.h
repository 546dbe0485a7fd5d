#pragma once
// Check rows shared by the whole-raft reports and the single-member check sheets: the punching and
// local-compression tables of one body, written from the workspace its check filled; the layer and text
// height the sheets draw with.
#include <cstdio>

class CPunchMember;
class CCompressMember;

enum class RaftPunchStyle { kGB, kGBEn, kEC2, kEC2En, kACI, kACIEn };
enum class RaftCompressKind { kChinese, kChineseEn, kEC2, kACI };

/// The punching workspace and every scratch pool but the per-edge offsets, cleared before a check.
void ResetRaftPunchScratch();

/// Layer of a drawn ratio or section: the drawer's "计算结果1" when it passes, else "不符合要求的计算结果".
void UseSheetVerdictLayer(bool pass);
/// The drawer's text height (500 without a drawer).
double SheetTextHeight();

/// Runs the member's local-compression check and writes the heading and its row.
void WriteRaftCompressMemberTable(FILE* f, CCompressMember& member, RaftCompressKind kind);
