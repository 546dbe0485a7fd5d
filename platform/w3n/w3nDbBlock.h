#pragma once
// Blocks of the modelling platform's drawing database: objects with an id, a registered class
// name and a serialised form, kept in groups whose order gives each member its save number.
#include "classlib/CString.h"
#include "w3n/w3nUniqueID.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class w3nSerializeFilter;
class w3nDataBase;

/// Plan primitives of a shown block (drawing units), collected by the view's regeneration.
class w3nDrawContext {
 public:
  virtual ~w3nDrawContext() = default;
  virtual void Point(double x, double y) = 0;
  virtual void Line(double x0, double y0, double x1, double y1) = 0;
  /// Points as x0, y0, x1, y1, ...
  virtual void Polyline(const std::vector<double>& xy, bool closed) = 0;
  virtual void Circle(double cx, double cy, double radius) = 0;
  /// Colour of what follows (red, green, blue 0-255), where the context draws in colours.
  virtual void SetColor(int, int, int) {}
  /// A text with its insertion point, height and colour (0x00BBGGRR); ignored unless drawn.
  virtual void Text(double, double, double, const std::wstring&, std::uint32_t) {}
  /// A text rotated by the angle (radians) with its alignment code; unrotated where not drawn so.
  virtual void TextAt(double x, double y, double height, double, int, const std::wstring& text, std::uint32_t colour) {
    Text(x, y, height, text, colour);
  }
};

/// Base of every stored block; a subclass names its class and carries its values in Serialize.
class w3nDbBlock {
 public:
  virtual ~w3nDbBlock() = default;
  /// What the block shows in plan; a block that draws nothing (a definition) is not shown.
  virtual void Draw(w3nDrawContext&) const {}
  /// Layer the block is shown on, and the member kind its primitives carry.
  virtual const wchar_t* GetLayerName() const { return L"0"; }
  virtual int GetMemberKind() const { return 0; }
  /// The name under which the class was registered (w3nDbBlockClassID::AddClass).
  virtual const wchar_t* GetClassNameW() const = 0;
  /// The hover tip of the object; empty by default.
  virtual void ShowTip(CString& tip) const { tip.Empty(); }
  /// The block's own values; the base carries none.
  virtual void Serialize(w3nSerializeFilter* filter);
  virtual void Clear() {}
  /// Removes what the block shows (a mesh's parts); the block's values stay.
  virtual void Clean() {}
  /// Builds what the block shows from its values; the host calls it when the block is closed
  /// after a write, when it was read from a model file and after an undo step put it back.
  virtual void ReDraw() {}
  /// Opens the block for a change: with write set its state 2 is on until Close, and with undo
  /// set a drawing that holds it keeps its before-image (inside an undo step) and tells its
  /// reactor. Opening an open block changes nothing. Returns 1.
  virtual int OpenforWrite(bool write, bool undo);
  /// Ends a change: a block opened for writing is cleaned and drawn again (ReDraw) once.
  virtual void Close();
  int IsOpenForWrite() const { return GetState(2); }
  /// Non-zero when every bit of the flag is set (2: open for writing).
  int GetState(int flag) const { return (m_state & flag) == flag ? 1 : 0; }
  /// A copy of the block by its serialised form, with the id w3nUniqueID::ERR, not in any
  /// drawing; null when its class was never registered.
  virtual w3nDbBlock* Clone() const;
  /// A new empty block of the same class (its registered factory); null when not registered.
  virtual w3nDbBlock* GetNewInstance() const;
  const w3nUniqueID& Getid() const { return m_id; }
  void Setid(const w3nUniqueID& id) { m_id = id; }
  /// The drawing that holds the block; null while it is in none.
  w3nDataBase* GetDataBase() const { return m_db; }
  /// Set while the host draws a temporary copy (a drag preview): blocks then draw no labels.
  static int m_bTempDraw;

 private:
  friend class w3nDataBase;
  /// Clean, then ReDraw.
  void Rebuild();
  w3nUniqueID m_id;
  w3nDataBase* m_db = nullptr;
  int m_state = 0;
};

/// Registered block classes: a stored block is rebuilt by its class name.
class w3nDbBlockClassID {
 public:
  using Factory = w3nDbBlock* (*)();
  /// Registers (or replaces) a class; returns its class id (1, 2, ... in registration order).
  static int AddClass(const wchar_t* className, Factory factory);
  /// A new empty block of the class, or null for a name never registered.
  static w3nDbBlock* Create(const std::wstring& className);
  /// The id AddClass returned for the class; 0 for a name never registered.
  static int GetClassId(const std::wstring& className);
};

/// An ordered group of blocks; a member's save number is its position.
class w3nDbGroup {
 public:
  explicit w3nDbGroup(std::wstring name) : m_name(std::move(name)) {}
  const std::wstring& GetName() const { return m_name; }
  int GetCount() const { return static_cast<int>(m_members.size()); }
  /// Id of the member with that save number; w3nUniqueID::ERR outside the group.
  w3nUniqueID operator[](int save) const;
  /// Appends a member; its save number is the new position.
  w3nUniqueID Append(const w3nUniqueID& id);
  /// Removes a member; later members move up one place.
  bool Remove(const w3nUniqueID& id);
  /// Position of a member, -1 when not in the group.
  int IndexOf(const w3nUniqueID& id) const;
  const std::vector<w3nUniqueID>& Members() const { return m_members; }
  void RemoveAll() { m_members.clear(); }
  /// Room for that many members.
  void Reserve(int count) { m_members.reserve(count > 0 ? static_cast<std::size_t>(count) : 0u); }
  /// Opens the group for a change of its members (with write set) until Close; each call counts.
  int OpenforWrite(bool write, bool undo);
  void Close() { m_openForWrite = false; }
  bool IsOpenForWrite() const { return m_openForWrite; }
  /// How often the group was opened for writing.
  int GetOpenCount() const { return m_opens; }

