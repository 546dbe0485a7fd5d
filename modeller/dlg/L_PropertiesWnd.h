#pragma once
// Docked panels "基础截面列表" of the placement commands: the definition list and the
// definition-replacement page. The host creates them by their registered class names inside
// their docking bars; each panel's only content is its page, sized to the panel.
#include "classlib/CString.h"
#include "dlg/V_Dlg_AppProperty.h"
#include "ui/QControlBar.h"

class V_Dlg_Def_Replace;

/// The definition-list panel: its page V_Dlg_AppProperty lives as long as the panel.
class L_PropertiesWnd : public QChildWnd {
 public:
  L_PropertiesWnd();
  ~L_PropertiesWnd() override;
  /// A new panel object (the factory registered with the host).
  static QChildWnd* CreatePanel();
  /// The panel that exists, or null (g_pPropertiesWnd).
  static L_PropertiesWnd* Current();
  /// Class name the panel is registered under.
  static const wchar_t* s_ClassName;
  /// Ends a running pick as a right click does, then tells the page; the panel may close (1).
  int OnCloseNotify() override;

  /// The page, created as a child of the panel with its window.
  V_Dlg_AppProperty m_dlg;
  /// The panel's bar once known.
  QControlBar* m_pBar = nullptr;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};

/// The definition-replacement panel of "dravo_dais_merge"; its page is made by
/// ShowReplaceDefPanelDialog and deleted when the panel closes.
class L_Properties_ReplaceDef : public QChildWnd {
 public:
  L_Properties_ReplaceDef();
  ~L_Properties_ReplaceDef() override;
  static QChildWnd* CreatePanel();
  /// The panel that exists, or null (g_pReplaceDefWnd).
  static L_Properties_ReplaceDef* Current();
  static const wchar_t* s_ClassName;
  /// Aborts the running operation, ends the pick as a right click does, tells the page and
  /// deletes it; the panel may close (1).
  int OnCloseNotify() override;

  /// The page (owned); null until it is shown.
  V_Dlg_Def_Replace* m_pPage = nullptr;
  QControlBar* m_pBar = nullptr;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};

/// The panels, set when their windows are created; null before and after.
extern L_PropertiesWnd* g_pPropertiesWnd;
extern L_Properties_ReplaceDef* g_pReplaceDefWnd;

/// A new replacement page in the panel (the earlier one deleted), laid out on the panel's client
/// size and shown; null when it cannot be created.
V_Dlg_Def_Replace* ShowReplaceDefPanelDialog(L_Properties_ReplaceDef* panel);
/// The panel's page told that the panel closed, then deleted and forgotten (nothing without one).
void DeleteReplaceDefPage(L_Properties_ReplaceDef* panel);
