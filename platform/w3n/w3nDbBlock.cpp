/*
 * Holds the drawing's blocks by handle and its named groups, with undo, redo and the model file.
 * Everything rests on Serialize: the same bytes serve for cloning, for the before images of an
 * undo step and for the file, and a block comes back by creating its class by name and reading
 * them. While a step records, it is the last entry of the undo list, and a block must be opened
 * for writing before it is changed so that its old state is kept. Undo and redo share one routine
 * that applies a step and leaves its inverse.
 */
#include "w3n/w3nDbBlock.h"

#include "classlib/CException.h"
#include "w3n/w3nSerializeFilter.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr char kMagic[8] = {'W', '3', 'N', 'M', 'O', 'D', 'E', 'L'};
constexpr std::uint32_t kFileVersion = 1;

// An entry's position in the list plus one is its class number. Entries are not removed or moved,
// so a number once given stays valid.
struct ClassEntry {
  std::wstring name;
  w3nDbBlockClassID::Factory factory;
};

std::vector<ClassEntry>& Classes() {
  static std::vector<ClassEntry> classes;
  return classes;
}

// A reading filter that refuses a count beyond the bytes left.
void CheckCount(const w3nSerializeMemory& in, std::uint64_t count, std::uint64_t unit) {
  // Dividing the bytes left avoids an overflow of count * unit. With 100 bytes left and a unit of
  // 16, a count of 6 passes and 7 throws, before a loop or an allocation is sized by it.
  const std::uint64_t left = in.Bytes().size() - in.Position();
  if (unit != 0 && count > left / unit) AfxThrowArchiveException(CArchiveException::endOfFile);
}

}  // namespace

// One method serves both directions, so an override must read its fields in the order it writes
// them. A class without an override keeps nothing through a clone, an undo or a file.
void w3nDbBlock::Serialize(w3nSerializeFilter*) {}

int w3nDbBlock::m_bTempDraw = 0;

int w3nDbBlock::OpenforWrite(bool write, bool undo) {
  if (!write || (m_state & 2) != 0) return 1;
  // The before image is taken only for a block that the database really holds under this id, so a
  // free copy can be opened without touching the undo step. It must come before the caller's first
  // change.
  if (undo && m_db != nullptr && m_db->GetBlock(m_id) == this) m_db->OpenForWrite(m_id);
  m_state |= 2;
  return 1;
}

void w3nDbBlock::Close() {
  if ((m_state & 2) == 0) return;
  // The bit is cleared before Rebuild, so a Close reached from Clean or ReDraw returns at once
  // instead of rebuilding again.
  m_state &= ~2;
  Rebuild();
}

void w3nDbBlock::Rebuild() {
  Clean();
  ReDraw();
}

w3nDbBlock* w3nDbBlock::GetNewInstance() const { return w3nDbBlockClassID::Create(GetClassNameW()); }

// Copies by writing this block to memory and reading it into a new instance, so what Serialize
// leaves out is not copied. Null when the class is not registered. The caller owns the copy, which
// has the id ERR until AddBlock gives it a handle.
w3nDbBlock* w3nDbBlock::Clone() const {
  w3nDbBlock* copy = GetNewInstance();
  if (copy == nullptr) return nullptr;
  w3nSerializeMemory bytes(true);
  const_cast<w3nDbBlock*>(this)->Serialize(&bytes);
  bytes.SetToRead();
  copy->Serialize(&bytes);
  copy->Setid(w3nUniqueID::ERR);
  return copy;
}

int w3nDbBlockClassID::AddClass(const wchar_t* className, Factory factory) {
  const std::wstring name = className ? className : L"";
  auto& list = Classes();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) {
      // A class registered again keeps its number and only changes its factory: the third class
      // stays 3.
      list[i].factory = factory;
      return static_cast<int>(i) + 1;
    }
  list.push_back({name, factory});
  return static_cast<int>(list.size());
}

w3nDbBlock* w3nDbBlockClassID::Create(const std::wstring& className) {
  for (const ClassEntry& c : Classes())
    if (c.name == className && c.factory != nullptr) return c.factory();
  return nullptr;
}

int w3nDbBlockClassID::GetClassId(const std::wstring& className) {
  const auto& list = Classes();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == className) return static_cast<int>(i) + 1;
  return 0;
}

