#pragma once
// The two objects the re-read command hands to the superstructure import: the holder of the
// superstructure's own foundation members and the reader of its 3-D columns and braces. Both live
// on the command's stack; the import does not own them.
#include <vector>

class w3nDbBlock;
struct UpNode;

/// The superstructure's own foundation members, turned into entities by the re-read command.
struct UpperFoundationMembers {
  std::vector<w3nDbBlock*> columnsAndBraces;
  std::vector<w3nDbBlock*> definitions;
  std::vector<w3nDbBlock*> rafts;
  std::vector<int> columnFootNodes;  // id_old of every column node with a foot definition
};

/// Reader of the superstructure's 3-D columns and braces. With nRead3D 0 it reads nothing.
class UpperColumnBraceReader {
 public:
  /// Appends the 3-D base nodes to the import's node list (nothing while nRead3D is 0).
  void ReadBaseNodes(std::vector<UpNode>& nodes) { (void)nodes; }
  /// Member and section counts added to the ParaNums counts Nums_Col and Nums_Col_Sec.
  int MemberCount() const { return columnCount + braceCount; }
  int SectionCount() const { return columnSectionCount + braceSectionCount; }

  int nRead3D = 0;
  int columnCount = 0, braceCount = 0;
  int columnSectionCount = 0, braceSectionCount = 0;
};
