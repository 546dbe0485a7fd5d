#pragma once
// Detailing archives of the drawing folder: "element.data" (region polygons, mesh nodes and plates
// of the foundation and waterproof-slab models) and the four plate reinforcement sets.
#include "classlib/CString.h"

class JCModel;

/// Oldest archive stamp that is not read (yyyymmdd).
constexpr int kOldestDetailArchive = 20140710;

/// Reads "element.data" whole into the detail lists of the model's base model and rebuilds its
/// polygon-to-plate map. 1 read; 0 no file or a stamp not above kOldestDetailArchive (nothing
/// changed); -1 refused, nothing changed, the reason (interface language) into reason: a stamp
/// newer than any written, a negative count or one beyond the bytes left, a node position
/// outside its section, a value that is not finite, a short file or bytes after the last record.
int ReadElementArchive(JCModel* model, CString* reason = nullptr);

/// Reads set 0-3 ("Asux.data", "Asdx.data", "Asuy.data", "Asdy.data") whole into the two
/// reinforcement values of the detail and waterproof-slab plates, by plate position. 1 read; 0 no
/// such set, no file or an old stamp (plates unchanged); -1 refused as the element archive is, or
/// for a pair count other than the plate count of its list (plates unchanged, reason given).
int ReadPlateRebarArchive(JCModel* model, int set, CString* reason = nullptr);

/// File name of a reinforcement set 0-3; null for any other set.
const wchar_t* PlateRebarArchiveName(int set);
