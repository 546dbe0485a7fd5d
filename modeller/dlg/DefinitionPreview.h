#pragma once
// The preview of a definition dialog: the canvas made from the dialog's static control and the
// view its member preview draws in. The dialogs set it up as their section or plan changes and
// draw the record they edit on each repaint request of the canvas (WM_USER + 151).
#include "geometry/zorZiv.h"

#include <memory>

class CWnd;
class V_ClsData_Def_Pile;
class V_ClsData_Def_Dais;
class V_ClsData_Def_DJ;

/// Repaint request of the canvas and its view choice (wParam the control id, lParam the view).
constexpr unsigned kCanvasDrawMessage = 0x0400 + 151;
constexpr unsigned kCanvasViewMessage = 0x0400 + 155;

class DefinitionPreview {
 public:
  DefinitionPreview();
  ~DefinitionPreview();
  DefinitionPreview(const DefinitionPreview&) = delete;
  DefinitionPreview& operator=(const DefinitionPreview&) = delete;

  /// Makes the dialog's static control the canvas, of the template's size (dialog units) when the
  /// control has none yet.
  void Attach(CWnd* dialog, int canvasId, int cxDialogUnits, int cyDialogUnits);
  /// Client size of the canvas (pixels).
  void GetClientSize(int& width, int& height) const;
  /// Fits the model width × height (mm) at the pixel origin, black background; the view, the
  /// view switcher, the 3-D turn (angles −π/3 and 0.2) and the anchor of the member preview.
  void Setup(int originX, int originY, double width, double height, int view, bool viewSwitcher, bool turn,
             const zorPoint3D& base);
  /// Clears the picture and asks the dialog to draw (a dialog whose preview was never set up
  /// shows a black picture).
  void Repaint();
  void DrawPile(const V_ClsData_Def_Pile& def);
  void DrawCap(const V_ClsData_Def_Dais& def);
  void DrawFooting(const V_ClsData_Def_DJ& def);

  // As set up last (tests read them).
  bool m_bSetUp = false;
  int m_nView = 0;
  double m_dWidth = 0.0, m_dHeight = 0.0;
  bool m_bViewSwitcher = false, m_bTurn = false;
  zorPoint3D m_ptBase;
  int m_nDraws = 0;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
