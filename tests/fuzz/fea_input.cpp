// The engine's keyword input: any text is parsed into a model or refused with FeaInputError.
// A model that is read holds only finite numbers within the engine's range, references that
// are positions in their lists (or -1 where an entity is left out), and capped step counts.
// A small model is also analysed: the run may refuse it, but a run that succeeds gives finite
// results, and a case loaded at nodes alone is in equilibrium with its supports and springs
// (no load lost on the way).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fea/FeaAnalysis.h"
#include "fea/FeaModel.h"
#include "fea/FeaSystem.h"
#include "fea/KeywordParser.h"
#include "fea/elements/ElementApi.h"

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
  // A frame from a node to itself is kept here; the run refuses it.
  for (const auto& f : m.frames) {
    Index(f.node[0], m.nodes, true);
    Index(f.node[1], m.nodes, true);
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

/// Small enough to analyse within the time of one input.
bool Small(const qelfea::FeaModel& m) {
  return m.nodes.size() <= 200 && m.frames.size() + m.plates.size() + m.springs.size() <= 400 && m.solids.size() <= 60 &&
         m.cases.size() <= 16;
}

void Finite(const std::vector<double>& v) {
  for (double x : v) Require(std::isfinite(x));
}

/// Largest entry of the stiffness of any active element or spring of the system.
double StiffnessScale(const qelfea::FeaSystem& sys) {
  const qelfea::FeaModel& m = sys.Model();
  double top = 0.0;
  qelfea::ElementMatrix k;
  auto take = [&](bool ok) {
    if (ok)
      for (double v : k.a) top = std::max(top, std::fabs(v));
  };
  for (std::size_t i = 0; i < m.frames.size(); ++i)
    if (sys.FrameActive(static_cast<int>(i))) take(qelfea::FrameStiffness(sys.MakeFrameInput(static_cast<int>(i)), k));
  for (std::size_t i = 0; i < m.plates.size(); ++i)
    if (sys.PlateActive(static_cast<int>(i))) take(qelfea::PlateStiffness(sys.MakePlateInput(static_cast<int>(i)), k));
  for (std::size_t i = 0; i < m.solids.size(); ++i)
    if (sys.SolidActive(static_cast<int>(i))) take(qelfea::SolidStiffness(sys.MakeSolidInput(static_cast<int>(i)), k));
  for (std::size_t i = 0; i < m.springs.size(); ++i)
    if (sys.SpringActive(static_cast<int>(i))) top = std::max({top, std::fabs(m.springs[i].k), std::fabs(m.springs[i].kt), std::fabs(m.springs[i].kc)});
  return top;
}

/// Σ node loads + Σ support reactions + Σ forces of the springs to ground on the structure = 0,
/// for each full-model case loaded at nodes alone, when no Winkler foundation takes load.
/// The residual of a solve in double precision is of order ε·max|Kij|·max|u| (forces): a model
/// whose stiffnesses span 1e17 (a 1 mm member beside a soft spring) balances only to that.
void Balance(const qelfea::FeaAnalysis& a) {
  const qelfea::FeaModel& m = a.Model();
  double stiffness = -1.0;
  // Residuals scale with the largest load of the model: a case without loads still carries the
  // round-off of the iteration it started from.
  double loadScale = 0.0;
  m.ForEachNodeLoad([&](int, int64_t dof, double v) {
    if (dof % 6 < 3) loadScale = std::max(loadScale, std::fabs(v));
  });
  std::vector<std::uint8_t> elementLoads(m.cases.size(), 0);
  for (const auto& l : m.frameLoads) elementLoads[l.caseIndex] = 1;
  for (const auto& p : m.pretensions) elementLoads[p.caseIndex] = 1;
  for (std::size_t c = 0; c < m.cases.size(); ++c) {
    const qelfea::FeaLoadCase& lc = m.cases[c];
    const qelfea::FeaCaseResults& r = a.Case(static_cast<int>(c));
    if (!r.system || lc.partial || elementLoads[c]) continue;
    if (lc.selfWeight[0] != 0.0 || lc.selfWeight[1] != 0.0 || lc.selfWeight[2] != 0.0) continue;
    const qelfea::FeaSystem& sys = *r.system;
    bool winkler = false;
    for (std::size_t i = 0; i < m.frames.size(); ++i)
      winkler = winkler || (sys.FrameActive(static_cast<int>(i)) && m.frames[i].foundationK != 0.0);
    if (winkler) continue;
    double sum[3] = {}, scale = 0.0;
    auto add = [&](int k, double v) {
      sum[k] += v;
      scale += std::fabs(v);
    };
    m.ForEachNodeLoad([&](int caseIndex, int64_t dof, double v) {
      if (caseIndex == static_cast<int>(c) && dof >= 0 && dof % 6 < 3) add(static_cast<int>(dof % 6), v);
    });
    for (std::size_t i = 0; i < r.reactions.size(); ++i)
      if (i % 6 < 3) add(static_cast<int>(i % 6), r.reactions[i]);
    // A linear spring reports the force on its node; a combined one its compression along DIR.
    for (std::size_t i = 0; i < m.springs.size(); ++i) {
      const qelfea::FeaSpring& s = m.springs[i];
      if (!sys.SpringActive(static_cast<int>(i)) || s.node2 >= 0) continue;
      const double f = s.type == qelfea::SpringType::Combined ? -r.springForce[i] : r.springForce[i];
      add(0, f * s.dir.x);
      add(1, f * s.dir.y);
      add(2, f * s.dir.z);
    }
    if (stiffness < 0.0) stiffness = StiffnessScale(sys);
    double u = 0.0;
    for (double v : r.x) u = std::max(u, std::fabs(v));
    const double roundOff = 64.0 * std::numeric_limits<double>::epsilon() * stiffness * u;
    // A flat model loaded out of its plane is solved without its in-plane dofs: only z balances.
    for (int k = sys.Planar() ? 2 : 0; k < 3; ++k)
      Require(std::fabs(sum[k]) <= 1e-6 * std::max(scale, loadScale) + roundOff + 1e-9);
  }
}

void Analyse(std::string_view text) {
  qelfea::FeaAnalysis a;
  qelfea::FeaLog log;
  if (!a.RunText(std::string(text), 1, log, {})) {
    // A refusal names its reason; an exception the engine did not expect is a fault.
    Require(!log.FirstError().empty() && log.FirstError().rfind("internal error", 0) != 0);
    return;
  }
  if (!a.Extract(log)) return;
  for (std::size_t c = 0; c < a.Model().cases.size(); ++c) {
    const qelfea::FeaCaseResults& r = a.Case(static_cast<int>(c));
    Finite(r.x);
    Finite(r.nodeValues);
    Finite(r.springForce);
    Finite(r.frameForces);
    Finite(r.frameReaction);
    Finite(r.reactions);
    Finite(r.intLine);
  }
  Balance(a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  qelfea::FeaModel model;
  try {
    qelfea::ParseKeywordText(text, "fuzz.f2k", model);
  } catch (const qelfea::FeaInputError&) {
    return 0;
  }
  Check(model);
  if (Small(model)) Analyse(text);
  return 0;
}
