#pragma once
// Placement dialogs of rafts and their sub-regions: the raft and waterproof-slab dialog, the
// thickened-zone, pit and opening dialogs (modal), and the circle-mode panel of the circle input.
// Each modal dialog keeps its values in its section of the settings file, written only on OK.
#include "dlgbase/V_Dlg_Base.h"
#include "ui/CDialog.h"

struct V_ClsData_RaftSlab;

/// "筏板及防水板布置" (template 3043), section "AppRaft_Waterproof".
class V_Dlg_AppRaft : public CDialog {
 public:
  static constexpr UINT IDD = 3043;
  enum : int {
    kRfGrade = 3000, kRfLoad = 3002, kRebarAngle = 3011, kOutLen = 3061, kBotElevat = 3062, kThick = 3063,
    kPadd = 3077, kFLD = 3078, kOutLenLabel = 3079, kFLL = 3080, kSameAsGeneral = 3364,
    kElevColumn = 13031, kElevZero = 13032, kPolygon = 13033, kCircle = 13034, kEnclosed = 13035, kFree = 13036,
    kRaft = 13037, kWaterproof = 13038
  };
  /// Civil-defence loads (kN/m²) the grades 0 to 7 set when chosen.
  static constexpr double kGradeLoads[8] = {0, 210, 140, 75, 0, 40, 0, 30};

  V_Dlg_AppRaft();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnEnclosed();
  afx_msg void OnFree();
  afx_msg void OnSameAsGeneral();
  afx_msg void OnGradeChanged();
  /// Reads the stored keys, then grade and load from the project's raft parameters.
  void ReadStored();
  void WriteStored() const;

  int m_nAppStyle = 0, m_isBGAbs = 0;
  long m_thick = 0;
  double m_padd = 0, m_FLD = 0, m_FLL = 0;
  int m_RfGrade = 0;
  double m_RfLoad = 0, m_RebarAngle = 0, m_fk = 180.0, m_amb = 0, m_amd = 1.0, m_BotElevat = 0;
  long m_lOutLen = 0;
  int m_nAppKind = 0, m_nShape = 0, m_bSameAsGeneral = 1;

 private:
  void EnableByLayout();
  /// "rfdj" and "iRFHZRaft" of the project's "RaftCalPara"; 0 and 0 without a model database.
  void ReadProjectCivilDefence();
  DECLARE_MESSAGE_MAP()
};

/// Runs the raft dialog; on OK fills the record (isBGAbs, thick, padd, FLD, FLL, RfGrade, RfLoad,
/// bRfPara, RebarAngle, fk, amb, amd, BotElevat) and the out-parameters: out width (mm), layout
/// mode (0 enclosed area, 1 free outline), kind (0 raft, 1 waterproof slab), shape (0 polygon, 1
/// circle). False on cancel, nothing changed.
bool RunRaftPlacementDialog(V_ClsData_RaftSlab& record, int& outWidth, int& layoutMode, int& kind, int& shape);

/// "洞口" (template 3046), section "dlgAppRaftHole".
class V_Dlg_AppRaftHole : public CDialog {
 public:
  static constexpr UINT IDD = 3046;
  enum : int { kOutLen = 3061, kOutLenLabel = 3079, kEnclosed = 13031, kFree = 13032, kPolygon = 13033, kCircle = 13034 };
  V_Dlg_AppRaftHole();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnLayout();
  int m_nAppStyle = 0, m_nShape = 0;
  long m_lOutLen = 0;
  DECLARE_MESSAGE_MAP()
};

/// Runs the opening dialog: layout mode, out width, shape; false on cancel.
bool RunRaftOpeningDialog(int& layoutMode, int& outWidth, int& shape);

