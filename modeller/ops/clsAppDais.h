#pragma once
// Pile-cap placement (member kind 32): caps of the selected definition at picked nodes (mode 10),
// copies of a model cap (888), caps sized by the preliminary calculation at picked nodes (11) or
// for the columns inside a polygon (22), and one cap drawn as a polygon around placed piles (12).
#include "geometry/zorZiv.h"
#include "ops/clsAppBase.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

class clsJcModelDb;
class V_qelAppDais;
class V_qelAppNode;
class V_Dlg_SetAppPara_Dais;
class V_Dlg_SetAppPara_RoundDais;
class V_Dlg_SetAutoPara;
class V_Dlg_SetPara_Dais_MultiColWall;
struct CapPlacementValues;

/// Most piles a polygon cap takes.
constexpr int kMaxPolygonCapPiles = 100;

class clsAppDais : public clsAppBase {
 public:
  enum : int { kModeApp = 10, kModeAuto = 11, kModePolygon = 12, kModeUnite = 22 };
  clsAppDais() = default;
  clsAppDais(const clsAppDais&) = delete;
  clsAppDais& operator=(const clsAppDais&) = delete;
  ~clsAppDais();

  /// Nodes, columns and caps pickable; mode 10 opens the placement window (0 without a cap
  /// definition); mode 11 reads "DAISAutoPara" and opens the automatic window (0 when the model
  /// database cannot be opened).
  int BeginPick() override;
  /// The windows of the mode closed, the layer locks given back, the docked panels closed.
  void EndPick() override;
  /// Modes 10 and 888: caps at the collected nodes; mode 11: AutoCapsAtNodes.
  void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  /// Modes 10 and 888: the caps the object under the cursor would give, in magenta, not kept.
  void OnDraw(w3nDrawContext* view, w3nDbBlock* object, const w3nPoint3d& point) override;
  using clsAppBase::OnDraw;

  /// False for a missing node, a node with an isolated footing or a strip footing through it;
  /// with a column true when it carries no pier; with only a brace true in modes 10 and 11; with
  /// neither true except in mode 11.
  bool CapNodeAccepts(const V_qelAppNode* node) const;
  /// A pick that gave no node for a cap: the reason of the first picked node that holds another
  /// foundation member (footing, strip footing, pier), and the command fails.
  void SayWhyNoCap(const std::vector<w3nDbBlock*>& objects) const;
  /// The nodes the picked objects give (pick style 0; style 1 in mode 10: the nodes of the picked
  /// grid line's axis that accept a cap).
  void CollectCapNodes(const std::vector<w3nDbBlock*>& objects, int pickStyle, std::vector<w3nUniqueID>& ids) const;
  /// The cap record mode 10 or 888 gives at the node; null when there is no definition.
  V_qelAppDais* MakeCapAtNode(const w3nUniqueID& nodeId, const CapPlacementValues& values);
  /// Creates the cap at the node (mode 10: only when the window's values validate).
  bool CreateCapAtNode(const w3nUniqueID& nodeId, const CapPlacementValues& values);
  /// The node's cap erased, the new one added on its layer and linked to the node, its range
  /// (polygon modes: also its outline at elevation 0) computed.
  void AddCapToModel(V_qelAppDais* cap, const w3nUniqueID& nodeId);

  /// Mode 11: TmpData "nn" per accepted node, the layout of mode 1, the new caps loaded.
  void AutoCapsAtNodes(const std::vector<w3nDbBlock*>& objects);
  /// Mode 22 ("dravo_dais_unite"): a polygon, the merged-cap window, the layout of mode 2.
  void UniteCaps();
  /// Steps of UniteCaps after the polygon was drawn (plan vertices): false when nothing was created,
  /// why then telling the reason.
  bool UniteCapsInPolygon(const std::vector<zorZiv::zorPoint2D>& polygon, int centreOption, int severalCaps,
                          double bottomElevation, int reference, const wchar_t*& why);
  /// The definitions and caps of the model database flagged new become drawing blocks (centre
  /// flag 1: each cap gets its centre mark); found tells whether app_dais held a new cap. The
  /// flags are reset to 0.
  void LoadNewCaps(clsJcModelDb& db, bool& found, int centreFlag);

  /// Mode 12 ("dravo_dais_random"): the polygon-cap window and a polygon around placed piles.
  void PolygonCap();
  /// The cap of the polygon (plan vertices) around the piles inside it, with the window's values:
  /// 1 created; 0 no pile inside ("围区内没有发现桩！"); −1 more than 100 piles ("围区内的桩数不能大于100根！");
  /// −2 no node or an outline that vanished.
  int PolygonCapAround(std::vector<zorZiv::zorPoint2D> polygon, double bottomElevation, int reference, int height);

 private:
  V_Dlg_SetAppPara_Dais* m_pAppWnd = nullptr;
  V_Dlg_SetAppPara_RoundDais* m_pRoundWnd = nullptr;
  V_Dlg_SetAutoPara* m_pAutoWnd = nullptr;
  V_Dlg_SetPara_Dais_MultiColWall* m_pMultiWnd = nullptr;
};

/// Commands "dravo_dais_app", "dravo_dais_auto", "dravo_dais_unite", "dravo_dais_random".
void DaisAppCommand();
void DaisAutoCommand();
void DaisUniteCommand();
void DaisRandomCommand();
