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

/// Writes "dravo.result": the results and derived objects of the current model, whole or not at all
/// (1 written, 0 no model or project, -1 not written: named with its reason, command failed).
int SaveDravoResult();
/// Reads "dravo.result" into the freshly read current model; derived objects are appended. A stamp
/// outside 20140711 .. kArchiveVersion, or a count of model elements other than the model's, does not
/// fit: the read stops at that section (reported, -1); elements read before keep their values.
int LoadDravoResult();

/// Writes "jcfsb.result" from the waterproof-slab model (empty lists without one).
int SaveJcfsbResult();
/// Reads "jcfsb.result" into the waterproof-slab model, with the checks of "dravo.result".
int LoadJcfsbResult();

/// Writes "dravo.pre": the attribute assignments of the current and the waterproof-slab model's
/// plates, piles, beams, raft regions and slab panels with their positions.
void SaveDravoPre();
/// Carries the assignments of "dravo.pre" over to the elements at the same places (nothing when the
/// parameter keeping the model database's assignments is set). Everything is read before anything changes.
int LoadDravoPre();