int w3nDbGroup::OpenforWrite(bool write, bool /*undo: the drawing's undo step keeps its members*/) {
  ++m_opens;
  if (write) m_openForWrite = true;
  return 1;
}

w3nUniqueID w3nDbGroup::operator[](int save) const {
  if (save < 0 || save >= GetCount()) return w3nUniqueID::ERR;
  return w3nUniqueID(m_members[static_cast<std::size_t>(save)].GetHandle(), save);
}

w3nUniqueID w3nDbGroup::Append(const w3nUniqueID& id) {
  // GetCount() is read before the push, so it is the new member's index: the fourth member gets 3.
  // Duplicates are not looked for.
  m_members.push_back(w3nUniqueID(id.GetHandle(), GetCount()));
  return m_members.back();
}

bool w3nDbGroup::Remove(const w3nUniqueID& id) {
  const int at = IndexOf(id);
  if (at < 0) return false;
  m_members.erase(m_members.begin() + at);
  // The members behind the gap are renumbered so that each save number equals its index again:
  // after removing index 1 of four, the former 2 and 3 become 1 and 2.
  for (int i = at; i < GetCount(); ++i) m_members[static_cast<std::size_t>(i)].SetSave(i);
  return true;
}

int w3nDbGroup::IndexOf(const w3nUniqueID& id) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_members[static_cast<std::size_t>(i)] == id) return i;
  return -1;
}

// Takes ownership of the block. Handles only count up until Clear or OpenFile, and undo does not
// set the counter back, so a later block cannot take a handle that an undo or redo step still
// names. The reactor is told last, when the block can already be found.
w3nUniqueID w3nDataBase::AddBlock(w3nDbBlock* block) {
  if (block == nullptr) return w3nUniqueID::ERR;
  const w3nUniqueID id(m_nextHandle++);
  block->Setid(id);
  block->m_db = this;
  m_blocks[id.GetHandle()].reset(block);
  if (m_recording) m_undo.back().added.push_back(id.GetHandle());
  if (m_reactor) m_reactor->OnObjectAdded(id);
  return id;
}

void w3nDataBase::KeepBeforeImage(std::int64_t handle) {
  if (!m_recording) return;
  UndoStep& step = m_undo.back();
  // Only the first image within a step counts, since later ones would hold states from the middle
  // of it. A block added in this step needs none: undoing erases it.
  if (step.before.count(handle) || std::find(step.added.begin(), step.added.end(), handle) != step.added.end())
    return;
  auto it = m_blocks.find(handle);
  if (it == m_blocks.end()) return;
  w3nSerializeMemory bytes(true);
  it->second->Serialize(&bytes);
  step.before[handle] = {it->second->GetClassNameW(), bytes.Bytes()};
}

void w3nDataBase::BeginUndoStep(const std::wstring& name) {
  // A step begun inside another belongs to the outer one.
  if (m_recording) {
    // Begin A, Begin B, End, End gives one step named A; the counter makes sure that the inner End
    // does not close it.
    ++m_nestedSteps;
    return;
  }
  UndoStep step;
  step.name = name;
  // Groups are copied whole at the start of a step, so changes to them need no call of their own
  // to be recorded.
  for (const auto& g : m_groups) step.groups.push_back(*g);
  m_undo.push_back(std::move(step));
  m_recording = true;
  // The redo images fit only the state that the last undo left, so a new step ends redoing.
  m_redo.clear();
}

void w3nDataBase::EndUndoStep() {
  if (!m_recording) return;
  if (m_nestedSteps > 0) {
    --m_nestedSteps;
    return;
  }
  m_recording = false;
  // A step that changed nothing is not kept.
  const UndoStep& step = m_undo.back();
  // Blocks opened for writing count as changed even if their bytes stayed the same. Groups are
  // compared by number, then by name and members in order, so a newly made empty group keeps the
  // step as well.
  if (!step.before.empty() || !step.added.empty() || step.groups.size() != m_groups.size()) return;
  for (std::size_t i = 0; i < m_groups.size(); ++i)
    if (step.groups[i].GetName() != m_groups[i]->GetName() || step.groups[i].Members() != m_groups[i]->Members())
      return;
  m_undo.pop_back();
}

// Keeps the old state and tells the reactor before the caller has changed anything. Null for an
// unknown handle.
w3nDbBlock* w3nDataBase::OpenForWrite(const w3nUniqueID& id) {
  KeepBeforeImage(id.GetHandle());
  w3nDbBlock* block = GetBlock(id);
  if (block && m_reactor) m_reactor->OnObjectModified(id);
  return block;
}

