// The engine's keyword input: any text is parsed into a model or refused with FeaInputError.
// A model that is read holds only finite numbers within the engine's range, references that
// are positions in their lists (or -1 where an entity is left out), and capped step counts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fea/FeaModel.h"
#include "fea/KeywordParser.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}
void Number(double v) { Require(std::isfinite(v) && std::fabs(v) <= 1e100); }
void Point(const qelfea::Vec3& p) { Number(p.x); Number(p.y); Number(p.z); }
template <class V>
void Index(int i, const V& list, bool mayBeMissing) {
  Require((mayBeMissing && i == -1) || (i >= 0 && static_cast<std::size_t>(i) < list.size()));
}

void Check(const qelfea::FeaModel& m) {
  for (const auto& n : m.nodes) Point(n.xyz);
  for (const auto& mat : m.materials) { Number(mat.props.E); Number(mat.props.nu); Number(mat.props.unitWeight); }
  for (const auto& s : m.sections) {
    Number(s.props.A); Number(s.props.I1); Number(s.props.I2); Number(s.props.J);
    for (const auto& st : s.stations) { Number(st.x01); Number(st.props.A); Number(st.props.I1); }
  }
  for (const auto& s : m.springs) {
    Number(s.k); Number(s.kt); Number(s.kc); Number(s.ftu); Point(s.dir);
    Index(s.node, m.nodes, true);
    Index(s.node2, m.nodes, true);
  }
  for (const auto& f : m.frames) {
    Index(f.node[0], m.nodes, true);
    Index(f.node[1], m.nodes, true);
    Require(f.node[0] == -1 || f.node[0] != f.node[1]);
    Index(f.material, m.materials, true);
    Index(f.section, m.sections, true);
    Number(f.foundationK);
  }
  for (const auto& p : m.plates) {
    Number(p.thickness);
    Require(p.nodeCount >= 0 && p.nodeCount <= 4);
    for (int k = 0; k < p.nodeCount; ++k) Index(p.node[k], m.nodes, true);
  }
  for (const auto& s : m.solids) {
    Require(s.nodeCount >= 0 && s.nodeCount <= 8);
    for (int k = 0; k < s.nodeCount; ++k) Index(s.node[k], m.nodes, true);
  }
  for (const auto& c : m.cases) for (double g : c.selfWeight) Number(g);
  for (const auto& l : m.nodeLoads) {
    Index(l.caseIndex, m.cases, false);
    Index(l.node, m.nodes, true);
    for (double v : l.f) Number(v);
  }
  for (const auto& l : m.frameLoads) {
    Index(l.caseIndex, m.cases, false);
    Index(l.frame, m.frames, true);
    Number(l.load.a); Number(l.load.b); Number(l.load.qa); Number(l.load.qb);
  }
  for (const auto& p : m.pretensions) {
    Index(p.caseIndex, m.cases, false);
    Index(p.spring, m.springs, true);
    Number(p.force);
  }
  Require(m.nonlinear.steps <= qelfea::FeaNonlinearControl::kMaxSteps);
  Require(m.nonlinear.iterations <= qelfea::FeaNonlinearControl::kMaxIterations);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qelfea::FeaModel model;
  try {
    qelfea::ParseKeywordText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.f2k", model);
  } catch (const qelfea::FeaInputError&) {
    return 0;
  }
  Check(model);
  return 0;
}
