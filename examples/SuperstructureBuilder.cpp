#include "examples/SuperstructureBuilder.h"

#include <cstdio>
#include <fstream>
#include <initializer_list>

namespace fixtures {

namespace {

std::string Num(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

std::string Utf8(const std::wstring& w) {
  std::string out;
  for (wchar_t wc : w) {
    const auto c = static_cast<unsigned>(wc);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Ints(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += " " + std::to_string(v);
  return s;
}

std::string Reals(std::initializer_list<double> values) {
  std::string s;
  for (double v : values) s += " " + Num(v);
  return s;
}

}  // namespace

void SuperstructureBuilder::SetParameter(int key, const std::vector<double>& values) {
  std::string line = "PARAM " + std::to_string(key);
  for (double v : values) line += " " + Num(v);
  m_lines.push_back(line);
}

int SuperstructureBuilder::AddSectionLine(const char* kind, int ints, const std::vector<int>& record,
                                          const std::vector<int>& params, int& count) {
  std::string line = kind;
  for (int i = 0; i < ints; ++i) line += " " + std::to_string(i < static_cast<int>(record.size()) ? record[i] : 0);
  std::string list;
  for (int v : params) list += std::to_string(v) + ",";
  if (!list.empty()) line += " " + list;
  m_lines.push_back(line);
  return ++count;
}

int SuperstructureBuilder::AddColumnSection(const std::vector<int>& record, const std::vector<int>& params) {
  return AddSectionLine("COLSEC", 17, record, params, m_columnSections);
}

int SuperstructureBuilder::AddBraceSection(const std::vector<int>& record, const std::vector<int>& params) {
  return AddSectionLine("BRACESEC", 17, record, params, m_braceSections);
}

int SuperstructureBuilder::AddWallSection(const std::vector<int>& record) {
  return AddSectionLine("WALLSEC", 7, record, {}, m_wallSections);
}

void SuperstructureBuilder::AddFBeamDef(int b, int h, int bb, int h1, int h2, int ec, int key) {
  m_lines.push_back("FBEAMDEF" + Ints({b, h, bb, h1, h2, ec, key}));
}

void SuperstructureBuilder::AddFootDef(int key, int kind, int x, int y, int h, int h1) {
  m_lines.push_back("FOOTDEF" + Ints({key, kind, x, y, h, h1}));
}

void SuperstructureBuilder::AddFloor(int floor, int id) {
  m_lines.push_back("FLOOR" + Ints({floor, id}));
  m_nodes = m_axes = m_grids = m_walls = m_columns = m_braces = 0;
}

int SuperstructureBuilder::AddFloorNode(double x, double y, int id) {
  m_lines.push_back("JD" + Reals({x, y}) + " " + std::to_string(id));
  return ++m_nodes;
}

int SuperstructureBuilder::AddAxis(int node1, int node2, int ik, int id, const std::wstring& name) {
  m_lines.push_back("ZX" + Ints({node1, node2, ik, id}) + " " + (name.empty() ? std::string("-") : Utf8(name)));
  return ++m_axes;
}

int SuperstructureBuilder::AddFloorGrid(int node1, int node2, int id, int axis, double cx, double cy, double radius) {
  std::string line = "WG" + Ints({node1, node2, id, axis});
  if (radius > 0) line += Reals({cx, cy, radius});
  m_lines.push_back(line);
  return ++m_grids;
}

int SuperstructureBuilder::AddWall(int section, int grid, int ec, int ez, int loadGroup) {
  m_lines.push_back("WALL" + Ints({section, grid, ec, ez, loadGroup}));
  return ++m_walls;
}

void SuperstructureBuilder::AddOpening(int wall, double length, double height, double position, double bottom,
                                       int kind) {
  m_lines.push_back("WNDR " + std::to_string(wall) + Reals({length, height, position, bottom}) + " " +
                    std::to_string(kind));
}

int SuperstructureBuilder::AddFloorColumn(int section, int node, int ex, int ey, int ez, double angle, int tenth,
                                          int footDefinitions) {
  m_lines.push_back("COLM" + Ints({section, node, ex, ey, ez}) + " " + Num(angle) + Ints({tenth, footDefinitions}));
  return ++m_columns;
}

int SuperstructureBuilder::AddFloorBrace(int section, int node1, int ez1, int node2, int ez2, double planAngle,
                                         double sectionAngle, int ex1, int ey1, int ex2, int ey2, int thirteenth) {
  m_lines.push_back("CL3D" + Ints({section, node1, ex1, ey1, ez1, node2, ex2, ey2, ez2}) + " " + Num(planAngle) +
                    " " + std::to_string(thirteenth) + " " + Num(sectionAngle));
  return ++m_braces;
}

void SuperstructureBuilder::AddRaft(int id, int thick, double offset, double edge1, double edge2, double value,
                                    const std::vector<std::pair<double, double>>& corners) {
  std::string list;
  for (const auto& [x, y] : corners) list += Num(x) + "," + Num(y) + ",";
  m_lines.push_back("RAFT" + Ints({id, thick}) + Reals({offset, edge1, edge2, value}) + " " + list);
}

void SuperstructureBuilder::AddFBeamApp(int id, int def, int grid, double elevation, int ec) {
  m_lines.push_back("FBEAMAPP" + Ints({id, def, grid}) + " " + Num(elevation) + " " + std::to_string(ec));
}

void SuperstructureBuilder::AddLevel(int storey, int floor, double elevation) {
  m_lines.push_back("LEVEL" + Ints({storey, floor}) + " " + Num(elevation));
}

void SuperstructureBuilder::SetNodeLoad(int storey, int node, double dead, double live) {
  m_lines.push_back("LOADJD" + Ints({storey, node}) + Reals({dead, live}));
}

void SuperstructureBuilder::SetWallLoad(int storey, int wall, double dead1, double dead2, double live1,
                                        double live2) {
  m_lines.push_back("LOADWALL" + Ints({storey, wall}) + Reals({dead1, dead2, live1, live2}));
}

void SuperstructureBuilder::SetFloorsAbove(int storey, int node, int floors) {
  m_lines.push_back("UPFLR" + Ints({storey, node, floors}));
}

void SuperstructureBuilder::AddStorey(int number, double elevation) {
  m_lines.push_back("STOREY " + std::to_string(number) + " " + Num(elevation));
}

int SuperstructureBuilder::AddNode(double x, double y, double z, int storey, bool base) {
  const int id = NextId();
  m_lines.push_back("NODE " + std::to_string(id) + " " + Num(x) + " " + Num(y) + " " + Num(z) + " " +
                    std::to_string(storey) + " " + (base ? "1" : "0"));
  return id;
}

int SuperstructureBuilder::AddSection(const std::vector<double>& values, const std::vector<int>& integers) {
  const int id = NextId();
  std::string line = "SECTION " + std::to_string(id);
  for (std::size_t i = 0; i < 10; ++i) line += " " + Num(i < values.size() ? values[i] : 0.0);
  std::string list;
  for (int v : integers) list += std::to_string(v) + ",";
  if (!list.empty()) line += " " + list;
  m_lines.push_back(line);
  return id;
}

int SuperstructureBuilder::AddColumn(int topNode, int section, double ang, int ex, int ey, int ez, int value) {
  const int id = NextId();
  m_lines.push_back("COLUMN " + std::to_string(id) + " " + std::to_string(topNode) + " " + std::to_string(section) +
                    " " + Num(ang) + " " + std::to_string(ex) + " " + std::to_string(ey) + " " + std::to_string(ez) +
                    " " + std::to_string(value));
  return id;
}

int SuperstructureBuilder::AddBrace(int node1, int node2, int section, double ang) {
  const int id = NextId();
  m_lines.push_back("BRACE " + std::to_string(id) + " " + std::to_string(node1) + " " + std::to_string(node2) + " " +
                    std::to_string(section) + " 0 0 0 0 0 0 0 0 " + Num(ang));
  return id;
}

int SuperstructureBuilder::AddGrid(int number, int node1, int node2, int storey) {
  const int id = NextId();
  m_lines.push_back("GRID " + std::to_string(id) + " " + std::to_string(number) + " " + std::to_string(node1) + " " +
                    std::to_string(node2) + " " + std::to_string(storey));
  return id;
}

void SuperstructureBuilder::SetGridProperty(int grid, const std::string& name, int type,
                                            const std::vector<double>& values) {
  std::string line = "GRIDPROP " + std::to_string(grid) + " " + name + " " + std::to_string(type);
  for (double v : values) line += " " + Num(v);
  m_lines.push_back(line);
}

void SuperstructureBuilder::SetProjectValue(int which, int value) {
  m_lines.push_back("PROJECT " + std::to_string(which) + " " + std::to_string(value));
}

std::string SuperstructureBuilder::Text() const {
  std::string text;
  for (const std::string& l : m_lines) text += l + "\n";
  return text;
}

bool SuperstructureBuilder::Write(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << Text();
  return static_cast<bool>(out);
}

}  // namespace fixtures
