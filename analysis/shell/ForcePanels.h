#pragma once
// Docked panels of the internal-force, envelope, slab-force, settlement and punching views.
#include "shell/ResultPanelBase.h"

/// Contour flag sets published by the envelope and settlement panels for their drawing commands:
/// isolines, filled contours, contours needed.
extern int g_nEnvIsoline;
extern int g_nEnvCloud;
extern int g_nEnvContour;
extern int g_nSettleIsoline;
extern int g_nSettleCloud;
extern int g_nSettleContour;

/// Load-case or combination panel of the foundation-beam moment and shear drawings.
class CDlgNeili : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16048;
  CDlgNeili();
  BOOL OnInitDialog() override;
  /// Opened for moments (0) or shears (1): the list follows the drawer's current result.
  void OpenFor(int kind);
  void ApplyDrawOptions() override;
  void OnCancel() override;
  afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnNeiliBeamWhole();
  afx_msg void OnNeiliBeamSegments();

  int m_nForceKind = 0;
  int m_nLastForceKind = -1;
  int m_nDeadBeforeClosure = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Envelope panel: beam moment and shear envelopes, plate moment and shear envelopes as contours.
class CDlgNLBL : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16031;
  static constexpr int kComponents = 8;
  CDlgNLBL();
  BOOL OnInitDialog() override;
  /// Opened on the moment (0) or shear (1) envelope: that radio checked and its drawing run.
  void OpenFor(int kind);
  /// The plate draw options are enabled exactly for the plate envelopes (component above 1).
  void EnableDrawOptions();
  CString DrawCommand() const override;
  void ApplyDrawOptions() override;
  afx_msg void OnComponentRadio();

  int m_nEnvKind = -1;
  int m_nLastEnvKind = -1;
  int m_nComponent = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Load-case or combination panel of the slab internal-force contours (Mx, My, Qx, Qy).
class CDlgSlabNL : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16027;
  CDlgSlabNL();
  BOOL OnInitDialog() override;
  /// Records the view (0 Mx, 1 My, 2 Qx, 3 Qy) and fills the list when it changed.
  void SetKind(int kind);
  void TestDrawOptionChanges() override;
  void StoreDrawOptions() override;
  void ApplyDrawOptions() override;
  afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);

  int m_nSlabKind = -1;
  int m_nLastSlabKind = -1;
  int m_nDeadBeforeClosure = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  /// The selected row's result made current and drawn; false when no row is selected.
  bool DrawSelectedResult();
  DECLARE_MESSAGE_MAP()
};

/// Settlement panel: settlement, displacement and rebound pictures, added pressures and loads.
class CDlgSettle : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16013;
  static constexpr int kContents = 7;
  CDlgSettle();
  BOOL OnInitDialog() override;
  /// Edges, values and isolines always; filled contours and "Set limit" only for contents 1 and 5.
  void EnableDrawOptions();
  CString DrawCommand() const override;
  afx_msg void OnContentRadio();
  afx_msg void OnSettleDifference();
  afx_msg void OnSettleStatement();

  int m_nContent = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

/// Punching, shear and local-compression panel: views, single-member sheets and member checks.
class CDlgPunch : public CResultPanelBase {
 public:
  static constexpr UINT kTemplate = 16019;
  static constexpr int kChecks = 20;
  CDlgPunch();
  BOOL OnInitDialog() override;
  CString DrawCommand() const override;
  void OnCancel() override;
  afx_msg void OnCheckRadio();
  afx_msg void OnStatement();
  afx_msg void OnRedraw();

  int m_nCheck = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};
