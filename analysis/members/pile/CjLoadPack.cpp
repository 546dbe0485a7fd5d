// The settlement model's loads packed by level in trees of plan boxes.
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "members/pile/CjModel.h"

namespace {

// Splits loads [begin, end) of the level (their order in `order`) at the median of the box's longer
// side until at most kLeaf remain; nodes depth first.
void Build(cjLoadPack::Level& lv, std::vector<int>& order, const std::vector<double>& x,
           const std::vector<double>& y, int begin, int end) {
  const std::size_t self = lv.nodes.size();
  cjLoadPack::Node node{x[order[begin]], y[order[begin]], x[order[begin]], y[order[begin]], begin, end, 0};
  for (int i = begin + 1; i < end; ++i) {
    node.x0 = std::min(node.x0, x[order[i]]);
    node.x1 = std::max(node.x1, x[order[i]]);
    node.y0 = std::min(node.y0, y[order[i]]);
    node.y1 = std::max(node.y1, y[order[i]]);
  }
  lv.nodes.push_back(node);
  if (end - begin > cjLoadPack::kLeaf && (node.x1 > node.x0 || node.y1 > node.y0)) {
    const std::vector<double>& c = node.x1 - node.x0 >= node.y1 - node.y0 ? x : y;
    const int mid = begin + (end - begin) / 2;
    std::nth_element(order.begin() + begin, order.begin() + mid, order.begin() + end,
                     [&](int a, int b) { return c[a] < c[b] || (c[a] == c[b] && a < b); });
    Build(lv, order, x, y, begin, mid);
    Build(lv, order, x, y, mid, end);
  }
  lv.nodes[self].next = static_cast<int>(lv.nodes.size());
}

}  // namespace

cjLoadPack::cjLoadPack(const cjModel& model) : m_pModel(&model) {
  std::map<double, int> levelOf;
  std::vector<std::vector<int>> members;
  for (INT_PTR i = 0; i < model.m_aLoad.GetSize(); ++i) {
    const cjLoad* l = model.m_aLoad[i];
    // A load at no finite place adds nothing to a point's stress and is nobody's nearest.
    if (l == nullptr || !std::isfinite(l->m_pos.x) || !std::isfinite(l->m_pos.y) || !std::isfinite(l->m_pos.z)) continue;
    const auto [it, added] = levelOf.emplace(l->m_pos.z, static_cast<int>(members.size()));
    if (added) members.emplace_back();
    members[static_cast<std::size_t>(it->second)].push_back(static_cast<int>(i));
  }
  m_aLevel.resize(members.size());
  for (std::size_t g = 0; g < members.size(); ++g) {
    Level& lv = m_aLevel[g];
    const std::vector<int>& in = members[g];
    const int n = static_cast<int>(in.size());
    std::vector<double> x(in.size()), y(in.size());
    for (int k = 0; k < n; ++k) {
      x[static_cast<std::size_t>(k)] = model.m_aLoad[in[static_cast<std::size_t>(k)]]->m_pos.x;
      y[static_cast<std::size_t>(k)] = model.m_aLoad[in[static_cast<std::size_t>(k)]]->m_pos.y;
    }
    std::vector<int> order(in.size());
    std::iota(order.begin(), order.end(), 0);
    Build(lv, order, x, y, 0, n);
    lv.z = model.m_aLoad[in.front()]->m_pos.z;
    for (int k : order) {
      const cjLoad& l = *model.m_aLoad[in[static_cast<std::size_t>(k)]];
      const double a = l.m_dLength * l.m_dWidth;
      lv.x.push_back(l.m_pos.x);
      lv.y.push_back(l.m_pos.y);
      lv.area.push_back(a);
      lv.force.push_back(l.m_dP0 * a);
      lv.reboundForce.push_back(std::max(0.0, l.m_dP - l.m_dP0) * a);
      lv.index.push_back(in[static_cast<std::size_t>(k)]);
    }
  }
}

int cjLoadPack::Nearest(double x, double y, double reach2) const {
  // The list's search in order of position: the first below 5 mm ends it; else a smaller distance, or
  // an equal one earlier in the list, takes the place.
  constexpr double kClose = 0.005;
  bool close = false;
  double best = 1000000.0;
  int found = -1;
  for (const Level& lv : m_aLevel) {
    const int nodes = static_cast<int>(lv.nodes.size());
    for (int n = 0; n < nodes;) {
      const Node& node = lv.nodes[static_cast<std::size_t>(n)];
      const double ax = std::max({node.x0 - x, x - node.x1, 0.0}), ay = std::max({node.y0 - y, y - node.y1, 0.0});
      const double low = ax + ay;
      if ((close ? low >= kClose : low > best) || (ax * ax + ay * ay) * (1.0 - 1e-12) >= reach2) {
        n = node.next;
        continue;
      }
      if (node.next != n + 1) {
        ++n;
        continue;
      }
      for (int i = node.begin; i < node.end; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double dx = lv.x[k] - x, dy = lv.y[k] - y;
        if (!(dx * dx + dy * dy < reach2)) continue;
        const double d = std::fabs(dx) + std::fabs(dy);
        const int at = lv.index[k];
        if (d < kClose) {
          if (!close || at < found) found = at;
          close = true;
        } else if (!close && (d < best || (d == best && at < found))) {
          best = d;
          found = at;
        }
      }
      n = node.next;
    }
  }
  return found;
}
