#pragma once
// The pages of the parameter dialog V_Dlg_ParaGroup, one line a page in ParaGroupPages.cpp.
#include "winapi/WinTypes.h"

#include <vector>

class V_ChildDlg_Base;
class V_Dlg_ParaGroup;

/// One page: where the dialog lists it, when it checks it at OK, how it reaches the page.
struct ParaPageType {
  enum Shown : int {
    kAlways,           ///< created and listed in every case
    kAutoPages,        ///< created and listed only while g_bParaGroupAutoPages is 1
    kForeignEditions,  ///< created always, listed only under code edition 1 or 2
  };
  UINT templateId;
  UINT titleId;      ///< string of the tree title; a '>' in it makes a path of tree items
  Shown shown;
  int okRank;        ///< place in the OK pass, 0 first
  int exchangeRank;  ///< place in the export and the import of a "*.jcpar" file, 0 first
  /// The dialog's page, given copies of the dialog's records; made by the dialog's Own or one
  /// of its members. Its constructor registers its template. Null while the page is not built.
  V_ChildDlg_Base* (*attach)(V_Dlg_ParaGroup& dlg);
  /// After the page passed ValidateAndCollect at OK: its copies into the dialog's records. May
  /// be null (a page that edits the dialog's records through pointers).
  void (*collect)(V_ChildDlg_Base& page, V_Dlg_ParaGroup& dlg);
};

/// Every page, in the order of the tree.
const std::vector<ParaPageType>& ParaPageTypes();
