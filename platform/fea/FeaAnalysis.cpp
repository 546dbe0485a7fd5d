#include "FeaAnalysis.h"

#include "FeaSystem.h"
#include "KeywordParser.h"
#include "SparseCholesky.h"
#include "elements/ColumnIntegration.h"
#include "elements/FrameRecovery.h"

#include <Eigen/Dense>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace qelfea {

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::string Fmt(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

/// Allowed axes of out-of-plane loads on a flat frame whose local y is vertical.
/// False (with the case named in the log) when a solution holds a NaN or an infinity.
bool FiniteSolution(const double* x, int64_t n, const FeaLoadCase& lc, FeaLog& log)
{
    for (int64_t e = 0; e < n; ++e) {
        if (!std::isfinite(x[e])) {
            log.Error("case " + std::to_string(lc.number) + " (" + lc.name +
                      "): displacements not finite (loads or stiffnesses out of scale)");
            return false;
        }
    }
    return true;
}

bool OutOfPlaneFrameLoad(const FrameLoad& l)
{
    if (l.qa == 0.0 && l.qb == 0.0) return true;
    if (l.kind == FrameLoadKind::Moment)
        return l.axis == LoadAxis::GX || l.axis == LoadAxis::GY || l.axis == LoadAxis::LX || l.axis == LoadAxis::LZ;
    return l.axis == LoadAxis::GZ || l.axis == LoadAxis::LY;
}

}  // namespace

FeaAnalysis::FeaAnalysis() : m_cache(new ElementCache) {}
FeaAnalysis::~FeaAnalysis() = default;

int64_t FeaAnalysis::EquationCount() const { return m_full ? m_full->EquationCount() : 0; }

static bool Guarded(FeaLog& log, const std::function<bool()>& work)
{
    try {
        return work();
    } catch (const FeaInputError& e) {
        log.Error(e.what());
    } catch (const std::bad_alloc&) {
        log.Error("out of memory");
    } catch (const std::exception& e) {
        log.Error(std::string("internal error: ") + e.what());
    } catch (...) {
        log.Error("internal error");
    }
    return false;
}

bool FeaAnalysis::Run(const std::string& nativeInput, int runMode, FeaLog& log, const Progress& progress)
{
    return Guarded(log, [&] {
        auto t0 = std::chrono::steady_clock::now();
        if (progress) progress(L"读取模型数据", 5);
        ParseKeywordFile(nativeInput, m_model);
        m_timings.parse = Seconds(t0);
        return Solve(runMode, log, progress);
    });
}

bool FeaAnalysis::RunText(const std::string& text, int runMode, FeaLog& log, const Progress& progress)
{
    return Guarded(log, [&] {
        auto t0 = std::chrono::steady_clock::now();
        ParseKeywordText(text, "input", m_model);
        m_timings.parse = Seconds(t0);
        return Solve(runMode, log, progress);
    });
}

bool FeaAnalysis::DetectPlanar() const
{
    // Every element horizontal (levels may differ from element to element), springs vertical or
    // horizontal, links that tie in-plane dofs only between nodes of one level, no in-plane load:
    // then no element couples the in-plane dofs to the others and nothing loads them.
    const FeaModel& m = m_model;
    if (!m.solids.empty()) return false;
    auto z = [&](int node) { return m.nodes[node].xyz.z; };
    for (const FeaPlate& p : m.plates)
        for (int k = 1; k < p.nodeCount; ++k)
            if (p.node[0] >= 0 && p.node[k] >= 0 && std::fabs(z(p.node[k]) - z(p.node[0])) > 1e-6) return false;
    for (const FeaFrame& f : m.frames) {
        if (f.node[0] >= 0 && f.node[1] >= 0 && std::fabs(z(f.node[1]) - z(f.node[0])) > 1e-6) return false;
        if (std::fabs(f.dir.x) > 1e-9 || std::fabs(f.dir.y) > 1e-9) return false;
    }
    for (const FeaSpring& s : m.springs) {
        bool vertical = std::fabs(s.dir.x) < 1e-12 && std::fabs(s.dir.y) < 1e-12;
        bool horizontal = std::fabs(s.dir.z) < 1e-12;
        if (!vertical && !horizontal) return false;
        if (horizontal && s.node2 >= 0 && s.node >= 0 && std::fabs(z(s.node2) - z(s.node)) > 1e-6) return false;
    }
    for (const FeaRigidLink& l : m.rigidLinks)
        if ((l.tied[0] || l.tied[1] || l.tied[5]) && std::fabs(z(l.slave) - z(l.master)) > 1e-6) return false;
    for (const FeaNodeLoad& nl : m.nodeLoads)
        if (nl.f[0] != 0.0 || nl.f[1] != 0.0 || nl.f[5] != 0.0) return false;
    for (const FeaFrameLoad& fl : m.frameLoads)
        if (!OutOfPlaneFrameLoad(fl.load)) return false;
    for (const FeaLoadCase& c : m.cases)
        if (c.selfWeight[0] != 0.0 || c.selfWeight[1] != 0.0) return false;
    return true;
}

