// Engine input of the nonlinear model: combined tension/compression springs, one case per combination.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "fea/CCalModel.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPoint.h"
#include "feainput/writers/EngineInputFile.h"
#include "feainput/writers/ExtraModelWriters.h"
#include "feainput/writers/EngineNumber.h"
#include "model/CCalPara.h"
#include "members/diliang/CDiliang.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLineLoad.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CMaterial.h"
#include "model/CPointLoad.h"
#include "model/CZivLine.h"
#include "hostapi/VezaHost.h"
#include "winapi/WinCrt.h"

namespace {

// Combinations of the file: not quasi-permanent, numbered, and none at all with a waterproof slab.
bool Usable(const CBaseModel& m, const CLoadComb* c) {
  // WriteLoadCases and WriteLoads both filter with this test; if they differed, loads would refer
  // to a case that was not declared.
  return c != nullptr && !m.IsHasFsb() && c->nType != 3 && c->nIndexNonL != -1;
}

bool LineHasBeam(const CBaseModel& m, const CLineLoad& l) {
  // A load without a valid line counts as having no beam and goes to WriteLineLoadNodes, which
  // drops it.
  if (l.nLine < 0 || l.nLine >= m.m_aZivLine.GetSize()) return false;
  const CElemOnGrid* e = m.m_aZivLine[l.nLine]->GetElemOnGrid();
  return e != nullptr && e->m_nDiliang != -1;
}

// Values by index as WriteSprings and WritePretension use them: 0 tension stiffness, 1 compression
// stiffness, 2 horizontal stiffness, 3 the FTU value, 4 the pretension force. Null means no spring
// at the node.
const double* Spring(const CFeaPoint* p) { return p != nullptr ? p->m_pPileSpring : nullptr; }

// Numbers after "KEY=" in a line, comma separated; empty without the key.
std::vector<double> Field(const std::string& line, const char* key) {
  std::vector<double> out;
  // The leading space keeps a key from matching the tail of a longer one. From "5 T=COMBINED N=5,0
  // K=0.0,200.0" the key K gives {0, 200}.
  const size_t at = line.find(std::string(" ") + key + "=");
  if (at == std::string::npos) return out;
  const char* c = line.c_str() + at + std::strlen(key) + 2;
  for (;;) {
    char* end = nullptr;
    const double v = std::strtod(c, &end);
    // strtod leaves end at c when there is no number, which also ends the list after a trailing
    // comma.
    if (end == c) break;
    out.push_back(v);
    if (*end != ',') break;
    c = end + 1;
  }
  return out;
}

// Whether (px, py) lies in the convex hull of the points, within 1 mm.
bool InHull(std::vector<std::pair<double, double>> pts, double px, double py) {
  // Sorting and removing duplicates is what the hull construction below needs; pts is a copy, so
  // the caller's list keeps its order.
  std::sort(pts.begin(), pts.end());
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  // No points bear anything, so a part without compression springs fails for every downward load.
  if (pts.empty()) return false;
  auto cross = [](const std::pair<double, double>& o, const std::pair<double, double>& a,
                  const std::pair<double, double>& b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
  };
  std::vector<std::pair<double, double>> h(2 * pts.size());
  size_t k = 0;
  // Lower hull from left to right; the loop after it adds the upper hull on the way back. Points
  // on a straight edge are dropped because a cross product of 0 is popped too.
  for (size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  // The last point repeats the first. Collinear points shrink to two, a single point stays one.
  h.resize(k > 1 ? k - 1 : k);
  if (h.size() < 3) {
    // A point or a segment: the distance to it.
    const auto& a = h.front();
    const auto& b = h.back();
    const double dx = b.first - a.first, dy = b.second - a.second, l2 = dx * dx + dy * dy;
    // Foot of the perpendicular, limited to the segment. l2 is 0 for a single point, where t = 0
    // measures the distance to it.
    const double t = l2 > 0 ? std::clamp(((px - a.first) * dx + (py - a.second) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - a.first - t * dx, py - a.second - t * dy) <= 1e-3;
  }
  for (size_t i = 0; i < h.size(); ++i) {
    const auto& a = h[i];
    const auto& b = h[(i + 1) % h.size()];
    const double len = std::hypot(b.first - a.first, b.second - a.second);
    // The hull runs counter-clockwise, so cross / len is the distance to the edge, negative
    // outside.
    if (len > 0 && cross(a, b, {px, py}) / len < -1e-3) return false;
  }
  return true;
}

// The input just written, read back: a part of elements held by compression-only springs alone (no support,
// link or spring taking tension) has no balance under a case whose loads lift it off or whose resultant lies
// outside its springs: the iteration lifts it off them one by one into a mechanism. False with the reason.
bool NonlinearPartsBalance(const CString& path, CString& why) {
  FILE* fp = _wfopen(static_cast<const wchar_t*>(path), L"rt");
  // A file that cannot be opened for reading is not judged, and the check passes.
  if (fp == nullptr) return true;
  std::map<int, std::pair<double, double>> at;  // node: x, y (m)
  // Union-find over node numbers: nodes joined by elements or links share a root, and the root
  // stands for the part. A node met for the first time becomes its own root.
  std::map<int, int> up;
  auto root = [&](int n) {
    if (up.find(n) == up.end()) up[n] = n;
    while (up[n] != n) n = up[n] = up[up[n]];
    return n;
  };
  auto join = [&](int a, int b) { up[root(a)] = root(b); };
  // Springs are kept by node, not by part, because the file lists them before frames and planars;
  // roots are final after the last line is read.
  std::map<int, double> squeeze, pull;  // node: compression and tension stiffness
  std::vector<int> fixed;
  struct Load {
    // Numbers in the file start at 1, so 0 marks which of the two does not apply.
    int node = 0, frame = 0;
    double f = 0;
  };
  std::map<int, std::vector<Load>> loads;  // case: loads
  std::map<int, std::vector<int>> frameNodes;
  std::map<int, std::string> caseName;
  std::string section;
  int lc = 0;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, fp) != nullptr) {
    std::string line(buf);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty()) continue;
    if (line[0] == '*') {
      // The section name ends at the first space, and its data lines follow until the next star.
      // The case number read from USE-STLD stays in force for all load sections up to the next
      // one.
      section = line.substr(1, line.find(' ') == std::string::npos ? std::string::npos : line.find(' ') - 1);
      if (line.rfind("*USE-STLD LCID=", 0) == 0) lc = std::atoi(line.c_str() + 15);
      continue;
    }
    const int n = std::atoi(line.c_str());
    if (section == "STATIC_LDCASE") {
      const size_t t = line.find(" T="), c = line.find(" C=");
      // The name lies between " T=" and " C=", so a combination formula with spaces in it is kept
      // whole.
      if (t != std::string::npos) caseName[n] = line.substr(t + 3, c == std::string::npos ? std::string::npos : c - t - 3);
    } else if (section == "NODE") {
      const std::vector<double> c = Field(line, "C");
      // Registering the node here gives one without elements a part of its own, so a load on it is
      // checked as well.
      if (c.size() >= 2) at[n] = {c[0], c[1]}, root(n);
    } else if (section == "PLANAR" || section == "FRAME") {
      const std::vector<double> v = Field(line, "N");
      for (size_t k = 1; k < v.size(); ++k) join(static_cast<int>(v[0]), static_cast<int>(v[k]));
      // The two ends of a frame are kept to find the position and length of its uniform load
      // later.
      if (section == "FRAME" && v.size() == 2) frameNodes[n] = {static_cast<int>(v[0]), static_cast<int>(v[1])};
    } else if (section == "CONSTRAINT") {
      const std::vector<double> v = Field(line, "N");
      // A positive N names the node this one is tied to. The part is also marked as held, whether
      // or not there is such a node.
      if (!v.empty() && v[0] > 0) join(n, static_cast<int>(v[0]));
      fixed.push_back(n);
    } else if (section == "SPRING") {
      const std::vector<double> v = Field(line, "N"), k = Field(line, "K");
      // The horizontal springs, written with T=1, do not bear vertical load and are passed over.
      if (line.find("T=COMBINED") == std::string::npos || v.empty() || k.size() < 2) continue;
      // The second value of K acts in compression, the first in tension, in the order WriteSprings
      // writes them.
      squeeze[static_cast<int>(v[0])] += k[1];
      pull[static_cast<int>(v[0])] += k[0];
    } else if (section == "NODELOAD") {
      const std::vector<double> f = Field(line, "F");
      if (f.size() >= 3 && std::fabs(f[2]) > 0) loads[lc].push_back({n, 0, f[2]});
    } else if (section == "FRAMELOAD") {
      const std::vector<double> f = Field(line, "F");
      if (line.find("DIR=GZ") != std::string::npos && f.size() >= 2 && f[1] != 0) loads[lc].push_back({0, n, f[1]});
    }
  }
  std::fclose(fp);
  // Parts that something other than a compression spring holds are not judged.
  std::map<int, char> judged;
  // The order matters: every part starts as judged, then supports and tension stiffness clear it.
  // Run the other way round, this loop would undo the exclusions.
  for (const auto& [node, xy] : at) judged[root(node)] = 1;
  for (const int node : fixed) judged[root(node)] = 0;
  for (const auto& [node, k] : pull)
    if (k > 1e-6) judged[root(node)] = 0;
  std::map<int, std::vector<std::pair<double, double>>> bearing;
  for (const auto& [node, k] : squeeze)
    if (k > 1e-6 && at.count(node) != 0) bearing[root(node)].push_back(at[node]);
  for (const auto& [caseId, list] : loads) {
    std::map<int, double> sum, mx, my;
    for (const Load& l : list) {
      double x = 0, y = 0, f = l.f;
      int part = 0;
      if (l.node != 0) {
        if (at.count(l.node) == 0) continue;
        x = at[l.node].first, y = at[l.node].second, part = root(l.node);
      } else {
        const auto e = frameNodes.find(l.frame);
        if (e == frameNodes.end() || at.count(e->second[0]) == 0 || at.count(e->second[1]) == 0) continue;
        const auto a = at[e->second[0]], b = at[e->second[1]];
        x = (a.first + b.first) / 2, y = (a.second + b.second) / 2, part = root(e->second[0]);
        // Uniform load times plan length, acting at the middle of the frame: -10 kN/m over 3 m
        // counts as -30 kN.
        f *= std::hypot(b.first - a.first, b.second - a.second);
      }
      sum[part] += f, mx[part] += f * x, my[part] += f * y;
    }
    for (const auto& [part, f] : sum) {
      // The threshold also protects the division below, as a part whose loads cancel has no
      // definite point of action.
      if (judged[part] == 0 || std::fabs(f) < 1e-3) continue;
      // Point of action of the vertical forces: -100 at x = 0 and -300 at x = 4 give f = -400, mx
      // = -1200 and x = 3.
      const double x = mx[part] / f, y = my[part] / f;
      // Forces are positive upwards in the file, so a positive sum means that nothing presses the
      // part down.
      const bool lifts = f > 0;
      if (!lifts && InHull(bearing[part], x, y)) continue;
      const bool en = QGetLanguageCode() == 1;
      const CString name(caseName[caseId].c_str());
      if (lifts)
        why.Format(en ? L"Under the combination %s the part of the foundation at node %d is lifted by %.1f kN more than holds it down, "
                        L"and its soil and piles take no tension: it floats off its springs and the nonlinear "
                        L"iteration has no balance"
                      : L"组合%s下节点%d所在的基础部分受向上合力 %.1f kN，其土和桩不受拉：该部分浮离弹簧，非线性迭代无平衡解",
                   static_cast<const wchar_t*>(name), part, f);
      else
        why.Format(en ? L"Under the combination %s the resultant of the loads on the part of the foundation at node %d, %.1f kN, acts at "
                        L"(%.0f, %.0f) mm, outside the soil and piles that bear it: the part tips off them and the "
                        L"nonlinear iteration has no balance"
                      : L"组合%s下节点%d所在的基础部分荷载合力 %.1f kN 作用于 (%.0f, %.0f) mm，落在其下土和桩的支承范围之外："
                        L"该部分倾覆，非线性迭代无平衡解",
                   static_cast<const wchar_t*>(name), part, -f, x * 1000, y * 1000);
      // The first part that fails ends the check; later ones are not reported.
      return false;
    }
  }
  return true;
}

}  // namespace

