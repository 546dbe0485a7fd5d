// Reader of the superstructure file and the queries on its objects.
#include "superstructure/qelCadNewData.h"

#include "superstructure/QELCad.h"
#include "hostapi/VezaHost.h"
#include "winapi/PathMap.h"
#include "winapi/WinUser.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace qelND {

namespace {

// GetObjects returns a reference; this shared empty list lets it answer for a type that has no
// entry.
const containers kNone;

// Decodes UTF-8: the lead byte tells how many bytes follow, and each of these adds 6 bits. The
// bytes E6 88 AA start with 6, become 0x188, then 0x622A, the character 截. A sequence cut off by
// the end of the string stops there without reading further.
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
  // std::stoi stops at the first character that does not fit, so used must reach the end of the
  // word: "12a" and "3.5" fail instead of passing as 12 and 3. A word without digits or a value
  // out of range throws and fails too.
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
  // Ids from the file lie between 1 and 2147483647, which keeps them below 0x80000000, where the
  // ids of storeys begin.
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
    // std::stod also accepts "inf" and "nan", which are refused here.
    if (used != w.size() || !std::isfinite(v)) return false;
    // No building holds a coordinate, angle or load beyond 1e12 (mm, rad, kN): the mesher's bound.
    if (std::fabs(v) <= 1e12) return true;
    // Noted apart from the plain failure, so that ReadRecord can name the size of the number as
    // the reason instead of the record's syntax.
    m_beyond = true;
    return false;
  }
  /// True when a number read was beyond what a building holds.
  bool Beyond() const { return m_beyond; }
  // Takes a word off the line if one is left, so it belongs after the last field. More only skips
  // blanks and leaves the next field in place.
  bool AtEnd() {
    std::string w;
    return !(m_in >> w);
  }
  /// True when another field follows.
  bool More() {
    m_in >> std::ws;
    return m_in.peek() != std::char_traits<char>::eof();
  }

 private:
  std::istringstream m_in;
  bool m_beyond = false;
};

// Gives null for an unknown id and also for an id of another kind: a COLUMN whose node id belongs
// to a section is told "unknown node".
template <class T>
T* Find(CQelDataProject& p, unsigned id) {
  return dynamic_cast<T*>(p.GetObject(id));
}

// An integer list "a,b,c" (a trailing comma allowed); false when an item is not an integer.
bool IntList(const std::string& list, std::vector<int>& out) {
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    // Empty items are passed over, so "4,,7," gives 4 and 7.
    if (item.empty()) continue;
    Fields one(item);
    int v = 0;
    if (!one.Int(v) || !one.AtEnd()) return false;
    out.push_back(v);
  }
  return true;
}

// Works like IntList but for real numbers; the bound and the finiteness test of Fields::Real apply
// to each item.
bool RealList(const std::string& list, std::vector<double>& out) {
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    if (item.empty()) continue;
    Fields one(item);
    double v = 0;
    if (!one.Real(v) || !one.AtEnd()) return false;
    out.push_back(v);
  }
  return true;
}

// A 1-based number within a list of count entries.
bool InList(int number, std::size_t count) { return number >= 1 && static_cast<std::size_t>(number) <= count; }

