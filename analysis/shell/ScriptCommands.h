#pragma once
// Commands of host scripts: single parameter rows of the project's model database, data
// generation without dialogs, and the result texts with a short statistics block.

/// Commands acting only while a host script runs; each takes the first element of its script line.
void Cmd_GenData_script();
void Cmd_SetUpStiff_script();
void Cmd_SetMeshSize_script();
void Cmd_SetMethod_script();
void Cmd_SetFEAELementMethod_script();
/// Command "OutputResult_script" (acts always): the seven summary reports written without being
/// opened (the five member summaries in the session's language), then PrintModelStatistics.
void Cmd_OutputResult_script();

/// Member counts, element counts, mean spring stiffness before and after the iteration, plate
/// reinforcement and settlement of the current model on the command line; nothing without a model.
void PrintModelStatistics();
