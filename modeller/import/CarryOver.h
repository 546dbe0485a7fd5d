#pragma once
// What a re-import keeps of the previous model database: MergeExistingFoundation reads it into
// g_ExistingModel before the template is copied over it; the writers here put the foundation
// back into the fresh database, every member re-linked to the new node and grid numbering.
// A member whose node or grid segment is gone is dropped without a message.
#include <string>
#include <utility>
#include <vector>

#include "classlib/CString.h"

class ClassUpperImport;
class zorDAODatabase;

/// Reads "Dravo_0.mdb" of g_WorkPath (when there is one) into g_ExistingModel and the
/// foundation parameter block, and adds the nodes and grid lines the foundation program added
/// (JcAdd 1) and the raft and haunch ids of the grid lines to the context. A file that exists but
/// cannot be read is said in a message and marked g_ExistingModel.unreadable.
/// A file that lacks a column its readers need is refused the same way, the columns named.
void MergeExistingFoundation(ClassUpperImport& ctx);
/// The columns (table, column) that the reads of MergeExistingFoundation need and the file at
/// path lacks, in the order first asked; none when it cannot be opened. Nothing of the process's
/// state changes.
std::vector<std::pair<std::wstring, std::wstring>> MissingPreviousModelColumns(const CString& path);

/// What a re-read of the file at path would read wrongly, found by a dry read: a damaged file, the
/// columns its reads need and it lacks (those of its read's conditions, and those of the template
/// a held row is written back to, but for the columns older layouts lack), and the cells read as a
/// number that hold a text (table, column, row ID). Nothing of the process's state changes.
struct PreviousModelFaults {
  bool damaged = false;
  std::vector<std::pair<std::wstring, std::wstring>> missing;
  std::vector<std::pair<std::pair<std::wstring, std::wstring>, long>> unreadable;
};
PreviousModelFaults CheckPreviousModel(const CString& path, const CString& templatePath);

/// Every foundation-beam definition, then every column-foot definition of the superstructure,
/// to the context's holder.
void ReadUpperFoundationDefs(ClassUpperImport& ctx);
/// The rafts (main slabs) and foundation-beam placements of the current standard floor, at
/// storey elevation elevationMm, to the holder; then the holder finishes the floor.
void ReadUpperStoreyFoundations(ClassUpperImport& ctx, int elevationMm, int floor);

/// Old node number (from 1) -> context node index (from 0): the first context node with the
/// old node's id_old (when not -1), else the first within 1.001 mm in x and in y.
bool FindNodeOfExisting(const ClassUpperImport& ctx, int& node);

/// The first straight segment, else arc, joining context nodes a and b (from 0): its grid
/// number (arcs after the straight lines); a and b are swapped to the segment's direction.
/// False, position -1, when none joins them.
bool FindGridByNodes(const ClassUpperImport& ctx, int& a, int& b, int& position);

// Members on nodes and grid lines, re-linked (App_fbeam, app_LL, app_TJ, app_DJ, app_dais).
void WriteFoundationBeams(const ClassUpperImport& ctx, zorDAODatabase& db);
void WriteTieBeams(const ClassUpperImport& ctx, zorDAODatabase& db);
void WriteStripFootings(const ClassUpperImport& ctx, zorDAODatabase& db);
void WriteFootings(const ClassUpperImport& ctx, zorDAODatabase& db);
void WriteCaps(const ClassUpperImport& ctx, zorDAODatabase& db);

// Definitions, single piles, rafts and post-cast strips, copied as held.
void WritePierDefs(zorDAODatabase& db);            // DEF_ZD
void WriteFoundationBeamDefs(zorDAODatabase& db);  // DEF_fbeam
void WritePileDefs(zorDAODatabase& db);            // DEF_PILE
void WriteSinglePiles(zorDAODatabase& db);         // app_PILE, DaisFlag -1
void WriteCapDefs(zorDAODatabase& db);             // DEF_dais, dais_stepH, app_Pile, dais_Cir, dais_pt
void WriteFootingDefs(zorDAODatabase& db);         // DEF_DJ
void WriteStripFootingDefs(zorDAODatabase& db);    // DEF_TJ
void WriteRafts(zorDAODatabase& db);               // RaftSlab, RaftCornerPoint
void WriteTieBeamDefs(zorDAODatabase& db);         // DEF_LL
void WritePostCastStrips(zorDAODatabase& db);      // HouJiaoDai
