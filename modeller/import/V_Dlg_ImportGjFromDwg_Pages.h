#pragma once
// The parameter pages of the member import from drawings, one per member kind, their parameter
// blocks and the settings (section "ImportDwg") that carry them from one import to the next.
#include "dlgbase/V_Dlg_Base.h"

/// Pile layer: capacities (kN), top elevation (m), pile length (m), square-pile angle (degrees,
/// stored and shown only) and the range of imported diameters (mm).
struct ImportPileBlock {
  double dVertical = 800, dHorizontal = 200, dUplift = 300, dTopElevat = 0, dLength = 10;
  int nSquareAngle = 0, nMinD = 100, nMaxD = 3000;
};
/// Pile-cap layer: first-step height (mm), bottom elevation (m), elevation reference.
struct ImportDaisBlock {
  int nStep1H = 300;
  double dBotElevat = -1.5;
  int isBGAbs = 0;
};
/// Raft layer: thickness (mm), bottom elevation (m), elevation reference, recognition (0 thickened
/// areas recognised, 1 everything a raft), thickening direction (1 downward, 2 upward).
struct ImportRaftBlock {
  int isBGAbs = 0, nThick = 500;
  double dBotElevat = -1.5;
  int nRecognise = 0, nDire = 1;
};
/// Footing layer: footing type (0-3), step heights (mm), bottom elevation (m), elevation reference,
/// centring on a single column (0/1).
struct ImportDJBlock {
  int nType = 2, nStepH[3] = {300, 300, 300};
  double dBotElevat = -1.5;
  int isBGAbs = 0, nCentre = 1;
};
/// Pier layer: pier kind (0 upper, 1 lower), total and end height (mm), angle (degrees).
struct ImportZDBlock {
  int nKind = 0, nTotalH = 800, nEndH = 0, nAngle = 45;
};

/// The five blocks and the enlargement ratio of the drawing.
struct ImportDwgSettings {
  ImportPileBlock pile;
  ImportDaisBlock dais;
  ImportRaftBlock raft;
  ImportDJBlock dj;
  ImportZDBlock zd;
  double dRatio = 1.0;
};

/// Reads the six keys of "ImportDwg" (defaults for missing keys; a list with too few fields keeps
/// the defaults of the fields it lacks). Capacities and "%d" fields are read as whole numbers,
/// the largest diameter as a real number truncated.
void ReadImportDwgSettings(ImportDwgSettings& s);
/// Writes the six keys with their formats.
void WriteImportDwgSettings(const ImportDwgSettings& s);

/// Page "桩" (template 3135).
class V_Dlg_ImportGjFromDwg_Pile : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3135;
  V_Dlg_ImportGjFromDwg_Pile();
  void Set(const ImportPileBlock& b) { m_b = b; }
  /// Data exchange with validation; the block on success.
  bool Get(ImportPileBlock& b);
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  ImportPileBlock m_b;
};

/// Page "承台" (template 3136).
class V_Dlg_ImportGjFromDwg_Dais : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3136;
  V_Dlg_ImportGjFromDwg_Dais();
  void Set(const ImportDaisBlock& b) { m_b = b; }
  bool Get(ImportDaisBlock& b);
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  ImportDaisBlock m_b;
};

/// Page "筏板" (template 3137): the direction radios are enabled only with automatic recognition.
class V_Dlg_ImportGjFromDwg_Raft : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3137;
  V_Dlg_ImportGjFromDwg_Raft();
  void Set(const ImportRaftBlock& b) { m_b = b; }
  bool Get(ImportRaftBlock& b);
  BOOL OnInitDialog() override;
  afx_msg void OnRecognise();
  afx_msg void OnAllRaft();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void EnableDirection(bool on);
  ImportRaftBlock m_b;
  int m_nDireIndex = 0;
  DECLARE_MESSAGE_MAP()
};

/// Page "独基" (template 3139).
class V_Dlg_ImportGjFromDwg_DJ : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3139;
  V_Dlg_ImportGjFromDwg_DJ();
  void Set(const ImportDJBlock& b) { m_b = b; }
  bool Get(ImportDJBlock& b);
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  ImportDJBlock m_b;
};

/// Page "柱墩" (template 3140): edit 3252 holds the end height of an upper pier or the angle of a
/// lower one, its label 3215 saying which.
class V_Dlg_ImportGjFromDwg_ZD : public V_ChildDlg_Base {
 public:
  static constexpr UINT IDD = 3140;
  V_Dlg_ImportGjFromDwg_ZD();
  void Set(const ImportZDBlock& b) { m_b = b; }
  bool Get(ImportZDBlock& b);
  BOOL OnInitDialog() override;
  afx_msg void OnKindChanged();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  /// Label and number of the kind shown.
  void ShowKindValue();
  ImportZDBlock m_b;
  int m_nShownKind = 0;
  DECLARE_MESSAGE_MAP()
};