// Applies a step and replaces it with its inverse, which the caller puts on the other list. The
// inverse is taken in full before anything changes. If the step added 7 and changed 3, the inverse
// holds images of both, so applying it brings 7 back and redoes 3. If the step erased 5, the block
// is absent now, so the inverse lists 5 as added and erases it again.
void w3nDataBase::Swap(UndoStep& step) {
  UndoStep inverse;
  inverse.name = step.name;
  for (const auto& g : m_groups) inverse.groups.push_back(*g);
  auto keep = [&](std::int64_t handle) {
    auto it = m_blocks.find(handle);
    if (it == m_blocks.end()) {
      inverse.added.push_back(handle);  // absent now: erased when the inverse is put in place
      return;
    }
    w3nSerializeMemory bytes(true);
    it->second->Serialize(&bytes);
    inverse.before[handle] = {it->second->GetClassNameW(), bytes.Bytes()};
  };
  for (std::int64_t h : step.added) keep(h);
  for (const auto& [handle, image] : step.before) keep(handle);
  for (std::int64_t h : step.added) m_blocks.erase(h);
  for (auto& [handle, image] : step.before) {
    // Restoring makes new objects, so pointers to the old blocks end here; code that must survive
    // an undo should hold ids and look the block up again.
    std::unique_ptr<w3nDbBlock> block(w3nDbBlockClassID::Create(image.first));
    if (!block) continue;  // its class was registered when the image was taken
    w3nSerializeMemory in(std::move(image.second));
    block->Serialize(&in);
    block->Setid(w3nUniqueID(handle));
    block->m_db = this;
    m_blocks[handle] = std::move(block);
  }
  // The groups are new objects too, so references from Group() or FindGroup() do not outlast an
  // undo or redo.
  m_groups.clear();
  for (w3nDbGroup& g : step.groups) m_groups.push_back(std::make_unique<w3nDbGroup>(std::move(g)));
  // What the restored blocks show is built again once every block is back.
  for (const auto& [handle, image] : step.before)
    if (auto it = m_blocks.find(handle); it != m_blocks.end()) it->second->Rebuild();
  step = std::move(inverse);
  if (m_reactor) m_reactor->OnUndone();
}

bool w3nDataBase::Undo() {
  // Recording stops first. If a step was still open, it is the last one in the list, so its
  // changes so far are what gets undone, and its later EndUndoStep returns without effect.
  m_recording = false;
  m_nestedSteps = 0;
  if (m_undo.empty()) return false;
  UndoStep step = std::move(m_undo.back());
  m_undo.pop_back();
  Swap(step);
  m_redo.push_back(std::move(step));
  return true;
}

bool w3nDataBase::Redo() {
  m_recording = false;
  m_nestedSteps = 0;
  if (m_redo.empty()) return false;
  UndoStep step = std::move(m_redo.back());
  m_redo.pop_back();
  Swap(step);
  m_undo.push_back(std::move(step));
  return true;
}

const std::wstring& w3nDataBase::LastUndoStepName() const {
  static const std::wstring none;
  return m_undo.empty() ? none : m_undo.back().name;
}

void w3nDataBase::ClearUndo() {
  m_undo.clear();
  m_redo.clear();
  m_recording = false;
  m_nestedSteps = 0;
}

w3nDbBlock* w3nDataBase::GetBlock(const w3nUniqueID& id) const {
  auto it = m_blocks.find(id.GetHandle());
  return it == m_blocks.end() ? nullptr : it->second.get();
}

bool w3nDataBase::EraseBlock(const w3nUniqueID& id) {
  // The image has to be taken while the block still exists. The reactor is called after the
  // erasing, so it can no longer look the block up by this id.
  KeepBeforeImage(id.GetHandle());
  auto it = m_blocks.find(id.GetHandle());
  if (it == m_blocks.end()) return false;
  for (auto& g : m_groups) g->Remove(id);
  m_blocks.erase(it);
  if (m_reactor) m_reactor->OnObjectErased(id);
  return true;
}

std::vector<w3nUniqueID> w3nDataBase::BlockIds() const {
  std::vector<w3nUniqueID> ids;
  for (const auto& [handle, block] : m_blocks) ids.push_back(w3nUniqueID(handle));
  return ids;
}

