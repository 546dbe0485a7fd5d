// Extrusion of the raft plates into layers of bricks and wedges.
#include "SolidLayers.h"

#include <cmath>

#include "MeshJob.h"
#include "classlib/COleVariant.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"

// The list must be ascending, with slot 0 unused. An entry already present wins over a close
// newcomer, and a value exactly 3 away is dropped as well, because the position tests are strict.
// Into 0, 300 the value 150 goes to slot 2, and 300 moves to slot 3.
void InsertLevel(std::vector<double>& list, int& n, double v) {
  if (static_cast<int>(list.size()) < n + 2) list.resize(n + 2);
  for (int i = 1; i <= n; ++i)
    if (std::fabs(v - list[i]) < 3) return;
  if (n == 0) {
    list[1] = v;
    n = 1;
    return;
  }
  if (v > list[n] + 3) {
    list[++n] = v;
    return;
  }
  int at = 0;
  if (v < list[1] - 3) {
    at = 1;
  } else {
    for (int j = 1; j < n; ++j)
      if (list[j] + 3 < v && v < list[j + 1] - 3) {
        at = j + 1;
        break;
      }
  }
  if (at == 0) return;
  // Runs from the top down so that no entry is overwritten before it is moved; the resize above
  // provides slot n + 1.
  for (int i = n; i >= at; --i) list[i + 1] = list[i];
  list[at] = v;
  ++n;
}

void SolidLayers::AddPlate(int plate, int n1, int n2, int n3, int n4, int section) {
  if (plate < 1) return;
  // Plates may arrive in any order. Numbers skipped so far are filled with section 0, which Build
  // passes over.
  if (static_cast<int>(m_plates.size()) < plate) m_plates.resize(plate, Plate{{-1, -1, -1, -1}, 0});
  m_plates[plate - 1] = Plate{{n1, n2, n3, n4}, section};
}

void SolidLayers::AddBeamEdge(int a, int b, int beam, int grid) { m_beamEdges.push_back({a, b, beam, grid}); }

int SolidLayers::FindOrAddSolidNode(double x, double y, double z, int source, int code) {
  // The first match wins and keeps its own source and code, so the order in which Build adds nodes
  // decides both. Numbers start at 1.
  for (size_t i = 0; i < m_nodes.size(); ++i) {
    const Node& n = m_nodes[i];
    if (std::fabs(x - n.x) + std::fabs(y - n.y) + std::fabs(z - n.z) < 10) return static_cast<int>(i) + 1;
  }
  m_nodes.push_back({x, y, z, source, code});
  return static_cast<int>(m_nodes.size());
}

// Plates and beam edges are kept from call to call, while nodes, solids and levels are made anew.
// The ends of the beam edges number pass nodes before this call and solid nodes after it.
void SolidLayers::Build(const MeshJob& job) {
  m_nodes.clear();
  m_solids.clear();
  m_levels.clear();
  if (job.sectionCount < 1) return;
  // A layer height of zero or less would divide without end; the default layer height is taken.
  const double H = job.layerHeight3D > 0 ? job.layerHeight3D : 300.0;
  auto bottomOf = [&](int s) { return 1000.0 * job.sectionElevation[s]; };
  // Elevations are in metres and thicknesses in millimetres, hence the factor on the elevation
  // alone.
  auto topOf = [&](int s) { return 1000.0 * job.sectionElevation[s] + job.sectionThickness[s]; };
  std::vector<double> coarse(3);
  int nc = 2;
  coarse[1] = bottomOf(1);
  coarse[2] = topOf(1);
  for (int s = 2; s <= job.sectionCount; ++s) {
    InsertLevel(coarse, nc, bottomOf(s));
    InsertLevel(coarse, nc, topOf(s));
  }
  std::vector<double> fine(1);
  int nf = 0;
  for (int f = 1; f < nc; ++f) {
    const double g = coarse[f + 1] - coarse[f];
    // Rounds to the nearest number of layers, at least one. A gap of 1000 with H = 300 gives 3
    // layers of 333.3; a gap of 100 gives 0, raised to 1.
    int n = static_cast<int>(g / H + 0.5);
    if (n == 0) n = 1;
    const double d = g / n;
    for (int i = 0; i < n; ++i) InsertLevel(fine, nf, coarse[f] + i * d);
    InsertLevel(fine, nf, coarse[f + 1]);
  }
  if (nc == 1) InsertLevel(fine, nf, coarse[1]);
  m_levels.assign(fine.begin() + 1, fine.begin() + 1 + nf);

  auto validSection = [&](int s) { return s >= 1 && s <= job.sectionCount; };
  auto corners = [](const Plate& p) { return p.n[3] == -1 ? 3 : 4; };
  // 0 marks the section's bottom, 2 its top and 1 a level between; the bottom is tested first.
  auto codeAt = [](double I, double J, double z) { return std::fabs(I - z) < 3 ? 0 : std::fabs(J - z) < 3 ? 2 : 1; };
  // Nodes are made level by level before the solids, so their numbers rise with the levels. The
  // solids below then look the same nodes up by position.
  for (double z : m_levels) {
    for (const Plate& p : m_plates) {
      if (!validSection(p.section)) continue;
      const double I = bottomOf(p.section), J = topOf(p.section);
      if (!(I - 3 < z && z < J + 3)) continue;
      for (int k = 0; k < corners(p); ++k) {
        const int c = p.n[k];
        if (c < 1 || c > job.passNodeCount) continue;
        FindOrAddSolidNode(job.passNodeX[c], job.passNodeY[c], z, c, codeAt(I, J, z));
      }
    }
  }
  for (size_t pi = 0; pi < m_plates.size(); ++pi) {
    const Plate& p = m_plates[pi];
    if (!validSection(p.section)) continue;
    const double I = bottomOf(p.section), J = topOf(p.section);
    const int m = corners(p);
    bool valid = true;
    for (int k = 0; k < m; ++k) valid = valid && p.n[k] >= 1 && p.n[k] <= job.passNodeCount;
    if (!valid) continue;
    int bottom[4] = {-1, -1, -1, -1};
    for (int k = 0; k < m; ++k)
      bottom[k] = FindOrAddSolidNode(job.passNodeX[p.n[k]], job.passNodeY[p.n[k]], I, p.n[k], codeAt(I, J, I));
    for (double z : m_levels) {
      // The bottom level is left out because the bottom nodes are already at hand. Levels 0, 333,
      // 667 and 1000 in a section from 0 to 1000 give three solids.
      if (!(I + 3 <= z && z <= J + 3)) continue;
      Solid s{{-1, -1, -1, -1}, {-1, -1, -1, -1}, static_cast<int>(pi) + 1};
      for (int k = 0; k < m; ++k) {
        s.bottom[k] = bottom[k];
        s.top[k] = FindOrAddSolidNode(job.passNodeX[p.n[k]], job.passNodeY[p.n[k]], z, p.n[k], codeAt(I, J, z));
      }
      m_solids.push_back(s);
      // The top of this solid is the bottom of the next, so stacked solids share nodes. For a
      // triangular plate the fourth entry stays -1, which makes a wedge.
      for (int k = 0; k < 4; ++k) bottom[k] = s.top[k];
    }
  }
  for (BeamEdge& e : m_beamEdges) {
    if (m_levels.empty()) break;
    double e0 = 0, h = 0;
    if (e.beam >= 1 && e.beam <= job.beamCount) {
      e0 = job.beams[e.beam].bottomElevation;
      h = job.beams[e.beam].height;
    }
    auto nearest = [&](double target) {
      double best = m_levels[0];
      for (double z : m_levels)
        if (std::fabs(z - target) < std::fabs(best - target)) best = z;
      return best;
    };
    double z = nearest(e0);
    // If no level lies within 3 of the beam's bottom, the level nearest its top is taken.
    if (std::fabs(z - e0) > 3) z = nearest(e0 + h);
    for (int* end : {&e.a, &e.b}) {
      if (*end == -1 || *end < 1 || *end > job.passNodeCount) continue;
      *end = FindOrAddSolidNode(job.passNodeX[*end], job.passNodeY[*end], z, *end, 0);
    }
  }
}

