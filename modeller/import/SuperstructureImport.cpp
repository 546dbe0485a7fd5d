// The 3-D base nodes of the superstructure and the columns and braces standing on them.
#include "import/SuperstructureImport.h"

#include "data/CalParaRecords.h"
#include "entities/UpperMembers.h"
#include "precalc/ClassUpperImport.h"

void UpperColumnBraceReader::ReadBaseNodes(std::vector<UpNode>& nodes) {
  if (nRead3D == 0 || members == nullptr) return;
  // The collector reads under the switch it is given, whatever the parameters hold meanwhile.
  const int kept = g_JcPara.nRead3D;
  g_JcPara.nRead3D = nRead3D;
  UpperNodeTable table;
  int count = 0;
  ReadBaseColumnsAndBraces(*members, table, count);
  g_JcPara.nRead3D = kept;
  const int first = static_cast<int>(nodes.size());
  for (int i = 0; i < count; ++i) {
    const UpperNodeRecord& r = table[static_cast<std::size_t>(i)];
    UpNode n;
    n.x = r.x, n.y = r.y, n.z = r.z;
    n.elevation = static_cast<float>(r.z);
    n.upperIndex = -1;
    n.storey = -1;
    n.id_old = r.id;
    n.JcAdd = 2;
    nodes.push_back(n);
  }
  // The collector counted its nodes from 0: their places follow the list's earlier nodes.
  members->columnsByNode.clear();
  for (auto& c : members->columns) {
    c->nodeIndex += first;
    members->columnsByNode[c->nodeIndex] = c.get();
  }
  members->bracesByNode.clear();
  for (auto& b : members->braces) {
    b->nodeIndex += first;
    members->bracesByNode[b->nodeIndex] = b.get();
  }
  columnCount = static_cast<int>(members->columns.size());
  braceCount = static_cast<int>(members->braces.size());
  columnSectionCount = static_cast<int>(members->columnSections.size());
  braceSectionCount = static_cast<int>(members->braceSections.size());
}

void TakeHeldFoundations(const UpperFoundationMembers& holder, UpperFoundationSet& set) {
  for (std::size_t i = 0; i < holder.mainSlabs.size(); ++i) {
    set.rafts.push_back(holder.mainSlabs[i]);
    set.rafts.back().idUp = static_cast<std::int32_t>(i + 1);
  }
  for (const QelFBeamDef& d : holder.fbeamDefs) set.beamDefs.push_back({d.b, d.h, d.bb, d.h1, d.h2, d.ec, d.key});
  for (const QelFBeamApp& a : holder.fbeamApps) set.beams.push_back({a.id, a.def, a.grid, a.elevation, a.ec});
}
