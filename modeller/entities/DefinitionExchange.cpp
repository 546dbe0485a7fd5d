/*
 * Moves section definitions between the drawing, a library read from a file and the lists written
 * to one. Definitions travel as copies: gathering clones the chosen entries into ExchangeLists,
 * and importing clones list items into new drawing blocks. TreeDefItem entries instead hold bare
 * pointers into the drawing or the library and last only as long as the object they point to. The
 * piles of a cap are tied to their definitions by block id in the drawing and by number in the
 * lists. Export turns ids into group positions and import turns numbers back into ids, which is
 * why import handles piles before caps.
 */
#include "entities/DefinitionExchange.h"

#include "hostapi/VezaHost.h"
#include "data/MemberGroups.h"
#include "entities/DefinitionServices.h"
#include "entities/EntityServices.h"
#include "entities/PluginGlobals.h"
#include "winapi/WinUser.h"

#include <ctime>
#include <exception>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr const wchar_t* kFilter = L"gjdb File|*.gjdb;|ALL File|*.*;||";

w3nDataBase* Db() { return w3nDbAdministrator::GetWorkingDataBase(); }

int PlaceIn(int kind, const w3nUniqueID& id) {
  // -1 stands for a missing group; callers that store the result in the unsigned lID turn it into
  // the largest 32-bit value.
  const w3nDbGroup* g = GetDefinitionGroup(kind);
  return g != nullptr ? g->IndexOf(id) : -1;
}

// A copy by serialisation; cap piles keep their pile-definition numbers, which are not serialised.
template <class T>
std::unique_ptr<T> Copy(const T& d) {
  std::unique_ptr<T> c(static_cast<T*>(d.Clone()));
  if constexpr (std::is_same_v<T, V_ClsData_Def_Dais>) c->piles = d.piles;
  return c;
}

template <class T>
void AppendCopy(const V_ClsData_Def_Base* def, std::vector<std::unique_ptr<T>>& list) {
  // An entry whose object is not of the type its kind announces, or is null, adds nothing.
  if (const auto* d = dynamic_cast<const T*>(def)) list.push_back(Copy(*d));
}

void AppendEntry(const TreeDefItem& e, ExchangeLists& lists) {
  switch (e.kind) {
    case kKindDJ:
      AppendCopy(e.def, lists.footings);
      break;
    case kKindDais:
      AppendCopy(e.def, lists.caps);
      break;
    case kKindPile:
      if (const auto* d = dynamic_cast<const V_ClsData_Def_Pile*>(e.def)) lists.piles.push_back({Copy(*d), -1});
      break;
    case kKindFBeam:
      AppendCopy(e.def, lists.fbeams);
      break;
    case kKindLL:
      AppendCopy(e.def, lists.tieBeams);
      break;
    case kKindPier:
      AppendCopy(e.def, lists.piers);
      break;
    case kKindTJ:
      AppendCopy(e.def, lists.strips);
      break;
    default:
      break;
  }
}

template <class T>
void AddEntries(int kind, std::vector<std::unique_ptr<T>>& list, std::vector<TreeDefItem>& out) {
  // The entries borrow the pointers; list keeps ownership and must outlive them.
  for (auto& d : list) out.push_back({kind, d.get()});
}

void AddGroupEntries(int kind, std::vector<TreeDefItem>& out) {
  if (const w3nDbGroup* g = GetDefinitionGroup(kind))
    for (const w3nUniqueID& id : g->Members())
      if (auto* d = BlockAs<V_ClsData_Def_Base>(id)) out.push_back({kind, d});
}

// A new block of the drawing for the imported definition, numbered by its place in the group
// (footings and strip footings from 1).
template <class T>
w3nUniqueID AddToDrawing(int kind, const T& def, int firstNumber) {
  // release() gives the copy to the drawing's database. The raw pointer is kept because the number
  // can be set only after the block has its place in the group.
  T* block = Copy(def).release();
  w3nDbGroup* g = GetDefinitionGroup(kind, true);
  const w3nUniqueID id = g->Append(Db()->AddBlock(block));
  // A block at index 4 gets number 4 with firstNumber 0 and number 5 with firstNumber 1.
  block->lID = static_cast<std::uint32_t>(g->IndexOf(id) + firstNumber);
  return id;
}

template <class T>
int AddUnlessEqual(int kind, std::vector<std::unique_ptr<T>>& list, int capMode, int firstNumber) {
  int added = 0;
  for (const auto& d : list) {
    w3nUniqueID found;
    // Compared one at a time, so an earlier item of this same list is already in the drawing's
    // group when the next is looked up.
    if (FindSameDefinition(kind, d.get(), found, capMode) == 1) continue;
    AddToDrawing(kind, *d, firstNumber);
    ++added;
  }
  return added;
}

}  // namespace

std::vector<TreeDefItem> DrawingDefinitionEntries() {
  std::vector<TreeDefItem> out;
  // The kinds come in the same order as in LibraryEntries, so both lists are arranged alike.
  for (int kind : {kKindDJ, kKindDais, kKindPile, kKindFBeam, kKindLL, kKindPier, kKindTJ}) AddGroupEntries(kind, out);
  return out;
}

