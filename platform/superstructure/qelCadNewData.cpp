// Reader of the superstructure file and the queries on its objects.
#include "superstructure/qelCadNewData.h"

#include "superstructure/QELCad.h"
#include "winapi/PathMap.h"
#include "winapi/WinUser.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qelND {

namespace {

const containers kNone;

std::wstring Widen(const std::string& s) {
  std::wstring out;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    unsigned cp = c;
    int extra = 0;
    if (c >= 0xF0) cp = c & 0x07, extra = 3;
    else if (c >= 0xE0) cp = c & 0x0F, extra = 2;
    else if (c >= 0xC0) cp = c & 0x1F, extra = 1;
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out += static_cast<wchar_t>(cp);
  }
  return out;
}

// Fields of one line, read in order; any field that is missing or not a number fails the line.
class Fields {
 public:
  explicit Fields(const std::string& line) : m_in(line) {}
  bool Word(std::string& w) { return static_cast<bool>(m_in >> w); }
  bool Int(int& v) {
    std::string w;
    if (!Word(w)) return false;
    std::size_t used = 0;
    try {
      v = std::stoi(w, &used);
    } catch (...) {
      return false;
    }
    return used == w.size();
  }
  bool Id(unsigned& v) {
    int i = 0;
    if (!Int(i) || i <= 0) return false;
    v = static_cast<unsigned>(i);
    return true;
  }
  bool Real(double& v) {
    std::string w;
    if (!Word(w)) return false;
    std::size_t used = 0;
    try {
      v = std::stod(w, &used);
    } catch (...) {
      return false;
    }
    return used == w.size() && std::isfinite(v);
  }
  bool AtEnd() {
    std::string w;
    return !(m_in >> w);
  }

 private:
  std::istringstream m_in;
};

template <class T>
T* Find(CQelDataProject& p, unsigned id) {
  return dynamic_cast<T*>(p.GetObject(id));
}