// Looks at the pile definitions, not at placed piles; WritePretension uses it to decide whether to
// open its section at all.
bool IsHasPretensionPile(const CBaseModel& m) {
  for (const CPileDef* d : m.m_aPileDef)
    if (d != nullptr && d->IsAnchorRod() && d->F0 > 0.001) return true;
  return false;
}

// Writes the whole input in the order of its sections, then reads it back to check the balance.
// False therefore has two meanings: the file could not be opened or closed properly, or it is
// complete but a part of the foundation has no balance. m_strInputFailure receives the reason in
// the second case.
bool CBaseWriterNonLKfu::Write(const CString& path) {
  EngineInputFile input;
  FILE* fp = input.Open(path);
  if (fp == nullptr) return Refused(input);
  WriteHeader(fp);
  WriteMaterials(fp);
  std::fputs("*STORY\n1 TWR=1 L=1 T=1 Elev=0\n\n", fp);
  WriteLoadCases(fp);
  WriteEigenControl(fp);
  WriteNodes(fp, 0);
  WriteMembers(fp);
  WriteBaseNodeMatrix(fp, 0);
  std::fputs("*CONSTRAINT\n\n", fp);
  WriteRigidLinks(fp);
  WriteSprings(fp);
  WriteFrames(fp);
  WritePlanars(fp, 0);
  WriteLoads(fp);
  // The file must be closed first, so that the check below reads all of it and not what happened
  // to be flushed.
  if (!input.Close()) return Refused(input);
  return NonlinearPartsBalance(path, m_strInputFailure);
}

