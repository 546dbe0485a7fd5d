#pragma once
// Archives of the analysis side in the result folder. Readers return 1 read; 0 when there is no
// current model or file, or the file's date is one they do not read (nothing reported); -1 when the
// file is damaged or does not fit the model (reported on the command line; nothing is changed).

/// Writes "jcdlg.pre": the attribute tables of the current model, its parameters and the driver's switches.
void SaveJcdlgPre();
/// Reads "jcdlg.pre" into the current model and the driver's switches.
int LoadJcdlgPre();

/// Writes "jcfea.pre": the nodes and edges that the wall-node generation appended to the current model.
void SaveJcfeaPre();
/// Appends the nodes and edges of "jcfea.pre" to the current model.
int LoadJcfeaPre();