// Records of the storey model (version 2); floor is the standard floor the floor records belong
// to (0 before the first FLOOR). False with why set when the record is malformed; kind unknown
// here leaves why empty and answers false too.
bool ReadStoreyRecord(const std::string& kind, Fields& f, CQelDataProject& p, int& floor, std::string& why) {
  auto bad = [&](const char* what) {
    why = what;
    return false;
  };
  auto current = [&]() -> QelFloorData* {
    if (floor == 0) return nullptr;
    // A floor other than 0 has passed through a FLOOR record, so its entry exists and the brackets
    // do not create one.
    return &p.m_floors[floor];
  };
  if (kind == "PARAM") {
    int key = 0;
    if (!f.Int(key)) return bad("expected PARAM <key> <value> ...");
    std::vector<float> values;
    for (double v = 0; f.Real(v);) values.push_back(static_cast<float>(v));
    if (!f.AtEnd() || values.empty()) return bad("expected PARAM <key> <value> ...");
    // A second PARAM with the same key replaces the first list.
    p.m_params[key] = values;
    return true;
  }
  if (kind == "COLSEC" || kind == "BRACESEC" || kind == "WALLSEC") {
    const int n = kind == "WALLSEC" ? kQelWallSectionInts : kQelSectionInts;
    std::vector<int> record(static_cast<std::size_t>(n));
    for (int& v : record)
      if (!f.Int(v)) return bad(kind == "WALLSEC" ? "expected WALLSEC <7 ints>" : "expected a section of 17 ints");
    std::vector<int> params;
    std::string list;
    // The parameter list is an optional last field of columns and braces. For WALLSEC it is not
    // read, so an extra field there ends as "too many fields".
    if (kind != "WALLSEC" && f.Word(list) && !IntList(list, params))
      return bad("the parameter list is not \"a,b,c\"");
    if (!f.AtEnd()) return bad("too many fields");
    if (kind == "COLSEC") {
      // Section records lie end to end in one list of ints: with 17 ints each, column section 3
      // starts at index 34.
      p.m_columnSections.insert(p.m_columnSections.end(), record.begin(), record.end());
      // An empty list is added as well, so the number of lists equals the number of sections and
      // entry n - 1 belongs to section n.
      p.m_columnParams.push_back(params);
    } else if (kind == "BRACESEC") {
      p.m_braceSections.insert(p.m_braceSections.end(), record.begin(), record.end());
      p.m_braceParams.push_back(params);
    } else {
      p.m_wallSections.insert(p.m_wallSections.end(), record.begin(), record.end());
    }
    return true;
  }
  if (kind == "FBEAMDEF") {
    QelFBeamDef d;
    if (!f.Int(d.b) || !f.Int(d.h) || !f.Int(d.bb) || !f.Int(d.h1) || !f.Int(d.h2) || !f.Int(d.ec) || !f.Int(d.key) ||
        !f.AtEnd())
      return bad("expected FBEAMDEF <b> <h> <bb> <h1> <h2> <ec> <key>");
    p.m_fbeamDefs.push_back(d);
    return true;
  }
  if (kind == "FOOTDEF") {
    QelColFootDef d;
    if (!f.Int(d.key) || !f.Int(d.kind) || !f.Int(d.x) || !f.Int(d.y) || !f.Int(d.h) || !f.Int(d.h1) || !f.AtEnd())
      return bad("expected FOOTDEF <key> <kind> <x> <y> <h> <h1>");
    p.m_footDefs.push_back(d);
    return true;
  }
  if (kind == "FLOOR") {
    int number = 0, id = 0;
    if (!f.Int(number) || !f.Int(id) || !f.AtEnd() || number < 1) return bad("expected FLOOR <floor> <id>");
    if (p.m_floors.count(number)) return bad("floor given twice");
    // The brackets create the floor. From here on the floor records go to it, until the next
    // FLOOR.
    p.m_floors[number].id = id;
    floor = number;
    return true;
  }
  if (kind == "LEVEL") {
    int storey = 0;
    QelStorey s;
    if (!f.Int(storey) || !f.Int(s.floor) || !f.Real(s.elevation) || !f.AtEnd())
      return bad("expected LEVEL <storey> <floor> <elevation>");
    // The position in m_levels is the storey number minus 1, so a gap or a repeat would shift the
    // later storeys: after storeys 1 and 2 only LEVEL 3 is accepted.
    if (storey != static_cast<int>(p.m_levels.size()) + 1) return bad("storeys must follow 1, 2, 3 ...");
    // A floor has to be given before the storey that uses it; later lookups through m_levels rely
    // on this.
    if (!p.m_floors.count(s.floor)) return bad("unknown floor");
    p.m_levels.push_back(s);
    return true;
  }
  if (kind == "LOADJD" || kind == "LOADWALL" || kind == "UPFLR") {
    int storey = 0, item = 0;
    if (!f.Int(storey) || !f.Int(item)) return bad("expected the storey and the node or wall");
    // Loads have to follow the LEVEL of their storey, and the nodes or walls they name have to be
    // there already.
    if (!InList(storey, p.m_levels.size())) return bad("unknown storey");
    const QelFloorData& fl = p.m_floors[p.m_levels[static_cast<std::size_t>(storey - 1)].floor];
    QelStoreyLoads& loads = p.m_loads[storey];
    // For item 0 this wraps to a huge index; it is not used before InList has refused such an
    // item.
    const std::size_t at = static_cast<std::size_t>(item - 1);
    if (kind == "LOADJD") {
      double dead = 0, live = 0;
      if (!f.Real(dead) || !f.Real(live) || !f.AtEnd()) return bad("expected LOADJD <storey> <node> <dead> <live>");
      if (!InList(item, fl.nodes.size())) return bad("unknown node");
      // The lists are brought to the floor's node count, so a node without a record carries 0. On
      // a floor of 4 nodes, LOADJD 1 3 5 2 gives dead {0, 0, 5, 0} and live {0, 0, 2, 0}.
      loads.dead.resize(fl.nodes.size());
      loads.live.resize(fl.nodes.size());
      loads.dead[at] = dead;
      loads.live[at] = live;
    } else if (kind == "LOADWALL") {
      double v[4] = {};
      for (double& x : v)
        if (!f.Real(x)) return bad("expected LOADWALL <storey> <wall> <dead1> <dead2> <live1> <live2>");
      if (!f.AtEnd()) return bad("too many fields");
      if (!InList(item, fl.walls.size())) return bad("unknown wall");
      for (int k = 0; k < 4; ++k) {
        // All four lists grow together, one entry per wall, with 0 for walls without a record.
        loads.wall[k].resize(fl.walls.size());
        loads.wall[k][at] = v[k];
      }
    } else {
      int floors = 0;
      if (!f.Int(floors) || !f.AtEnd()) return bad("expected UPFLR <storey> <node> <floors>");
      if (!InList(item, fl.nodes.size())) return bad("unknown node");
      // Nodes without a record count as 1 floor. The second list marks which nodes were given,
      // because a given 1 looks the same as the default; IncompleteProject counts these marks.
      loads.floorsAbove.resize(fl.nodes.size(), 1);
      loads.floorsAboveGiven.resize(fl.nodes.size(), 0);
      loads.floorsAbove[at] = floors;
      loads.floorsAboveGiven[at] = 1;
    }
    return true;
  }
  static const char* const kFloorRecords[] = {"JD", "ZX", "WG", "WALL", "WNDR", "COLM", "CL3D", "RAFT", "FBEAMAPP"};
  bool floorRecord = false;
  for (const char* k : kFloorRecords) floorRecord = floorRecord || kind == k;
  // Leaves why empty, which tells ReadFields that the word is unknown. This comes before the test
  // for a current floor, so a misspelled word ahead of the first FLOOR is reported as unknown and
  // not as misplaced.
  if (!floorRecord) return false;
  QelFloorData* fl = current();
  if (fl == nullptr) return bad("a floor record before the first FLOOR");
  if (kind == "JD") {
    QelJd n;
    if (!f.Real(n.x) || !f.Real(n.y) || !f.Int(n.id) || !f.AtEnd()) return bad("expected JD <x> <y> <id>");
    fl->nodes.push_back(n);
    return true;
  }
  if (kind == "ZX") {
    QelZx a;
    std::string name;
    if (!f.Int(a.node1) || !f.Int(a.node2) || !f.Int(a.ik) || !f.Int(a.id) || !f.Word(name) || !f.AtEnd())
      return bad("expected ZX <node1> <node2> <ik> <id> <name>");
    // Nodes are named by their position in the floor's list, so the JD records have to come before
    // the axes and grid lines that use them.
    if (!InList(a.node1, fl->nodes.size()) || !InList(a.node2, fl->nodes.size())) return bad("unknown node");
    // Fields are separated by blanks and none can be empty, so "-" stands for an axis without a
    // name.
    const std::wstring w = name == "-" ? std::wstring() : Widen(name);
    // The array has 32 places and one is left for the terminator, so 31 characters are the most.
    // It starts filled with zeros, which is why the copy below adds no terminator.
    if (w.size() >= std::size(a.name)) return bad("axis name too long");
    w.copy(a.name, w.size());
    fl->axes.push_back(a);
    return true;
  }
  if (kind == "WG") {
    QelWg g;
    QelFloorData::GridGeometry geo;
    // The arc is optional but only as a whole: once another field follows, centre and radius must
    // all be there. Without them the geometry keeps its initial values.
    if (!f.Int(g.node1) || !f.Int(g.node2) || !f.Int(g.id) || !f.Int(geo.axis) ||
        (f.More() && (!f.Real(geo.cx) || !f.Real(geo.cy) || !f.Real(geo.radius))) || !f.AtEnd())
      return bad("expected WG <node1> <node2> <id> <axis> [<cx> <cy> <radius>]");
    if (!InList(g.node1, fl->nodes.size()) || !InList(g.node2, fl->nodes.size())) return bad("unknown node");
    if (g.node1 == g.node2) return bad("a grid line needs two nodes");
    if (geo.axis != 0 && !InList(geo.axis, fl->axes.size())) return bad("unknown axis");
    if (geo.radius < 0) return bad("negative radius");
    fl->grids.push_back(g);
    // Must stay next to the push of the grid line: qelNetcoo reads both lists with the same index.
    fl->geometry.push_back(geo);
    return true;
  }
  if (kind == "WALL") {
    QelWallRec w;
    if (!f.Int(w.section) || !f.Int(w.grid) || !f.Int(w.ec) || !f.Int(w.ez) || !f.Int(w.loadGroup) || !f.AtEnd())
      return bad("expected WALL <section> <grid> <ec> <ez> <group>");
    if (!InList(w.grid, fl->grids.size())) return bad("unknown grid line");
    // The wall sections are one list of ints, 7 to a section, so 21 ints allow the section numbers
    // 1 to 3.
    if (!InList(w.section, p.m_wallSections.size() / kQelWallSectionInts)) return bad("unknown wall section");
    fl->walls.push_back(w);
    // Each wall gets its entry at once, empty at first, so WNDR and qelGetWallWndr can index by
    // wall number even for a wall without openings.
    fl->openings.emplace_back();
    return true;
  }
  if (kind == "WNDR") {
    int wall = 0, k = 0;
    double length = 0, height = 0, position = 0, bottom = 0;
    if (!f.Int(wall) || !f.Real(length) || !f.Real(height) || !f.Real(position) || !f.Real(bottom) || !f.Int(k) ||
        !f.AtEnd())
      return bad("expected WNDR <wall> <length> <height> <position> <bottom> <kind>");
    if (!InList(wall, fl->walls.size())) return bad("unknown wall");
    if (length < 0) return bad("negative opening length");
    QelFloorData::Openings& o = fl->openings[static_cast<std::size_t>(wall - 1)];
    // The five lists must grow together: qelGetWallWndr takes the count from length and hands out
    // all five under it.
    o.length.push_back(length);
    o.height.push_back(height);
    o.position.push_back(position);
    o.bottom.push_back(bottom);
    o.kind.push_back(k);
    return true;
  }
  if (kind == "COLM") {
    QelColmRec c;
    if (!f.Int(c.section) || !f.Int(c.node) || !f.Int(c.ex) || !f.Int(c.ey) || !f.Int(c.ez) || !f.Real(c.angle) ||
        !f.Int(c.tenth) || !f.Int(c.footDefinitions) || !f.AtEnd())
      return bad("expected COLM <section> <node> <ex> <ey> <ez> <angle> <tenth> <feet>");
    if (!InList(c.node, fl->nodes.size())) return bad("unknown node");
    // Uses the parameter lists for the number of sections, since one is stored per COLSEC.
    if (!InList(c.section, p.m_columnParams.size())) return bad("unknown column section");
    fl->columns.push_back(c);
    return true;
  }
  if (kind == "CL3D") {
    QelCl3dRec b;
    double sectionAngle = 0;
    if (!f.Int(b.section) || !f.Int(b.node1) || !f.Int(b.ex1) || !f.Int(b.ey1) || !f.Int(b.ez1) || !f.Int(b.node2) ||
        !f.Int(b.ex2) || !f.Int(b.ey2) || !f.Int(b.ez2) || !f.Real(b.angle) || !f.Int(b.thirteenth) ||
        !f.Real(sectionAngle) || !f.AtEnd())
      return bad("expected CL3D <section> <node1> <ex1> <ey1> <ez1> <node2> <ex2> <ey2> <ez2> <angle> <thirteenth> "
                 "<section angle>");
    if (!InList(b.node1, fl->nodes.size()) || !InList(b.node2, fl->nodes.size())) return bad("unknown node");
    if (!InList(b.section, p.m_braceParams.size())) return bad("unknown brace section");
    fl->braces.push_back(b);
    // Kept beside the brace record in a list of the same order, from which qelGetCl3dAng answers.
    fl->braceAngles.push_back(sectionAngle);
    return true;
  }
  if (kind == "RAFT") {
    QelRaftRec r;
    std::string list;
    std::vector<double> xy;
    if (!f.Int(r.id) || !f.Int(r.thick) || !f.Real(r.offset) || !f.Real(r.edge1) || !f.Real(r.edge2) ||
        !f.Real(r.value) || !f.Word(list) || !f.AtEnd() || !RealList(list, xy))
      return bad("expected RAFT <id> <thick> <offset> <edge1> <edge2> <value> <x,y,x,y,...>");
    // Six numbers are three corners; an odd count would leave an x without its y.
    if (xy.size() < 6 || xy.size() % 2 != 0) return bad("a raft needs three corners or more, x and y each");
    std::vector<double> xs, ys;
    // Splits the pairs: 0,0,6000,0,6000,4000 gives xs {0, 6000, 6000} and ys {0, 0, 4000}, and a
    // count of 3.
    for (std::size_t i = 0; i < xy.size(); i += 2) xs.push_back(xy[i]), ys.push_back(xy[i + 1]);
    r.count = static_cast<int>(xs.size());
    // The x and y pointers of the record are still null here; FinishStoreyModel sets them to the
    // lists stored below.
    fl->rafts.push_back(r);
    fl->raftX.push_back(xs);
    fl->raftY.push_back(ys);
    return true;
  }
  if (kind == "FBEAMAPP") {
    QelFBeamApp b;
    if (!f.Int(b.id) || !f.Int(b.def) || !f.Int(b.grid) || !f.Real(b.elevation) || !f.Int(b.ec) || !f.AtEnd())
      return bad("expected FBEAMAPP <id> <def> <grid> <elevation> <ec>");
    if (!InList(b.grid, fl->grids.size())) return bad("unknown grid line");
    fl->beams.push_back(b);
    return true;
  }
  return false;
}

