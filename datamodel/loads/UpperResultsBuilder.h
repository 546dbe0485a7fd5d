#pragma once
// Writes a superstructure results file ".\中间数据\dsnjc.data" (layout in
// modeller/import/UpperResultsFile.h): load cases, member loads at the base of columns, braces and
// walls, and the three combination blocks. Positions are given in mm and written in metres. The
// example projects, the tests and the text form of the file (UpperResultsText.h) write through it.
#include <string>
#include <utility>
#include <vector>

struct UpperLoadCase {
  int kind = 1;     // 1 dead, 2 live, 3 wind, 4 earthquake, 5 vertical earthquake, 6 civil defence, 9, 10
  int number = 1;   // case number the entries refer to
  int oldCode = 0;  // 0 user-defined, else 100 dead, 101 live, 41 wind X ...
  int xfc = 0;
  std::string name;  // UTF-8; written in code page 936
};

/// Forces of one load case at a member's base (walls: per metre).
struct UpperLoadEntry {
  int caseNumber = 1;
  int oldCode = 100;
  int kind = 1;
  int xfc = 0;
  float Mx = 0, My = 0, Qx = 0, Qy = 0;
  float N = 0;  // written as the axial value −N
  float torque = 0;
};

struct UpperMemberLoad {
  int type = 3;  // 3 column, 5 brace, 1 wall
  // column or brace
  int columnNumber = 0;
  int storey = 1;
  float angle = 0;       // degrees
  double base[3] = {};   // mm
  double matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  // wall
  std::vector<int> wallIds;
  bool arc = false;
  double centre[3] = {}, start[3] = {}, end[3] = {};  // mm
  std::vector<UpperLoadEntry> entries;
};

struct UpperCombination {
  int marker = 0;  // 1: an empty record
  std::vector<std::pair<int, float>> terms;  // load-case id, factor
  int earthquake = 0;
  int kind = 2;  // 2 basic, 3 standard, 5 quasi-permanent
};

class UpperResultsBuilder {
 public:
  /// Dead (case 1, code 100), live (2, 101) and wind X (3, 41).
  void AddStandardCases();
  void AddCase(const UpperLoadCase& c) { cases.push_back(c); }
  /// A column by its upper number standing at (x, y) mm with its dead, live and wind X axial
  /// forces (kN; entries of the standard cases, zero ones left out).
  UpperMemberLoad& AddColumnLoads(int columnNumber, double x, double y, float dead, float live, float windX = 0);
  /// A straight wall (upper wall number) from (x1, y1) to (x2, y2) mm with line loads (kN/m).
  UpperMemberLoad& AddWallLoads(int wallNumber, double x1, double y1, double x2, double y2, float dead, float live,
                                float windX = 0);
  UpperMemberLoad& AddMember(const UpperMemberLoad& m) { return members.emplace_back(m); }

  /// The file's bytes.
  std::string Bytes() const;
  /// Byte offsets where the sections end: head, each case, each member, each combination block.
  std::vector<std::size_t> Boundaries() const;
  /// Writes the bytes to the file (native path; folders made); false when it cannot be written.
  bool Write(const std::string& path) const;
  /// Writes "<folder>/中间数据/dsnjc.data".
  bool WriteInto(const std::string& folder) const;

  int leadingWord = 0;
  int version = 20200101;
  std::vector<UpperLoadCase> cases;
  std::vector<UpperMemberLoad> members;
  std::vector<UpperCombination> basic, standard, quasi;

 private:
  std::string Build(std::vector<std::size_t>* boundaries) const;
};