void CBaseWriterNonLKfu::WriteLoadCases(FILE* fp) {
  CBaseModel& m = Model();
  const CCalPara& p = Para();
  const int method = p.iConvergeMethod;
  const float tolStored = static_cast<float>(p.m_dNonlinearTol);
  // In single precision only zero is below 1e-50, so this catches an unset tolerance and replaces
  // it by 0.001.
  const double tol = std::fabs(tolStored) < 1e-50 ? 0.001 : static_cast<double>(tolStored);
  // The three lowest bits of the method become the ON switches in the order second, first, third:
  // method 5 gives ON=0,1,1.
  std::fprintf(fp, "*NONL_CTRL T=1 STEPS=%d ITER=%d ON=%d,%d,%d ERR=%e,%e,%e SAVE=0\n\n", p.nNonlinearStepNum,
               p.m_nNolinearIteration, (method >> 1) & 1, method & 1, (method >> 2) & 1, tol, tol, tol);
  std::fputs("*STATIC_LDCASE\n", fp);
  for (const CLoadComb* c : m.m_aLoadComb) {
    if (!Usable(m, c)) continue;
    CString formula;
    c->GetFormulaText(formula, 0);
    // The case of a combination is its own non-linear result, D[nIndexNonL], where the results are read.
    const int id = c->nIndexNonL + 1;
    CString name;
    name.Format(L"%s_COMB(%d)", static_cast<const wchar_t*>(formula), id);
    const CStringA narrow(name);
    // The check in NonlinearPartsBalance takes the case name for its message from this T= field.
    std::fprintf(fp, "%d T=%s C=%.3lf,%.3lf,%.3lf\n", id, static_cast<const char*>(narrow), 0.0, 0.0, 0.0);
    if (Cal() != nullptr) {
      // Ids and names are pushed together, so the two arrays stay parallel.
      Cal()->m_arrCaseId.push_back(id);
      Cal()->m_arrCaseName.emplace_back(static_cast<const wchar_t*>(name));
    }
  }
  std::fputs("\n", fp);
}

