/*
 * Moves the pointers held by a base map's lists into one packed block and later puts them back.
 * The constructor gathers them map by map, turns them into differences and packs them, and only
 * then empties the lists. The records of which list held how many pointers are packed in a further
 * step that may fail without harm. Restoring runs backwards: records first, since they tell how to
 * cut up the block. The records hold list addresses, so the maps must outlive this object.
 */
#include "fea/BaseMapListsAside.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <exception>
#include <new>
#include <utility>

#include "fea/WordSteps.h"
#include "fea/ZstdCopy.h"
#include "model/CBaseMap.h"

namespace {

// Every list's pointers in turn, for the lists that hold any.
template <class KEY, class LIST>
void Take(CListMap<KEY, LIST>& map, std::vector<void*>& raw, std::vector<std::pair<CPtrArray*, std::size_t>>& lists) {
  POSITION pos = map.GetStartPosition();
  while (pos != nullptr) {
    KEY* key = nullptr;
    LIST* list = nullptr;
    map.GetNextAssoc(pos, key, list);
    if (list == nullptr || list->GetSize() == 0) continue;
    CPtrArray& a = *list;
    const auto n = static_cast<std::size_t>(a.GetSize());
    // Lists lie end to end in raw, in the order of their records: with counts 3 and 2, the second
    // list starts at position 3.
    raw.insert(raw.end(), a.GetData(), a.GetData() + n);
    lists.emplace_back(&a, n);
  }
}

}  // namespace

BaseMapListsAside::BaseMapListsAside(CBaseMap* maps) {
  if (maps == nullptr) return;
  std::vector<void*> raw;
  std::vector<std::pair<CPtrArray*, std::size_t>> lists;
  try {
    CBaseMap& m = *maps;
    Take(m.m_mapZivLineFeaBrim, raw, lists);
    Take(m.m_mapZivPolyFeaPoint, raw, lists);
    Take(m.m_mapZivPolyFeaBrim, raw, lists);
    Take(m.m_mapZivPolyFeaPlate, raw, lists);
    Take(m.m_mapZivPolyFeaBeam, raw, lists);
    Take(m.m_mapZivPolyPile, raw, lists);
    Take(m.m_mapRaftPile, raw, lists);
    Take(m.m_mapRaftFeaPlate, raw, lists);
    Take(m.m_mapWallFeaPoint, raw, lists);
    Take(m.m_mapZivLineFsbBrim, raw, lists);
    Take(m.m_mapZivPolyFsbPoint, raw, lists);
    Take(m.m_mapZivPolyFsbBrim, raw, lists);
    Take(m.m_mapZivPolyFsbPlate, raw, lists);
    Take(m.m_mapZivPolyFsbBeam, raw, lists);
    Take(m.m_mapFsbZivPolyPile, raw, lists);
    Take(m.m_mapRaftFsbPile, raw, lists);
    Take(m.m_mapRaftFsbPlate, raw, lists);
    Take(m.m_mapWallFsbPoint, raw, lists);
    m_lists.reserve(lists.size());
    for (const auto& [list, count] : lists) m_lists.push_back({list, count});
    const std::size_t bytes = raw.size() * sizeof(void*);
    if (bytes == 0) return;
    wordsteps::Steps(raw.data(), bytes / 4, sizeof(void*) / 4);  // as the steps from pointer to pointer
    if (!zstdcopy::Pack(raw.data(), bytes, m_packed)) {
      // Nothing has been emptied yet; dropping the records makes Restore return without touching
      // the maps.
      m_lists.clear();
      return;
    }
    m_rawBytes = bytes;
  } catch (const std::bad_alloc&) {
    // Memory can run out only before the lists are emptied, so clearing the members is a full
    // retreat.
    m_lists.clear();
    m_packed.clear();
    m_rawBytes = 0;
    return;
  }
  // Runs after the packed copy and its size are in place, because from here on that copy is what
  // the pointers are restored from.
  for (const Emptied& e : m_lists) {
    e.list->RemoveAll();
    e.list->FreeExtra();
  }
  // The record of the lists waits packed too, as the steps from one to the next.
  static_assert(sizeof(Emptied) % 4 == 0 && std::is_trivially_copyable_v<Emptied>, "packed as words");
  try {
    const std::size_t bytes = m_lists.size() * sizeof(Emptied);
    std::vector<std::uint8_t> raw(bytes);
    std::memcpy(raw.data(), m_lists.data(), bytes);
    wordsteps::Steps(raw.data(), bytes / 4, sizeof(Emptied) / 4);
    // On failure the plain records stay in m_lists and m_listCount stays 0, which Restore takes as
    // "not packed".
    if (!zstdcopy::Pack(raw.data(), bytes, m_packedLists)) return;
  } catch (const std::bad_alloc&) {
    m_packedLists.clear();
    return;
  }
  m_listCount = m_lists.size();
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<Emptied>().swap(m_lists);
}

BaseMapListsAside::~BaseMapListsAside() { Restore(); }

void BaseMapListsAside::Restore() {
  if (m_listCount > 0) {
    const std::size_t bytes = m_listCount * sizeof(Emptied);
    m_lists.resize(m_listCount);
    zstdcopy::Unpack(m_packedLists, m_lists.data(), bytes);
    wordsteps::Sums(m_lists.data(), bytes / 4, sizeof(Emptied) / 4);
    std::vector<std::uint8_t>().swap(m_packedLists);
    m_listCount = 0;
  }
  // Makes a repeated call harmless, such as the destructor's after an explicit Restore.
  if (m_lists.empty()) return;
  std::vector<void*> raw(m_rawBytes / sizeof(void*));
  zstdcopy::Unpack(m_packed, raw.data(), m_rawBytes);
  wordsteps::Sums(raw.data(), m_rawBytes / 4, sizeof(void*) / 4);
  std::size_t at = 0;
  // Must follow the order of collection, as a list's place in the block is known only from the
  // counts before it.
  for (const Emptied& e : m_lists) {
    e.list->SetSize(static_cast<INT_PTR>(e.count));
    std::copy(raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + e.count),
              e.list->GetData());
    at += e.count;
  }
  m_lists.clear();
  std::vector<std::uint8_t>().swap(m_packed);
  m_rawBytes = 0;
}