bool FeaAnalysis::FactorOrReport(FeaSystem& sys, SparseCholesky& chol, FeaLog& log)
{
    std::string err;
    auto t0 = std::chrono::steady_clock::now();
    const std::vector<int64_t> groups = sys.EquationNodes();
    if (!chol.Analyze(sys.Pattern(), &err, &groups)) {
        log.Error("ordering failed: " + err);
        return false;
    }
    const double tAnalyze = Seconds(t0);
    int64_t bad = -1;
    if (!chol.Factorize(sys.BaseValues(), bad, &err)) {
        if (bad >= 0)
            log.Error("mechanism: zero or negative pivot at " + sys.DescribeEquation(bad) +
                      " (the structure can move there without resistance; check supports, springs and releases)");
        else
            log.Error("factorisation failed: " + err);
        return false;
    }
    m_timings.factor += Seconds(t0);
    const double factorMiB = chol.FactorNonZeros() * 8.0 / (1024.0 * 1024.0);
    if (m_model.memoryMiB > 0.0 && factorMiB > m_model.memoryMiB)
        log.Warn("the factor takes " + Fmt("%.0f", factorMiB) + " MiB, more than the " + Fmt("%.0f", m_model.memoryMiB) +
                 " MiB that MEM= allows");
    if (sys.FreeEquationCount() > 0)
        log.Info(std::to_string(sys.FreeEquationCount()) + " dofs without stiffness (hinged joints) held at zero");
    log.Info("factor: " + std::to_string(sys.EquationCount()) + " equations, " + Fmt("%.0f", chol.FactorNonZeros()) +
             " non-zeros in L, " + Fmt("%.3g", chol.FactorFlops()) + " flops; ordering " + Fmt("%.3f", tAnalyze) +
             " s, numeric " + Fmt("%.3f", Seconds(t0) - tAnalyze) + " s" +
             (SparseCholesky::FastKernels() ? " (AVX2 kernels)" : " (system BLAS)"));
    return true;
}

bool FeaAnalysis::SolveCases(FeaSystem& sys, SparseCholesky& chol, const std::vector<int>& cases, FeaLog& log)
{
    if (cases.empty()) return true;
    const FeaModel& m = m_model;
    auto t0 = std::chrono::steady_clock::now();
    // Loads on dofs that nothing holds: a mechanism in the full model, lost in a partial one.
    std::vector<uint8_t> inSet(m.cases.size(), 0);
    for (int c : cases) inSet[c] = 1;
    for (const FeaNodeLoad& nl : m.nodeLoads) {
        if (!inSet[nl.caseIndex]) continue;
        for (int k = 0; k < 6; ++k) {
            if (std::fabs(nl.f[k]) < 1e-12) continue;
            double probe[1] = {0.0};
            (void)probe;
            const DofTerm *b, *e;
            int64_t g = static_cast<int64_t>(nl.node) * 6 + k;
            sys.TermsOf(g, b, e);
            if (b != e) continue;
            static const char* names[6] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};
            bool supported = false;
            for (const FeaConstraint& cs : m.constraints)
                if (cs.node == nl.node && cs.fixed[k]) supported = true;
            if (supported || (sys.Planar() && (k == 0 || k == 1 || k == 5))) continue;
            std::string where = "node " + std::to_string(m.nodes[nl.node].number) + " dof " + names[k];
            if (sys.MaxLevel() < INT_MAX) {
                log.Warn("load of case " + std::to_string(m.cases[nl.caseIndex].number) + " on " + where +
                         " that the partial analysis does not hold; left out");
            } else {
                log.Error("mechanism: load on " + where + " which no element or support holds");
                return false;
            }
        }
    }
    std::vector<double> rhs;
    sys.BuildLoads(cases, rhs, *m_cache);
    const int64_t neq = sys.EquationCount();
    if (int64_t e = sys.LoadedFreeEquation(rhs.data(), static_cast<int>(cases.size())); e >= 0) {
        log.Error("mechanism: load on " + sys.DescribeEquation(e) + " which no element stiffens");
        return false;
    }
    std::vector<double> x(rhs.size(), 0.0);
    std::string err;
    if (neq > 0 && !chol.Solve(rhs.data(), x.data(), static_cast<int>(cases.size()), &err)) {
        log.Error(err);
        return false;
    }
    const size_t nn = m.nodes.size();
    for (size_t i = 0; i < cases.size(); ++i)
        if (!FiniteSolution(x.data() + i * static_cast<size_t>(neq), neq, m.cases[cases[i]], log)) return false;
    for (size_t i = 0; i < cases.size(); ++i) {
        FeaCaseResults& r = m_results[cases[i]];
        r.system = &sys;
        r.disp.assign(nn * 6, 0.0);
        sys.Expand(x.data() + i * static_cast<size_t>(neq), r.disp.data());
        r.springK = sys.BaseSpringStiffness();
        r.springF0.assign(m.springs.size(), 0.0);
    }
    m_timings.solve += Seconds(t0);
    return true;
}

