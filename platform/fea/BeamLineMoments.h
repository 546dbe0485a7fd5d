#pragma once
// Plate moments at the nodes of beam lines. A frame along plate edges carries line loads and
// torsion, so the plate moment across it has a kink (and a jump by the torsion's gradient) on
// the line; averaging the element corners of both sides flattens the peak to the mean of the
// first element rows. At a node where beam edges part its plates into sides, each side's
// moments are fitted (least squares, linear in plan) to the element-centre moments of the side's
// plates and of their neighbours across edges without a beam, and taken at the node; the node
// gets the mean of its sides. The result stays linear in the displacements, so combinations of
// cases are combinations of the node values.

#include <cstddef>
#include <functional>
#include <vector>

namespace qelfea {

struct FeaModel;

/// Node moments beside beam lines as fixed weights on the plates' corner moments.
class BeamLineMoments {
public:
    /// Weight on the moments (mx, my, mxy) of one plate at one of its corners.
    struct Term {
        int plate = 0;
        int corner = 0;
        double weight = 0.0;
    };

    /// Finds the nodes whose plates the beam edges part into two or more sides (active entities
    /// only) and their weights. Nodes whose plates are not in one plane are left out.
    void Build(const FeaModel& m, const std::function<bool(int)>& plateActive,
               const std::function<bool(int)>& frameActive);

    size_t NodeCount() const { return m_nodes.size(); }
    /// Node position (list position in the model) of entry i.
    int Node(size_t i) const { return m_nodes[i]; }
    /// Terms of entry i: [begin, end).
    const Term* Begin(size_t i) const { return m_terms.data() + m_start[i]; }
    const Term* End(size_t i) const { return m_terms.data() + m_start[i + 1]; }

private:
    std::vector<int> m_nodes;
    std::vector<size_t> m_start{0};
    std::vector<Term> m_terms;
};

}  // namespace qelfea
