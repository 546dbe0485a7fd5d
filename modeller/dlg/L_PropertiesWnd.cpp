#include "dlg/L_PropertiesWnd.h"

const wchar_t* L_PropertiesWnd::s_ClassName = nullptr;
L_PropertiesWnd* L_PropertiesWnd::s_pCurrent = nullptr;
const wchar_t* L_Properties_ReplaceDef::s_ClassName = nullptr;
L_Properties_ReplaceDef* L_Properties_ReplaceDef::s_pCurrent = nullptr;

L_PropertiesWnd::L_PropertiesWnd() { s_pCurrent = this; }

L_PropertiesWnd::~L_PropertiesWnd() {
  if (s_pCurrent == this) s_pCurrent = nullptr;
}

QChildWnd* L_PropertiesWnd::CreatePanel() { return new L_PropertiesWnd; }

L_Properties_ReplaceDef::L_Properties_ReplaceDef() { s_pCurrent = this; }

L_Properties_ReplaceDef::~L_Properties_ReplaceDef() {
  if (s_pCurrent == this) s_pCurrent = nullptr;
}

QChildWnd* L_Properties_ReplaceDef::CreatePanel() { return new L_Properties_ReplaceDef; }