bool FeaAnalysis::SolveNonlinear(FeaSystem& sys, SparseCholesky& chol, const std::vector<int>& cases, FeaLog& log,
                                 const Progress& progress)
{
    const FeaModel& m = m_model;
    const int64_t neq = sys.EquationCount();
    if (neq == 0 || cases.empty()) return true;
    auto t0 = std::chrono::steady_clock::now();
    const FeaNonlinearControl& ctl = m.nonlinear;
    const int steps = ctl.present ? std::max(1, ctl.steps) : 1;
    const int iterations = ctl.present ? std::max(1, ctl.iterations) : 30;

    std::vector<int> nl;                                    // combined springs in the analysis
    for (size_t i = 0; i < m.springs.size(); ++i)
        if (sys.SpringActive(static_cast<int>(i)) && m.springs[i].type == SpringType::Combined) nl.push_back(static_cast<int>(i));
    if (nl.empty()) return true;
    std::vector<SpringInput> inputs(m.springs.size());
    std::vector<std::vector<DofTerm>> vecs(m.springs.size());
    for (int s : nl) {
        inputs[s] = sys.MakeSpringInput(s);
        sys.SpringVector(s, vecs[s]);
    }
    auto dot = [&](int s, const double* x) {
        double d = 0.0;
        for (const DofTerm& t : vecs[s]) d += t.coef * x[t.eq];
        return d;
    };
    // Solved columns K0⁻¹·v of springs, kept across iterations and cases.
    const size_t maxColumns = std::max<size_t>(64, static_cast<size_t>(3.0e9 / (8.0 * static_cast<double>(neq))));
    std::unordered_map<int, size_t> colOf;
    std::vector<double> store;
    auto ensureColumns = [&](const std::vector<int>& springs) -> bool {
        std::vector<int> missing;
        for (int s : springs)
            if (!colOf.count(s)) missing.push_back(s);
        if (missing.empty()) return true;
        if (colOf.size() + missing.size() > maxColumns) return false;
        std::vector<double> b(missing.size() * static_cast<size_t>(neq), 0.0);
        for (size_t j = 0; j < missing.size(); ++j)
            for (const DofTerm& t : vecs[missing[j]]) b[j * neq + t.eq] += t.coef;
        std::vector<double> w(b.size());
        std::string err;
        if (!chol.Solve(b.data(), w.data(), static_cast<int>(missing.size()), &err)) return false;
        size_t base = store.size() / static_cast<size_t>(neq);
        store.insert(store.end(), w.begin(), w.end());
        for (size_t j = 0; j < missing.size(); ++j) colOf[missing[j]] = base + j;
        return true;
    };
    auto column = [&](int s) { return store.data() + colOf[s] * static_cast<size_t>(neq); };

    std::unique_ptr<SparseCholesky> work;      // numeric refactorisation for many changes
    const double lnz = std::max(chol.FactorNonZeros(), static_cast<double>(neq));
    const double flops = std::max(chol.FactorFlops(), lnz);
    int refactors = 0, lowRank = 0;

    // Pretension of every spring per case.
    std::vector<std::vector<double>> pre(m.cases.size());
    for (const FeaPretension& p : m.pretensions) {
        auto& v = pre[p.caseIndex];
        if (v.empty()) v.assign(m.springs.size(), 0.0);
        v[p.spring] += p.force;
    }
    std::vector<double> rhsAll;
    sys.BuildLoads(cases, rhsAll, *m_cache);
    if (int64_t e = sys.LoadedFreeEquation(rhsAll.data(), static_cast<int>(cases.size())); e >= 0) {
        log.Error("mechanism: load on " + sys.DescribeEquation(e) + " which no element stiffens");
        return false;
    }
    std::vector<double> yAll(rhsAll.size());
    std::string err;
    if (!chol.Solve(rhsAll.data(), yAll.data(), static_cast<int>(cases.size()), &err)) {
        log.Error(err);
        return false;
    }
    int notConverged = 0;
    for (size_t ci = 0; ci < cases.size(); ++ci) {
        const int c = cases[ci];
        if (progress) progress(L"非线性迭代计算", 60 + static_cast<int>(35 * ci / cases.size()));
        const double* F = rhsAll.data() + ci * static_cast<size_t>(neq);
        const double* yF = yAll.data() + ci * static_cast<size_t>(neq);
        std::vector<double> P(m.springs.size(), 0.0);
        if (!pre[c].empty()) P = pre[c];
        std::vector<SpringState> state(m.springs.size());
        for (int s : nl) state[s] = SpringBranchAt(inputs[s], 0.0, P[s]);   // contact at rest
        std::vector<double> x(neq, 0.0), xOld(neq, 0.0), y(neq);
        bool converged = false;
        int changedLast = 0;
        for (int step = 1; step <= steps; ++step) {
            const double lambda = static_cast<double>(step) / steps;
            converged = false;
            for (int it = 0; it < iterations; ++it) {
                std::vector<int> dk, df;
                for (int s : nl) {
                    if (state[s].k != inputs[s].kc) dk.push_back(s);
                    if (state[s].f0 != 0.0) df.push_back(s);
                }
                std::vector<int> need = dk;
                need.insert(need.end(), df.begin(), df.end());
                // Low-rank correction when its new solves and dense work cost less than a refactorisation.
                size_t missing = 0;
                for (int s : need) missing += colOf.count(s) ? 0 : 1;
                const double r = static_cast<double>(dk.size());
                const double costLow = 4.0 * lnz * static_cast<double>(missing) + 2.0 * r * static_cast<double>(neq) + r * r * r / 3.0;
                const double costRefactor = flops + 4.0 * lnz;
                bool wanted = m_springUpdate == SpringUpdate::LowRank ||
                              (m_springUpdate == SpringUpdate::ByCost && dk.size() <= 2000 && costLow < costRefactor);
                bool useLowRank = wanted && ensureColumns(need);
                xOld = x;
                if (useLowRank) {
                    ++lowRank;
                    for (int64_t e = 0; e < neq; ++e) y[e] = lambda * yF[e];
                    for (int s : df) {
                        const double* w = column(s);
                        const double f0 = state[s].f0;
                        for (int64_t e = 0; e < neq; ++e) y[e] -= f0 * w[e];
                    }
                    x = y;
                    const int r = static_cast<int>(dk.size());
                    if (r > 0) {
                        Eigen::MatrixXd M(r, r);
                        Eigen::VectorXd rhs(r);
                        for (int i = 0; i < r; ++i) {
                            const double delta = state[dk[i]].k - inputs[dk[i]].kc;
                            for (int j = 0; j < r; ++j) M(i, j) = (i == j ? 1.0 : 0.0) + delta * dot(dk[i], column(dk[j]));
                            rhs(i) = delta * dot(dk[i], y.data());
                        }
                        Eigen::PartialPivLU<Eigen::MatrixXd> lu(M);
                        double det = std::fabs(lu.determinant());
                        if (!(det > 1e-300) || !std::isfinite(det)) {
                            useLowRank = false;
                        } else {
                            Eigen::VectorXd z = lu.solve(rhs);
                            for (int j = 0; j < r; ++j) {
                                const double* w = column(dk[j]);
                                for (int64_t e = 0; e < neq; ++e) x[e] -= w[e] * z(j);
                            }
                        }
                    }
                }
                if (!useLowRank) {
                    // Many springs changed: factorise the new values on the kept pattern.
                    ++refactors;
                    if (!work) {
                        work = std::make_unique<SparseCholesky>();
                        const std::vector<int64_t> groups = sys.EquationNodes();
                        if (!work->Analyze(sys.Pattern(), &err, &groups)) {
                            log.Error(err);
                            return false;
                        }
                    }
                    std::vector<double> values = sys.BaseValues();
                    for (int s : dk) sys.AddSpring(s, state[s].k - inputs[s].kc, values);
                    int64_t bad = -1;
                    if (!work->Factorize(values, bad, &err)) {
                        log.Error("mechanism in case " + std::to_string(m.cases[c].number) + " after uplift: " +
                                  (bad >= 0 ? sys.DescribeEquation(bad) : err));
                        return false;
                    }
                    std::vector<double> b(neq);
                    for (int64_t e = 0; e < neq; ++e) b[e] = lambda * F[e];
                    for (int s : df)
                        for (const DofTerm& t : vecs[s]) b[t.eq] -= state[s].f0 * t.coef;
                    if (!work->Solve(b.data(), x.data(), 1, &err)) {
                        log.Error(err);
                        return false;
                    }
                }
                // New branches; residual of the springs whose branch was wrong.
                int changed = 0;
                std::vector<double> res(neq, 0.0);
                for (int s : nl) {
                    double d = dot(s, x.data());
                    SpringState ns = SpringBranchAt(inputs[s], d, P[s]);
                    if (ns.branch != state[s].branch) {
                        ++changed;
                        double diff = (state[s].k * d + state[s].f0) - (ns.k * d + ns.f0);
                        for (const DofTerm& t : vecs[s]) res[t.eq] += diff * t.coef;
                        state[s] = ns;
                    }
                }
                changedLast = changed;
                if (changed == 0) {
                    converged = true;
                    break;
                }
                // Optional criteria: load (unbalanced force), displacement (mm), energy.
                if (ctl.present && (ctl.on[0] || ctl.on[1] || ctl.on[2])) {
                    double fn = 0, rn = 0, du = 0, en = 0, ef = 0;
                    for (int64_t e = 0; e < neq; ++e) {
                        fn += lambda * F[e] * lambda * F[e];
                        rn += res[e] * res[e];
                        du = std::max(du, std::fabs(x[e] - xOld[e]) * 1000.0);
                        en += res[e] * (x[e] - xOld[e]);
                        ef += lambda * F[e] * x[e];
                    }
                    bool ok = true;
                    if (ctl.on[0]) ok = ok && std::sqrt(rn) <= ctl.tol[0] * std::max(std::sqrt(fn), 1e-12);
                    if (ctl.on[1]) ok = ok && du <= ctl.tol[1];
                    if (ctl.on[2]) ok = ok && std::fabs(en) <= ctl.tol[2] * std::max(std::fabs(ef), 1e-12);
                    if (ok) {
                        converged = true;
                        break;
                    }
                }
            }
        }
        if (!converged) {
            ++notConverged;
            log.Warn("case " + std::to_string(m.cases[c].number) + " (" + m.cases[c].name + "): spring iteration not converged, " +
                     std::to_string(changedLast) + " springs still changing");
        }
        if (!FiniteSolution(x.data(), neq, m.cases[c], log)) return false;
        FeaCaseResults& r = m_results[c];
        r.system = &sys;
        r.disp.assign(m.nodes.size() * 6, 0.0);
        sys.Expand(x.data(), r.disp.data());
        r.springK = sys.BaseSpringStiffness();
        r.springF0.assign(m.springs.size(), 0.0);
        for (int s : nl) {
            r.springK[s] = state[s].k;
            r.springF0[s] = state[s].f0;
        }
    }
    m_timings.nonlinear += Seconds(t0);
    log.Info("spring iteration: " + std::to_string(cases.size()) + " cases, " + std::to_string(lowRank) +
             " low-rank solves, " + std::to_string(refactors) + " refactorisations, " + std::to_string(colOf.size()) +
             " spring columns, " + std::to_string(notConverged) + " not converged");
    return true;
}