// Pointers and counts the storey functions hand out, once every record is read.
void FinishStoreyModel(CQelDataProject& p) {
  p.m_columnSectionCount = static_cast<int>(p.m_columnParams.size());
  p.m_braceSectionCount = static_cast<int>(p.m_braceParams.size());
  // Walls have no parameter lists to count, so the number of sections comes from the ints: 14 ints
  // are 2 sections.
  p.m_wallSectionCount = static_cast<int>(p.m_wallSections.size() / kQelWallSectionInts);
  for (auto& [number, fl] : p.m_floors) {
    fl.wallCount = static_cast<int>(fl.walls.size());
    fl.columnCount = static_cast<int>(fl.columns.size());
    fl.braceCount = static_cast<int>(fl.braces.size());
    for (std::size_t i = 0; i < fl.rafts.size(); ++i) {
      fl.rafts[i].x = fl.raftX[i].data();
      fl.rafts[i].y = fl.raftY[i].data();
    }
  }
  p.m_layer.present = p.m_levels.empty() ? 0 : 1;
  p.m_layer.count = static_cast<int>(p.m_levels.size());
  p.m_layer.storeys = p.m_levels.empty() ? nullptr : p.m_levels.data();
}

// One record's fields into the project; a message on failure.
bool ReadFields(Fields& f, CQelDataProject& p, int& floor, std::string& why) {
  std::string kind;
  f.Word(kind);
  // Nodes, sections, columns, braces and grid lines share one map of ids, so an id may not be used
  // twice even by objects of different kinds.
  auto fresh = [&](unsigned id) {
    if (p.m_objects.count(id)) {
      why = "id used twice";
      return false;
    }
    return true;
  };
  if (kind == "QEL") {
    int version = 0;
    // The comma form sets why and then returns false; the failures below use it too.
    if (!f.Int(version) || (version != 1 && version != 2) || !f.AtEnd()) return why = "unknown format version", false;
    p.m_version = version;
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
    // The number is the key by which GRID records and GetStorey find the storey.
    if (p.m_storeys.count(s->m_number)) return why = "storey given twice", false;
    // Storeys are objects of their own, numbered after every id the file may use.
    s->m_id = 0x80000000u + static_cast<unsigned>(p.m_storeys.size());
    p.m_storeys[s->m_number] = s->m_id;
    // std::move is only a cast, so s can still be read for the key; ownership passes in the
    // assignment itself. The other records are stored in the same way.
    p.m_objects[s->m_id] = std::move(s);
    return true;
  }
  if (kind == "NODE") {
    auto n = std::make_unique<CQelDataNode>();
    if (!f.Id(n->m_id) || !f.Real(n->x) || !f.Real(n->y) || !f.Real(n->z) || !f.Int(n->m_storey) ||
        !f.Int(n->m_base) || !f.AtEnd())
      return why = "expected NODE <id> <x> <y> <z> <storey> <base>", false;
    if (!fresh(n->m_id)) return false;
    // The object lists are keyed by kind: -1 nodes, -2 grid lines, 11 columns, 13 braces. The
    // model object collects all nodes.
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
    // The integer list may be missing altogether; the section then keeps no integers.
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
    // Only objects already read are found, so nodes and sections have to stand before the columns,
    // braces and grid lines that name them.
    CQelDataNode* n = Find<CQelDataNode>(p, node);
    c->m_section = Find<CQelDataSection>(p, section);
    if (n == nullptr) return why = "unknown node", false;
    if (c->m_section == nullptr) return why = "unknown section", false;
    if (!fresh(c->m_id)) return false;
    // Registered on the node, so the columns standing on it can be reached from there by type 11.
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
    // Also refuses a brace whose two ends are the same node, under the same reason.
    if (a == nullptr || e == nullptr || a == e) return why = "unknown nodes", false;
    if (b->m_section == nullptr) return why = "unknown section", false;
    if (!fresh(b->m_id)) return false;
    // Listed on both end nodes, so the brace is found from either of them.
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
    // The STOREY record has to come before the grid lines of that storey.
    CQelDataStorey* s = p.GetStorey(g->m_storey);
    if (s == nullptr) return why = "unknown storey", false;
    if (!fresh(g->m_id)) return false;
    // A grid line is listed three times: on both of its end nodes and on its storey.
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
    // A second property of the same name on the same grid line replaces the first.
    g->m_properties[Widen(name)] = prop;
    return true;
  }
  // In a version 1 file the storey records are unknown words. For version 2 an empty why after a
  // failure means an unknown word, which falls through to the message below, while a filled one is
  // the reason to report.
  if (p.m_version >= 2) {
    if (ReadStoreyRecord(kind, f, p, floor, why)) return true;
    if (!why.empty()) return false;
  }
  why = kind.empty() ? "empty record" : "unknown record \"" + kind + "\"";
  return false;
}