// Writes one vertical spring per node and, in a second run, two horizontal ones. With 100 nodes,
// node 5 has the spring numbers 5, 105 and 205, so the three groups cannot collide while node
// indexes stay below the count.
void CBaseWriterNonLKfu::WriteSprings(FILE* fp) {
  CBaseModel& m = Model();
  const int count = static_cast<int>(m.m_aFeaPoint.GetSize());
  std::fputs("*SPRING\n", fp);
  for (const CFeaPoint* p : m.m_aFeaPoint) {
    const double* s = Spring(p);
    if (s == nullptr || s[0] + s[1] < 1e-6) continue;
    const int n = p->m_nIndex + 1;
    // FTU is written for values above 1; otherwise the field is left out of the record.
    if (s[3] > 1.0)
      std::fprintf(fp, "%d T=COMBINED N=%d,0 K=%s,%s DIR=0,0,-1 FTU=%s G=1 L=1 TWR=1\n", n, n, EngineFixed(s[0], 6).c_str(), EngineFixed(s[1], 6).c_str(), EngineFixed(s[3], 6).c_str());
    else
      std::fprintf(fp, "%d T=COMBINED N=%d,0 K=%s,%s DIR=0,0,-1 G=1 L=1 TWR=1\n", n, n, EngineFixed(s[0], 6).c_str(), EngineFixed(s[1], 6).c_str());
    if (Cal() != nullptr) Cal()->m_arrSpringId.push_back(n);
  }
  std::fputs("\n", fp);
  for (const CFeaPoint* p : m.m_aFeaPoint) {
    const double* s = Spring(p);
    if (s == nullptr || s[2] <= 1e-6) continue;
    const int n = p->m_nIndex + 1;
    // Horizontal springs depend on s[2] alone, so a node can have them without a vertical spring.
    std::fprintf(fp, "%d T=1 N=%d,0 K=%s DIR=1,0,0 G=1 L=1 TWR=1\n", count + n, n, EngineFixed(s[2], 6).c_str());
    std::fprintf(fp, "%d T=1 N=%d,0 K=%s DIR=0,1,0 G=1 L=1 TWR=1\n", 2 * count + n, n, EngineFixed(s[2], 6).c_str());
    if (Cal() != nullptr) {
      Cal()->m_arrSpringId.push_back(count + n);
      Cal()->m_arrSpringId.push_back(2 * count + n);
    }
  }
  std::fputs("\n", fp);
}

