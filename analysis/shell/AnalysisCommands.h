#pragma once
/// "DRAVO_Result_Save": saves the results of the current model and writes the status file.
void Cmd_DRAVO_Result_Save();
/// "Close": resets the panels and the analysis state and frees the global working objects.
void Cmd_Close();