// The record syntax of a reason in Chinese: the record's key word and the symbols stay, the words in
// angle brackets are named in Chinese ("<section>" "<截面>").
std::wstring SyntaxInChinese(const std::string& syntax) {
  static const std::pair<const char*, const wchar_t*> kWords[] = {
      {"section", L"截面"}, {"node", L"节点"}, {"node1", L"节点1"}, {"node2", L"节点2"}, {"angle", L"转角"},
      {"ang", L"转角"}, {"storey", L"楼层"}, {"floor", L"标准层"}, {"elevation", L"标高"}, {"wall", L"墙"},
      {"grid", L"网格"}, {"group", L"组"}, {"length", L"长度"}, {"height", L"高度"}, {"position", L"位置"},
      {"bottom", L"底标高"}, {"kind", L"类型"}, {"key", L"编号"}, {"value", L"值"}, {"values", L"数值"},
      {"dead", L"恒载"}, {"live", L"活载"}, {"dead1", L"恒载1"}, {"dead2", L"恒载2"}, {"live1", L"活载1"},
      {"live2", L"活载2"}, {"floors", L"层数"}, {"name", L"名称"}, {"axis", L"轴线"}, {"radius", L"半径"},
      {"thick", L"厚度"}, {"offset", L"偏移"}, {"edge1", L"边1"}, {"edge2", L"边2"}, {"def", L"定义号"},
      {"which", L"项"}, {"number", L"编号"}, {"base", L"底部"}, {"ten values", L"10个数值"}, {"integers", L"整数"},
      {"type", L"类型"}, {"tenth", L"第10项"}, {"thirteenth", L"第13项"}, {"feet", L"柱脚"}, {"7 ints", L"7个整数"},
      {"id", L"ID"}};
  std::wstring out;
  for (std::size_t at = 0; at < syntax.size();) {
    const std::size_t open = syntax.find('<', at), close = open == std::string::npos ? open : syntax.find('>', open);
    // No complete bracket is left, so the rest is copied unchanged and the loop ends.
    if (close == std::string::npos) {
      out += Widen(syntax.substr(at));
      break;
    }
    out += Widen(syntax.substr(at, open + 1 - at));
    const std::string word = syntax.substr(open + 1, close - open - 1);
    std::wstring named = Widen(word);
    for (const auto& [en, zh] : kWords)
      if (word == en) named = zh;
    out += named + L">";
    at = close + 1;
  }
  return out;
}

