#pragma once
// What every modelling command does first, and the command-call object of the command callbacks.
#include "entities/EntityUtilities.h"
#include "winapi/WinTypes.h"

/// Pile lengths hidden (the layer of kind 1000 turned off, when the display was on and the layer
/// exists), the host's temporary drawing cleared and its property window hidden.
void ResetCommandDisplay();

/// Constructed first by every interactive operation and command callback: resets the display.
/// The geometry base of the operations; no data.
class clsCommandBase : public zorMathEx {
 public:
  clsCommandBase() { ResetCommandDisplay(); }
};

/// The object each command callback of the plug-in builds on its stack before anything else.
class clsCommandCall : public clsCommandBase {
 public:
  /// The host's undo and redo of the drawing ("dravo_undo", "dravo_redo").
  void Undo();
  void Redo();
  /// The geological-data bar of the outside module ("dzzl_showbar_old" when bOld, else
  /// "dzzl_showbar"), closed with the command's life ("dzzl_exit"); the model marked modified.
  void ShowZivDataBar(int bOld);
  /// The pile-type chooser for the current pile definition ("dravo_pile_sel"); 1 on OK.
  int SelectPileDef();
  /// The calculation-parameter edit from that page; true when the model must be read again.
  bool ShowParaPage(UINT page);
};

/// Runs the host command "dzzl_exit"; 1.
int CloseZivDataBar();
