/*
 * Turns a plate and frame model into a list of nodes, each with weights on plate corner moments.
 * Build reduces the plates to centres and normals, indexes them by edge and by node, and marks the
 * edges that carry a frame. Around each marked node it joins plates into sides, gathers a patch of
 * plates for each side and fits a plane through their centres to get the weights. m_nodes, m_start
 * and m_terms grow together, with m_start one entry longer than m_nodes. The weights depend on
 * geometry and activity alone, so Build has to run again when either changes.
 */
#include "BeamLineMoments.h"

#include "FeaModel.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

namespace qelfea {
namespace {

// One key for both directions of an edge: (7, 3) and (3, 7) both put 3 in the upper half and 7 in
// the lower. The casts through uint32_t keep a sign from spreading into the upper half.
uint64_t EdgeKey(int a, int b)
{
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

using V3 = Eigen::Vector3d;

V3 At(const FeaModel& m, int node) { return V3(m.nodes[node].xyz.x, m.nodes[node].xyz.y, m.nodes[node].xyz.z); }

struct PlateShape {
    int corner[4] = {0, 0, 0, 0};   // positions in the plate's node list of its distinct nodes
    int count = 0;
    V3 centre = V3::Zero();
    V3 normal = V3::Zero();          // unit; zero for a plate without area
};

// Drops repeated nodes, so a plate with nodes 5, 6, 7, 7 becomes a triangle with corners 0, 1, 2.
// There is room for four distinct nodes, and the node indices must already be valid.
PlateShape ShapeOf(const FeaModel& m, const FeaPlate& p)
{
    PlateShape s;
    for (int a = 0; a < p.nodeCount; ++a) {
        bool seen = false;
        for (int k = 0; k < s.count; ++k) seen = seen || p.node[s.corner[k]] == p.node[a];
        if (!seen) s.corner[s.count++] = a;
    }
    V3 x[4];
    for (int k = 0; k < s.count; ++k) {
        x[k] = At(m, p.node[s.corner[k]]);
        s.centre += x[k];
    }
    if (s.count < 3) return s;
    s.centre /= s.count;
    // A quad takes the cross product of its diagonals, which uses all four corners even when they
    // are not quite in one plane; a triangle takes two of its sides.
    const V3 n = s.count == 4 ? V3((x[2] - x[0]).cross(x[3] - x[1])) : V3((x[1] - x[0]).cross(x[2] - x[0]));
    if (n.norm() > 0.0) s.normal = n.normalized();
    return s;
}

// Expects unit normals. The absolute value lets plates of opposite orientation match, and the
// tolerance allows a tilt of about 4.5e-5 radians. Offsets are not compared: the plates tested in
// Build are linked through shared nodes.
bool SamePlane(const V3& a, const V3& b) { return std::abs(a.dot(b)) >= 1.0 - 1e-9; }

// Finds the root of a set, which is its own parent, and shortens the path on the way by pointing
// entries at their grandparents.
int Find(std::vector<int>& parent, int i)
{
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
}

}  // namespace

void BeamLineMoments::Build(const FeaModel& m, const std::function<bool(int)>& plateActive,
                            const std::function<bool(int)>& frameActive)
{
    m_nodes.clear();
    // The single 0 is the start of the first entry, so the early returns below leave a valid empty
    // result.
    m_start.assign(1, 0);
    m_terms.clear();
    const int nodeCount = static_cast<int>(m.nodes.size());
    auto validNode = [&](int n) { return n >= 0 && n < nodeCount; };
    bool anyFrame = false;
    for (size_t i = 0; i < m.frames.size() && !anyFrame; ++i) anyFrame = frameActive(static_cast<int>(i));
    if (!anyFrame) return;

    const int np = static_cast<int>(m.plates.size());
    std::vector<PlateShape> shape(np);
    std::vector<uint8_t> usable(np, 0);
    std::unordered_map<uint64_t, std::vector<int>> edgePlates;
    for (int i = 0; i < np; ++i) {
        const FeaPlate& p = m.plates[i];
        if (!plateActive(i)) continue;
        bool nodesOk = p.nodeCount >= 3;
        for (int a = 0; a < p.nodeCount; ++a) nodesOk = nodesOk && validNode(p.node[a]);
        if (!nodesOk) continue;
        shape[i] = ShapeOf(m, p);
        if (shape[i].count < 3 || shape[i].normal.isZero()) continue;
        usable[i] = 1;
        const PlateShape& s = shape[i];
        // Walks the distinct corners as a closed ring, so a repeated node makes no edge of zero
        // length.
        for (int k = 0; k < s.count; ++k)
            edgePlates[EdgeKey(p.node[s.corner[k]], p.node[s.corner[(k + 1) % s.count]])].push_back(i);
    }
    // Beam edges: active frames along a plate edge.
    std::unordered_set<uint64_t> beamEdges;
    std::vector<uint8_t> onLine(nodeCount, 0);
    for (size_t i = 0; i < m.frames.size(); ++i) {
        const FeaFrame& f = m.frames[i];
        if (!frameActive(static_cast<int>(i)) || !validNode(f.node[0]) || !validNode(f.node[1]) || f.node[0] == f.node[1])
            continue;
        const uint64_t key = EdgeKey(f.node[0], f.node[1]);
        // A frame that does not join two neighbouring corners of a usable plate, such as one
        // across a diagonal, parts nothing.
        if (edgePlates.count(key) == 0) continue;
        beamEdges.insert(key);
        onLine[f.node[0]] = onLine[f.node[1]] = 1;
    }
    if (beamEdges.empty()) return;
    auto isBeam = [&](int a, int b) { return beamEdges.count(EdgeKey(a, b)) != 0; };
    // Plates of every node (CSR).
    std::vector<int> first(nodeCount + 1, 0), plateOf;
    // Counts are stored one place ahead so that the running sum turns them into starts: nodes with
    // 2, 1 and 3 plates give 0, 2, 3, 6.
    for (int i = 0; i < np; ++i)
        if (usable[i])
            for (int k = 0; k < shape[i].count; ++k) ++first[m.plates[i].node[shape[i].corner[k]] + 1];
    for (int n = 0; n < nodeCount; ++n) first[n + 1] += first[n];
    plateOf.resize(first[nodeCount]);
    {
        // The write positions advance in a copy, leaving the starts in `first` intact.
        std::vector<int> fill(first.begin(), first.end() - 1);
        for (int i = 0; i < np; ++i)
            if (usable[i])
                for (int k = 0; k < shape[i].count; ++k) plateOf[fill[m.plates[i].node[shape[i].corner[k]]]++] = i;
    }

    std::vector<int> parent;
    for (int n = 0; n < nodeCount; ++n) {
        if (!onLine[n]) continue;
        if (first[n] == first[n + 1]) continue;
        const std::vector<int> around(plateOf.begin() + first[n], plateOf.begin() + first[n + 1]);
        const V3 normal = shape[around[0]].normal;
        bool flat = true;
        for (int p : around) flat = flat && SamePlane(shape[p].normal, normal);
        if (!flat) continue;
        // Sides: plates joined across the node's edges that carry no beam.
        const int count = static_cast<int>(around.size());
        parent.resize(count);
        std::iota(parent.begin(), parent.end(), 0);
        for (int k = 0; k < count; ++k) {
            const FeaPlate& p = m.plates[around[k]];
            const PlateShape& s = shape[around[k]];
            for (int c = 0; c < s.count; ++c) {
                if (p.node[s.corner[c]] != n) continue;
                // The two steps reach the next and the previous corner: with 4 corners, corner 0
                // looks at 1 and 3.
                for (int step : {1, s.count - 1}) {
                    const int other = p.node[s.corner[(c + step) % s.count]];
                    // A beam edge joins nothing. Of four quads around a node, a beam running
                    // straight through leaves two sides and beams on all four edges leave four,
                    // while a beam ending there leaves one side and the node is skipped below.
                    if (isBeam(n, other)) continue;
                    for (int q : edgePlates[EdgeKey(n, other)]) {
                        const auto it = std::find(around.begin(), around.end(), q);
                        if (it != around.end()) parent[Find(parent, k)] = Find(parent, static_cast<int>(it - around.begin()));
                    }
                }
            }
        }
        std::vector<std::vector<int>> sides;
        std::vector<int> sideOfRoot(count, -1);
        for (int k = 0; k < count; ++k) {
            const int root = Find(parent, k);
            if (sideOfRoot[root] < 0) {
                sideOfRoot[root] = static_cast<int>(sides.size());
                sides.emplace_back();
            }
            sides[sideOfRoot[root]].push_back(around[k]);
        }
        if (sides.size() < 2) continue;

        // Plan axes of the plane, as the plate element takes them.
        V3 ex = V3::UnitX() - normal.x() * normal;
        // Global X has almost no part in a plane whose normal runs along it, so Y takes over:
        // normal (1, 0, 0) gives ex along Y and ey along Z.
        if (ex.norm() < 1e-3) ex = V3::UnitY() - normal.y() * normal;
        ex.normalize();
        const V3 ey = normal.cross(ex);
        const V3 origin = At(m, n);
        // Each side's weights add up to this share, so a node's weights add up to 1 and a constant
        // moment comes back unchanged.
        const double share = 1.0 / static_cast<double>(sides.size());
        for (const std::vector<int>& side : sides) {
            // The side's plates and the plates around their corners off beam lines.
            std::vector<int> patch = side;
            // Runs over the side, not the growing patch, so the patch gains one ring of neighbours
            // at most.
            for (int p : side) {
                const PlateShape& s = shape[p];
                for (int c = 0; c < s.count; ++c) {
                    const int a = m.plates[p].node[s.corner[c]];
                    // Going round a corner on a beam line could bring in plates from across the
                    // beam.
                    if (onLine[a]) continue;
                    for (int k = first[a]; k < first[a + 1]; ++k) {
                        const int q = plateOf[k];
                        // A plate reached from several corners is taken once, or it would count
                        // more than once in the fit.
                        if (SamePlane(shape[q].normal, normal) && std::find(patch.begin(), patch.end(), q) == patch.end())
                            patch.push_back(q);
                    }
                }
            }
            // Linear fit a0 + a1·u + a2·v of the centre values, taken at the node (u = v = 0):
            // the weight of sample j is the first entry of N⁻¹·[1, u_j, v_j], N = Σ [1, u, v]ᵀ[1, u, v].
            double scale = 0.0;
            // Dividing by the largest distance keeps the coordinates within 1, so the test on the
            // eigenvalues does not depend on mesh size or units.
            for (int q : patch) scale = std::max(scale, (shape[q].centre - origin).norm());
            Eigen::Matrix3d normalMatrix = Eigen::Matrix3d::Zero();
            std::vector<Eigen::Vector3d> rows;
            for (int q : patch) {
                const V3 d = shape[q].centre - origin;
                const Eigen::Vector3d row(1.0, d.dot(ex) / scale, d.dot(ey) / scale);
                rows.push_back(row);
                normalMatrix += row * row.transpose();
            }
            bool fitted = false;
            if (patch.size() >= 3 && scale > 0.0) {
                Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> eig(normalMatrix, Eigen::EigenvaluesOnly);
                const Eigen::Vector3d lambda = eig.eigenvalues();
                // Eigenvalues come in ascending order. Centres on one straight line leave the
                // slope across it open and make the smallest about zero, and the side then takes
                // the simple mean below.
                if (lambda(0) > 1e-6 * lambda(2)) {
                    const Eigen::Matrix3d inverse = normalMatrix.inverse();
                    for (size_t j = 0; j < patch.size(); ++j) {
                        // On a unit square mesh with a straight beam running on past the node, a
                        // side has 8 samples, 4 at distance 0.5 and 4 at 1.5. The fit gives 0.375
                        // and -0.125 each, adding up to 1; with two sides these halve to 0.1875
                        // and -0.0625. Negative weights are normal, as the node lies outside the
                        // samples.
                        const double w = inverse.row(0).dot(rows[j]) * share;
                        const PlateShape& s = shape[patch[j]];
                        // The centre value is the mean of the corner values, so the weight is
                        // split evenly. Terms name positions in the plate's own node list, hence
                        // s.corner[c] and not c.
                        for (int c = 0; c < s.count; ++c) m_terms.push_back({patch[j], s.corner[c], w / s.count});
                    }
                    fitted = true;
                }
            }
            if (!fitted)   // too few samples for a plane: the side's own corners at the node
                for (int p : side)
                    for (int c = 0; c < m.plates[p].nodeCount; ++c)
                        if (m.plates[p].node[c] == n) {
                            // With two sides and two plates on this one, each corner gets 0.5 / 2
                            // = 0.25. Stopping at the first match keeps a repeated node from
                            // counting twice.
                            m_terms.push_back({p, c, share / static_cast<double>(side.size())});
                            break;
                        }
        }
        m_nodes.push_back(n);
        // Pushed once the terms of all sides are in, as it marks both the end of this entry and
        // the start of the next.
        m_start.push_back(m_terms.size());
    }
}

}  // namespace qelfea