// Makes the group when the name is new. The groups are held by pointer, so the reference stays
// good when more groups are added.
w3nDbGroup& w3nDataBase::Group(const std::wstring& name) {
  if (w3nDbGroup* g = FindGroup(name)) return *g;
  m_groups.push_back(std::make_unique<w3nDbGroup>(name));
  return *m_groups.back();
}

w3nDbGroup* w3nDataBase::FindGroup(const std::wstring& name) {
  for (auto& g : m_groups)
    if (g->GetName() == name) return g.get();
  return nullptr;
}

int w3nDataBase::GroupNumber(const std::wstring& name) const {
  for (std::size_t i = 0; i < m_groups.size(); ++i)
    if (m_groups[i]->GetName() == name) return static_cast<int>(i + 1);
  return 0;
}

void w3nDataBase::Clear() {
  m_blocks.clear();
  m_groups.clear();
  m_nextHandle = 1;
  // The undo images name handles of the dropped blocks, and handles start at 1 again, so the
  // history must go as well.
  ClearUndo();
  if (m_reactor) m_reactor->OnDatabaseCleaned();
}

// Builds the whole file in memory: magic, version and block count; for each block its class name,
// handle, byte count and bytes; then the groups with their names and member handles. The result
// goes to a temporary file that then replaces the old one, so a failed write leaves the old file
// as it was.
bool w3nDataBase::SaveFile(const std::wstring& path, std::wstring& error) const {
  w3nSerializeMemory out(true);
  out.Write(kMagic, sizeof kMagic);
  out << kFileVersion << static_cast<std::uint32_t>(m_blocks.size());
  for (const auto& [handle, block] : m_blocks) {
    w3nSerializeMemory bytes(true);
    block->Serialize(&bytes);
    out << CString(block->GetClassNameW());
    out.Write(&handle, sizeof handle);
    out << static_cast<std::uint32_t>(bytes.Bytes().size());
    out.Write(bytes.Bytes().data(), bytes.Bytes().size());
  }
  out << static_cast<std::uint32_t>(m_groups.size());
  for (const auto& g : m_groups) {
    out << CString(g->GetName().c_str()) << static_cast<std::uint32_t>(g->GetCount());
    for (const w3nUniqueID& id : g->Members()) {
      // Only the handle is stored; the member's index comes back through Append in ReadModelFile.
      const std::int64_t h = id.GetHandle();
      out.Write(&h, sizeof h);
    }
  }
  const std::wstring temp = TempPathBeside(path);
  {
    std::ofstream f(ToNativePath(temp), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(out.Bytes().data()), static_cast<std::streamsize>(out.Bytes().size()));
    if (!f) {
      error = SystemErrorText(errno);
      RemoveTempFile(temp.c_str());
      return false;
    }
  }
  if (!ReplaceFileWithTemp(temp.c_str(), path.c_str())) {
    error = LastSystemErrorText();
    return false;
  }
  return true;
}

