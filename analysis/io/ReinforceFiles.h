#pragma once
// The plates' reinforcement set files of the result folder, one per face.

/// "Asux.data", "Asdx.data", "Asuy.data", "Asdy.data" for faces 0 to 3; null for any other face.
const wchar_t* ReinforceFileName(int face);
/// Writes the face's file anew: int 20191230, the main model's plate count and each plate's two display
/// values (doubles), then the same for the waterproof-slab model. 1 written; 0 no project or the file
/// cannot be created; -1 writing failed (reported).
int SaveReinforceFile(int face);