bool FeaAnalysis::Solve(int runMode, FeaLog& log, const Progress& progress)
{
    FeaModel& m = m_model;
    for (const std::string& w : m.warnings) log.Warn(w);
    log.Info("model: " + std::to_string(m.nodes.size()) + " nodes, " + std::to_string(m.plates.size()) + " plates, " +
             std::to_string(m.frames.size()) + " frames, " + std::to_string(m.solids.size()) + " solids, " +
             std::to_string(m.springs.size()) + " springs, " + std::to_string(m.cases.size()) + " cases");
    if (m.matrix.present)
        log.Warn("*MATRIX: the superstructure stiffness (" + m.matrix.src + ") is not added; the foundation is analysed alone");
    for (const FeaFrame& f : m.frames) {
        if (f.section < 0) log.Warn("frame " + std::to_string(f.number) + " without section (SEC=-1) left out");
    }
    for (const FeaSolid& s : m.solids)
        if (!s.typeKnown) log.Warn("solid " + std::to_string(s.number) + " of unknown type left out");
    if (runMode != 1 && runMode != 2) {
        log.Warn("run mode " + std::to_string(runMode) + " unknown; full analysis made");
        runMode = 1;
    }
    m_results.assign(m.cases.size(), FeaCaseResults{});
    m_supported.assign(m.nodes.size(), 0);
    for (const FeaConstraint& c : m.constraints) m_supported[c.node] = 1;

    const bool planar = DetectPlanar();
    int maxLevel = 1;
    auto bump = [&](int level) { maxLevel = std::max(maxLevel, level); };
    for (const FeaPlate& p : m.plates) bump(p.level);
    for (const FeaFrame& f : m.frames) bump(f.level);
    for (const FeaSolid& s : m.solids) bump(s.level);
    for (const FeaSpring& s : m.springs) bump(s.level);
    std::vector<int> fullCases, partialCases;
    for (size_t c = 0; c < m.cases.size(); ++c)
        (m.cases[c].partial ? partialCases : fullCases).push_back(static_cast<int>(c));
    log.Info(std::string("in-plane dofs ") + (planar ? "left out (flat model loaded out of its plane)" : "kept"));

    if (progress) progress(L"形成刚度矩阵", 20);
    auto t0 = std::chrono::steady_clock::now();
    m_full = std::make_unique<FeaSystem>();
    m_full->Build(m, INT_MAX, planar, *m_cache, log);
    m_timings.assemble += Seconds(t0);
    if (progress) progress(L"分解刚度矩阵", 40);
    SparseCholesky chol;
    if (m_full->EquationCount() > 0 && !FactorOrReport(*m_full, chol, log)) return false;
    if (progress) progress(L"求解荷载工况", 60);
    const bool nonlinear = runMode == 1 &&
                           std::any_of(m.springs.begin(), m.springs.end(),
                                       [](const FeaSpring& s) { return s.type == SpringType::Combined; });
    if (runMode == 2 && m.nonlinear.present) log.Info("run mode 2: *NONL_CTRL not applied, springs on their compression branch");
    if (nonlinear) {
        if (!SolveNonlinear(*m_full, chol, fullCases, log, progress)) return false;
    } else if (!SolveCases(*m_full, chol, fullCases, log)) {
        return false;
    }
    if (!partialCases.empty()) {
        const int level = m.partialLevel;
        if (level >= maxLevel) {
            if (!SolveCases(*m_full, chol, partialCases, log)) return false;
        } else {
            t0 = std::chrono::steady_clock::now();
            m_partial = std::make_unique<FeaSystem>();
            m_partial->Build(m, level, planar, *m_cache, log);
            m_timings.assemble += Seconds(t0);
            SparseCholesky cholPartial;
            if (m_partial->EquationCount() > 0 && !FactorOrReport(*m_partial, cholPartial, log)) return false;
            if (!SolveCases(*m_partial, cholPartial, partialCases, log)) return false;
        }
    }
    m_solved = true;
    log.Info("times (s): parse " + Fmt("%.3f", m_timings.parse) + ", assemble " + Fmt("%.3f", m_timings.assemble) +
             ", factor " + Fmt("%.3f", m_timings.factor) + ", solve " + Fmt("%.3f", m_timings.solve) + ", nonlinear " +
             Fmt("%.3f", m_timings.nonlinear) + "; element cache " + std::to_string(m_cache->Hits()) + " hits, " +
             std::to_string(m_cache->Misses()) + " evaluations");
    return true;
}

