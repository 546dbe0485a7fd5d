#include "examples/SuperstructureBuilder.h"

#include <cstdio>
#include <fstream>

namespace fixtures {

namespace {

std::string Num(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

}  // namespace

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
