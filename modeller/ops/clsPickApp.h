#pragma once
// Pick-then-act: one member picked as a model, then copies of it placed ("dravo_pick_app") or
// other members of its kind given its placement values ("dravo_pick_modify"); and pile caps
// picked for the definition-replacement page ("dravo_dais_merge"). The family runs its own loops
// and is no pick callback.
#include "entities/CommandDisplay.h"
#include "w3n/w3nDbObjects.h"

#include <vector>

class v_AppEntityBase;
class w3nCallBack;
class w3nDbBlock;

class clsPickObj : public clsCommandBase {
 public:
  virtual ~clsPickObj() = default;
  /// Picks until one hits something (OnPicked) or the input is cancelled; BeginPick and
  /// EndPick once each.
  virtual int PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback);
  /// A selection confirmed by Enter (OnSelection when not empty) or ended by Esc or a cancel.
  virtual int SelectLoop(const wchar_t* prompt);
  virtual int BeginPick() { return 0; }
  virtual void OnPicked(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) {}
  virtual void EndPick() {}
  virtual int BeginSelect() { return 0; }
  virtual void OnSelection(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) {}
  virtual void EndSelect() {}

  int m_nKind = 0;                     // member kind of the model
  v_AppEntityBase* m_pModel = nullptr;  // the picked model, not owned
};

class clsPickApp : public clsPickObj {
 public:
  /// Pick state 1 on; only columns, footings, piles, caps, beams, tie beams and strips pickable.
  int BeginPick() override;
  /// The model: the last picked object, with its member kind.
  void OnPicked(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  void EndPick() override;
};

/// "dravo_pick_app": the model's placement operation runs in mode 888 and places copies of it.
class clsAppFromPick : public clsPickApp {
 public:
  void EndPick() override;
};

/// "dravo_pick_modify": selected members of the model's kind take its placement values, each
/// keeping what fixes its own place.
class clsModifyFromPick : public clsPickApp {
 public:
  void EndPick() override;
  int BeginSelect() override;
  void OnSelection(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
  void EndSelect() override;
  /// The model's values into one selected member of its kind (columns: the pier definition, only
  /// between columns that carry one); false when the member takes nothing.
  bool ApplyModelTo(w3nDbBlock* object) const;
};

/// "dravo_dais_merge": picked pile caps handed to the definition-replacement page.
class clsDefReplace : public clsPickObj {
 public:
  clsDefReplace() { m_nKind = 0xFFFFF; }
  /// Each pick hands the selection to the page (OnSelection); Enter or Esc hands it once more,
  /// a second Enter or Esc in a row ends; a cancel ends.
  int SelectLoop(const wchar_t* prompt) override;
  /// The page checks the selected caps; exactly those stay selected.
  void OnSelection(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) override;
};

/// Name of a kind in the modify prompt ("柱", "独基", "桩", "承台", "地基梁", "拉梁", "条基"); "" else.
const wchar_t* PickModifyKindName(int kind);

/// "dravo_pick_app" and "dravo_pick_modify": "请选择要拾取的构件", then the operation by kind.
void PickAppCommand();
void PickModifyCommand();
/// "dravo_dais_merge" past its check for pile caps: the page in the replacement panel, pile caps
/// picked with "请选择要改变的承台(按shift反选)", the panels closed after.
void DefReplaceCommand();
