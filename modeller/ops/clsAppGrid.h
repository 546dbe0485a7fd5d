#pragma once
// Grid lines added in the foundation model: a straight line between two picked nodes
// ("dravo_grid2ps"), and the deletion of such lines with the members on them ("dravo_delgrid2ps").
#include "ops/clsAppBase.h"

class V_qelAppNode;
class V_qelAppNet;

class clsAppGrid_LJ : public clsAppBase {
 public:
  /// Only nodes pickable.
  int BeginPick() override;
  void EndPick() override;
  /// Pairs of nodes until a node pick is cancelled: each pair goes to OnPickObjects.
  int PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback) override;
  int PickTwoNodesLoop();
  /// The grid line between the two picked nodes (jcAdd 1, axis −1), linked to both.
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  /// A mark at the node under the cursor, and the line from the first node to the cursor.
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  using clsAppBase::OnDraw;

  /// The new grid line between the nodes; null, with the reason on the command line, for one node
  /// picked twice or two nodes already joined.
  static V_qelAppNet* AddGridLine(V_qelAppNode* first, V_qelAppNode* second);

  void SetPickedNode(int index, V_qelAppNode* node) { m_pNodes[index] = node; }

 private:
  int m_nPicked = 0;
  V_qelAppNode* m_pNodes[2] = {nullptr, nullptr};
  w3nPoint3d m_point{0, 0, 0};
};

class clsDelGrid_LJ : public clsAppBase {
 public:
  /// Only grid lines pickable; the groups of grid lines, beams, tie beams and strips open for
  /// writing inside an edit bracket until EndPick.
  int BeginPick() override;
  void EndPick() override;
  /// Erases the selected grid lines added in the foundation model; others are left.
  void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
};

/// Commands "dravo_grid2ps" and "dravo_delgrid2ps".
void Grid2PsCommand();
void DelGrid2PsCommand();

extern const wchar_t* const kSameNodeGridMessage;
extern const wchar_t* const kJoinedNodesGridMessage;