// One record into the project; a message on failure.
bool ReadRecord(const std::string& line, CQelDataProject& p, std::string& why) {
  Fields f(line);
  std::string kind;
  f.Word(kind);
  auto fresh = [&](unsigned id) {
    if (p.m_objects.count(id)) {
      why = "id used twice";
      return false;
    }
    return true;
  };
  if (kind == "QEL") {
    int version = 0;
    if (!f.Int(version) || version != 1 || !f.AtEnd()) return why = "unknown format version", false;
    return true;
  }
  if (kind == "PROJECT") {
    int which = 0, value = 0;
    if (!f.Int(which) || !f.Int(value) || !f.AtEnd()) return why = "expected PROJECT <which> <value>", false;
    p.m_values[which] = value;
    return true;
  }
  if (kind == "STOREY") {
    auto s = std::make_unique<CQelDataStorey>();
    if (!f.Int(s->m_number) || !f.Real(s->m_elevation) || !f.AtEnd())
      return why = "expected STOREY <number> <elevation>", false;
    if (p.m_storeys.count(s->m_number)) return why = "storey given twice", false;
    // Storeys are objects of their own, numbered after every id the file may use.
    s->m_id = 0x80000000u + static_cast<unsigned>(p.m_storeys.size());
    p.m_storeys[s->m_number] = s->m_id;
    p.m_objects[s->m_id] = std::move(s);
    return true;
  }
  if (kind == "NODE") {
    auto n = std::make_unique<CQelDataNode>();
    if (!f.Id(n->m_id) || !f.Real(n->x) || !f.Real(n->y) || !f.Real(n->z) || !f.Int(n->m_storey) ||
        !f.Int(n->m_base) || !f.AtEnd())
      return why = "expected NODE <id> <x> <y> <z> <storey> <base>", false;
    if (!fresh(n->m_id)) return false;
    p.m_model->m_objects[-1].push_back(n->m_id);
    p.m_objects[n->m_id] = std::move(n);
    return true;
  }
  if (kind == "SECTION") {
    auto s = std::make_unique<CQelDataSection>();
    if (!f.Id(s->m_id)) return why = "expected SECTION <id> <ten values> <integers>", false;
    for (double& v : s->m_values)
      if (!f.Real(v)) return why = "expected SECTION <id> <ten values> <integers>", false;
    std::string list;
    if (f.Word(list)) {
      std::stringstream in(list);
      for (std::string item; std::getline(in, item, ',');) {
        if (item.empty()) continue;
        Fields one(item);
        int v = 0;
        if (!one.Int(v)) return why = "the integer list is not \"a,b,c\"", false;
        s->m_integers.push_back(v);
      }
    }
    if (!f.AtEnd()) return why = "too many fields", false;
    if (!fresh(s->m_id)) return false;
    p.m_objects[s->m_id] = std::move(s);
    return true;
  }
  if (kind == "COLUMN") {
    auto c = std::make_unique<CQelDataColumn>();
    unsigned node = 0, section = 0;
    if (!f.Id(c->m_id) || !f.Id(node) || !f.Id(section) || !f.Real(c->ang) || !f.Int(c->ex) || !f.Int(c->ey) ||
        !f.Int(c->ez) || !f.Int(c->m_value) || !f.AtEnd())
      return why = "expected COLUMN <id> <node> <section> <ang> <ex> <ey> <ez> <value>", false;
    CQelDataNode* n = Find<CQelDataNode>(p, node);
    c->m_section = Find<CQelDataSection>(p, section);
    if (n == nullptr) return why = "unknown node", false;
    if (c->m_section == nullptr) return why = "unknown section", false;
    if (!fresh(c->m_id)) return false;
    n->m_objects[11].push_back(c->m_id);
    p.m_objects[c->m_id] = std::move(c);
    return true;
  }
  if (kind == "BRACE") {
    auto b = std::make_unique<CQelDataBrace>();
    unsigned section = 0;
    if (!f.Id(b->m_id) || !f.Id(b->m_node1) || !f.Id(b->m_node2) || !f.Id(section) || !f.Int(b->ex1) ||
        !f.Int(b->ey1) || !f.Int(b->ez1) || !f.Int(b->ex2) || !f.Int(b->ey2) || !f.Int(b->ez2) || !f.Int(b->ex) ||
        !f.Int(b->ey) || !f.Real(b->ang) || !f.AtEnd())
      return why = "expected BRACE <id> <node1> <node2> <section> <ex1> <ey1> <ez1> <ex2> <ey2> <ez2> <ex> <ey> <ang>",
             false;
    CQelDataNode* a = Find<CQelDataNode>(p, b->m_node1);
    CQelDataNode* e = Find<CQelDataNode>(p, b->m_node2);
    b->m_section = Find<CQelDataSection>(p, section);
    if (a == nullptr || e == nullptr || a == e) return why = "unknown nodes", false;
    if (b->m_section == nullptr) return why = "unknown section", false;
    if (!fresh(b->m_id)) return false;
    a->m_objects[13].push_back(b->m_id);
    e->m_objects[13].push_back(b->m_id);
    p.m_objects[b->m_id] = std::move(b);
    return true;
  }
  if (kind == "GRID") {
    auto g = std::make_unique<CQelDataGrid>();
    if (!f.Id(g->m_id) || !f.Int(g->m_number) || !f.Id(g->m_node1) || !f.Id(g->m_node2) || !f.Int(g->m_storey) ||
        !f.AtEnd())
      return why = "expected GRID <id> <number> <node1> <node2> <storey>", false;
    CQelDataNode* a = Find<CQelDataNode>(p, g->m_node1);
    CQelDataNode* e = Find<CQelDataNode>(p, g->m_node2);
    if (a == nullptr || e == nullptr || a == e) return why = "unknown nodes", false;
    CQelDataStorey* s = p.GetStorey(g->m_storey);
    if (s == nullptr) return why = "unknown storey", false;
    if (!fresh(g->m_id)) return false;
    a->m_objects[-2].push_back(g->m_id);
    e->m_objects[-2].push_back(g->m_id);
    s->m_objects[-2].push_back(g->m_id);
    p.m_objects[g->m_id] = std::move(g);
    return true;
  }
  if (kind == "GRIDPROP") {
    unsigned grid = 0;
    std::string name;
    GridProperty prop;
    if (!f.Id(grid) || !f.Word(name) || !f.Int(prop.type))
      return why = "expected GRIDPROP <grid> <name> <type> <values>", false;
    for (double v = 0; f.Real(v);) prop.values.push_back(v);
    if (!f.AtEnd()) return why = "a value is not a number", false;
    CQelDataGrid* g = Find<CQelDataGrid>(p, grid);
    if (g == nullptr) return why = "unknown grid", false;
    g->m_properties[Widen(name)] = prop;
    return true;
  }
  why = kind.empty() ? "empty record" : "unknown record \"" + kind + "\"";
  return false;
}

}  // namespace

const containers& CQelDataBase::GetObjects(int type) const {
  const auto it = m_objects.find(type);
  return it == m_objects.end() ? kNone : it->second;
}

