#pragma once
// Base of the interactive placement, edit, delete and modify operations: the operation lives on
// the stack of its command, which sets its mode (and in mode 888 the model member's definition
// and entity) and runs one of its pick loops; while a loop runs the operation is the platform's
// pick callback and every pick goes to one of its virtual operations.
#include "entities/CommandDisplay.h"
#include "w3n/w3nDbObjects.h"
#include "w3n/w3nInterfaceMgr.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

class v_AppEntityBase;
class w3nDbBlock;
class V_ClsData_Def_RaftY;

/// Mode of the pick-then-act family: place or apply a copy of a member picked as a model.
constexpr int kModeFromModel = 888;

/// A preview in the platform's temporary drawing: it replaces the previous one when made and
/// stays drawn when it goes.
class TempPreview {
 public:
  TempPreview();
  ~TempPreview();
  TempPreview(const TempPreview&) = delete;
  TempPreview& operator=(const TempPreview&) = delete;

 private:
  bool m_open = false;
};

/// The platform's pick callback and the geometry base; adds nothing.
class clsOpBase : public w3nCallBack, public clsCommandBase {};

class clsAppBase : public clsOpBase {
 public:
  clsAppBase() = default;

  /// Opens what the operation shows during its loop; the result is not used by the loops.
  virtual int BeginPick() { return 0; }
  /// Closes the two docked placement-parameter panels.
  virtual void EndPick();
  /// Picks of single objects until cancelled: every pick that hit something goes to
  /// OnPickObjects with the pick point. BeginPick and EndPick run once each.
  virtual int PickObjectsLoop(const wchar_t* prompt, w3nCallBack* callback);
  /// Selections confirmed by Enter (OnSelectObjects), until Esc, a cancel or Enter with nothing
  /// selected.
  virtual int SelectObjectsLoop(const wchar_t* prompt);
  /// Polygons until cancelled or one that holds nothing: the objects inside become the selection.
  virtual int PolygonPickLoop(const wchar_t* prompt, w3nCallBack* callback);
  virtual void OnSelectObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) {}
  virtual void OnPickObjects(std::vector<w3nDbBlock*>& objects, const w3nPoint3d& point) {}
  /// Kept for the slot order; nothing calls it.
  virtual void OnReservedHook() {}
  virtual void OnPolygonPoints(w3nPoint3d* points, int count) {}
  virtual void SetDefId(const w3nUniqueID& id) { m_idDef = id; }
  /// Mode 888: the id given by SetDefId; otherwise the definition selected in the definition
  /// panel (w3nUniqueID::ERR when none is).
  virtual w3nUniqueID GetDefId();
  /// One polygon with the drawing aids switched off (and left as they were): its vertices go to
  /// OnFencePoints. BeginFence and EndFence run once each; the result is EndFence's.
  virtual int FencePickLoop(const wchar_t* prompt);
  virtual void BeginFence() {}
  virtual int EndFence() { return 0; }
  virtual void OnFencePoints(w3nPoint3d* points, int count) {}

  void SetMode(int mode) { m_nMode = mode; }
  int GetMode() const { return m_nMode; }
  void SetRefEntity(v_AppEntityBase* entity) { m_pRefEntity = entity; }
  /// True when a row of the definition panel's list is selected.
  bool HasSelectedDefinition() const;
  /// The block of a picked object: 1 with block set, 0 for anything else.
  static int GetPickedBlock(w3nDbBlock* object, w3nDbBlock*& block);
  /// A polygon with the drawing aids off, its redundant vertices removed; points is a new array
  /// (delete[]) at the elevation of the first vertex. 0 when cancelled, points untouched.
  static int GetFencePolygon(w3nPoint3d*& points, int& count);
  /// A new raft haunch definition B × H (mm) registered with the haunch definitions; null (and
  /// nothing kept) when that group does not exist.
  static V_ClsData_Def_RaftY* NewDefRaftY(int B, int H);
  /// Adds the block to the drawing and to the haunch definitions: 0 without that group.
  static int RegisterDefRaftY(w3nDbBlock* block);

 protected:
  int m_nMode = 0;
  w3nUniqueID m_idDef = w3nUniqueID::ERR;
  v_AppEntityBase* m_pRefEntity = nullptr;
  int m_nLoopKind = 0;  // 0 in PickObjectsLoop, 1 in SelectObjectsLoop
};