std::vector<TreeDefItem> LibraryEntries(ExchangeLists& library) {
  std::vector<TreeDefItem> out;
  AddEntries(kKindDJ, library.footings, out);
  AddEntries(kKindDais, library.caps, out);
  for (ExchangePile& p : library.piles) out.push_back({kKindPile, p.def.get()});
  AddEntries(kKindFBeam, library.fbeams, out);
  AddEntries(kKindLL, library.tieBeams, out);
  AddEntries(kKindPier, library.piers, out);
  AddEntries(kKindTJ, library.strips, out);
  return out;
}

void GatherExportDefinitions(const std::vector<TreeDefItem>& entries, ExchangeLists& lists) {
  for (const TreeDefItem& e : entries) {
    if (e.def == nullptr) continue;
    // Called on the original before it is copied, so that the copy carries the result.
    e.def->UpdateDefNo();
    AppendEntry(e, lists);
    // Caps and piles are numbered by their place in the drawing's group.
    if (e.kind == kKindDais && !lists.caps.empty() && dynamic_cast<V_ClsData_Def_Dais*>(e.def) != nullptr)
      lists.caps.back()->lID = static_cast<std::uint32_t>(PlaceIn(kKindDais, e.def->Getid()));
    // The cast repeats the test made by AppendEntry. It ensures that back() is the copy of this
    // entry; without it, an entry of the wrong type would renumber the pile before it.
    if (e.kind == kKindPile && !lists.piles.empty() && dynamic_cast<V_ClsData_Def_Pile*>(e.def) != nullptr)
      lists.piles.back().def->lID = static_cast<std::uint32_t>(PlaceIn(kKindPile, e.def->Getid()));
  }
  if (lists.caps.empty()) return;
  // Second pass, for pile definitions that caps stand on but that were not chosen. With only pile
  // 0 chosen and a cap on the pile at place 3, the set starts as {0}, a copy numbered 3 is added,
  // and further positions at place 3 find it there.
  std::set<long> numbers;
  for (const ExchangePile& p : lists.piles) numbers.insert(static_cast<long>(p.def->lID));
  for (auto& cap : lists.caps)
    for (V_ClsData_App_Pile& position : cap->piles) {
      const auto* pile = BlockAs<V_ClsData_Def_Pile>(position.idDef);
      if (pile == nullptr) continue;
      const int place = PlaceIn(kKindPile, position.idDef);
      // Set before the check for known numbers, since each position needs its number even when the
      // definition is already listed.
      position.nDefNo = place;
      if (numbers.count(place) != 0) continue;
      lists.piles.push_back({Copy(*pile), -1});
      lists.piles.back().def->lID = static_cast<std::uint32_t>(place);
      numbers.insert(place);
    }
}

void GatherPickedDefinitions(const std::vector<TreeDefItem>& picked, const ExchangeLists& library,
                             ExchangeLists& lists) {
  for (const TreeDefItem& e : picked)
    if (e.def != nullptr) AppendEntry(e, lists);
  if (lists.caps.empty()) return;
  std::set<long> numbers;
  for (const ExchangePile& p : lists.piles) numbers.insert(static_cast<long>(p.def->lID));
  for (const auto& cap : lists.caps)
    for (const V_ClsData_App_Pile& position : cap->piles) {
      if (numbers.count(position.nDefNo) != 0) continue;
      // Here the numbers are those of the library, not places in the drawing. A number the library
      // lacks adds nothing and leaves the position as it is.
      for (const ExchangePile& p : library.piles)
        if (static_cast<long>(p.def->lID) == position.nDefNo) {
          lists.piles.push_back({Copy(*p.def), -1});
          numbers.insert(position.nDefNo);
          break;
        }
    }
}

int AddImportedDefinitions(ExchangeLists& lists) {
  // The pile numbers of the caps' piles as read: re-pointing must not be mistaken for a file number.
  std::vector<std::vector<int>> read;
  std::set<int> used;
  for (const auto& cap : lists.caps) {
    read.emplace_back();
    for (const V_ClsData_App_Pile& p : cap->piles) {
      read.back().push_back(p.nDefNo);
      used.insert(p.nDefNo);
    }
  }
  int added = 0;
  // A return placed between here and EndEditEntityNested would leave the edit bracket open.
  BeginEditEntityNested();
  for (const ExchangePile& pile : lists.piles) {
    w3nUniqueID id;
    // id ends up as either the equal definition found or the new block; caps are re-pointed to it
    // in both cases.
    if (FindSameDefinition(kKindPile, pile.def.get(), id, 0) != 1) {
      id = AddToDrawing(kKindPile, *pile.def, 0);
      ++added;
    }
    const int number = static_cast<int>(pile.def->lID);
    // No cap was read with this number, so there is nothing to re-point.
    if (used.count(number) == 0) continue;
    const int place = PlaceIn(kKindPile, id);
    // Compares with the numbers as read. If file pile 0 lands at place 1, its positions now carry
    // 1; when file pile 1 follows, read still says 0 for them and they are left alone.
    for (std::size_t c = 0; c < lists.caps.size(); ++c) {
      std::size_t k = 0;
      for (V_ClsData_App_Pile& p : lists.caps[c]->piles)
        if (read[c][k++] == number) {
          p.nDefNo = place;
          p.idDef = id;
        }
    }
  }
  // Follows the pile loop because caps are compared and copied with the ids and places set there;
  // run earlier, they would enter the drawing with the pile references of the file.
  added += AddUnlessEqual(kKindDJ, lists.footings, 1, 1);
  added += AddUnlessEqual(kKindDais, lists.caps, 1, 0);
  added += AddUnlessEqual(kKindFBeam, lists.fbeams, 1, 0);
  added += AddUnlessEqual(kKindLL, lists.tieBeams, 1, 0);
  added += AddUnlessEqual(kKindPier, lists.piers, 1, 0);
  added += AddUnlessEqual(kKindTJ, lists.strips, 1, 1);
  EndEditEntityNested();
  return added;
}