bool CQelDataGrid::GetProperty(const std::wstring& name, int& type, std::vector<double>& values) const {
  const auto it = m_properties.find(name);
  if (it == m_properties.end()) return false;
  type = it->second.type;
  values = it->second.values;
  return true;
}

CQelDataBase* CQelDataProject::GetObject(unsigned id) const {
  const auto it = m_objects.find(id);
  return it == m_objects.end() ? nullptr : it->second.get();
}

CQelDataStorey* CQelDataProject::GetStorey(int number) const {
  const auto it = m_storeys.find(number);
  return it == m_storeys.end() ? nullptr : dynamic_cast<CQelDataStorey*>(GetObject(it->second));
}

int CQelDataProject::GetValue(int which) const {
  if (which != 1 && which != 2) return 0;
  const auto it = m_values.find(which);
  return it == m_values.end() ? 0 : it->second;
}

std::unique_ptr<CQelDataProject> ReadProjectFile(const std::wstring& path, std::wstring& error) {
  error.clear();
  std::ifstream in(ToNativePath(path), std::ios::binary);
  if (!in) {
    error = L"上部结构文件“" + path + L"”无法读取";
    return nullptr;
  }
  auto p = std::make_unique<CQelDataProject>();
  p->m_model = std::make_unique<CQelDataModel>();
  std::string line;
  bool first = true;
  for (int number = 1; std::getline(in, line); ++number) {
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::string why;
    if (first && line.compare(start, 4, "QEL ") != 0) why = "the file does not start with \"QEL 1\"";
    else ReadRecord(line, *p, why);
    if (!why.empty()) {
      error = L"上部结构文件“" + path + L"”第" + std::to_wstring(number) + L"行有误：" + Widen(why);
      return nullptr;
    }
    first = false;
  }
  if (first) {
    error = L"上部结构文件“" + path + L"”是空的";
    return nullptr;
  }
  return p;
}

}  // namespace qelND

namespace {

struct Current {
  std::wstring path;
  std::filesystem::file_time_type stamp;
  std::uintmax_t size = 0;
  std::unique_ptr<qelND::CQelDataProject> project;
  std::wstring error;
};

Current& State() {
  static Current c;
  return c;
}

}  // namespace

qelND::CQelDataProject* getProjEx() {
  Current& c = State();
  wchar_t name[1024];
  if (!qelGetPrjName(name, 1024)) {
    c = Current();
    return nullptr;
  }
  const std::wstring path = std::wstring(name) + L".qel";
  std::error_code ec;
  const std::string native = ToNativePath(path);
  if (!std::filesystem::exists(native, ec)) {
    c = Current();
    return nullptr;
  }
  const auto stamp = std::filesystem::last_write_time(native, ec);
  const std::uintmax_t size = std::filesystem::file_size(native, ec);
  if (path == c.path && stamp == c.stamp && size == c.size) return c.project.get();
  c.path = path;
  c.stamp = stamp;
  c.size = size;
  c.project = qelND::ReadProjectFile(path, c.error);
  if (!c.project) MessageBoxW(nullptr, c.error.c_str(), L"上部结构", MB_OK | MB_ICONEXCLAMATION);
  return c.project.get();
}

qelND::CQelDataProject* GetProjPtr() { return getProjEx(); }

void qelForgetProject() { State() = Current(); }

const std::wstring& qelGetProjectError() { return State().error; }

void qelRedlyr(int) {}

int qelGetFoundationBrace(unsigned nodeId, unsigned braceId, double& x, double& y, double& z, double& dx, double& dy,
                          double& dz, double& angle) {
  qelND::CQelDataProject* p = getProjEx();
  if (p == nullptr) return 0;
  const auto* node = dynamic_cast<qelND::CQelDataNode*>(p->GetObject(nodeId));
  const auto* brace = dynamic_cast<qelND::CQelDataBrace*>(p->GetObject(braceId));
  if (node == nullptr || brace == nullptr) return 0;
  if (brace->m_node1 != nodeId && brace->m_node2 != nodeId) return 0;
  const auto* other =
      dynamic_cast<qelND::CQelDataNode*>(p->GetObject(brace->m_node1 == nodeId ? brace->m_node2 : brace->m_node1));
  if (other == nullptr) return 0;
  const double vx = other->x - node->x, vy = other->y - node->y, vz = other->z - node->z;
  const double length = std::sqrt(vx * vx + vy * vy + vz * vz);
  if (length <= 0.0) return 0;
  x = node->x, y = node->y, z = node->z;
  dx = vx / length, dy = vy / length, dz = vz / length;
  angle = brace->ang;
  return 1;
}