// A reader's reason in the host's language: the record's key word and symbols after "expected" stay.
std::wstring ReasonText(const std::string& why, bool english) {
  if (english) return Widen(why);
  static const std::pair<const char*, const wchar_t*> kChinese[] = {
      {"the last line has no line end: the file was cut short", L"最后一行没有行结束符：文件不完整"},
      {"the file does not start with \"QEL 1\"", L"文件不以\"QEL 1\"开头"},
      {"the parameter list is not \"a,b,c\"", L"参数列表不是\"a,b,c\"的形式"},
      {"the integer list is not \"a,b,c\"", L"整数列表不是\"a,b,c\"的形式"},
      {"expected the storey and the node or wall", L"应为楼层号和节点号或墙号"},
      {"expected a section of 17 ints", L"应为17个整数的截面"},
      {"expected WALLSEC <7 ints>", L"应为 WALLSEC 和7个整数"},
      {"too many fields", L"数据项过多"},
      {"floor given twice", L"标准层重复"},
      {"storey given twice", L"楼层重复"},
      {"storeys must follow 1, 2, 3 ...", L"楼层须按1、2、3……依次编号"},
      {"unknown floor", L"标准层不存在"},
      {"unknown storey", L"楼层不存在"},
      {"unknown node", L"节点不存在"},
      {"unknown nodes", L"节点不存在或两端相同"},
      {"unknown wall", L"墙不存在"},
      {"unknown axis", L"轴线不存在"},
      {"unknown grid line", L"网格线不存在"},
      {"unknown grid", L"网格线不存在"},
      {"unknown section", L"截面不存在"},
      {"unknown wall section", L"墙截面不存在"},
      {"unknown column section", L"柱截面不存在"},
      {"unknown brace section", L"斜撑截面不存在"},
      {"a floor record before the first FLOOR", L"第一个 FLOOR 之前有标准层的记录"},
      {"axis name too long", L"轴线名过长"},
      {"a grid line needs two nodes", L"网格线须有两个不同的节点"},
      {"negative radius", L"半径为负"},
      {"negative opening length", L"洞口长度为负"},
      {"a raft needs three corners or more, x and y each", L"筏板须有三个以上角点，每点有x和y"},
      {"id used twice", L"ID重复"},
      {"unknown format version", L"格式版本未知"},
      {"a value is not a number", L"有值不是数"},
      {"empty record", L"空记录"},
      {"a number beyond 1e12, which no building holds", L"数值超过1e12，不是建筑中可能有的值"},
  };
  // Whole sentences go first: "expected WALLSEC <7 ints>" has an entry of its own and would
  // otherwise be taken apart by the general "expected" rule.
  for (const auto& [en, zh] : kChinese)
    if (why == en) return zh;
  static const std::string kExpected = "expected ", kUnknown = "unknown record ";
  // rfind with position 0 tests only the start of the text; what follows the prefix goes through
  // SyntaxInChinese.
  if (why.rfind(kExpected, 0) == 0) return L"应为 " + SyntaxInChinese(why.substr(kExpected.size()));
  if (why.rfind(kUnknown, 0) == 0) return L"未知记录" + Widen(why.substr(kUnknown.size()));
  return Widen(why);
}