/// "加厚区布置" (template 3045), section "AppRaftThick".
class V_Dlg_AppRaftThick : public CDialog {
 public:
  static constexpr UINT IDD = 3045;
  enum : int {
    kSlope = 3011, kOutLen = 3061, kThick = 3064, kFLD = 3078, kOutLenLabel = 3079, kFLL = 3080, kSlopeLabel = 3081,
    kFLDLabel = 3084, kFLLLabel = 3085, kAsMainRaft = 1031, kEnclosed = 13031, kFree = 13032, kDown = 13033,
    kUp = 13034, kPolygon = 13035, kCircle = 13036, kPicture = 3108
  };
  /// Most thickness H (mm): the model database's largest raft thickness.
  static constexpr long kMaxThick = 10000;
  V_Dlg_AppRaftThick();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnLayout();
  afx_msg void OnDirection();
  afx_msg void OnAsMainRaft();
  afx_msg void OnPaint();
  double m_b_h = 1.0;
  int m_nAppStyle = 0;
  long m_lOutLen = 0;
  int m_nBearing = 0;
  long m_thick = 500;
  double m_FLD = 0, m_FLL = 0;
  int m_bAsMainRaft = 0, m_nShape = 0;

 private:
  void EnableControls();
  DECLARE_MESSAGE_MAP()
};

/// Runs the thickened-zone dialog; on OK the record takes b_h, nDire (1 down, 2 up), thick,
/// nCeng 1, the loads (-9999 when the parent slab's are used) and -9999 for the civil-defence and
/// reinforcement values; false on cancel.
bool RunRaftThickZoneDialog(V_ClsData_RaftSlab& record, int& outWidth, int& layoutMode, int& shape);

/// "电梯井布置" / "减薄区" (template 3107), section "AppRaftElevator", key "VALUE".
class V_Dlg_AppRaftElevator : public CDialog {
 public:
  static constexpr UINT IDD = 3107;
  enum : int {
    kRimOut = 3001, kSlope = 3011, kOutLen = 3061, kBottomThick = 3062, kDepth = 3064, kOutLenLabel = 3079,
    kEnclosed = 13031, kFree = 13032, kPolygon = 13033, kCircle = 13034, kFlushBottom = 13038, kFlushTop = 13039,
    kPicture = 3108, kThinGroup = 3311, kPitGroup = 3313
  };
  /// mode 0 elevator pit, 1 thinned zone.
  explicit V_Dlg_AppRaftElevator(int mode);
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnLayout();
  afx_msg void OnFlush();
  afx_msg void OnPaint();
  /// The picture of the mode and flush side.
  const wchar_t* PictureName() const;
  int m_nMode = 0, m_nAppStyle = 0;
  long m_lOutLen = 600, m_depth = 1000;
  double m_b_h = 1.0;
  int m_lBotH = 500, m_lOutB = 210, m_nShape = 0, m_nFlush = 0;
  DECLARE_MESSAGE_MAP()
};

/// Runs the pit dialog (mode 0 pit, 1 thinned zone); on OK the record takes thick, b_h, lBotH,
/// lOutB and nCeng 3 (a thinned zone: thick 0 flush at the bottom, -1 at the top); false on cancel.
bool RunRaftPitDialog(int mode, V_ClsData_RaftSlab& record, int& outWidth, int& layoutMode, int& shape);

/// The bitmap "BMP\\<name>" of the data folder drawn into the control's rectangle (dialog client
/// coordinates) on white, at its own size from the top-left corner, clipped to the rectangle. A
/// missing or unreadable file draws nothing (false).
bool DrawPictureInControl(CWnd& dlg, int controlId, const wchar_t* name);

/// Circle-mode panel of the circle input (template 3292, modeless): 0 "外包模式" (the circle
/// inscribed in the box of the two points), 1 "圆心模式" (the first point is the centre).
class V_Dlg_SetAppPara_Raft : public V_Dlg_Base {
 public:
  static constexpr UINT IDD = 3292;
  enum : int { kEnvelope = 13031, kCentre = 13032 };
  V_Dlg_SetAppPara_Raft();
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  int m_nMode = 0;
};
/// Creates and shows the circle-mode window (mode 0) into the slot; no settings, no placing.
void CreateRaftParaDlg(V_Dlg_SetAppPara_Raft*& slot);
/// The mode after the data exchange; false for an empty slot.
bool GetRaftParaValues(V_Dlg_SetAppPara_Raft* slot, int& circleMode);
/// Destroys the window and clears the slot.
void CloseRaftParaDlg(V_Dlg_SetAppPara_Raft*& slot);