 private:
  std::wstring m_name;
  std::vector<w3nUniqueID> m_members;
  bool m_openForWrite = false;
  int m_opens = 0;
};

/// The block groups of the drawing under the platform's other name.
using w3nDbBlockGroup = w3nDbGroup;

/// Told of the drawing's changes once registered (w3nDataBase::SetReactor).
class w3nDbReactor {
 public:
  virtual ~w3nDbReactor() = default;
  virtual void OnObjectAdded(const w3nUniqueID&) {}
  virtual void OnObjectModified(const w3nUniqueID&) {}
  virtual void OnObjectErased(const w3nUniqueID&) {}
  /// After a model file was read, after the drawing was cleared, after an undo step.
  virtual void OnDatabaseOpened() {}
  virtual void OnDatabaseCleaned() {}
  virtual void OnUndone() {}
};

/// The working drawing database: blocks by id and named groups.
class w3nDataBase {
 public:
  /// The one reactor told of changes (null: none).
  void SetReactor(w3nDbReactor* reactor) { m_reactor = reactor; }
  /// Takes ownership and gives the block a new id.
  w3nUniqueID AddBlock(w3nDbBlock* block);
  /// Block of an id, null for an id that names no block (or ERR); OpenForWrite for a change.
  w3nDbBlock* GetBlock(const w3nUniqueID& id) const;
  /// Deletes a block and takes it out of every group.
  bool EraseBlock(const w3nUniqueID& id);
  /// The group of that name, created empty when missing.
  w3nDbGroup& Group(const std::wstring& name);
  /// The group of that name, null when missing.
  w3nDbGroup* FindGroup(const std::wstring& name);
  /// 1-based place of the group of that name among the drawing's groups; 0 when missing.
  int GroupNumber(const std::wstring& name) const;
  int BlockCount() const { return static_cast<int>(m_blocks.size()); }
  /// Ids of every block in id order.
  std::vector<w3nUniqueID> BlockIds() const;
  /// Forgets every block, group and undo step.
  void Clear();

  /// Undo steps: every change between Begin and End is one step of that name (a Begin and End
  /// pair inside a step belongs to it). A block's bytes
  /// are kept as they stood before its first change in the step (open for write or erase);
  /// blocks added in the step are erased again, the groups return to their members at Begin.
  void BeginUndoStep(const std::wstring& name);
  void EndUndoStep();
  bool IsRecordingUndo() const { return m_recording; }
  /// The block of an id for a change (its before-image kept while a step records); null when missing.
  w3nDbBlock* OpenForWrite(const w3nUniqueID& id);
  /// Takes the last step back; false when there is none. The step can then be redone until a
  /// new step begins.
  bool Undo();
  /// Does the last step taken back again; false when there is none.
  bool Redo();
  int UndoStepCount() const { return static_cast<int>(m_undo.size()); }
  int RedoStepCount() const { return static_cast<int>(m_redo.size()); }
  const std::wstring& LastUndoStepName() const;
  void ClearUndo();
  /// Writes the model file ("W3NMODEL", version 1): blocks in id order by class name with their
  /// bytes, then the groups. False with the system's reason when it cannot be written.
  bool SaveFile(const std::wstring& path, std::wstring& error) const;
  /// Reads a model file in place of the current content. A file cut short, of another format or
  /// naming a class never registered changes nothing: false with a reason.
  bool OpenFile(const std::wstring& path, std::wstring& error);
  /// Reads a model file as OpenFile does without taking it in (no drawing, no database changed):
  /// false with the reason OpenFile would give.
  static bool CheckFile(const std::wstring& path, std::wstring& error);

 private:
  struct UndoStep {
    std::wstring name;
    std::map<std::int64_t, std::pair<std::wstring, std::vector<unsigned char>>> before;
    std::vector<std::int64_t> added;
    std::vector<w3nDbGroup> groups;
  };
  /// The blocks, groups and next free handle of a model file; false with a reason.
  static bool ReadModelFile(const std::wstring& path, std::map<std::int64_t, std::unique_ptr<w3nDbBlock>>& blocks,
                            std::vector<std::unique_ptr<w3nDbGroup>>& groups, std::int64_t& next, std::wstring& error);
  void KeepBeforeImage(std::int64_t handle);
  /// Puts the step's images and groups in place; the step becomes the images of what it replaced.
  void Swap(UndoStep& step);

  std::map<std::int64_t, std::unique_ptr<w3nDbBlock>> m_blocks;
  std::vector<std::unique_ptr<w3nDbGroup>> m_groups;
  std::int64_t m_nextHandle = 1;
  std::vector<UndoStep> m_undo;
  std::vector<UndoStep> m_redo;
  bool m_recording = false;
  int m_nestedSteps = 0;
  w3nDbReactor* m_reactor = nullptr;
};

class w3nDbAdministrator {
 public:
  static w3nDataBase* GetWorkingDataBase();
  /// One undo step of the working drawing around the changes in between.
  static void BeginReadyUndo(const wchar_t* name) { GetWorkingDataBase()->BeginUndoStep(name ? name : L""); }
  static void EndReadyUndo() { GetWorkingDataBase()->EndUndoStep(); }
  /// Writes the working drawing to base + "." + the model-file extension, as Save does; 0 when written.
  static int BackupSave(const wchar_t* base);
};