void CBaseWriterNonLKfu::WriteFrames(FILE* fp) {
  CBaseModel& m = Model();
  // Number of the first material of kind 2; it stays 0 when the model has none.
  int mat = 0;
  for (const CMaterial* x : m.m_aMaterial)
    if (x != nullptr && x->m_nKind == 2) {
      mat = x->m_nID + 1;
      break;
    }
  std::fputs("*FRAME\n", fp);
  const INT_PTR nodes = m.m_aFeaPoint.GetSize();
  for (int i = 0; i < m.m_aFeaBeam.GetSize(); ++i) {
    const CFeaBeam* b = m.m_aFeaBeam[i];
    if (b == nullptr) continue;
    const CDiliang* d = b->m_nDiliang >= 0 && b->m_nDiliang < m.m_aDiliang.GetSize() ? m.m_aDiliang[b->m_nDiliang] : nullptr;
    std::string n;
    if (b->m_aNode.GetSize() == 2) {
      // An index outside the mesh becomes -1. Two bad indexes are then equal and the beam is
      // skipped, as is one that starts and ends on the same node.
      auto number = [&](int k) { return k >= 0 && k < nodes ? k + 1 : -1; };
      const int n1 = number(b->m_aNode[0]), n2 = number(b->m_aNode[1]);
      if (n1 == n2) continue;
      n = std::to_string(n1) + "," + std::to_string(n2);
    }
    // The number is the beam's index + 1 even when beams before it were skipped;
    // WriteLineLoadFrames and WriteFrameSelfLoads count the same way, so their loads find the
    // right frame.
    std::fprintf(fp, "%d T=BASEBM K=%.1f B=%d CS=%d N=%s M=%d SEC=%d DIR=0.000,0.000,1.000 L=1 TWR=1\n", i + 1, 0.0,
                 b->m_nDiliang + 1, 7, n.c_str(), mat, d != nullptr ? d->m_nDef + 1 : 0);
    if (Cal() != nullptr) Cal()->m_arrFrameId.push_back(i + 1);
  }
  WriteWallFrames(fp, 0);
  std::fputs("\n", fp);
}