// One record into the project; a message on failure.
bool ReadRecord(const std::string& line, CQelDataProject& p, int& floor, std::string& why) {
  Fields f(line);
  if (ReadFields(f, p, floor, why)) return true;
  // A number that is too large fails its field like a misspelled one, so the syntax reason set by
  // then is overwritten with the real cause.
  if (f.Beyond()) why = "a number beyond 1e12, which no building holds";
  return false;
}

}  // namespace

// Looks up with find, so asking for a type that is not there adds no entry.
const containers& CQelDataBase::GetObjects(int type) const {
  const auto it = m_objects.find(type);
  return it == m_objects.end() ? kNone : it->second;
}

// When the name is unknown, type and values keep what the caller put in them.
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

// Goes in two steps, from the storey number to the object id and from there to the object.
CQelDataStorey* CQelDataProject::GetStorey(int number) const {
  const auto it = m_storeys.find(number);
  return it == m_storeys.end() ? nullptr : dynamic_cast<CQelDataStorey*>(GetObject(it->second));
}

int CQelDataProject::GetBaseStorey() const { return m_storeys.empty() ? 0 : m_storeys.begin()->first; }

const QelFloorData* CQelDataProject::GetFloor(int floor) const {
  const auto it = m_floors.find(floor);
  return it == m_floors.end() ? nullptr : &it->second;
}