// Fills only the containers passed in and leaves the drawing alone. On false they may be partly
// filled and are to be dropped. The blocks are neither attached to a database nor rebuilt here;
// OpenFile does that.
bool w3nDataBase::ReadModelFile(const std::wstring& path, std::map<std::int64_t, std::unique_ptr<w3nDbBlock>>& blocks,
                                std::vector<std::unique_ptr<w3nDbGroup>>& groups, std::int64_t& next, std::wstring& error) {
  std::ifstream f(ToNativePath(path), std::ios::binary);
  if (!f) {
    error = L"cannot open " + path;
    return false;
  }
  w3nSerializeMemory in(std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {}));
  next = 1;
  try {
    char magic[8] = {};
    in.Read(magic, sizeof magic);
    std::uint32_t version = 0, count = 0;
    in >> version;
    if (std::memcmp(magic, kMagic, sizeof magic) != 0 || version != kFileVersion) {
      error = path + L" is not a model file of this version";
      return false;
    }
    in >> count;
    CheckCount(in, count, 16);
    for (std::uint32_t i = 0; i < count; ++i) {
      CString className;
      std::int64_t handle = 0;
      std::uint32_t size = 0;
      in >> className;
      in.Read(&handle, sizeof handle);
      in >> size;
      CheckCount(in, size, 1);
      // Each block reads from a buffer of its own, so a Serialize that reads too much or too
      // little cannot shift the blocks after it. The Read below moves the position past this
      // piece.
      std::vector<unsigned char> bytes(in.Bytes().begin() + static_cast<std::ptrdiff_t>(in.Position()),
                                       in.Bytes().begin() + static_cast<std::ptrdiff_t>(in.Position() + size));
      in.Read(bytes.data(), size);
      std::unique_ptr<w3nDbBlock> block(w3nDbBlockClassID::Create(className.GetString()));
      if (!block) {
        error = path + L": unknown block class \"" + std::wstring(className.GetString()) + L"\"";
        return false;
      }
      w3nSerializeMemory blockIn(std::move(bytes));
      block->Serialize(&blockIn);
      block->Setid(w3nUniqueID(handle));
      // The next free handle lies above the largest one read: handles 3, 9 and 4 give 10.
      next = std::max(next, handle + 1);
      blocks[handle] = std::move(block);
    }
    in >> count;
    CheckCount(in, count, 8);
    for (std::uint32_t i = 0; i < count; ++i) {
      CString name;
      std::uint32_t members = 0;
      in >> name >> members;
      CheckCount(in, members, 8);
      auto g = std::make_unique<w3nDbGroup>(name.GetString());
      for (std::uint32_t k = 0; k < members; ++k) {
        std::int64_t h = 0;
        in.Read(&h, sizeof h);
        // Blocks come before groups in the file, so each member can be checked against the blocks
        // already read.
        if (!blocks.count(h)) {
          error = path + L": a group names a block that is not there";
          return false;
        }
        g->Append(w3nUniqueID(h));
      }
      groups.push_back(std::move(g));
    }
  } catch (CException* e) {
    // Library exceptions arrive as pointers and are released with Delete(). A count refused by
    // CheckCount ends here too.
    e->Delete();
    error = path + L" ends early or is damaged";
    return false;
  }
  return true;
}

// Does a full read into local containers that are then dropped, so the block classes must be
// registered just as for OpenFile.
bool w3nDataBase::CheckFile(const std::wstring& path, std::wstring& error) {
  std::map<std::int64_t, std::unique_ptr<w3nDbBlock>> blocks;
  std::vector<std::unique_ptr<w3nDbGroup>> groups;
  std::int64_t next = 1;
  return ReadModelFile(path, blocks, groups, next, error);
}

bool w3nDataBase::OpenFile(const std::wstring& path, std::wstring& error) {
  std::map<std::int64_t, std::unique_ptr<w3nDbBlock>> blocks;
  std::vector<std::unique_ptr<w3nDbGroup>> groups;
  std::int64_t next = 1;
  // Nothing of the current drawing is touched until the file has been read completely, so a failed
  // open keeps it.
  if (!ReadModelFile(path, blocks, groups, next, error)) return false;
  m_blocks = std::move(blocks);
  m_groups = std::move(groups);
  m_nextHandle = next;
  ClearUndo();
  // All blocks are attached before the first is rebuilt, so a Rebuild that reaches other blocks
  // through the database finds them ready.
  for (auto& [handle, block] : m_blocks) block->m_db = this;
  for (auto& [handle, block] : m_blocks) block->Rebuild();
  if (m_reactor) m_reactor->OnDatabaseOpened();
  return true;
}

namespace {
// A plain pointer, not an object with a destructor: the plug-ins clear the database from their own
// static destructors, which may run after this library's would have.
w3nDataBase*& WorkingDataBase() {
  static w3nDataBase* db = nullptr;
  return db;
}

// The database goes with this library, after every library that uses it has ended (a library's
// destructor functions run after the static destructors of those loaded on it, and at exit after
// every static destructor). One still holding blocks is left: their classes may be gone with their
// plug-in.
__attribute__((destructor)) void DeleteWorkingDataBase() {
  w3nDataBase*& db = WorkingDataBase();
  if (db != nullptr && db->BlockCount() == 0) {
    delete db;
    db = nullptr;
  }
}
}  // namespace

w3nDataBase* w3nDbAdministrator::GetWorkingDataBase() {
  // The initialiser both makes the database and stores it in the shared pointer, and the language
  // runs it once even with several threads calling. The pointer is read afresh below because
  // DeleteWorkingDataBase may have set it to null.
  static w3nDataBase* const first = WorkingDataBase() = new w3nDataBase;  // made once, thread-safe
  (void)first;
  w3nDataBase*& db = WorkingDataBase();
  if (db == nullptr) db = new w3nDataBase;  // a use after the library's end
  return db;
}