// Writes the loads of each usable combination under its case number, going through the load cases
// with their coefficients. The coefficient x goes into every load writer, so the file holds loads
// that are already combined.
void CBaseWriterNonLKfu::WriteLoads(FILE* fp) {
  CBaseModel& m = Model();
  const bool noSoil = (Para().nCalOption & 0x40) != 0;
  for (const CLoadComb* c : m.m_aLoadComb) {
    if (!Usable(m, c)) continue;
    std::fprintf(fp, "%s%d\n", "*USE-STLD LCID=", c->nIndexNonL + 1);
    bool highWater = false;
    // Type 112 with a real coefficient marks the combination as one with high water, which turns
    // off the cancelling of plate loads below.
    for (INT_PTR j = 0; j < c->arrCoff.GetSize() && j < c->arrLoadType.GetSize(); ++j)
      if (c->arrLoadType[j] == 112 && std::fabs(c->arrCoff[j]) > 0.001) highWater = true;
    // Coefficients are matched to the load cases by position, so arrCoff must have the order of
    // m_aLoad.
    for (INT_PTR j = 0; j < m.m_aLoad.GetSize() && j < c->arrCoff.GetSize(); ++j) {
      const CLoad* load = m.m_aLoad[j];
      const double x = c->arrCoff[j];
      if (load == nullptr || std::fabs(x) < 1e-6) continue;
      const int t = load->nType;
      std::fputs("*NODELOAD\n", fp);
      for (const CPointLoad* p : load->m_aPointLoad2)
        if (p != nullptr) WritePointLoad(fp, *p, x, 0);
      for (const CLineLoad* l : load->m_aLineLoad2)
        if (l != nullptr) WriteLineLoadNodes(fp, *l, x, 0);
      for (const CPointLoad* p : load->m_aPointLoad3)
        if (p != nullptr) WritePointLoad(fp, *p, x, 0);
      // Lines of this group with a foundation beam are held back here and written as frame loads
      // below; the same test in both loops keeps a load from being written twice or lost.
      for (const CLineLoad* l : load->m_aLineLoad3)
        if (l != nullptr && !LineHasBeam(m, *l)) WriteLineLoadNodes(fp, *l, x, 0);
      WritePlateNodeLoads(fp, t, x, 0);
      // Must use the same type and factor as the line above, since it takes back what was just
      // written for plates without soil.
      if (noSoil && !highWater && c->IsHasRenfang() == 0) WriteNoSoilPlateLoads(fp, t, x, 0);
      WriteTieBeamEndLoads(fp, load->nNumber, x);
      std::fputs("\n*FRAMELOAD\n", fp);
      for (const CLineLoad* l : load->m_aLineLoad3)
        if (l != nullptr && LineHasBeam(m, *l)) WriteLineLoadFrames(fp, *l, x);
      WriteFrameSelfLoads(fp, t, x);
      std::fputs("\n*PLATELOAD\n\n", fp);
    }
    // Repeated for every combination and not scaled by its coefficients.
    WritePretension(fp);
  }
}

void CBaseWriterNonLKfu::WritePretension(FILE* fp) {
  if (!IsHasPretensionPile(Model())) return;
  std::fputs("*PRETENSION\n", fp);
  for (const CFeaPoint* p : Model().m_aFeaPoint) {
    const double* s = Spring(p);
    // The stiffness test is the one from WriteSprings, so a pretension refers to a vertical spring
    // that exists under the same number.
    if (s == nullptr || s[0] + s[1] < 1e-6 || s[4] < 0.001) continue;
    std::fprintf(fp, "%d ET=SPRING F=%s\n", p->m_nIndex + 1, EngineFixed(s[4], 6).c_str());
  }
  std::fputs("\n", fp);
}
