#pragma once
// The member import dialog "导入DWG构件": a drawing opened into the preview, whole layers assigned
// to member kinds by picking one of their entities, an insertion point, the parameters of each
// kind, and on OK the entities of the assigned layers as plan curves (mm, relative to the
// insertion point, times the enlargement ratio).
#include "dlg/LoadPageControls.h"
#include "geometry/zorZiv.h"
#include "import/V_Dlg_ImportGjFromDwg_Pages.h"
#include "ui/CDialog.h"

#include <cstdint>
#include <vector>

class V_Wnd_ImportDwg;

/// One converted entity: a circle (shape 0) or a plan poly-curve (shape 1), with the member kind of
/// its layer (16 pile, 32 pile cap, 64 raft, 8 isolated footing, 8192 column pier, 989 borehole).
struct ImportedItem {
  int shape = 1;
  int kind = 0;
  zorCircle circle;
  zorPolyCurve2D curve;
};

/// A layer of the preview drawing and the member kind assigned to it.
struct LayerAssignment {
  std::uint64_t layer = 0;
  int kind = 0;
};

/// Plug-in-wide geology mode of "dravo_import_pile": 1 only while its second entry runs.
extern int g_bGeologyMode;

class V_Dlg_ImportGjFromDwg : public CDialog {
 public:
  static constexpr UINT IDD = 3028;
  static constexpr UINT WM_IMPORT_ACTION = 1567;
  static constexpr int kPreviewId = 987654;
  static constexpr int kMarkerKind = 991;

  explicit V_Dlg_ImportGjFromDwg(CWnd* pParent = nullptr);
  ~V_Dlg_ImportGjFromDwg() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  /// The checks of a button, then its action through the dialog's own message.
  void PostAction(int code);
  afx_msg void PostActionOf(UINT id);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg LRESULT OnAction(WPARAM code, LPARAM);
  afx_msg void OnDestroy();

  /// The file dialog, then the drawing inserted into the preview (".dwg" refused with a message).
  void OpenDwg();
  /// The insertion marker (a circle and two lines on "DRAVO_TMP_YELLOW") moved to the point.
  void SetInsertMarker(double x, double y);
  /// The insertion point picked in the preview.
  void Ins();
  /// Picks until the user ends them; each pick assigns the picked entities' layers.
  void PickLayers(const wchar_t* prompt);
  /// The layers of the entities switched off and assigned to the current kind (once each).
  void AssignPickedLayers(const std::vector<std::uint64_t>& entities);
  /// The pages read (false on the first that refuses, which is shown), the items converted.
  bool CollectItems();
  /// The entities of a layer as items of the kind.
  void ConvertLayer(std::uint64_t layer, int kind);

  CString m_strPath;
  int m_nPage = 0;
  std::uint64_t m_marker[3] = {0, 0, 0};  // circle, two lines
  V_Wnd_ImportDwg* m_pPreview = nullptr;
  int m_nKind = 16;
  int m_nUndo = 0;
  std::vector<LayerAssignment> m_assign;
  double m_ptInsert[3] = {0, 0, 0};
  ImportDwgSettings m_para;
  std::vector<ImportedItem> m_items;
  double m_dRatio = 1.0;
  V_Cls_TabCtrl m_tabs;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  double MarkerSize() const;
  DECLARE_MESSAGE_MAP()
};

/// The dialog over the settings of "ImportDwg": on OK true, the settings written back, items
/// replaced by the dialog's and the five blocks copied out; on Cancel false and nothing written.
bool RunImportDwgDialog(ImportDwgSettings& para, std::vector<ImportedItem>& items);
