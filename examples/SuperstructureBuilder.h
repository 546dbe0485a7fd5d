#pragma once
// Writes a project's superstructure file "<name>.qel" (the format of
// platform/superstructure/qelCadNewData.h): nodes, sections, columns, braces, grids and their
// named values, added in order. Ids are given out from 1 in the order of the calls.
#include <string>
#include <vector>

namespace fixtures {

class SuperstructureBuilder {
 public:
  /// A storey with its elevation (mm); storey 0, the base, exists from the start at 0.
  void AddStorey(int number, double elevation);
  /// A node; base marks a node of the base. Returns its id.
  int AddNode(double x, double y, double z, int storey, bool base);
  /// A section: ten values, kind first, and its integer list. Returns its id.
  int AddSection(const std::vector<double>& values, const std::vector<int>& integers = {});
  /// A column standing at its top node. Returns its id.
  int AddColumn(int topNode, int section, double ang = 0.0, int ex = 0, int ey = 0, int ez = 0, int value = 0);
  /// A brace between two nodes. Returns its id.
  int AddBrace(int node1, int node2, int section, double ang = 0.0);
  /// A grid line between two nodes with its superstructure number. Returns its id.
  int AddGrid(int number, int node1, int node2, int storey = 0);
  /// A named value of a grid: its type and values.
  void SetGridProperty(int grid, const std::string& name, int type, const std::vector<double>& values);
  void SetProjectValue(int which, int value);
  /// The file text.
  std::string Text() const;
  /// Writes the text to the file (native path); false when it cannot be written.
  bool Write(const std::string& path) const;

 private:
  int NextId() { return ++m_lastId; }
  int m_lastId = 0;
  std::vector<std::string> m_lines = {"QEL 1", "STOREY 0 0"};
};

}  // namespace fixtures
