#pragma once
// The plates' reinforcement set files of the result folder, one per face.
#include <utility>
#include <vector>

#include "classlib/CString.h"

class CBaseModel;
class CFsbModel;

/// "Asux.data", "Asdx.data", "Asuy.data", "Asdy.data" for faces 0 to 3; null for any other face.
const wchar_t* ReinforceFileName(int face);
/// Writes the face's file anew: int 20191230, the main model's plate count and each plate's two display
/// values (doubles), then the same for the waterproof-slab model. 1 written; 0 no project or the file
/// cannot be created; -1 writing failed (reported).
int SaveReinforceFile(int face);
/// The two display values of every plate of both models (0, 0 for an empty slot), as a face's file holds them.
struct ReinforceValues {
  std::vector<std::pair<double, double>> main, slab;
};
ReinforceValues TakeReinforceValues();
/// The values of the plates of a model and its waterproof-slab model (null without one).
ReinforceValues TakeReinforceValues(const CBaseModel& model, const CFsbModel* fsb);
/// SaveReinforceFile with the values taken before into the result folder given (0 also for a face outside
/// 0 … 3 or an empty folder).
int SaveReinforceFile(int face, const ReinforceValues& values, const CString& resultFolder);
/// Rebuilds the region polygons, nodes and plates of the current model and of the waterproof-slab
/// model (when there is one) from "element.data" of the result folder. 1 read; 0 no file, no model or a stamp not above
/// 20140710 (nothing changed); -1 damaged (a stamp newer than any written, a short file, bytes after
/// the last record, a value that is not finite) or a plate naming a node the file does not hold
/// (reported, nothing changed).
int LoadElementData();
/// Reads the face's file into the two display values of the plates of both models. 1 read; 0 no file,
/// a face outside 0 … 3 or an old stamp; -1 damaged as "element.data" is, or a pair count other than
/// the plate count of its model (reported, nothing changed).
int LoadPlateAsData(int face);
