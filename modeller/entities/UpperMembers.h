#pragma once
// Collectors of what the superstructure brings to the foundation model: the columns and braces
// standing on its base nodes with their sections, and the raft haunches marked on its grids.
#include "classlib/CString.h"
#include "data/V_ClsData_App.h"
#include "data/V_ClsData_RaftSlab.h"
#include "data/UpperNodeTable.h"

#include <list>
#include <map>
#include <memory>
#include <vector>

namespace qelND {
class CQelDataSection;
}

/// A superstructure section: its ten values (kind first), its integer list as "a,b,", its id.
struct UpperSectionEntry {
  double values[10] = {};
  double further[6] = {};
  CString integers;
  unsigned id = 0;
};

/// Column and brace records of the base nodes; section and node indices are positions in the
/// section lists and the node table.
struct UpperColumnRecord : V_ClsData_App_Column {
  int value = 0;  // the column's further value
  int nodeIndex = -1, sectionIndex = -1;
};
struct UpperBraceRecord : V_ClsData_App_Brace {
  int nodeIndex = -1, sectionIndex = -1;
};

struct UpperMemberSet {
  std::vector<UpperSectionEntry> braceSections;
  std::list<std::unique_ptr<UpperBraceRecord>> braces;
  std::map<int, UpperBraceRecord*> bracesByNode;
  std::vector<UpperSectionEntry> columnSections;
  std::list<std::unique_ptr<UpperColumnRecord>> columns;
  std::map<int, UpperColumnRecord*> columnsByNode;
};

/// Haunch values of one superstructure grid: its number, the left and the right pair (0, 0 none).
struct UpperHaunchEntry {
  int grid = 0;
  int left[2] = {0, 0}, right[2] = {0, 0};
};

/// A pier the superstructure places: its node's superstructure number and its definition key.
struct UpperPier {
  int node = 0, defKey = 0;
};
/// A pier definition of the superstructure: its key and its five values.
struct UpperPierDef {
  int key = 0, kind = 0, x = 0, y = 0, h = 0, h1 = 0;
};

/// A foundation-beam definition of the superstructure: its six section values and its key.
struct UpperFBeamDef {
  int b = 0, h = 0, bb = 0, h1 = 0, h2 = 0, ec = 0, key = 0;
};
/// A foundation beam: its superstructure id, definition key, grid-line number, bottom (m), ec (mm).
struct UpperFBeam {
  int idUp = 0, defKey = 0, grid = 0;
  double dBotElevat = 0;
  int ec = 0;
};

struct UpperFoundationSet {
  std::vector<V_ClsData_RaftSlab> rafts;
  std::vector<UpperFBeamDef> beamDefs;
  std::vector<UpperFBeam> beams;
  std::vector<UpperPier> piers;
  std::vector<UpperPierDef> pierDefs;
  std::map<int, UpperHaunchEntry> haunches;
};

/// With "nRead3D" set: every base node of the superstructure into the node table at count (count
/// grows), its column (the first found through its grids' other ends) or, without one, the braces
/// ending at it into the collector. A node whose column has no section is not kept.
void ReadBaseColumnsAndBraces(UpperMemberSet& set, UpperNodeTable& nodes, int& count);
/// Position of the section in the list, appended when its id is new.
int AddUpperSection(UpperMemberSet& set, const qelND::CQelDataSection& section, std::vector<UpperSectionEntry>& list);
/// The collected sections as column and brace definitions, the braces as entities on their nodes
/// (in the brace group, linked to the node), the columns as entities of the column layer outside
/// any group (the model reader groups and links them when it reads the database back).
void BuildColumnAndBraceEntities(const UpperMemberSet& set);
UpperBraceRecord* FindBraceRecordByNode(UpperMemberSet& set, int nodeIndex);
/// The raft regions (each with the smallest free raft number), the foundation beams on the grid lines
/// of their superstructure number (a line that carries a beam has its definition replaced; a new
/// beam only on the last such line when it carries none), the piers on the columns of the column
/// group (by their node's superstructure number; an equal pier definition reused) and the haunches on the grid lines under a wall or foundation beam (an
/// equal haunch definition reused); then the collector's lists are emptied.
void BuildFoundationEntities(UpperFoundationSet& set);
/// Project values 1 and 2 of the superstructure; 0 otherwise and without a project.
int GetUpperProjectValue(int which);
/// The haunch pairs of the storey's grids: "RaftjyL" and "RaftjyR" of type 27, the second and
/// third values cut to integers.
void ReadRaftHaunches(UpperFoundationSet& set, int storey);
