#pragma once
// "OutputMemberInfoTxt" and "OutputMemberCJTxt": the report or the settlement sheet of each member picked on
// the result drawing.

/// Chinese command: picks members until the user ends the pick and writes each one's report.
void ShowMemberReports();
/// English command.
void ShowMemberReports_EN();
/// Host command: the language chooses between the two.
void Cmd_OutputMemberInfoTxt();

/// Settlement sheets of picked members (rafts, caps, foundation beams, strips, footings, piles).
void ShowMemberSettleReports();
void ShowMemberSettleReports_EN();
void Cmd_OutputMemberCJTxt();
