// Grid axes: the lines on an axis and their chains.
#include "model/CZivAxis.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <utility>

#include "geometry/geArc2d.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

// Keeps the grid lines that belong to an axis, tests whether a line lies on it and orders loose
// lines into end-to-end chains. The axis test reads nodes from the global current model, so
// g_pCurModel must be set, while chaining uses the model passed in and touches no axis object.
CElemOnAxis::~CElemOnAxis() = default;

void CElemOnAxis::AddGridLine(int index) { CElemOnNode::AddUnique(m_aGridLine, index); }

CZivAxis::CZivAxis() : m_pElemOnAxis(new CElemOnAxis) {}

CZivAxis::~CZivAxis() { delete m_pElemOnAxis; }

CZivAxis* CZivAxis::clone() const {
  auto* p = new CZivAxis;
  p->m_nIndex = m_nIndex;
  p->m_nIdOld = m_nIdOld;
  p->m_nNode1 = m_nNode1;
  p->m_nNode2 = m_nNode2;
  p->m_strName = m_strName;
  // The constructor already gave the copy its own list object, so the contents are copied and not
  // the pointer, which both destructors would otherwise delete.
  p->m_pElemOnAxis->GetGridLineArray().Copy(m_pElemOnAxis->GetGridLineArray());
  return p;
}

int CZivAxis::IsGridLineOnAxis(const CZivLine* line) const {
  const CZivNodeArray& nodes = g_pCurModel->m_aZivNode;
  if (!line->IsArcGrid()) {
    if (m_nNode1 < 0) return 0;
    const geLine2d axis(nodes.GetAt(m_nNode1 - 1)->GetPos().To2d(), nodes.GetAt(m_nNode2 - 1)->GetPos().To2d());
    return line->GetLine2d().OnSameLine(axis, xTol::kTolDefault) ? 1 : 0;
  }
  if (m_nNode1 >= 0) return 0;
  // Undoes the arc encoding: centre index 7 is stored as -8, and 8 - 1 gives 7 again. The second
  // node lies on the circle and sets its radius.
  const gePoint2d centre = nodes.GetAt(-m_nNode1 - 1)->GetPos().To2d();
  const gePoint2d onCircle = nodes.GetAt(m_nNode2 - 1)->GetPos().To2d();
  geArc2d circle;
  circle.SetCircle(centre, centre.DistanceTo(onCircle));
  return line->GetArc2d().OnSameCircle(circle, xTol::kTolDefault) ? 1 : 0;
}

void CZivAxis::GetLineChains(const CBaseModel& model, const std::vector<int>& lines, std::vector<std::vector<int>>& chainLines,
                             std::vector<std::vector<int>>& chainNodes) {
  constexpr size_t kMaxChains = 1000;
  const int n = static_cast<int>(lines.size());
  std::vector<char> visited(static_cast<size_t>(n), 0);
  auto ends = [&lines, &model](int k) {
    const CZivLine& l = *model.m_aZivLine[lines[static_cast<size_t>(k)]];
    return std::pair<int, int>(l.GetBgZivNode(), l.GetEdZivNode());
  };
  for (int first = 0; first < n && chainLines.size() < kMaxChains; ++first) {
    if (visited[static_cast<size_t>(first)] != 0) continue;
    visited[static_cast<size_t>(first)] = 1;
    if (lines[static_cast<size_t>(first)] < 0) continue;
    std::deque<int> cl{lines[static_cast<size_t>(first)]};
    const auto [s, e] = ends(first);
    std::deque<int> cn{s, e};
    // The open end nodes are f at the front and b at the back; h and g are the nodes just inside
    // them. A candidate leading back to h or g would double the end line, so it is left for
    // another chain.
    int f = s, h = e, b = e, g = s;
    for (int pass = 0; pass < n; ++pass)
      for (int k = 0; k < n; ++k) {
        if (visited[static_cast<size_t>(k)] != 0 || lines[static_cast<size_t>(k)] < 0) continue;
        const auto [ks, ke] = ends(k);
        int far;
        if (ke == f && ks != h) far = ks;
        else if (ks == f && ke != h) far = ke;
        else continue;
        visited[static_cast<size_t>(k)] = 1;
        cl.push_front(lines[static_cast<size_t>(k)]);
        cn.push_front(far);
        h = f;
        f = far;
        break;
      }
    // Each pass joins at most one line. For lines (1,2), (2,3), (0,1) the front walk has added
    // node 0 and this one adds 3: nodes 0, 1, 2, 3 and lines third, first, second.
    for (int pass = 0; pass < n; ++pass)
      for (int k = 0; k < n; ++k) {
        if (visited[static_cast<size_t>(k)] != 0 || lines[static_cast<size_t>(k)] < 0) continue;
        const auto [ks, ke] = ends(k);
        int far;
        if (ks == b && ke != g) far = ke;
        else if (ke == b && ks != g) far = ks;
        else continue;
        visited[static_cast<size_t>(k)] = 1;
        cl.push_back(lines[static_cast<size_t>(k)]);
        cn.push_back(far);
        g = b;
        b = far;
        break;
      }
    chainLines.emplace_back(cl.begin(), cl.end());
    chainNodes.emplace_back(cn.begin(), std::next(cn.begin(), static_cast<long>(std::min<size_t>(cn.size(), 1000))));
  }
}
