#pragma once
// Docked section-list panels of the placement commands: the definition list and the
// replace-definition list. The host creates them from their registered class names.
#include "classlib/CString.h"
#include "ui/QControlBar.h"

/// The section-list panel of the placement commands.
class L_PropertiesWnd : public QChildWnd {
 public:
  L_PropertiesWnd();
  ~L_PropertiesWnd() override;
  /// A new panel object (the factory registered with the host).
  static QChildWnd* CreatePanel();
  /// The panel that exists, or null.
  static L_PropertiesWnd* Current() { return s_pCurrent; }
  /// Class name the panel is registered under.
  static const wchar_t* s_ClassName;
  /// Set when the program (not the user) closed the panel.
  int m_bClosedByProgram = 0;
  /// The panel's bar once known.
  QControlBar* m_pBar = nullptr;

 private:
  static L_PropertiesWnd* s_pCurrent;
};

/// The replace-definition panel of "dravo_dais_merge".
class L_Properties_ReplaceDef : public QChildWnd {
 public:
  L_Properties_ReplaceDef();
  ~L_Properties_ReplaceDef() override;
  static QChildWnd* CreatePanel();
  static L_Properties_ReplaceDef* Current() { return s_pCurrent; }
  static const wchar_t* s_ClassName;
  QControlBar* m_pBar = nullptr;

 private:
  static L_Properties_ReplaceDef* s_pCurrent;
};