bool ExportCheckedDefinitions(const std::vector<TreeDefItem>& entries) {
  if (entries.empty()) {
    MessageBoxW(nullptr,
                (QGetLanguageCode() == 1 ? L"Select the section definitions to export" : L"请选择要导出的截面定义"),
                (QGetLanguageCode() == 1 ? L"Export definitions" : L"导出定义"), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  ExchangeLists lists;
  // Runs before a file is chosen, so UpdateDefNo has been called on the definitions even if the
  // dialog is then cancelled.
  GatherExportDefinitions(entries, lists);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  CString name;
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  name.Format(L"%s基础截面定义%d年%d月%d日.gjdb", GetModelName().GetString(), local.tm_year + 1900,
              local.tm_mon + 1, local.tm_mday);
  if (name.GetLength() > 260) name = name.Left(260);
  if (!SelectFile(false, name, kFilter, L"gjdb", L"导出")) return false;
  bool foreign = false;
  bool written = false;
  try {
    // Failure comes back in three ways: a false result, the foreign flag, which is reported below,
    // or an exception, which ends the export here.
    written = ExportDefinitions(name, lists, &foreign);
  } catch (const std::exception& e) {
    CString text;
    text.Format((QGetLanguageCode() == 1 ? L"The section definitions were not exported: %s" : L"导出截面定义失败：%s"),
                CString(e.what()).GetString());
    MessageBoxW(nullptr, text, (QGetLanguageCode() == 1 ? L"Error" : L"错误"), MB_OK | MB_ICONSTOP);
    return false;
  }
  if (foreign) {
    CString text;
    text.Format((QGetLanguageCode() == 1 ? L"The file is no section definition file (*.gjdb), not written: %s"
                                         : L"文件不是截面定义文件(*.gjdb)，未写入：%s"),
                name.GetString());
    MessageBoxW(nullptr, text, (QGetLanguageCode() == 1 ? L"Export definitions" : L"导出定义"), MB_OK | MB_ICONSTOP);
  }
  return written;
}

bool ReadDefinitionFile(ExchangeLists& library) {
  CString path;
  if (!SelectFile(true, path, kFilter, L"gjdb", L"导入")) return false;
  bool foreign = false;
  if (ImportDefinitions(path, library, &foreign)) return true;
  // A cancelled dialog and a failed read without this flag both return false with no message from
  // here.
  if (foreign) {
    CString text;
    text.Format((QGetLanguageCode() == 1 ? L"The file is no section definition file (*.gjdb), not imported: %s"
                                         : L"文件不是截面定义文件(*.gjdb)，未导入：%s"),
                path.GetString());
    MessageBoxW(nullptr, text, (QGetLanguageCode() == 1 ? L"Import" : L"导入"), MB_OK | MB_ICONSTOP);
  }
  return false;
}

void DropLibraryEntries(ExchangeLists& library, const std::vector<TreeDefItem>& checked) {
  // Entries are matched by address, so checked must point into this library. The pointers of
  // dropped entries are dangling once the erasures are done, and the entry list has to be built
  // anew.
  std::set<const V_ClsData_Def_Base*> drop;
  std::set<const V_ClsData_Def_Base*> dropPiles;
  for (const TreeDefItem& e : checked)
    if (e.def != nullptr) (e.kind == kKindPile ? dropPiles : drop).insert(e.def);
  auto gone = [&](const auto& d) { return drop.count(d.get()) != 0; };
  std::erase_if(library.footings, gone);
  std::erase_if(library.caps, gone);
  std::erase_if(library.fbeams, gone);
  std::erase_if(library.tieBeams, gone);
  std::erase_if(library.piers, gone);
  std::erase_if(library.strips, gone);
  // A pile definition that a remaining cap stands on stays.
  std::set<long> used;
  // Counted after the caps were erased. If a pile definition is checked together with the only cap
  // using it, its number is no longer found here and it goes too; if that cap stays, so does the
  // definition.
  for (const auto& cap : library.caps)
    for (const V_ClsData_App_Pile& p : cap->piles) used.insert(p.nDefNo);
  std::erase_if(library.piles, [&](const ExchangePile& p) {
    return dropPiles.count(p.def.get()) != 0 && used.count(static_cast<long>(p.def->lID)) == 0;
  });
}