namespace {

void Set(zorDAORecordset& rs, const wchar_t* c, int v) { rs.SetFieldValue(c, COleVariant(static_cast<long>(v))); }
// Coordinates are stored in single precision.
void SetF(zorDAORecordset& rs, const wchar_t* c, double v) { rs.SetFieldValue(c, COleVariant(static_cast<float>(v))); }
// Numbers count from 1 in memory and from 0 in the tables; -1 stays the mark for none.
int Shift(int v) { return v == -1 ? -1 : v - 1; }

}  // namespace

void SolidLayers::Extrude(const MeshJob& job, zorDAODatabase* db) {
  // Built before the database test, so nodes and solids are available even when nothing is
  // written.
  Build(job);
  if (db == nullptr || !db->IsOpen()) return;
  {
    zorDAORecordset rs(db);
    rs.Open(dbOpenDynaset, L"select * from Elem_Point_3D");
    // No number is written with a node: the elements below refer to it by its position in this
    // list, counted from 0.
    for (const Node& n : m_nodes) {
      rs.AddNew();
      SetF(rs, L"pt0_x", n.x);
      SetF(rs, L"pt0_y", n.y);
      SetF(rs, L"pt0_z", n.z);
      Set(rs, L"nfrom", Shift(n.source));
      Set(rs, L"nplace", n.code);
      rs.Update();
    }
    rs.Close();
  }
  {
    zorDAORecordset rs(db);
    rs.Open(dbOpenDynaset, L"select * from Elem_Data_3D");
    static const wchar_t* names[8] = {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3",
                                      L"nPoint_4", L"nPoint_5", L"nPoint_6", L"nPoint_7"};
    for (const Solid& s : m_solids) {
      rs.AddNew();
      for (int k = 0; k < 4; ++k) {
        // Points 0 to 3 are the bottom face and 4 to 7 the top, in the same corner order.
        Set(rs, names[k], Shift(s.bottom[k]));
        Set(rs, names[k + 4], Shift(s.top[k]));
      }
      Set(rs, L"nfrom", Shift(s.source));
      rs.Update();
    }
    rs.Close();
  }
  {
    zorDAORecordset rs(db);
    rs.Open(dbOpenDynaset, L"select * from Elem_Brim_3D");
    for (const BeamEdge& e : m_beamEdges) {
      rs.AddNew();
      Set(rs, L"nbg", Shift(e.a));
      Set(rs, L"ned", Shift(e.b));
      Set(rs, L"nfBeam", Shift(e.beam));
      Set(rs, L"nGrid", e.grid);
      rs.Update();
    }
    rs.Close();
  }
}
