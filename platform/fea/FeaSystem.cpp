#include "FeaSystem.h"

#include "FeaLog.h"
#include "KeywordParser.h"
#include "elements/SolidRecovery.h"
#include "winapi/Pages.h"
#include "winapi/Threads.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <numeric>
#include <unordered_map>

namespace qelfea {

namespace {

constexpr const char* kDofNames[6] = {"UX", "UY", "UZ", "RX", "RY", "RZ"};

enum DofKind : uint8_t { kEquation = 0, kSlave = 1, kFixed = 2, kLeftOut = 3, kUnconnected = 4 };

struct FreeBytes {
    void operator()(uint8_t* p) const { std::free(p); }
};
using ZeroedBytes = std::unique_ptr<uint8_t[], FreeBytes>;

// n zero bytes: a large block's pages come zeroed from the system, with no pass over them here.
ZeroedBytes Zeroed(size_t n)
{
    auto* p = static_cast<uint8_t*>(std::calloc(n > 0 ? n : 1, 1));
    if (!p) throw std::bad_alloc();
    return ZeroedBytes(p);
}

bool InPlaneDof(int k) { return k == 0 || k == 1 || k == 5; }

template <size_t N>
struct ShapeKey {
    std::array<int64_t, N> v{};
    bool operator==(const ShapeKey& o) const { return v == o.v; }
};

template <size_t N>
struct ShapeKeyHash {
    size_t operator()(const ShapeKey<N>& k) const
    {
        uint64_t h = 1469598103934665603ull;
        for (int64_t x : k.v) {
            h ^= static_cast<uint64_t>(x);
            h *= 1099511628211ull;
        }
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

int64_t Bits(double d)
{
    int64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

int64_t RoundCoord(double d) { return static_cast<int64_t>(std::llround(d * 1e9)); }

std::string ElementText(const char* what, int number, int line)
{
    return std::string(what) + " " + std::to_string(number) + " (line " + std::to_string(line) + ")";
}

/// The kept value of key(i) for every i < n into out: the keys the index holds found side by side,
/// each other key's value formed by form(i, value) from its first item, side by side, and kept in
/// item order, as the items one after the other would keep them. False, nothing changed, when the
/// new keys would take the store beyond limit. The first item that form throws for is rethrown
/// (the new keys before it kept).
template <class Key, class Hash, class Value, class KeyOf, class Form>
bool FindOrFormAll(std::unordered_map<Key, size_t, Hash>& index, std::vector<Value>& store, size_t limit, size_t n,
                   KeyOf key, Form form, std::vector<const Value*>& out, size_t& formed)
{
    constexpr size_t kNone = SIZE_MAX;
    constexpr size_t kGrain = 512;
    const int chunks = static_cast<int>((n + kGrain - 1) / kGrain);
    auto chunked = [&](auto&& f) {
        RunParallel(chunks, 1, [&](int c) {
            const size_t end = std::min(n, (static_cast<size_t>(c) + 1) * kGrain);
            for (size_t i = static_cast<size_t>(c) * kGrain; i < end; ++i) f(i);
        });
    };
    // Keys are formed again where they are needed rather than kept (a word per item here).
    std::vector<size_t> slot(n);
    chunked([&](size_t i) {
        const auto it = index.find(key(i));
        slot[i] = it == index.end() ? kNone : it->second;
    });
    // The first item of every new key: each piece of items finds its own first ones side by side,
    // then the pieces in turn give the first one of all (a piece's first ones by its own keys).
    const std::vector<size_t> cut = ListPieces(n);
    const size_t pieces = cut.size() - 1;
    std::vector<std::unordered_map<Key, size_t, Hash>> seen(pieces);
    std::vector<size_t> first(n, kNone);
    RunParallel(static_cast<int>(pieces), 1, [&](int t) {
        std::unordered_map<Key, size_t, Hash>& own = seen[static_cast<size_t>(t)];
        for (size_t i = cut[t]; i < cut[t + 1]; ++i) {
            if (slot[i] != kNone) continue;
            const Key k = key(i);
            const auto it = own.find(k);
            first[i] = it != own.end() ? it->second : own.emplace(k, i).first->second;
        }
    });
    std::unordered_map<Key, size_t, Hash> all;
    for (auto& own : seen)
        for (auto& [k, i] : own) first[i] = all.emplace(k, i).first->second;
    seen.clear();
    chunked([&](size_t i) {
        if (first[i] != kNone && first[i] != i && first[first[i]] != first[i]) first[i] = first[first[i]];
    });
    std::vector<size_t> fresh;
    for (size_t i = 0; i < n; ++i)
        if (first[i] == i) fresh.push_back(i);
    if (store.size() + fresh.size() > limit) return false;
    std::vector<Value> made(fresh.size());
    std::vector<std::exception_ptr> failed(fresh.size());
    RunParallel(static_cast<int>(fresh.size()), 4, [&](int j) {
        try {
            form(fresh[static_cast<size_t>(j)], made[static_cast<size_t>(j)]);
        } catch (...) {
            failed[static_cast<size_t>(j)] = std::current_exception();
        }
    });
    for (size_t j = 0; j < fresh.size(); ++j) {
        if (failed[j]) std::rethrow_exception(failed[j]);
        slot[fresh[j]] = store.size();
        index.emplace(key(fresh[j]), store.size());
        store.push_back(std::move(made[j]));
    }
    formed = fresh.size();
    out.resize(n);
    chunked([&](size_t i) { out[i] = &store[slot[i] != kNone ? slot[i] : slot[first[i]]]; });
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct ElementCache::Impl {
    static constexpr size_t kMaxEntries = 50000;
    std::unordered_map<ShapeKey<16>, size_t, ShapeKeyHash<16>> plateIndex;
    std::vector<ElementMatrix> plateK;
    std::unordered_map<ShapeKey<16>, size_t, ShapeKeyHash<16>> recoveryIndex;
    std::vector<std::vector<double>> plateR;
    std::unordered_map<ShapeKey<28>, size_t, ShapeKeyHash<28>> solidIndex;
    std::vector<ElementMatrix> solidK;
    std::unordered_map<ShapeKey<28>, size_t, ShapeKeyHash<28>> solidRIndex;
    std::vector<std::vector<double>> solidR;
    ElementMatrix scratchK;
    std::vector<double> scratchR;

    static ShapeKey<16> PlateKey(const PlateInput& in)
    {
        ShapeKey<16> k;
        k.v[0] = in.nodeCount;
        for (int i = 1; i < in.nodeCount; ++i) {
            k.v[3 * i - 2] = RoundCoord(in.xyz[i].x - in.xyz[0].x);
            k.v[3 * i - 1] = RoundCoord(in.xyz[i].y - in.xyz[0].y);
            k.v[3 * i] = RoundCoord(in.xyz[i].z - in.xyz[0].z);
        }
        k.v[10] = Bits(in.mat.E);
        k.v[11] = Bits(in.mat.nu);
        k.v[12] = Bits(in.thickness);
        return k;
    }
    static ShapeKey<28> SolidKey(const SolidInput& in)
    {
        ShapeKey<28> key;
        int n = SolidNodeCount(in.kind);
        key.v[0] = static_cast<int64_t>(in.kind);
        for (int i = 1; i < n; ++i) {
            key.v[3 * i - 2] = RoundCoord(in.xyz[i].x - in.xyz[0].x);
            key.v[3 * i - 1] = RoundCoord(in.xyz[i].y - in.xyz[0].y);
            key.v[3 * i] = RoundCoord(in.xyz[i].z - in.xyz[0].z);
        }
        key.v[24] = Bits(in.mat.E);
        key.v[25] = Bits(in.mat.nu);
        key.v[26] = Bits(in.rfk);
        return key;
    }
};

ElementCache::ElementCache() : m_impl(new Impl) {}
ElementCache::~ElementCache() = default;

bool ElementCache::Transient(const void* result) const
{
    return result == &m_impl->scratchK || result == &m_impl->scratchR;
}

void ElementCache::ReleaseStiffness()
{
    Impl& d = *m_impl;
    d.plateIndex = {};
    d.plateK = std::vector<ElementMatrix>();
    d.solidIndex = {};
    d.solidK = std::vector<ElementMatrix>();
}

const ElementMatrix* ElementCache::FindPlate(const PlateInput& in) const
{
    const Impl& d = *m_impl;
    auto it = d.plateIndex.find(Impl::PlateKey(in));
    return it == d.plateIndex.end() ? nullptr : &d.plateK[it->second];
}

const ElementMatrix& ElementCache::Plate(const PlateInput& in, int number, int line)
{
    Impl& d = *m_impl;
    ShapeKey<16> key = Impl::PlateKey(in);
    auto it = d.plateIndex.find(key);
    if (it != d.plateIndex.end()) {
        ++m_hits;
        return d.plateK[it->second];
    }
    ++m_misses;
    std::string err;
    ElementMatrix k;
    if (!PlateStiffness(in, k, &err)) throw FeaInputError(ElementText("plate", number, line) + ": " + err);
    if (d.plateK.size() >= Impl::kMaxEntries) {
        d.scratchK = std::move(k);
        return d.scratchK;
    }
    d.plateIndex.emplace(key, d.plateK.size());
    d.plateK.push_back(std::move(k));
    return d.plateK.back();
}

const std::vector<double>& ElementCache::PlateRecovery(const PlateInput& in, int number, int line)
{
    Impl& d = *m_impl;
    ShapeKey<16> key = Impl::PlateKey(in);
    auto it = d.recoveryIndex.find(key);
    if (it != d.recoveryIndex.end()) return d.plateR[it->second];
    std::string err;
    std::vector<double> r;
    if (!PlateRecoveryMatrix(in, r, &err)) throw FeaInputError(ElementText("plate", number, line) + ": " + err);
    if (d.plateR.size() >= Impl::kMaxEntries) {
        d.scratchR = std::move(r);
        return d.scratchR;
    }
    d.recoveryIndex.emplace(key, d.plateR.size());
    d.plateR.push_back(std::move(r));
    return d.plateR.back();
}

bool ElementCache::Plates(size_t count, const std::function<PlateInput(size_t)>& input,
                          const std::function<std::pair<int, int>(size_t)>& place, std::vector<const ElementMatrix*>& out)
{
    Impl& d = *m_impl;
    size_t formed = 0;
    auto form = [&](size_t i, ElementMatrix& k) {
        std::string err;
        if (PlateStiffness(input(i), k, &err)) return;
        const auto [number, line] = place(i);
        throw FeaInputError(ElementText("plate", number, line) + ": " + err);
    };
    if (!FindOrFormAll(d.plateIndex, d.plateK, Impl::kMaxEntries, count,
                       [&](size_t i) { return Impl::PlateKey(input(i)); }, form, out, formed))
        return false;
    m_hits += count - formed;
    m_misses += formed;
    return true;
}

bool ElementCache::PlateRecoveries(size_t count, const std::function<PlateInput(size_t)>& input,
                                   const std::function<std::pair<int, int>(size_t)>& place,
                                   std::vector<const std::vector<double>*>& out)
{
    Impl& d = *m_impl;
    size_t formed = 0;
    auto form = [&](size_t i, std::vector<double>& r) {
        std::string err;
        if (PlateRecoveryMatrix(input(i), r, &err)) return;
        const auto [number, line] = place(i);
        throw FeaInputError(ElementText("plate", number, line) + ": " + err);
    };
    return FindOrFormAll(d.recoveryIndex, d.plateR, Impl::kMaxEntries, count,
                         [&](size_t i) { return Impl::PlateKey(input(i)); }, form, out, formed);
}

const ElementMatrix& ElementCache::Solid(const SolidInput& in, int number, int line)
{
    Impl& d = *m_impl;
    ShapeKey<28> key = Impl::SolidKey(in);
    auto it = d.solidIndex.find(key);
    if (it != d.solidIndex.end()) {
        ++m_hits;
        return d.solidK[it->second];
    }
    ++m_misses;
    std::string err;
    ElementMatrix k;
    if (!SolidStiffness(in, k, &err)) throw FeaInputError(ElementText("solid", number, line) + ": " + err);
    if (d.solidK.size() >= Impl::kMaxEntries) {
        d.scratchK = std::move(k);
        return d.scratchK;
    }
    d.solidIndex.emplace(key, d.solidK.size());
    d.solidK.push_back(std::move(k));
    return d.solidK.back();
}

const std::vector<double>& ElementCache::SolidRecovery(const SolidInput& in, int number, int line)
{
    Impl& d = *m_impl;
    ShapeKey<28> key = Impl::SolidKey(in);
    auto it = d.solidRIndex.find(key);
    if (it != d.solidRIndex.end()) return d.solidR[it->second];
    std::string err;
    std::vector<double> r;
    if (!SolidRecoveryMatrix(in, r, &err)) throw FeaInputError(ElementText("solid", number, line) + ": " + err);
    if (d.solidR.size() >= Impl::kMaxEntries / 10) {
        d.scratchR = std::move(r);
        return d.scratchR;
    }
    d.solidRIndex.emplace(key, d.solidR.size());
    d.solidR.push_back(std::move(r));
    return d.solidR.back();
}

// ---------------------------------------------------------------------------------------------

FeaSystem::FeaSystem() = default;
FeaSystem::~FeaSystem() = default;

void FeaSystem::ReleasePattern()
{
    DropPagesSideBySide(m_pattern.rowIndex.data(), m_pattern.rowIndex.capacity() * sizeof(int64_t));
    decltype(m_pattern.rowIndex)().swap(m_pattern.rowIndex);
    DropPagesSideBySide(m_pattern.colStart.data(), m_pattern.colStart.capacity() * sizeof(int64_t));
    decltype(m_pattern.colStart)().swap(m_pattern.colStart);
    m_pattern = SymmetricPattern{};
}

void FeaSystem::AddDofLoad(int64_t g, double value, double* column) const
{
    for (const DofTerm& t : TermsOf(g)) column[t.eq] += t.coef * value;
}

void FeaSystem::Expand(const double* x, double* disp) const
{
    if (m_termStart.empty()) return;
    ForEachInPieces(m_termStart.size() - 1, [&](size_t g) {
        double s = 0.0;
        for (const DofTerm& t : TermsOf(static_cast<int64_t>(g))) s += t.coef * x[t.eq];
        disp[g] = s;
    });
}

std::vector<int64_t> FeaSystem::EquationNodes() const
{
    std::vector<int64_t> nodes;
    AssignFresh(nodes, m_eqDof.size());
    ForEachInPieces(nodes.size(), [&](size_t e) { nodes[e] = m_eqDof[e] / 6; });
    return nodes;
}

std::vector<double> FeaSystem::NodeCoordinates() const
{
    const std::vector<FeaNode>& list = m_model->nodes;
    std::vector<double> xyz;
    AssignFresh(xyz, 3 * list.size());
    ForEachInPieces(list.size(), [&](size_t n) {
        xyz[3 * n] = list[n].xyz.x;
        xyz[3 * n + 1] = list[n].xyz.y;
        xyz[3 * n + 2] = list[n].xyz.z;
    });
    return xyz;
}

void FeaSystem::TakeOrderingInput(EquationNodeList& equationNodes, NodeXyzList& nodeXyz, NodeAdjacency& graph)
{
    graph = NodeAdjacency{};
    if (!m_eqDof.empty() && m_orderingNodes.size() == m_eqDof.size() && m_orderingXyz.size() == 3 * m_model->nodes.size()) {
        equationNodes = std::move(m_orderingNodes);
        nodeXyz = std::move(m_orderingXyz);
        graph = std::move(m_orderingGraph);
        if (!graph.empty()) {
            graph.first = std::move(m_orderingFirst);
            graph.weight = std::move(m_orderingWeight);
            graph.groupOf = std::move(m_orderingGroupOf);
        }
    } else {
        const std::vector<FeaNode>& list = m_model->nodes;
        equationNodes.resize(m_eqDof.size());
        nodeXyz.resize(3 * list.size());
        ForEachInPieces(m_eqDof.size(), [&](size_t e) { equationNodes[e] = m_eqDof[e] / 6; });
        ForEachInPieces(list.size(), [&](size_t n) {
            nodeXyz[3 * n] = list[n].xyz.x;
            nodeXyz[3 * n + 1] = list[n].xyz.y;
            nodeXyz[3 * n + 2] = list[n].xyz.z;
        });
    }
    EquationNodeList().swap(m_orderingNodes);
    NodeXyzList().swap(m_orderingXyz);
    std::vector<int64_t>().swap(m_orderingFirst);
    std::vector<int32_t>().swap(m_orderingWeight);
    decltype(m_orderingGroupOf)().swap(m_orderingGroupOf);
    m_orderingGraph = NodeAdjacency{};
}

size_t FeaSystem::Bytes() const
{
    auto of = [](const auto& v) { return v.capacity() * sizeof(v[0]); };
    return of(m_termStart) + of(m_terms) + of(m_connected) + of(m_plateActive) + of(m_frameActive) +
           of(m_solidActive) + of(m_springActive) + of(m_eqDof) + of(m_orderingNodes) + of(m_orderingXyz) +
           of(m_orderingGraph.xadj) + of(m_orderingGraph.adjncy) +
           of(m_masterStart) + of(m_masters) + of(m_pattern.colStart) + of(m_pattern.rowIndex) + of(m_values) +
           of(m_springBaseK) + of(m_freeEqs) + of(m_frameLoadOrder) + of(m_frameLoadStart);
}

void FeaSystem::ListsInto(PackedLists& lists, Lists which)
{
    if (which == Lists::Loads) {
        lists.Add(m_termStart);
        lists.Add(m_terms);
        lists.Add(m_frameActive);
        lists.Add(m_frameLoadOrder);
        lists.Add(m_frameLoadStart);
        return;
    }
    lists.Add(m_connected);
    lists.Add(m_plateActive);
    lists.Add(m_solidActive);
    lists.Add(m_springActive);
    lists.Add(m_eqDof);
    lists.Add(m_masterStart);
    lists.Add(m_masters);
    lists.Add(m_springBaseK);
}

std::string FeaSystem::DescribeEquation(int64_t eq) const
{
    if (eq < 0 || eq >= m_neq) return "equation " + std::to_string(eq);
    int64_t g = m_eqDof[eq];
    return "node " + std::to_string(m_model->nodes[g / 6].number) + " dof " + kDofNames[g % 6];
}

int64_t FeaSystem::FindLoadedUnconnected(const double* loadsPerDof) const
{
    const int64_t ndof = static_cast<int64_t>(m_connected.size());
    for (int64_t g = 0; g < ndof; ++g)
        if (m_connected[g] == kUnconnected && std::fabs(loadsPerDof[g]) > 1e-9) return g;
    return -1;
}

FrameInput FeaSystem::MakeFrameInput(int i) const
{
    const FeaModel& m = *m_model;
    const FeaFrame& f = m.frames[i];
    FrameInput in;
    in.kind = f.kind;
    in.xyz[0] = m.nodes[f.node[0]].xyz;
    in.xyz[1] = m.nodes[f.node[1]].xyz;
    // A flat model is flat: a tilt within the tolerance would tie the rigid motions to the in-plane
    // dofs held at zero and hide a mechanism behind a near-singular solution.
    if (m_planar) in.xyz[1].z = in.xyz[0].z;
    in.dir = f.dir;
    in.mat = m.materials[f.material].props;
    const FeaSection& s = m.sections[f.section];
    in.section = s.props;
    if (s.variable && !s.stations.empty()) in.stations = s.stations;
    in.foundationK = f.kind == FrameKind::BaseBeam ? f.foundationK : 0.0;
    // R=c1..c6: (c1, c2) bending about local z at the start and the end, (c3, c4) about
    // local y, (c5, c6) torsion; a code is the released share in per cent (100: hinge).
    static const int kDof[3] = {5, 4, 3};
    for (int p = 0; p < 3; ++p) {
        for (int e = 0; e < 2; ++e) {
            double frac = std::clamp(f.release[2 * p + e] / 100.0, 0.0, 1.0);
            in.release[e][kDof[p]] = frac;
        }
    }
    return in;
}

PlateInput FeaSystem::MakePlateInput(int i) const
{
    const FeaModel& m = *m_model;
    const FeaPlate& p = m.plates[i];
    PlateInput in;
    in.nodeCount = p.nodeCount;
    for (int k = 0; k < p.nodeCount; ++k) {
        in.xyz[k] = m.nodes[p.node[k]].xyz;
        if (m_planar) in.xyz[k].z = in.xyz[0].z;   // flat, as the frames above
    }
    in.mat = m.materials[p.material].props;
    in.thickness = p.thickness;
    return in;
}

SolidInput FeaSystem::MakeSolidInput(int i) const
{
    const FeaModel& m = *m_model;
    const FeaSolid& s = m.solids[i];
    SolidInput in;
    in.kind = s.kind;
    for (int k = 0; k < s.nodeCount && k < 8; ++k) in.xyz[k] = m.nodes[s.node[k]].xyz;
    in.mat = m.materials[s.material].props;
    in.rfk = s.rfk;
    return in;
}

SpringInput FeaSystem::MakeSpringInput(int i) const
{
    const FeaSpring& s = m_model->springs[i];
    SpringInput in;
    in.kind = s.type == SpringType::Combined ? SpringKind::Combined : SpringKind::Linear;
    in.dir = s.dir;
    in.grounded = s.node2 < 0;
    in.k = s.k;
    in.kt = s.kt;
    in.kc = s.kc;
    in.ftu = s.ftu;
    return in;
}

void FeaSystem::Build(const FeaModel& model, int maxLevel, bool planar, ElementCache& cache, FeaLog& log,
                      const std::function<void()>& withPattern)
{
    m_model = &model;
    m_maxLevel = maxLevel;
    m_planar = planar;
    const size_t nn = model.nodes.size();

    m_plateActive.assign(model.plates.size(), 0);
    m_frameActive.assign(model.frames.size(), 0);
    m_solidActive.assign(model.solids.size(), 0);
    m_springActive.assign(model.springs.size(), 0);
    // The plates and springs in pieces side by side: whether each is active, and the dofs it connects
    // (a dof that several connect is set alike by each).
    m_connected.assign(nn * 6, 0);
    auto connect = [&](int node, uint8_t mask) {
        for (int k = 0; k < 6; ++k)
            if (mask & (1u << k)) std::atomic_ref<uint8_t>(m_connected[static_cast<size_t>(node) * 6 + k]).store(1, std::memory_order_relaxed);
    };
    const uint8_t shellMask = planar ? 0x1C : 0x3F;
    ForEachInPieces(model.plates.size(), [&](size_t i) {
        const FeaPlate& p = model.plates[i];
        bool ok = p.level <= maxLevel;
        for (int k = 0; k < p.nodeCount; ++k) ok = ok && p.node[k] >= 0;
        m_plateActive[i] = ok;
        if (ok)
            for (int k = 0; k < p.nodeCount; ++k) connect(p.node[k], shellMask);
    });
    for (size_t i = 0; i < model.frames.size(); ++i) {
        const FeaFrame& f = model.frames[i];
        m_frameActive[i] = f.level <= maxLevel && f.node[0] >= 0 && f.node[1] >= 0 &&
                           f.section >= 0 && f.material >= 0;
    }
    for (size_t i = 0; i < model.solids.size(); ++i) {
        const FeaSolid& s = model.solids[i];
        bool ok = s.level <= maxLevel && s.typeKnown;
        for (int k = 0; k < s.nodeCount; ++k) ok = ok && s.node[k] >= 0;
        m_solidActive[i] = ok;
    }
    m_springBaseK.resize(model.springs.size());
    ForEachInPieces(model.springs.size(), [&](size_t i) {
        const FeaSpring& s = model.springs[i];
        bool ok = s.level <= maxLevel && s.node >= 0;
        if (planar && std::fabs(s.dir.z) < 1e-12) ok = false;   // in-plane spring: carries nothing here
        m_springActive[i] = ok;
        m_springBaseK[i] = s.type == SpringType::Combined ? s.kc : s.k;
        if (!ok) return;
        uint8_t mask = 0;
        const double d[3] = {s.dir.x, s.dir.y, s.dir.z};
        for (int k = 0; k < 3; ++k)
            if (std::fabs(d[k]) > 1e-12 && !(planar && k < 2)) mask |= static_cast<uint8_t>(1u << k);
        connect(s.node, mask);
        if (s.node2 >= 0) connect(s.node2, mask);
    });

    // Dofs the other elements connect.
    for (size_t i = 0; i < model.frames.size(); ++i)
        if (m_frameActive[i])
            for (int k = 0; k < 2; ++k) connect(model.frames[i].node[k], shellMask);
    for (size_t i = 0; i < model.solids.size(); ++i)
        if (m_solidActive[i])
            for (int k = 0; k < model.solids[i].nodeCount; ++k) connect(model.solids[i].node[k], 0x07);
    m_frameLoadOrder.resize(model.frameLoads.size());
    for (size_t i = 0; i < m_frameLoadOrder.size(); ++i) m_frameLoadOrder[i] = i;
    std::stable_sort(m_frameLoadOrder.begin(), m_frameLoadOrder.end(), [&](size_t a, size_t b) {
        const FeaFrameLoad& x = model.frameLoads[a];
        const FeaFrameLoad& y = model.frameLoads[b];
        return x.frame != y.frame ? x.frame < y.frame : x.caseIndex < y.caseIndex;
    });
    m_frameLoadStart.assign(model.frames.size() + 1, 0);
    for (const FeaFrameLoad& fl : model.frameLoads) ++m_frameLoadStart[fl.frame + 1];
    for (size_t i = 0; i < model.frames.size(); ++i) m_frameLoadStart[i + 1] += m_frameLoadStart[i];

    // The ordering's input is made with the equations, side by side: beside the assembly's threads its
    // fresh pages came in slowly, on the analysis's path.
    NumberEquations(log, withPattern && ProcessThreadCount() > 1);
    // The values' pages are made present with the pattern, before the analysis starts.
    BuildPattern(ProcessThreadCount() > 1);
    // What reads the pattern alone (the factor's analysis) beside the assembly, which fills the values.
    const bool aside = withPattern && ProcessThreadCount() > 1 && m_pattern.rowIndex.size() >= (size_t{1} << 17);
    SideJob beside(withPattern, aside);
    AssembleAll(cache);
    beside.Join();
    EquationNodeList().swap(m_orderingNodes);   // left when no analysis took them
    NodeXyzList().swap(m_orderingXyz);
    std::vector<int64_t>().swap(m_orderingFirst);
    std::vector<int32_t>().swap(m_orderingWeight);
    decltype(m_orderingGroupOf)().swap(m_orderingGroupOf);
    m_orderingGraph = NodeAdjacency{};
}

void FeaSystem::FrameLoadsFor(int frame, int caseIndex, std::vector<FrameLoad>& out) const
{
    const FeaModel& model = *m_model;
    out.clear();
    for (size_t p = m_frameLoadStart[frame]; p < m_frameLoadStart[frame + 1]; ++p) {
        const FeaFrameLoad& fl = model.frameLoads[m_frameLoadOrder[p]];
        if (fl.caseIndex == caseIndex) out.push_back(fl.load);
    }
    const FeaLoadCase& lc = model.cases[caseIndex];
    if (lc.selfWeight[0] == 0.0 && lc.selfWeight[1] == 0.0 && lc.selfWeight[2] == 0.0) return;
    const FeaFrame& f = model.frames[frame];
    if (f.section < 0 || f.node[0] < 0 || f.node[1] < 0) return;
    const Vec3& a = model.nodes[f.node[0]].xyz;
    const Vec3& b = model.nodes[f.node[1]].xyz;
    double len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    double w = model.materials[f.material].props.unitWeight * model.sections[f.section].props.A;
    for (int k = 0; k < 3; ++k)
        if (lc.selfWeight[k] != 0.0)
            out.push_back(FrameLoad{FrameLoadKind::Distributed, static_cast<LoadAxis>(k), 0.0, len,
                                    w * lc.selfWeight[k], w * lc.selfWeight[k]});
}

void FeaSystem::NumberEquations(FeaLog& log, bool orderingInput)
{
    const FeaModel& model = *m_model;
    const size_t nn = model.nodes.size();
    const size_t ndof = nn * 6;
    const bool anyLink = !model.rigidLinks.empty();
    // Supports and slaves by dof: zeroed pages, read side by side below.
    const ZeroedBytes fixed = Zeroed(ndof);
    const ZeroedBytes slave = Zeroed(anyLink ? ndof : 0);
    for (const FeaConstraint& c : model.constraints)
        for (int k = 0; k < 6; ++k)
            if (c.fixed[k]) fixed[static_cast<size_t>(c.node) * 6 + k] = 1;

    // Links: first link of a slave wins.
    std::vector<int> linkOf(anyLink ? nn : 0, -1);
    for (size_t i = 0; i < model.rigidLinks.size(); ++i) {
        const FeaRigidLink& l = model.rigidLinks[i];
        if (linkOf[l.slave] < 0) linkOf[l.slave] = static_cast<int>(i);
        else log.Warn("node " + std::to_string(model.nodes[l.slave].number) + " linked twice; first link kept");
    }
    for (size_t n = 0; anyLink && n < nn; ++n) {
        if (linkOf[n] < 0) continue;
        const FeaRigidLink& l = model.rigidLinks[linkOf[n]];
        for (int k = 0; k < 6; ++k) {
            size_t g = n * 6 + k;
            if (!l.tied[k] || (m_planar && InPlaneDof(k))) continue;
            if (fixed[g]) {
                log.Warn("node " + std::to_string(model.nodes[n].number) + " dof " + kDofNames[k] +
                         " is both supported and linked; the support is kept");
                continue;
            }
            slave[g] = 1;
        }
    }
    // Rigid-body coefficients of a slave dof on its master's dofs.
    auto masterTerms = [&](size_t n, int k, std::array<std::pair<int, double>, 3>& out) -> int {
        const FeaRigidLink& l = model.rigidLinks[linkOf[n]];
        const Vec3& s = model.nodes[l.slave].xyz;
        const Vec3& m = model.nodes[l.master].xyz;
        const double dx = s.x - m.x, dy = s.y - m.y, dz = s.z - m.z;
        int c = 0;
        out[c++] = {k, 1.0};
        if (k == 0) {
            out[c++] = {4, dz};
            out[c++] = {5, -dy};
        } else if (k == 1) {
            out[c++] = {5, dx};
            out[c++] = {3, -dz};
        } else if (k == 2) {
            out[c++] = {3, dy};
            out[c++] = {4, -dx};
        }
        return c;
    };
    // Connectivity runs from connected slave dofs to the master dofs they use.
    for (int pass = 0; anyLink && pass < 16; ++pass) {
        bool changed = false;
        for (size_t n = 0; n < nn; ++n) {
            if (linkOf[n] < 0) continue;
            int master = model.rigidLinks[linkOf[n]].master;
            for (int k = 0; k < 6; ++k) {
                size_t g = n * 6 + k;
                if (!slave[g] || !m_connected[g]) continue;
                std::array<std::pair<int, double>, 3> t;
                int c = masterTerms(n, k, t);
                for (int i = 0; i < c; ++i) {
                    if (std::fabs(t[i].second) < 1e-15) continue;
                    size_t gm = static_cast<size_t>(master) * 6 + t[i].first;
                    if (m_planar && InPlaneDof(t[i].first)) continue;
                    if (!m_connected[gm]) {
                        m_connected[gm] = 1;
                        changed = true;
                    }
                }
            }
        }
        if (!changed) break;
    }
    // Equations, node by node: the dofs' kinds (in place of their connected flags, which are kept
    // as the kinds) and each piece's equations counted side by side, then numbered at their places.
    std::vector<uint8_t>& kind = m_connected;
    const std::vector<size_t> cut = ListPieces(nn);   // pieces of whole nodes
    const int pieces = static_cast<int>(cut.size()) - 1;
    std::vector<uint8_t> pieceSlaves(static_cast<size_t>(pieces), 0);
    std::vector<size_t> vertexAt(static_cast<size_t>(pieces) + 1, 0);   // nodes with equations, by piece
    const std::vector<size_t> eqAt = PieceStarts(pieces, [&](int p) {
        size_t count = 0, nodes = 0;
        bool slaves = false;
        for (size_t n = cut[p]; n < cut[p + 1]; ++n) {
            const size_t before = count;
            for (size_t g = n * 6; g < n * 6 + 6; ++g) {
                const int k = static_cast<int>(g % 6);
                const bool connected = kind[g] != 0;
                if (m_planar && InPlaneDof(k)) kind[g] = kLeftOut;
                else if (fixed[g]) kind[g] = kFixed;
                else if (anyLink && slave[g]) kind[g] = kSlave, slaves = true;
                else if (connected) kind[g] = kEquation, ++count;
                else kind[g] = kUnconnected;
            }
            nodes += count > before;
        }
        pieceSlaves[static_cast<size_t>(p)] = slaves;
        vertexAt[static_cast<size_t>(p) + 1] = nodes;
        return count;
    });
    for (int p = 0; p < pieces; ++p) vertexAt[p + 1] += vertexAt[p];
    m_neq = static_cast<int64_t>(eqAt[pieces]);
    const bool anySlave = std::find(pieceSlaves.begin(), pieceSlaves.end(), uint8_t{1}) != pieceSlaves.end();
    m_slaveTerms = anySlave;
    EquationNodeList().swap(m_orderingNodes);
    NodeXyzList().swap(m_orderingXyz);
    std::vector<int64_t>().swap(m_orderingFirst);
    std::vector<int32_t>().swap(m_orderingWeight);
    decltype(m_orderingGroupOf)().swap(m_orderingGroupOf);
    m_orderingGraph = NodeAdjacency{};
    const size_t neq = static_cast<size_t>(m_neq);
    // Lists left unmade: each piece's pages first touched by the thread that writes them below.
    m_eqDof.resize(neq);
    m_nodeFirstEq.resize(nn);   // every node's first and last equation (-1, -2: none), for the pattern
    m_nodeLastEq.resize(nn);
    const size_t vertices = vertexAt[pieces];
    if (orderingInput) {
        m_orderingNodes.resize(neq);
        m_orderingXyz.resize(3 * nn);
        m_orderingFirst.resize(vertices + 1);
        m_orderingWeight.resize(vertices);
        m_orderingGroupOf.resize(neq);
    }
    // Every dof's equation (-1 for none), where slaves take their masters' equations.
    const std::unique_ptr<int64_t[]> eqOf(anySlave ? new int64_t[ndof] : nullptr);
    // Without slaves a dof's one term is its equation: the starts are the equations.
    m_termStart.resize(ndof + 1);
    m_terms.clear();
    m_masterStart.resize(nn + 1);   // without slaves no node has masters
    m_masters.clear();
    // The fresh lists written side by side, each piece's pages first touched by its own thread.
    RunParallel(pieces, 1, [&](int p) {
        int64_t eq = static_cast<int64_t>(eqAt[p]);
        size_t vertex = vertexAt[p];
        for (size_t n = cut[p]; n < cut[p + 1]; ++n) {
            m_nodeFirstEq[n] = -1;
            m_nodeLastEq[n] = -2;
            const int64_t nodeFirst = eq;
            for (size_t g = n * 6; g < n * 6 + 6; ++g) {
                if (!anySlave) m_termStart[g] = static_cast<uint32_t>(eq);
                if (kind[g] != kEquation) {
                    if (anySlave) eqOf[g] = -1;
                    continue;
                }
                m_eqDof[static_cast<size_t>(eq)] = static_cast<int64_t>(g);
                if (orderingInput) {
                    m_orderingNodes[static_cast<size_t>(eq)] = static_cast<int64_t>(n);
                    m_orderingGroupOf[static_cast<size_t>(eq)] = static_cast<int32_t>(vertex);
                }
                if (m_nodeFirstEq[n] < 0) m_nodeFirstEq[n] = eq;
                m_nodeLastEq[n] = eq;
                if (anySlave) eqOf[g] = eq;
                ++eq;
            }
            if (!anySlave) m_masterStart[n + 1] = 0;
            if (orderingInput && eq > nodeFirst) {
                m_orderingFirst[vertex] = nodeFirst;
                m_orderingWeight[vertex] = static_cast<int32_t>(eq - nodeFirst);
                ++vertex;
            }
            if (orderingInput) {
                m_orderingXyz[3 * n] = model.nodes[n].xyz.x;
                m_orderingXyz[3 * n + 1] = model.nodes[n].xyz.y;
                m_orderingXyz[3 * n + 2] = model.nodes[n].xyz.z;
            }
        }
    });
    if (orderingInput) m_orderingFirst[vertices] = m_neq;
    if (!anySlave) {
        if (static_cast<uint64_t>(m_neq) > UINT32_MAX) throw std::length_error("too many dof terms");
        m_termStart[ndof] = static_cast<uint32_t>(m_neq);
    } else {
        // Terms: equations directly, slaves through their masters (chains followed, loops cut).
        std::vector<std::vector<DofTerm>> slaveTerms(ndof);
        std::vector<uint8_t> state(ndof, 0);     // 0 not done, 1 in progress, 2 done
        std::function<void(size_t)> resolve = [&](size_t g) {
            if (state[g] == 2) return;
            if (state[g] == 1) {
                log.Warn("rigid links form a loop at node " + std::to_string(model.nodes[g / 6].number));
                return;
            }
            state[g] = 1;
            size_t n = g / 6;
            int k = static_cast<int>(g % 6);
            int master = model.rigidLinks[linkOf[n]].master;
            std::array<std::pair<int, double>, 3> t;
            int c = masterTerms(n, k, t);
            std::vector<DofTerm> out;
            for (int i = 0; i < c; ++i) {
                if (std::fabs(t[i].second) < 1e-15) continue;
                size_t gm = static_cast<size_t>(master) * 6 + t[i].first;
                if (kind[gm] == kEquation) {
                    out.push_back({eqOf[gm], t[i].second});
                } else if (kind[gm] == kSlave) {
                    resolve(gm);
                    for (const DofTerm& d : slaveTerms[gm]) out.push_back({d.eq, d.coef * t[i].second});
                }
            }
            slaveTerms[g] = std::move(out);
            state[g] = 2;
        };
        for (size_t g = 0; g < ndof; ++g)
            if (kind[g] == kSlave) resolve(g);
        for (size_t g = 0; g < ndof; ++g) {
            m_termStart[g] = static_cast<uint32_t>(m_terms.size());
            if (kind[g] == kEquation) m_terms.push_back({eqOf[g], 1.0});
            else if (kind[g] == kSlave) m_terms.insert(m_terms.end(), slaveTerms[g].begin(), slaveTerms[g].end());
        }
        if (m_terms.size() > UINT32_MAX) throw std::length_error("too many dof terms");   // the starts above wrapped
        m_termStart[ndof] = static_cast<uint32_t>(m_terms.size());
    }

    // Master nodes reached from each linked node, for the pattern (none without a slave dof: every
    // term is then the node's own equation).
    m_masterStart[0] = 0;
    for (size_t n = 0; anySlave && n < nn; ++n) {
        const size_t from = m_masters.size();
        for (int k = 0; k < 6; ++k) {
            for (const DofTerm& t : TermsOf(static_cast<int64_t>(n) * 6 + k)) {
                int node = static_cast<int>(m_eqDof[t.eq] / 6);
                if (node != static_cast<int>(n) &&
                    std::find(m_masters.begin() + static_cast<std::ptrdiff_t>(from), m_masters.end(), node) == m_masters.end())
                    m_masters.push_back(node);
            }
        }
        m_masterStart[n + 1] = m_masters.size();
    }
    m_masters.shrink_to_fit();
}

int FeaSystem::AssemblyParts() const
{
    // Below some thousand nodes one part does it all.
    if (m_model->nodes.size() < 4096) return 1;
    return std::clamp(ProcessThreadCount(), 1, 16);
}

void FeaSystem::BuildPattern(bool populateValues)
{
    const size_t nn = m_model->nodes.size();
    const int parts = AssemblyParts();
    // Equations of each node (contiguous, node-major numbering).
    std::vector<int64_t, UnmadeItems<int64_t>> firstEq, lastEq;
    if (m_nodeFirstEq.size() == nn && m_nodeLastEq.size() == nn) {   // the numbering's, once
        firstEq.swap(m_nodeFirstEq);
        lastEq.swap(m_nodeLastEq);
    } else {
        firstEq.assign(nn, -1);
        lastEq.assign(nn, -2);
        for (int64_t e = 0; e < m_neq; ++e) {
            size_t n = static_cast<size_t>(m_eqDof[e] / 6);
            if (firstEq[n] < 0) firstEq[n] = e;
            lastEq[n] = e;
        }
    }
    // Node graph: two (effective) nodes of an element meet, and a linked node meets its masters.
    // Each range of nodes keeps, for every node b in it, the nodes b meets, ascending, b among them:
    // those up to b (its columns' rows) and, for the ordering's graph, those above it too.
    const FeaModel& model = *m_model;
    const bool graph = !m_orderingNodes.empty();
    const bool linked = !m_masters.empty();
    // Ranges of nodes, some for each thread (one that starts late leaves its share to the others).
    const int ranges = parts > 1 ? std::min(64, 4 * parts) : 1;
    std::vector<int> nodeCut(static_cast<size_t>(ranges) + 1);
    for (int t = 0; t <= ranges; ++t) nodeCut[t] = static_cast<int>(nn * static_cast<size_t>(t) / static_cast<size_t>(ranges));
    const double rangesPerNode = nn > 0 ? static_cast<double>(ranges) / static_cast<double>(nn) : 0.0;
    auto rangeOf = [&](int n) {
        int t = std::min(ranges - 1, static_cast<int>(n * rangesPerNode));
        while (nodeCut[t] > n) --t;
        while (nodeCut[t + 1] <= n) ++t;
        return t;
    };
    const size_t plates = model.plates.size(), frames = model.frames.size(), solids = model.solids.size();
    const size_t elements = plates + frames + solids + model.springs.size();
    // Element i's nodes (plates, frames, solids, springs in turn) and their masters, count of them
    // (0 when it is not active); two and eff hold them where the element does not.
    auto anyEffective = [&](size_t i, int* two, std::vector<int>& eff, int& count) -> const int* {
        const int* nodes;
        if (i < plates) {
            count = m_plateActive[i] ? model.plates[i].nodeCount : 0;
            nodes = model.plates[i].node;
        } else if (i < plates + frames) {
            count = m_frameActive[i - plates] ? 2 : 0;
            nodes = model.frames[i - plates].node;
        } else if (i < plates + frames + solids) {
            count = m_solidActive[i - plates - frames] ? model.solids[i - plates - frames].nodeCount : 0;
            nodes = model.solids[i - plates - frames].node;
        } else {
            const size_t s = i - plates - frames - solids;
            two[0] = model.springs[s].node;
            two[1] = model.springs[s].node2;
            count = m_springActive[s] ? (two[1] >= 0 ? 2 : 1) : 0;
            nodes = two;
        }
        if (!linked || count == 0) return nodes;
        eff.assign(nodes, nodes + count);
        for (int k = 0; k < count; ++k)
            for (size_t q = m_masterStart[nodes[k]]; q < m_masterStart[nodes[k] + 1]; ++q) eff.push_back(m_masters[q]);
        count = static_cast<int>(eff.size());
        return eff.data();
    };
    auto effective = [&](size_t i, int* two, std::vector<int>& eff, int& count) -> const int* {
        if (linked || i >= plates) return anyEffective(i, two, eff, count);
        count = m_plateActive[i] ? model.plates[i].nodeCount : 0;   // most often
        return model.plates[i].node;
    };
    // The ranges that hold a node of each element (a bit each), in chunks of elements side by side,
    // and how many elements of each chunk each range has, and their nodes; with them the nodes with
    // equations (the graph's) counted in as many pieces, and the columns' starts made.
    const std::unique_ptr<uint64_t[]> rangeBits(new uint64_t[elements]);
    const std::vector<size_t> chunkCut = ListPieces(elements);
    const int chunks = static_cast<int>(chunkCut.size()) - 1;
    struct Share {
        uint32_t elements = 0, nodes = 0;
    };
    std::vector<Share> chunkShare(static_cast<size_t>(chunks) * static_cast<size_t>(ranges));
    std::vector<int32_t> graphNodes(static_cast<size_t>(chunks), 0);
    m_pattern.n = m_neq;
    RunParallel(chunks, 1, [&](int k) {
        if (k == 0) {   // every column's end is written by its range below
            m_pattern.colStart.resize(static_cast<size_t>(m_neq) + 1);
            m_pattern.colStart[0] = 0;
        }
        for (size_t n = nn * static_cast<size_t>(k) / static_cast<size_t>(chunks);
             graph && n < nn * static_cast<size_t>(k + 1) / static_cast<size_t>(chunks); ++n)
            graphNodes[k] += firstEq[n] >= 0;
        int two[2], count;
        std::vector<int> eff;
        Share* const share = chunkShare.data() + static_cast<size_t>(k) * ranges;
        for (size_t i = chunkCut[k]; i < chunkCut[k + 1]; ++i) {
            const int* e = effective(i, two, eff, count);
            uint64_t bits = 0;
            if (count > 0) {
                const auto [low, high] = std::minmax_element(e, e + count);
                const int t = rangeOf(*low);
                if (*high < nodeCut[t + 1]) bits = uint64_t{1} << t;
                else
                    for (int q = 0; q < count; ++q) bits |= uint64_t{1} << rangeOf(e[q]);
            }
            rangeBits[i] = bits;
            for (uint64_t b = bits; b != 0; b &= b - 1) {
                Share& s = share[std::countr_zero(b)];
                ++s.elements;
                s.nodes += static_cast<uint32_t>(count);
            }
        }
    }, parts);
    // The nodes each linked node is a master of.
    std::vector<size_t> slaveStart;
    std::vector<int> slaves;
    if (linked) {
        slaveStart.assign(nn + 1, 0);
        for (int m : m_masters) ++slaveStart[static_cast<size_t>(m) + 1];
        for (size_t n = 0; n < nn; ++n) slaveStart[n + 1] += slaveStart[n];
        slaves.resize(m_masters.size());
        std::vector<size_t> at(slaveStart.begin(), slaveStart.end() - 1);
        for (size_t n = 0; n < nn; ++n)
            for (size_t q = m_masterStart[n]; q < m_masterStart[n + 1]; ++q) slaves[at[m_masters[q]]++] = static_cast<int>(n);
    }
    struct RangeLists {
        std::vector<int, UnmadeItems<int>> nodes;
        std::vector<size_t> start;   // per node of the range, + 1: into nodes
        std::vector<size_t> upTo;    // per node of the range: the end of those up to it
        int64_t entries = 0;         // of the range's columns
        int32_t vertices = 0, edges = 0;   // the graph's nodes in the range, and their neighbours
    };
    std::vector<RangeLists> lists(static_cast<size_t>(ranges));
    // The graph's node of every node with equations (in node order), counted from its range's first.
    std::vector<int32_t, UnmadeItems<int32_t>> vertex(graph ? nn : 0);
    NodeAdjacency& adjacency = m_orderingGraph;
    RunParallel(ranges, 1, [&](int t) {
        // The graph's rows' starts made beside the lists (written with the rows).
        if (t == 0 && graph)
            adjacency.xadj.assign(static_cast<size_t>(std::accumulate(graphNodes.begin(), graphNodes.end(), 0)) + 1, 0);
        const int lo = nodeCut[t], hi = nodeCut[t + 1];
        const size_t range = static_cast<size_t>(hi - lo);
        RangeLists& part = lists[t];
        // The nodes of the elements with a node in the range, element after element, and the
        // nodes that the range's nodes can meet.
        uint32_t mine = 0, mineNodes = 0;
        for (int k = 0; k < chunks; ++k) {
            mine += chunkShare[static_cast<size_t>(k) * ranges + t].elements;
            mineNodes += chunkShare[static_cast<size_t>(k) * ranges + t].nodes;
        }
        std::vector<int, UnmadeItems<int>> elementNodes(mineNodes);
        std::vector<uint32_t, UnmadeItems<uint32_t>> elementStart(mine + 1);
        int reachLo = lo, reachHi = hi;
        {
            int two[2], count;
            std::vector<int> eff;
            uint32_t j = 0, at = 0;
            elementStart[0] = 0;
            for (int k = 0; k < chunks; ++k) {
                if (chunkShare[static_cast<size_t>(k) * ranges + t].elements == 0) continue;
                for (size_t i = chunkCut[k]; i < chunkCut[k + 1]; ++i) {
                    if (!(rangeBits[i] >> t & 1u)) continue;
                    const int* e = effective(i, two, eff, count);
                    for (int q = 0; q < count; ++q) {
                        reachLo = std::min(reachLo, e[q]);
                        reachHi = std::max(reachHi, e[q] + 1);
                        elementNodes[at++] = e[q];
                    }
                    elementStart[++j] = at;
                }
            }
        }
        size_t links = 0;
        for (int b = lo; linked && b < hi; ++b) {
            for (size_t q = m_masterStart[b]; q < m_masterStart[b + 1]; ++q) {
                reachLo = std::min(reachLo, m_masters[q]);
                reachHi = std::max(reachHi, m_masters[q] + 1);
            }
            for (size_t q = slaveStart[b]; q < slaveStart[b + 1]; ++q) {
                reachLo = std::min(reachLo, slaves[q]);
                reachHi = std::max(reachHi, slaves[q] + 1);
            }
            links += m_masterStart[b + 1] - m_masterStart[b] + slaveStart[b + 1] - slaveStart[b];
        }
        // The elements at each node of the range, counted, then placed; with them the most nodes
        // the range's lists can hold.
        std::vector<uint32_t> at(range + 1, 0);
        size_t most = range + links;
        for (uint32_t j = 0; j < mine; ++j)
            for (uint32_t q = elementStart[j]; q < elementStart[j + 1]; ++q) {
                const int a = elementNodes[q];
                if (a < lo || a >= hi) continue;
                ++at[static_cast<size_t>(a - lo) + 1];
                most += elementStart[j + 1] - elementStart[j];
            }
        for (size_t n = 0; n < range; ++n) at[n + 1] += at[n];
        std::vector<uint32_t> incident(at[range]);
        {
            std::vector<uint32_t> fill(at.begin(), at.end() - 1);
            for (uint32_t j = 0; j < mine; ++j)
                for (uint32_t q = elementStart[j]; q < elementStart[j + 1]; ++q) {
                    const int a = elementNodes[q];
                    if (a >= lo && a < hi) incident[fill[static_cast<size_t>(a - lo)]++] = j;
                }
        }
        // Each node's list: the nodes it meets, each once (those up to it alone without the graph),
        // sorted.
        part.start.resize(range + 1);
        part.upTo.resize(range);
        part.nodes.resize(most);
        int* const nodes = part.nodes.data();
        std::vector<int> metBy(static_cast<size_t>(reachHi - reachLo), -1);   // the last node that met each
        int* const seen = metBy.data() - reachLo;
        size_t end = 0;
        int64_t entries = 0;
        int32_t vertices = 0, edges = 0;
        for (int b = lo; b < hi; ++b) {
            const size_t from = end;
            part.start[b - lo] = from;
            nodes[end++] = b;
            seen[b] = b;
            size_t lower = 0;   // of them below b
            auto meet = [&](int a) {   // without branches: half of them are met twice
                const bool fresh = seen[a] != b && (graph || a < b);
                seen[a] = b;
                nodes[end] = a;
                end += fresh;
                lower += fresh && a < b;
            };
            for (uint32_t q = at[b - lo]; q < at[b - lo + 1]; ++q) {
                const uint32_t j = incident[q];
                for (uint32_t k = elementStart[j]; k < elementStart[j + 1]; ++k) meet(elementNodes[k]);
            }
            if (linked) {
                for (size_t q = m_masterStart[b]; q < m_masterStart[b + 1]; ++q) meet(m_masters[q]);
                for (size_t q = slaveStart[b]; q < slaveStart[b + 1]; ++q) meet(slaves[q]);
            }
            int* const v = nodes + from;
            const size_t n = end - from;
            if (n > 32) {
                std::sort(v, v + n);
            } else {
                for (size_t i = 1; i < n; ++i) {
                    const int a = v[i];
                    size_t j = i;
                    for (; j > 0 && v[j - 1] > a; --j) v[j] = v[j - 1];
                    v[j] = a;
                }
            }
            part.upTo[b - lo] = from + lower + 1;
            // Entries of the node's columns, and its neighbours in the graph.
            if (firstEq[b] < 0) continue;
            int64_t below = 0;
            int32_t met = 0;
            for (size_t i = 0; i < n; ++i) {
                const int a = v[i];
                if (a == b || firstEq[a] < 0) continue;
                ++met;
                if (a < b) below += lastEq[a] - firstEq[a] + 1;
            }
            for (int64_t col = firstEq[b]; col <= lastEq[b]; ++col) {
                m_pattern.colStart[col + 1] = below + (col - firstEq[b] + 1);
                entries += below + (col - firstEq[b] + 1);
            }
            if (!graph) continue;
            vertex[b] = vertices++;
            edges += met;
        }
        part.start[range] = end;
        part.nodes.resize(end);
        part.entries = entries;
        part.vertices = vertices;
        part.edges = edges;
    }, parts);
    // Where each range's entries and graph rows start.
    std::vector<int64_t> entriesBefore(static_cast<size_t>(ranges) + 1, 0);
    std::vector<int32_t> verticesBefore(static_cast<size_t>(ranges) + 1, 0), edgesBefore(static_cast<size_t>(ranges) + 1, 0);
    for (int t = 0; t < ranges; ++t) {
        entriesBefore[t + 1] = entriesBefore[t] + lists[t].entries;
        verticesBefore[t + 1] = verticesBefore[t] + lists[t].vertices;
        edgesBefore[t + 1] = edgesBefore[t] + lists[t].edges;
    }
    if (graph) adjacency.adjncy.resize(static_cast<size_t>(edgesBefore[ranges]));
    const size_t nnz = static_cast<size_t>(entriesBefore[ranges]);
    // Every entry's row is written below: the list's items left unmade.
    m_pattern.rowIndex.clear();
    m_pattern.rowIndex.reserve(nnz);
    m_pattern.rowIndex.resize(nnz);
    m_values.clear();
    if (populateValues) m_values.reserve(nnz);
    auto writeRange = [&](int t) {
        const int lo = nodeCut[t], hi = nodeCut[t + 1];
        const RangeLists& part = lists[t];
        int64_t next = entriesBefore[t];   // where the next column starts
        for (int n = lo; n < hi; ++n) {
            if (firstEq[n] < 0) continue;
            // The node's first column: the equations of the nodes below it that it meets, then its
            // own first; each further column those again and its own up to it.
            int64_t* const first = m_pattern.rowIndex.data() + next;
            int64_t* p = first;
            for (size_t e = part.start[n - lo]; e < part.upTo[n - lo]; ++e) {
                const int a = part.nodes[e];
                if (a == n || firstEq[a] < 0) continue;
                for (int64_t r = firstEq[a]; r <= lastEq[a]; ++r) *p++ = r;
            }
            const std::ptrdiff_t below = p - first;
            for (int64_t col = firstEq[n]; col <= lastEq[n]; ++col) {
                if (col > firstEq[n]) p = std::copy(first, first + below, p);
                for (int64_t r = firstEq[n]; r <= col; ++r) *p++ = r;
                next += m_pattern.colStart[col + 1];
                m_pattern.colStart[col + 1] = next;
            }
        }
        if (!graph) return;
        // A node's row in the graph: the graph's nodes it meets but itself, ascending as the nodes are.
        int32_t v = verticesBefore[t], at = edgesBefore[t];
        for (int n = lo; n < hi; ++n) {
            if (firstEq[n] < 0) continue;
            for (size_t e = part.start[n - lo]; e < part.start[n - lo + 1]; ++e) {
                const int a = part.nodes[e];
                if (a == n || firstEq[a] < 0) continue;
                adjacency.adjncy[at++] = vertex[a] + verticesBefore[a >= lo && a < hi ? t : rangeOf(a)];
            }
            adjacency.xadj[++v] = at;
        }
    };
    // A thread's ranges in turn: the pages of their entries' rows brought in first, and once the rows
    // are written those of their values (the kernel's share of it beside the other threads' writes).
    // While the values' pages came in beside the analysis the process's memory map was held, and the
    // analysis's first blocks waited for it.
    const bool populate = parts > 1 && nnz * sizeof(double) >= (size_t{4} << 20);
    RunParallel(parts, 1, [&](int g) {
        const int t0 = ranges * g / parts, t1 = ranges * (g + 1) / parts;
        const int64_t first = entriesBefore[t0], end = entriesBefore[t1];
        if (populate && end > first)
            PopulateForWrite(m_pattern.rowIndex.data() + first, static_cast<size_t>(end - first) * sizeof(int64_t));
        for (int t = t0; t < t1; ++t) writeRange(t);
        if (populate && populateValues && end > first)
            PopulateForWrite(m_values.data() + first, static_cast<size_t>(end - first) * sizeof(double));
    }, parts);
}

void FeaSystem::Scatter(const int* nodes, int nodeCount, const double* k, int order, int64_t c0, int64_t c1,
                        std::vector<double>& values) const
{
    // Active element dofs with their terms, gathered once: dof idx[d]'s terms are terms[from[d] ..
    // from[d + 1]).
    int idx[48];
    int from[49];
    thread_local std::vector<DofTerm> terms;
    terms.clear();
    int count = 0;
    const int ndofs = 6 * nodeCount;
    for (int i = 0; i < ndofs; ++i) {
        int64_t g = static_cast<int64_t>(nodes[i / 6]) * 6 + i % 6;
        const DofTerms of = TermsOf(g);
        if (of.empty()) continue;
        idx[count] = i;
        from[count++] = static_cast<int>(terms.size());
        terms.insert(terms.end(), of.begin(), of.end());
    }
    from[count] = static_cast<int>(terms.size());
    const int64_t* rows = m_pattern.rowIndex.data();
    for (int bi = 0; bi < count; ++bi) {
        int j = idx[bi];
        for (int tj = from[bi]; tj < from[bi + 1]; ++tj) {
            const int64_t b = terms[tj].eq;
            if (b < c0 || b >= c1) continue;
            const double cj = terms[tj].coef;
            // Column b's rows are sorted: a row after the last one found lies after its place (a
            // node's next dof most often at the next place).
            const int64_t end = m_pattern.colStart[b + 1];
            int64_t last = -1, lastPos = -1;
            for (int ai = 0; ai < count; ++ai) {
                double kij = k[static_cast<size_t>(idx[ai]) * order + j];
                if (kij == 0.0) continue;
                for (int ti = from[ai]; ti < from[ai + 1]; ++ti) {
                    const int64_t a = terms[ti].eq;
                    if (a > b) continue;
                    int64_t pos;
                    if (lastPos >= 0 && a > last) {
                        if (lastPos + 1 < end && rows[lastPos + 1] == a) {
                            pos = lastPos + 1;
                        } else {
                            const int64_t* p = std::lower_bound(rows + lastPos + 1, rows + end, a);
                            pos = p != rows + end && *p == a ? p - rows : -1;
                        }
                    } else {
                        pos = m_pattern.Find(a, b);
                    }
                    if (pos >= 0) {
                        values[pos] += kij * terms[ti].coef * cj;
                        last = a;
                        lastPos = pos;
                    }
                }
            }
        }
    }
}

void FeaSystem::AddSpring(int spring, double k, std::vector<double>& values) const
{
    std::vector<DofTerm> v;
    AddSpring(spring, k, 0, m_neq, values, v);
}

void FeaSystem::AddSpring(int spring, double k, int64_t c0, int64_t c1, std::vector<double>& values,
                          std::vector<DofTerm>& v) const
{
    if (k == 0.0) return;
    SpringVector(spring, v);
    for (const DofTerm& tb : v) {
        if (tb.eq < c0 || tb.eq >= c1) continue;
        for (const DofTerm& ta : v) {
            if (ta.eq > tb.eq) continue;
            int64_t pos = m_pattern.Find(ta.eq, tb.eq);
            if (pos >= 0) values[pos] += k * ta.coef * tb.coef;
        }
    }
}

void FeaSystem::SpringVector(int spring, std::vector<DofTerm>& v) const
{
    v.clear();
    const FeaSpring& s = m_model->springs[spring];
    const double d[3] = {s.dir.x, s.dir.y, s.dir.z};
    auto add = [&](int node, double sign) {
        for (int k = 0; k < 3; ++k) {
            if (d[k] == 0.0) continue;
            int64_t g = static_cast<int64_t>(node) * 6 + k;
            for (const DofTerm& t : TermsOf(g)) v.push_back({t.eq, sign * d[k] * t.coef});
        }
    };
    add(s.node, 1.0);
    if (s.node2 >= 0) add(s.node2, -1.0);
}

double FeaSystem::SpringElongation(int spring, const double* disp) const
{
    const FeaSpring& s = m_model->springs[spring];
    const double* u = disp + static_cast<size_t>(s.node) * 6;
    double d = s.dir.x * u[0] + s.dir.y * u[1] + s.dir.z * u[2];
    if (s.node2 >= 0) {
        const double* w = disp + static_cast<size_t>(s.node2) * 6;
        d -= s.dir.x * w[0] + s.dir.y * w[1] + s.dir.z * w[2];
    }
    return d;
}

void FeaSystem::AssembleAll(ElementCache& cache)
{
    const FeaModel& model = *m_model;
    const int parts = AssemblyParts();
    m_values.assign(m_pattern.rowIndex.size(), 0.0);   // its pages made present by Build
    // Each part owns a range of columns and adds the elements' terms there in element order: every
    // entry sums its terms in the same order on any number of threads.
    const int64_t nnz = m_pattern.colStart[m_neq];
    std::vector<int64_t> colCut(static_cast<size_t>(parts) + 1, m_neq);
    colCut[0] = 0;
    for (int t = 1; t < parts; ++t) {
        const int64_t want = nnz / parts * t;
        colCut[t] = std::lower_bound(m_pattern.colStart.begin(), m_pattern.colStart.end(), want) - m_pattern.colStart.begin();
        colCut[t] = std::clamp(colCut[t], colCut[t - 1], m_neq);
    }
    struct Item {
        const int* nodes;
        int nodeCount;
        const double* k;       // null until found
        int order;
        int64_t first, last;   // lowest and highest equation of its terms
    };
    auto span = [&](const int* nodes, int nodeCount, Item& it) {
        it.first = m_neq;
        it.last = -1;
        for (int i = 0; i < 6 * nodeCount; ++i) {
            const int64_t g = static_cast<int64_t>(nodes[i / 6]) * 6 + i % 6;
            for (const DofTerm& t : TermsOf(g)) {
                it.first = std::min(it.first, t.eq);
                it.last = std::max(it.last, t.eq);
            }
        }
    };
    // Plates: the matrices of every shape found or formed side by side. When the new shapes go
    // beyond the cache's size, those it holds are found side by side and the others formed on this
    // thread in plate order (the cache fills here, and the first bad plate is the one reported).
    std::vector<int> active;
    for (size_t i = 0; i < model.plates.size(); ++i)
        if (m_plateActive[i]) active.push_back(static_cast<int>(i));
    std::vector<Item> items(active.size());
    std::vector<const ElementMatrix*> plateK;
    const bool allKept = cache.Plates(
        active.size(), [&](size_t a) { return MakePlateInput(active[a]); },
        [&](size_t a) { return std::pair<int, int>(model.plates[active[a]].number, model.plates[active[a]].line); }, plateK);
    std::atomic<size_t> found{0};
    constexpr int kGrain = 1024;
    RunParallel(static_cast<int>((active.size() + kGrain - 1) / kGrain), 1, [&](int chunk) {
        size_t hits = 0;
        const size_t end = std::min(active.size(), static_cast<size_t>(chunk + 1) * kGrain);
        for (size_t a = static_cast<size_t>(chunk) * kGrain; a < end; ++a) {
            const FeaPlate& p = model.plates[active[a]];
            Item& it = items[a];
            it = {p.node, p.nodeCount, nullptr, 0, 0, 0};
            span(p.node, p.nodeCount, it);
            const ElementMatrix* k = allKept ? plateK[a] : cache.FindPlate(MakePlateInput(active[a]));
            if (k) {
                it.k = k->a.data();
                it.order = k->n;
                ++hits;
            }
        }
        found += hits;
    }, parts);
    if (!allKept) cache.CountHits(found);
    // A matrix the cache does not keep (frames, and shapes beyond its size) is copied; once the
    // copies grow large the elements so far are added.
    std::deque<ElementMatrix> own;
    size_t ownBytes = 0, added = 0;
    std::vector<double> partMax(static_cast<size_t>(parts), 0.0);
    auto add = [&](size_t upTo, bool last) {
        RunParallel(parts, 1, [&](int t) {
            const int64_t c0 = colCut[t], c1 = colCut[t + 1];
            if (c0 == c1) return;
            for (size_t i = added; i < upTo; ++i) {
                const Item& it = items[i];
                if (it.last >= c0 && it.first < c1) Scatter(it.nodes, it.nodeCount, it.k, it.order, c0, c1, m_values);
            }
            if (!last) return;
            std::vector<DofTerm> v;
            for (size_t i = 0; i < model.springs.size(); ++i)
                if (m_springActive[i]) AddSpring(static_cast<int>(i), m_springBaseK[i], c0, c1, m_values, v);
            double most = 0.0;   // stored once: the parts' maxima share a cache line
            for (int64_t j = c0; j < c1; ++j) most = std::max(most, std::fabs(m_values[m_pattern.colStart[j + 1] - 1]));
            partMax[t] = most;
        });
        added = upTo;
        own.clear();
        ownBytes = 0;
    };
    auto keep = [&](size_t i, const ElementMatrix& k, bool copy) {
        Item& it = items[i];
        it.order = k.n;
        if (!copy) {
            it.k = k.a.data();
            return;
        }
        own.push_back(k);
        it.k = own.back().a.data();
        ownBytes += k.a.size() * sizeof(double);
        if (ownBytes > kCopiedBytes) add(i + 1, false);
    };
    for (size_t a = 0; a < active.size(); ++a) {
        if (items[a].k) continue;
        const FeaPlate& p = model.plates[active[a]];
        const ElementMatrix& k = cache.Plate(MakePlateInput(active[a]), p.number, p.line);
        keep(a, k, cache.Transient(&k));
    }
    ElementMatrix k;
    for (size_t i = 0; i < model.frames.size(); ++i) {
        if (!m_frameActive[i]) continue;
        const FeaFrame& f = model.frames[i];
        std::string err;
        if (!FrameStiffness(MakeFrameInput(static_cast<int>(i)), k, &err))
            throw FeaInputError(ElementText("frame", f.number, f.line) + ": " + err);
        items.push_back({f.node, 2, nullptr, 0, 0, 0});
        span(f.node, 2, items.back());
        keep(items.size() - 1, k, true);
    }
    for (size_t i = 0; i < model.solids.size(); ++i) {
        if (!m_solidActive[i]) continue;
        const FeaSolid& s = model.solids[i];
        const ElementMatrix& ks = cache.Solid(MakeSolidInput(static_cast<int>(i)), s.number, s.line);
        items.push_back({s.node, s.nodeCount, nullptr, 0, 0, 0});
        span(s.node, s.nodeCount, items.back());
        keep(items.size() - 1, ks, cache.Transient(&ks));
    }
    add(items.size(), true);
    // A dof that no element stiffens (both members hinged at a joint) stays at zero; a load on it
    // is a mechanism, reported by the analysis.
    // The parts' columns looked at side by side, their free equations taken in turn.
    const double maxDiag = *std::max_element(partMax.begin(), partMax.end());
    std::vector<std::vector<int64_t>> partFree(static_cast<size_t>(parts));
    RunParallel(parts, 1, [&](int t) {
        for (int64_t j = colCut[t]; j < colCut[t + 1]; ++j) {
            double& d = m_values[m_pattern.colStart[j + 1] - 1];
            if (std::fabs(d) > 1e-14 * maxDiag) continue;
            bool coupled = false;
            for (int64_t p = m_pattern.colStart[j]; p < m_pattern.colStart[j + 1] - 1; ++p) coupled = coupled || m_values[p] != 0.0;
            if (coupled) continue;
            d = maxDiag > 0.0 ? maxDiag : 1.0;
            partFree[static_cast<size_t>(t)].push_back(j);
        }
    });
    m_freeEqs.clear();
    for (const std::vector<int64_t>& f : partFree) m_freeEqs.insert(m_freeEqs.end(), f.begin(), f.end());
}

int64_t FeaSystem::LoadedFreeEquation(const double* rhs, int columns) const
{
    for (int c = 0; c < columns; ++c)
        for (int64_t e : m_freeEqs)
            if (std::fabs(rhs[static_cast<size_t>(c) * m_neq + e]) > 1e-12) return e;
    return -1;
}

namespace {

double PolygonArea(const Vec3* p, int n)
{
    // Half the norm of the summed cross products (plane polygon, any orientation).
    double cx = 0, cy = 0, cz = 0;
    for (int i = 0; i < n; ++i) {
        const Vec3& a = p[i];
        const Vec3& b = p[(i + 1) % n];
        cx += a.y * b.z - a.z * b.y;
        cy += a.z * b.x - a.x * b.z;
        cz += a.x * b.y - a.y * b.x;
    }
    return 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
}

double TetVolume(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d)
{
    double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    double wx = d.x - a.x, wy = d.y - a.y, wz = d.z - a.z;
    return std::fabs(ux * (vy * wz - vz * wy) - uy * (vx * wz - vz * wx) + uz * (vx * wy - vy * wx)) / 6.0;
}

double SolidVolume(const SolidInput& in)
{
    const auto& x = in.xyz;
    switch (in.kind) {
    case SolidKind::T4:
        return TetVolume(x[0], x[1], x[2], x[3]);
    case SolidKind::P615:
        return TetVolume(x[0], x[1], x[2], x[3]) + TetVolume(x[1], x[2], x[3], x[4]) +
               TetVolume(x[2], x[3], x[4], x[5]);
    case SolidKind::NH11:
        return TetVolume(x[0], x[1], x[3], x[4]) + TetVolume(x[1], x[2], x[3], x[6]) +
               TetVolume(x[1], x[4], x[5], x[6]) + TetVolume(x[3], x[4], x[6], x[7]) +
               TetVolume(x[1], x[3], x[4], x[6]);
    }
    return 0.0;
}

}  // namespace

void FeaSystem::BuildLoads(const std::vector<int>& caseIndices, std::vector<double>& rhs, ElementCache&) const
{
    rhs.assign(static_cast<size_t>(m_neq) * caseIndices.size(), 0.0);
    AddLoads(caseIndices, rhs.data());
}

void FeaSystem::BuildLoadColumn(int caseIndex, double* column) const { AddLoads({caseIndex}, column); }

void FeaSystem::AddLoads(const std::vector<int>& caseIndices, double* rhs) const
{
    const FeaModel& model = *m_model;
    const size_t ncol = caseIndices.size();
    std::vector<int> columnOf(model.cases.size(), -1);
    for (size_t c = 0; c < ncol; ++c) columnOf[caseIndices[c]] = static_cast<int>(c);

    model.ForEachNodeLoad([&](int caseIndex, int64_t g, double v) {
        const int c = columnOf[caseIndex];
        if (c >= 0 && v != 0.0) AddDofLoad(g, v, rhs + static_cast<size_t>(c) * m_neq);
    });
    // Frame loads (their self weight included).
    std::vector<FrameLoad> group;
    for (size_t i = 0; i < model.frames.size(); ++i) {
        if (!m_frameActive[i]) continue;
        const FeaFrame& f = model.frames[i];
        FrameInput in;
        bool made = false;
        for (size_t c = 0; c < ncol; ++c) {
            FrameLoadsFor(static_cast<int>(i), caseIndices[c], group);
            if (group.empty()) continue;
            if (!made) {
                in = MakeFrameInput(static_cast<int>(i));
                made = true;
            }
            std::array<double, 12> fe{};
            std::string err;
            if (!FrameEquivalentLoads(in, group.data(), static_cast<int>(group.size()), fe, &err))
                throw FeaInputError(ElementText("frame", f.number, f.line) + ": load: " + err);
            double* col = rhs + c * static_cast<size_t>(m_neq);
            for (int e = 0; e < 2; ++e)
                for (int k = 0; k < 6; ++k)
                    if (fe[6 * e + k] != 0.0) AddDofLoad(static_cast<int64_t>(f.node[e]) * 6 + k, fe[6 * e + k], col);
        }
    }
    // Self weight: C= gives the share of gravity along x, y, z (body force γ·C per volume).
    for (size_t c = 0; c < ncol; ++c) {
        const FeaLoadCase& lc = model.cases[caseIndices[c]];
        if (lc.selfWeight[0] == 0.0 && lc.selfWeight[1] == 0.0 && lc.selfWeight[2] == 0.0) continue;
        double* col = rhs + c * static_cast<size_t>(m_neq);
        auto lump = [&](const int* nodes, int n, double weight) {
            for (int i = 0; i < n; ++i)
                for (int k = 0; k < 3; ++k)
                    if (lc.selfWeight[k] != 0.0)
                        AddDofLoad(static_cast<int64_t>(nodes[i]) * 6 + k, weight * lc.selfWeight[k] / n, col);
        };
        for (size_t i = 0; i < model.plates.size(); ++i) {
            if (!m_plateActive[i]) continue;
            PlateInput in = MakePlateInput(static_cast<int>(i));
            lump(model.plates[i].node, in.nodeCount, in.mat.unitWeight * in.thickness * PolygonArea(in.xyz.data(), in.nodeCount));
        }
        for (size_t i = 0; i < model.solids.size(); ++i) {
            if (!m_solidActive[i]) continue;
            SolidInput in = MakeSolidInput(static_cast<int>(i));
            lump(model.solids[i].node, model.solids[i].nodeCount, in.mat.unitWeight * SolidVolume(in));
        }
    }
}

}  // namespace qelfea
