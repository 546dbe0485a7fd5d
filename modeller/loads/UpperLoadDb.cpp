/*
 * Wraps a plug-in DLL that is loaded and opened in the constructor and closed and freed in the
 * destructor. Each query looks up its export by name when called and gives an empty or zero result
 * if the library or export is absent. Load lists are fetched in two calls, the first for the count
 * and the second to fill buffers of that size.
 */
#include "loads/UpperLoadDb.h"

#include "winapi/Module.h"

namespace {
using OpenLoadDbFn = int (*)();
using GetLoadNameFn = int (*)(CString*, int*, int*, int*);
using GetPointLoadFn = int (*)(int, int, int*, double*, double*, double*, double*);
using GetLineLoadFn = int (*)(int, int, int*, double*, double*, double*, double*, double*);
using PlanCaseFn = int (*)(int);
}  // namespace

UpperLoadDb::UpperLoadDb() {
  m_lib = LoadLibraryW(L"qelZoroZari.dll");
  if (m_lib == nullptr) return;
  if (auto open = ProcAs<OpenLoadDbFn>(GetProcAddress(m_lib, "OpenLoadDB"))) open();
}

// CloseLoadDB has to run before FreeLibrary, since its code is unmapped once the last reference to
// the module goes.
UpperLoadDb::~UpperLoadDb() {
  if (m_lib == nullptr) return;
  if (auto close = ProcAs<OpenLoadDbFn>(GetProcAddress(m_lib, "CloseLoadDB"))) close();
  FreeLibrary(m_lib);
}

void UpperLoadDb::FillLoadNames(std::vector<UpperLoadName> lists[4]) const {
  for (int k = 0; k < 4; ++k) lists[k].clear();
  auto get = m_lib ? ProcAs<GetLoadNameFn>(GetProcAddress(m_lib, "GetLoadName")) : nullptr;
  if (get == nullptr) return;
  std::vector<CString> names(kNameCapacity);
  // Kinds start at -1, so an entry whose kind the export leaves unset fails the 0 to 3 test below
  // and is skipped.
  std::vector<int> kinds(kNameCapacity, -1), indexes(kNameCapacity, 0);
  int count = 0;
  get(names.data(), kinds.data(), indexes.data(), &count);
  if (count > kNameCapacity) count = kNameCapacity;
  for (int i = 0; i < count; ++i)
    if (kinds[i] >= 0 && kinds[i] <= 3) lists[kinds[i]].push_back({names[i], indexes[i]});
}

// The vectors are cleared first, and a count of 0 succeeds with all of them empty, without a
// second call. Three loads give x, y and angle 3 elements each and values 15. After false the
// contents must not be used, as the buffers may already be sized.
bool UpperLoadDb::GetPointLoads(int set, int index, std::vector<double>& x, std::vector<double>& y,
                                std::vector<double>& angle, std::vector<double>& values) const {
  x.clear(), y.clear(), angle.clear(), values.clear();
  auto get = m_lib ? ProcAs<GetPointLoadFn>(GetProcAddress(m_lib, "GetPointLoad")) : nullptr;
  if (get == nullptr) return false;
  int count = 0;
  if (get(set, index, &count, nullptr, nullptr, nullptr, nullptr) == 0 || count < 0) return false;
  x.resize(count), y.resize(count), angle.resize(count), values.resize(5 * static_cast<std::size_t>(count));
  int again = count;
  if (count > 0 && get(set, index, &again, x.data(), y.data(), angle.data(), values.data()) == 0) return false;
  if (again != count) return false;  // the entry changed between the two calls
  return true;
}

bool UpperLoadDb::GetLineLoads(int set, int index, std::vector<double>& x1, std::vector<double>& y1,
                               std::vector<double>& x2, std::vector<double>& y2, std::vector<double>& values) const {
  x1.clear(), y1.clear(), x2.clear(), y2.clear(), values.clear();
  auto get = m_lib ? ProcAs<GetLineLoadFn>(GetProcAddress(m_lib, "GetLineLoad")) : nullptr;
  if (get == nullptr) return false;
  int count = 0;
  if (get(set, index, &count, nullptr, nullptr, nullptr, nullptr, nullptr) == 0 || count < 0) return false;
  x1.resize(count), y1.resize(count), x2.resize(count), y2.resize(count), values.resize(5 * static_cast<std::size_t>(count));
  // Passed in as the buffer size and compared afterwards, so a count that differs from the first
  // call is reported as failure.
  int again = count;
  if (count > 0 && get(set, index, &again, x1.data(), y1.data(), x2.data(), y2.data(), values.data()) == 0) return false;
  return again == count;
}

// The export's result is handed on unchanged.
int UpperLoadDb::IsPlanLoadCase(int index) const {
  auto plan = m_lib ? ProcAs<PlanCaseFn>(GetProcAddress(m_lib, "bPMLoadCase")) : nullptr;
  return plan != nullptr ? plan(index) : 0;
}
