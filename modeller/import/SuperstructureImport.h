#pragma once
// The two objects the re-read command hands to the superstructure import: the holder of the
// superstructure's own foundation members and the reader of its 3-D columns and braces. Both live
// on the command's stack; the import does not own them.
#include <vector>

#include "data/V_ClsData_RaftSlab.h"
#include "superstructure/QELCad.h"

class w3nDbBlock;
struct UpNode;
struct UpperMemberSet;
struct UpperFoundationSet;

/// The superstructure's own foundation members, turned into entities by the re-read command.
struct UpperFoundationMembers {
  std::vector<w3nDbBlock*> columnsAndBraces;
  std::vector<w3nDbBlock*> definitions;
  std::vector<w3nDbBlock*> rafts;
  std::vector<int> columnFootNodes;  // id_old of every column node with a foot definition

  /// Adds a foundation-beam definition unless one equal in its six section values is held.
  bool AddFBeamDef(const QelFBeamDef& d) {
    for (const QelFBeamDef& h : fbeamDefs)
      if (h.b == d.b && h.h == d.h && h.bb == d.bb && h.h1 == d.h1 && h.h2 == d.h2 && h.ec == d.ec) return false;
    fbeamDefs.push_back(d);
    return true;
  }
  /// Adds a column-foot definition unless an equal one is held.
  bool AddFootDef(const QelColFootDef& d) {
    for (const QelColFootDef& h : footDefs)
      if (h.key == d.key && h.kind == d.kind && h.x == d.x && h.y == d.y && h.h == d.h && h.h1 == d.h1) return false;
    footDefs.push_back(d);
    return true;
  }
  /// The rafts and beam placements added since the last call belong to standard floor s.
  void FinishFloor(int s) {
    slabFloors.resize(mainSlabs.size(), s);
    beamFloors.resize(fbeamApps.size(), s);
  }

  std::vector<QelFBeamDef> fbeamDefs;
  std::vector<QelColFootDef> footDefs;
  std::vector<V_ClsData_RaftSlab> mainSlabs;  // main-slab regions, elevations in m
  std::vector<QelFBeamApp> fbeamApps;         // elevation: storey elevation added (m)
  std::vector<int> slabFloors, beamFloors;    // standard floor of each
};

/// Reader of the superstructure's 3-D columns and braces. With nRead3D 0 or no collector it reads
/// nothing.
class UpperColumnBraceReader {
 public:
  /// Appends the 3-D base nodes to the import's node list (storey -1, JcAdd 2) and collects the
  /// column or braces standing on each; the records' node indices are positions in that list.
  void ReadBaseNodes(std::vector<UpNode>& nodes);
  /// Member and section counts added to the ParaNums counts Nums_Col and Nums_Col_Sec.
  int MemberCount() const { return columnCount + braceCount; }
  int SectionCount() const { return columnSectionCount + braceSectionCount; }

  int nRead3D = 0;
  UpperMemberSet* members = nullptr;  // not owned: the re-read turns it into entities
  int columnCount = 0, braceCount = 0;
  int columnSectionCount = 0, braceSectionCount = 0;
};

/// The held main slabs, foundation-beam definitions and beams as the drawing builder takes them.
/// Each slab carries a positive superstructure reference (its place + 1), by which a later re-read
/// finds it again; the column feet are not taken: the holder keeps no definition per column.
void TakeHeldFoundations(const UpperFoundationMembers& holder, UpperFoundationSet& set);