int CQelDataProject::GetValue(int which) const {
  // PROJECT records with other numbers are stored on reading but answer 0 here.
  if (which != 1 && which != 2) return 0;
  const auto it = m_values.find(which);
  return it == m_values.end() ? 0 : it->second;
}

// Reads line by line and gives up at the first bad one, so the caller gets either a whole project
// or null with a message, never a part. errorLine stays 0 when the trouble belongs to no line, as
// with an unreadable or empty file.
std::unique_ptr<CQelDataProject> ReadProjectFile(const std::wstring& path, std::wstring& error, int* errorLine) {
  error.clear();
  if (errorLine) *errorLine = 0;
  // Only a regular file is read: a pipe would be waited on for ever, a device read without end.
  std::error_code ec;
  const std::filesystem::path native = ToNativePath(path);
  // A missing file does not count as other; it fails at the opening and ends in the same message.
  // The overloads with an error code do not throw.
  const bool other = std::filesystem::exists(native, ec) && !std::filesystem::is_regular_file(native, ec);
  std::ifstream in;
  // Binary mode leaves the carriage return of a Windows line end in the line on every platform; it
  // is taken off below.
  if (!other) in.open(native, std::ios::binary);
  const bool english = QGetLanguageCode() == 1;
  if (other || !in) {
    error = english ? L"The superstructure file \"" + path + L"\" cannot be read" : L"上部结构文件“" + path + L"”无法读取";
    return nullptr;
  }
  auto p = std::make_unique<CQelDataProject>();
  p->m_model = std::make_unique<CQelDataModel>();
  std::string line;
  bool first = true;
  int floor = 0;
  for (int number = 1; std::getline(in, line); ++number) {
    // A byte order mark can stand only at the start of the file; left in place it would hide the
    // "QEL " that is looked for.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t start = line.find_first_not_of(" \t");
    // Blank lines and lines starting with "#" are skipped but still counted, so the reported
    // number matches an editor's. They may also stand before the QEL line, since first is not
    // cleared for them.
    if (start == std::string::npos || line[start] == '#') continue;
    // getline sets eof only when it meets the end of the file before a line end. A last number
    // 1250 cut down to 12 would still be a valid number, so the missing line end is the one sign
    // of the loss.
    std::string why;
    // Every line the writer writes has its end: a last line without one was cut (its last number too).
    if (in.eof()) why = "the last line has no line end: the file was cut short";
    else if (first && line.compare(start, 4, "QEL ") != 0) why = "the file does not start with \"QEL 1\"";
    else ReadRecord(line, *p, floor, why);
    if (!why.empty()) {
      error = english ? L"The superstructure file \"" + path + L"\", line " + std::to_wstring(number) + L": " +
                            ReasonText(why, true)
                      : L"上部结构文件“" + path + L"”第" + std::to_wstring(number) + L"行有误：" + ReasonText(why, false);
      if (errorLine) *errorLine = number;
      return nullptr;
    }
    first = false;
  }
  // Still set when no record was found, so a file of nothing but comments and blank lines counts
  // as empty too.
  if (first) {
    error = english ? L"The superstructure file \"" + path + L"\" is empty" : L"上部结构文件“" + path + L"”是空的";
    return nullptr;
  }
  FinishStoreyModel(*p);
  return p;
}

