#include "entities/FoundationEntities.h"

#include "classlib/CException.h"
#include "data/MemberGroups.h"
#include "w3n/w3nSerializeFilter.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace {

bool Small(double v, double tol) { return std::fabs(v) < tol; }

}  // namespace

// An id list: its count, then the ids. A count beyond the stream ends with the archive exception.
void SerializeIds(w3nSerializeFilter* f, std::vector<w3nUniqueID>& ids) {
  if (f->IsStoring()) {
    *f << static_cast<std::uint32_t>(ids.size());
    for (const w3nUniqueID& id : ids) *f << id;
    return;
  }
  std::uint32_t count = 0;
  *f >> count;
  ids.clear();
  for (std::uint32_t i = 0; i < count; ++i) {
    w3nUniqueID id;
    *f >> id;
    ids.push_back(id);
  }
}

w3nDbBlock* FindLinkedMember(const LinkedMembers& links, int kind) { return links.FindFirstOfKind(kind); }
