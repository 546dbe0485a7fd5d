#pragma once
// Report commands: check sheets of one place of the raft, the isolated-footing reports and the
// design-review document. Each picks its writer by the host language and the current code edition.

void Cmd_ReportDoc();
void Cmd_ReportDocOption();
void Cmd_NeitongPunchTxt();
void Cmd_OneColumnPunchTxt();
void Cmd_OneColumnPierPunchTxt();
void Cmd_BotPierReversePunchTxt();
void Cmd_OneWallPunchTxt();
void Cmd_ShortLegWallPunchTxt();
void Cmd_LongLegWallPunchTxt();
void Cmd_OnePilePunchTxt();
void Cmd_RaftShearTxt();
void Cmd_CompressTxt();
/// The panel check view (draw kind 606), then the pick loop of the room panels' punching and shear sheets.
void Cmd_OneRoomPunchTxt();
void Cmd_AllDujiTxt();
void Cmd_DujiPress();