// Looks for gaps that no single record can show and describes the first one found; an empty string
// means that there is none. The order is: floors without storeys, a floor that no storey uses,
// then missing UPFLR records.
std::wstring IncompleteProject(const CQelDataProject& p, bool english) {
  const bool storeyModel = p.m_version >= 2 && !p.m_floors.empty();
  if (storeyModel && p.m_levels.empty())
    return english ? L"it has floors but no storeys (LEVEL records)" : L"有标准层但没有楼层（LEVEL记录）";
  // A structure of grid lines alone is whole: the foundation is laid out on its axes.
  std::set<int> placed;
  // Several storeys may share one standard floor; the set keeps its number once.
  for (const QelStorey& s : p.m_levels) placed.insert(s.floor);
  for (const auto& [number, fl] : p.m_floors)
    if (!placed.count(number)) {
      wchar_t text[128];
      std::swprintf(text, 128, english ? L"floor %d is on no storey (LEVEL records)" : L"标准层%d不在任何楼层上（LEVEL记录）",
                    number);
      return text;
    }
  for (const auto& [storey, loads] : p.m_loads) {
    // UPFLR is all or nothing for a storey: without a record the storey passes, but with one every
    // node needs its own. 3 records for 4 nodes are reported as 3 of 4.
    if (loads.floorsAboveGiven.empty()) continue;
    // at() finds the floor, because the reader accepts a LEVEL only for a known floor and loads
    // only for a known storey.
    const QelFloorData& fl = p.m_floors.at(p.m_levels[static_cast<std::size_t>(storey - 1)].floor);
    const auto given = static_cast<std::size_t>(std::count(loads.floorsAboveGiven.begin(), loads.floorsAboveGiven.end(), 1));
    if (given == fl.nodes.size()) continue;
    wchar_t text[160];
    std::swprintf(text, 160,
                  english ? L"storey %d gives the floors above for %zu of its %zu nodes (UPFLR records)"
                          : L"楼层%d只给出%zu个节点的上部层数，共%zu个节点（UPFLR记录）",
                  storey, given, fl.nodes.size());
    return text;
  }
  return {};
}

}  // namespace qelND

namespace {

// The last read and its outcome. Path, time stamp and size together tell whether the file is still
// the one that was read; a failed read is kept in the same way, with a null project.
struct Current {
  std::wstring path;
  std::filesystem::file_time_type stamp;
  std::uintmax_t size = 0;
  std::unique_ptr<qelND::CQelDataProject> project;
  std::wstring error;
  int errorLine = 0;
};

Current& State() {
  static Current c;
  return c;
}

}  // namespace

// Checks the file on every call and reads it only when it has changed. Pointers taken from an
// earlier result end with a new read, or when the name or the file is gone, so callers should
// fetch them again instead of keeping them.
qelND::CQelDataProject* getProjEx() {
  Current& c = State();
  wchar_t name[1024];
  if (!qelGetPrjName(name, 1024)) {
    // Destroys the cached project along with its error, so nothing of the former project is
    // answered any more.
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
  // The size is compared as well, so a rewrite that leaves the time stamp equal is still noticed
  // if the length differs. After a failed read this returns null again without reading.
  if (path == c.path && stamp == c.stamp && size == c.size) return c.project.get();
  // The file is noted before it is read, so a bad file brings up its message once and not on every
  // query, until it changes.
  c.path = path;
  c.stamp = stamp;
  c.size = size;
  // The old project is destroyed only in this assignment, after the new read has ended; a failed
  // read replaces it with null.
  c.project = qelND::ReadProjectFile(path, c.error, &c.errorLine);
  if (!c.project) MessageBoxW(nullptr, c.error.c_str(), QGetLanguageCode() == 1 ? L"Superstructure" : L"上部结构", MB_OK | MB_ICONEXCLAMATION);
  return c.project.get();
}

qelND::CQelDataProject* GetProjPtr() { return getProjEx(); }

// Clears path, stamp and size too, so the next getProjEx has to read the file.
void qelForgetProject() { State() = Current(); }

// Reports the last read and starts none, so getProjEx has to run first. The text behind the
// reference changes with the next read.
const std::wstring& qelGetProjectError() { return State().error; }

int qelGetProjectErrorLine() { return State().errorLine; }


// Gives the position of the node and the unit vector from it toward the brace's other end. From
// (0, 0, 0) to (3000, 0, 4000) the length is 5000 and the direction (0.6, 0, 0.8). Only the node
// positions count; the end offsets of the brace are not added. The outputs are written after the
// last test, so a result of 0 leaves them untouched.
int qelGetFoundationBrace(unsigned nodeId, unsigned braceId, double& x, double& y, double& z, double& dx, double& dy,
                          double& dz, double& angle) {
  qelND::CQelDataProject* p = getProjEx();
  if (p == nullptr) return 0;
  const auto* node = dynamic_cast<qelND::CQelDataNode*>(p->GetObject(nodeId));
  const auto* brace = dynamic_cast<qelND::CQelDataBrace*>(p->GetObject(braceId));
  if (node == nullptr || brace == nullptr) return 0;
  // The brace has to end at this node; otherwise the choice of the other end below would have no
  // meaning.
  if (brace->m_node1 != nodeId && brace->m_node2 != nodeId) return 0;
  const auto* other =
      dynamic_cast<qelND::CQelDataNode*>(p->GetObject(brace->m_node1 == nodeId ? brace->m_node2 : brace->m_node1));
  if (other == nullptr) return 0;
  const double vx = other->x - node->x, vy = other->y - node->y, vz = other->z - node->z;
  const double length = std::sqrt(vx * vx + vy * vy + vz * vz);
  // Two nodes at the same place give no direction, and the division below would be by zero.
  if (length <= 0.0) return 0;
  x = node->x, y = node->y, z = node->z;
  dx = vx / length, dy = vy / length, dz = vz / length;
  angle = brace->ang;
  return 1;
}
