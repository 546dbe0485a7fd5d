#pragma once
// The page "桩筏筏板弹性地基梁计算参数(包括有限元计算的独基，承台，防水板)" of the parameter dialog
// (template 3017): method, superstructure stiffness, walls on the slab, mesh, foundation type,
// subgrade reaction coefficient and pile stiffness, and the plate elements' reinforcement options
// of the finite-element raft analysis.
#include "data/CalParaRecords.h"
#include "dlg/LoadPageControls.h"
#include "dlgbase/V_Dlg_Base.h"
#include "ui/HelpInfo.h"

class JCParaModel;

class V_Dlg_Raft_Para : public V_ChildDlg_Base {
 public:
  static constexpr UINT kTemplate = 3017;
  enum : int {
    kStiffness = 13031, kMethod = 13033, kElastic = 13034, kIterate = 3104, kFixity = 1038, kMeshLength = 1670,
    kLateLoad = 3001, kFoundation = 15187, kComposite = 15188, kKMethod = 13038, kKDefaults = 13039,
    kSoilK = 3061, kPileK = 3062, kShareAuto = 3411, kShare = 5192, kShareLabel = 3206, kWallModel = 15192,
    kDeepBeam = 15193, kBeamHeight = 3077, kBeamHeightLabel = 3208, kColumnReduction = 3078, kReset = 1032,
    kSmoothing = 3106, kAveraging = 3236, kNodalMax = 1017, kSeismic = 3000, kStirrup = 3245, kCapPilesFixed = 3279,
    kLoadMode = 3246, kReductionFlag = 3107, kNewMesh = 3242, kMesh3D = 3103, kMesh3DThickness = 3007,
    kMesh3DLabel = 3310, kTrimming = 3008, kSoilTable = 3046, kPileTable = 3047,
  };
  explicit V_Dlg_Raft_Para(CWnd* pParent = nullptr);

  /// The record and the mesh values into the controls, shown (no enabling).
  void ShowRecord() override;
  /// Range check of the soil share, the exchange, the controls into the record and the mesh
  /// controls into the general record; 0 with the offending field focused.
  int ValidateAndCollect() override;
  /// ValidateAndCollect (result not looked at), then ids 301-325; 306-308 are the mesh values
  /// as the dialog opened or as the last import set them. Id 322 carries the pile-top fixity
  /// truncated as an integer and, in the real table, the value itself.
  void ExportPara(JCParaModel& model) override;
  /// Ids 301-325 into the record and the held mesh values, shown. The general record takes the
  /// mesh values only when the page is collected (OK).
  void ImportPara(const JCParaModel& model) override;

  /// Soil-share fields enabled only for a composite pile foundation and without automatic share.
  void EnableFoundationType();
  /// 5192 and its label enabled while the automatic share 3411 is not ticked.
  void EnableShare();
  /// The hidden iteration box 3104 kept only with the elastic method and back-calculated
  /// stiffness; otherwise disabled and cleared.
  void EnableIteration();
  void EnableDeepBeam();
  void EnableMesh3D();
  /// F1: the page's topic in the help file beside the plug-in, through HTML Help.
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

  /// The dialog's raft record and the general record that takes the mesh fields (the page's own
  /// ones until the dialog points them elsewhere).
  RaftCalParaRec* m_pRaft = &m_ownRaft;
  JcParaRec* m_pGeneral = &m_ownGeneral;
  /// The 3-D mesh switch, its thickness (m) and the node trimming tolerance (mm) as opened or
  /// imported: what an export writes.
  struct MeshValues {
    int nGrid3D = 0;
    double dGridH3D = 0.5, dKongZhi_Wucha = 100.0;
  };
  const MeshValues& HeldMesh();
  CMyToolTipCtrl m_toolTip;
  // Control values.
  int m_nStiffness = 1, m_nMethod = 1, m_bIterate = 0, m_nFoundation = 0, m_nKMethod = 0, m_nWallModel = 1;
  double m_dFixity = 1.0, m_dMeshLength = 1.0, m_dLateLoad = 0.5, m_dSoilK = 20000, m_dPileK = 100000;
  int m_bShareAuto = 0;
  double m_dShare = 0.2, m_dBeamHeight = 5.0, m_dColumnReduction = 0.5;
  int m_bReset = 0, m_bSmoothing = 1, m_bAveraging = 0, m_bNodalMax = 0, m_nSeismic = 5, m_nStirrup = 2;
  int m_bCapPilesFixed = 0, m_nLoadMode = 0, m_bReductionFlag = 1, m_bNewMesh = 1, m_bMesh3D = 0;
  double m_dMesh3DThickness = 0.5, m_dTrimming = 100.0;
  // What ShowRecord put in the controls: a choice left as it was keeps its stored value.
  int m_nStirrupShown = 2, m_bNodalMaxShown = 0, m_bNewMeshShown = 1;
  double m_dMesh3DThicknessShown = 0.5;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  bool IsChecked(int id) const;
  void Enable(int id, BOOL on);
  RaftCalParaRec m_ownRaft;
  JcParaRec m_ownGeneral;
  MeshValues m_mesh;
  bool m_bMeshHeld = false;
  DECLARE_MESSAGE_MAP()
};

/// Registers template 3017 (Chinese texts) unless it is there.
void RegisterRaftPageTemplate();