bool FeaAnalysis::Extract(FeaLog& log)
{
    if (!m_solved) {
        log.Error("results asked for before a successful run");
        return false;
    }
    auto t0 = std::chrono::steady_clock::now();
    const bool ok = Guarded(log, [&] {
        for (size_t c = 0; c < m_results.size(); ++c) RecoverCase(static_cast<int>(c));
        return true;
    });
    if (!ok) return false;
    m_timings.recover = Seconds(t0);
    m_extracted = true;
    log.Info("results recovered in " + Fmt("%.3f", m_timings.recover) + " s");
    return true;
}

void FeaAnalysis::RecoverCase(int c)
{
    const FeaModel& m = m_model;
    FeaCaseResults& r = m_results[c];
    if (r.recovered || !r.system) return;
    const FeaSystem& sys = *r.system;
    const size_t nn = m.nodes.size();
    const double* disp = r.disp.data();

    // Springs: the force on the node (upward support force for vertical springs).
    r.springForce.assign(m.springs.size(), 0.0);
    for (size_t i = 0; i < m.springs.size(); ++i) {
        if (!sys.SpringActive(static_cast<int>(i))) continue;
        double d = sys.SpringElongation(static_cast<int>(i), disp);
        double f = r.springK[i] * d + r.springF0[i];
        r.springForce[i] = m.springs[i].type == SpringType::Combined ? f : -f;
    }
    // Frames: a section map of the end displacements, formed once per frame, plus the part of the
    // case's element loads.
    r.frameForces.assign(m.frames.size() * 54, 0.0);
    r.frameReaction.assign(m.frames.size() * 9, 0.0);
    m_frameRecovery.resize(m.frames.size());
    std::vector<FrameLoad> loads;
    for (size_t i = 0; i < m.frames.size(); ++i) {
        if (!sys.FrameActive(static_cast<int>(i))) continue;
        const FeaFrame& f = m.frames[i];
        std::string err;
        std::vector<double>& R = m_frameRecovery[i];
        FrameInput in;
        bool made = false;
        if (R.empty()) {
            in = sys.MakeFrameInput(static_cast<int>(i));
            made = true;
            if (!FrameRecoveryMatrix(in, R, &err)) throw FeaInputError("frame " + std::to_string(f.number) + ": " + err);
        }
        std::array<double, 12> u{};
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < 6; ++k) u[6 * e + k] = disp[static_cast<size_t>(f.node[e]) * 6 + k];
        double* forces = r.frameForces.data() + i * 54;
        double* reaction = r.frameReaction.data() + i * 9;
        for (int row = 0; row < 63; ++row) {
            const double* rr = R.data() + row * 12;
            double v = 0.0;
            for (int j = 0; j < 12; ++j) v += rr[j] * u[j];
            (row < 54 ? forces[row] : reaction[row - 54]) = v;
        }
        sys.FrameLoadsFor(static_cast<int>(i), c, loads);
        if (!loads.empty()) {
            if (!made) in = sys.MakeFrameInput(static_cast<int>(i));
            FrameSections out;
            const std::array<double, 12> zero{};
            if (!FrameRecover(in, zero, loads.data(), static_cast<int>(loads.size()), out, &err))
                throw FeaInputError("frame " + std::to_string(f.number) + ": " + err);
            for (int s = 0; s < 9; ++s) {
                for (int k = 0; k < 6; ++k) forces[s * 6 + k] += out.force[s][k];
                reaction[s] += out.reaction[s];
            }
        }
    }
    // Plates: moments and shears averaged at the nodes.
    bool anyPlate = false;
    for (size_t i = 0; i < m.plates.size() && !anyPlate; ++i) anyPlate = sys.PlateActive(static_cast<int>(i));
    if (anyPlate) {
        r.nodeValues.assign(nn * 5, 0.0);
        std::vector<int> count(nn, 0);
        double ue[24];
        for (size_t i = 0; i < m.plates.size(); ++i) {
            if (!sys.PlateActive(static_cast<int>(i))) continue;
            const FeaPlate& p = m.plates[i];
            const int n = p.nodeCount;
            const std::vector<double>& R = m_cache->PlateRecovery(sys.MakePlateInput(static_cast<int>(i)), p.number, p.line);
            for (int a = 0; a < n; ++a)
                for (int k = 0; k < 6; ++k) ue[6 * a + k] = disp[static_cast<size_t>(p.node[a]) * 6 + k];
            const int cols = 6 * n;
            int live[24];
            int nl = 0;
            for (int j = 0; j < cols; ++j)
                if (ue[j] != 0.0) live[nl++] = j;
            for (int a = 0; a < n; ++a) {
                double* out = r.nodeValues.data() + static_cast<size_t>(p.node[a]) * 5;
                for (int v = 0; v < 5; ++v) {
                    const double* row = R.data() + static_cast<size_t>(8 * a + v) * cols;
                    double s = 0.0;
                    for (int q = 0; q < nl; ++q) s += row[live[q]] * ue[live[q]];
                    out[v] += s;
                }
                ++count[p.node[a]];
            }
        }
        for (size_t n = 0; n < nn; ++n)
            if (count[n] > 1)
                for (int v = 0; v < 5; ++v) r.nodeValues[n * 5 + v] /= count[n];
    }
    // Support reactions: element end forces at the supported dofs minus the loads there.
    r.reactions.assign(nn * 6, 0.0);
    if (!m.constraints.empty()) {
        std::vector<uint8_t> supported(nn, 0);
        for (const FeaConstraint& cs : m.constraints) supported[cs.node] = 1;
        std::vector<double>& R = r.reactions;
        auto addElement = [&](const int* nodes, int n, const ElementMatrix& k, const double* feq) {
            bool touches = false;
            for (int a = 0; a < n; ++a) touches = touches || supported[nodes[a]];
            if (!touches) return;
            for (int a = 0; a < n; ++a) {
                if (!supported[nodes[a]]) continue;
                for (int i = 0; i < 6; ++i) {
                    double s = feq ? -feq[6 * a + i] : 0.0;
                    for (int b = 0; b < n; ++b)
                        for (int j = 0; j < 6; ++j) s += k(6 * a + i, 6 * b + j) * disp[static_cast<size_t>(nodes[b]) * 6 + j];
                    R[static_cast<size_t>(nodes[a]) * 6 + i] += s;
                }
            }
        };
        for (size_t i = 0; i < m.plates.size(); ++i) {
            if (!sys.PlateActive(static_cast<int>(i))) continue;
            const FeaPlate& p = m.plates[i];
            bool touches = false;
            for (int a = 0; a < p.nodeCount; ++a) touches = touches || supported[p.node[a]];
            if (!touches) continue;
            addElement(p.node, p.nodeCount, m_cache->Plate(sys.MakePlateInput(static_cast<int>(i)), p.number, p.line), nullptr);
        }
        ElementMatrix k;
        for (size_t i = 0; i < m.frames.size(); ++i) {
            if (!sys.FrameActive(static_cast<int>(i))) continue;
            const FeaFrame& f = m.frames[i];
            if (!supported[f.node[0]] && !supported[f.node[1]]) continue;
            FrameInput in = sys.MakeFrameInput(static_cast<int>(i));
            std::string err;
            FrameStiffness(in, k, &err);
            sys.FrameLoadsFor(static_cast<int>(i), c, loads);
            std::array<double, 12> feq{};
            if (!loads.empty()) FrameEquivalentLoads(in, loads.data(), static_cast<int>(loads.size()), feq, &err);
            addElement(f.node, 2, k, feq.data());
        }
        for (size_t i = 0; i < m.solids.size(); ++i) {
            if (!sys.SolidActive(static_cast<int>(i))) continue;
            const FeaSolid& s = m.solids[i];
            bool touches = false;
            for (int a = 0; a < s.nodeCount; ++a) touches = touches || supported[s.node[a]];
            if (!touches) continue;
            addElement(s.node, s.nodeCount, m_cache->Solid(sys.MakeSolidInput(static_cast<int>(i)), s.number, s.line), nullptr);
        }
        for (size_t i = 0; i < m.springs.size(); ++i) {
            if (!sys.SpringActive(static_cast<int>(i))) continue;
            const FeaSpring& s = m.springs[i];
            double d = sys.SpringElongation(static_cast<int>(i), disp);
            double f = r.springK[i] * d + r.springF0[i];
            const double dir[3] = {s.dir.x, s.dir.y, s.dir.z};
            if (supported[s.node])
                for (int k2 = 0; k2 < 3; ++k2) R[static_cast<size_t>(s.node) * 6 + k2] += f * dir[k2];
            if (s.node2 >= 0 && supported[s.node2])
                for (int k2 = 0; k2 < 3; ++k2) R[static_cast<size_t>(s.node2) * 6 + k2] -= f * dir[k2];
        }
        for (const FeaNodeLoad& nl : m.nodeLoads) {
            if (nl.caseIndex != c || !supported[nl.node]) continue;
            for (int k2 = 0; k2 < 6; ++k2) R[static_cast<size_t>(nl.node) * 6 + k2] -= nl.f[k2];
        }
        std::vector<uint8_t> fixedDof(nn * 6, 0);
        for (const FeaConstraint& cs : m.constraints)
            for (int k2 = 0; k2 < 6; ++k2)
                if (cs.fixed[k2]) fixedDof[static_cast<size_t>(cs.node) * 6 + k2] = 1;
        for (size_t g = 0; g < nn * 6; ++g)
            if (!fixedDof[g]) R[g] = 0.0;
    }
    // Columns of solid nodes: stresses averaged at nodes, integrated through the depth.
    r.intLine.assign(m.intLines.size() * 5, 0.0);
    r.intLineOk.assign(m.intLines.size(), 0);
    if (!m.intLines.empty() && !m.solids.empty()) {
        std::vector<SolidNodeStress> stress(nn, SolidNodeStress{});
        std::vector<int> count(nn, 0);
        std::vector<double> ue;
        for (size_t i = 0; i < m.solids.size(); ++i) {
            if (!sys.SolidActive(static_cast<int>(i))) continue;
            const FeaSolid& s = m.solids[i];
            ue.assign(static_cast<size_t>(s.nodeCount) * 6, 0.0);
            for (int a = 0; a < s.nodeCount; ++a)
                for (int k2 = 0; k2 < 6; ++k2) ue[6 * a + k2] = disp[static_cast<size_t>(s.node[a]) * 6 + k2];
            const std::vector<double>& R = m_cache->SolidRecovery(sys.MakeSolidInput(static_cast<int>(i)), s.number, s.line);
            const int cols = 6 * s.nodeCount;
            for (int a = 0; a < s.nodeCount; ++a) {
                for (int k2 = 0; k2 < 6; ++k2) {
                    const double* row = R.data() + static_cast<size_t>(6 * a + k2) * cols;
                    double v = 0.0;
                    for (int j = 0; j < cols; ++j) v += row[j] * ue[j];
                    stress[s.node[a]][k2] += v;
                }
                ++count[s.node[a]];
            }
        }
        for (size_t n = 0; n < nn; ++n)
            if (count[n] > 1)
                for (int k2 = 0; k2 < 6; ++k2) stress[n][k2] /= count[n];
        std::vector<Vec3> xyz;
        std::vector<SolidNodeStress> col;
        for (size_t l = 0; l < m.intLines.size(); ++l) {
            const FeaIntLine& line = m.intLines[l];
            xyz.clear();
            col.clear();
            for (int n : line.nodes) {
                xyz.push_back(m.nodes[n].xyz);
                col.push_back(stress[n]);
            }
            double v[5];
            if (IntLineValues(xyz.data(), col.data(), static_cast<int>(xyz.size()), v)) {
                for (int k2 = 0; k2 < 5; ++k2) r.intLine[l * 5 + k2] = v[k2];
                r.intLineOk[l] = 1;
            }
        }
    }
    r.recovered = true;
}

}  // namespace qelfea
