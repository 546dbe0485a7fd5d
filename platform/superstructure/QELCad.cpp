/*
 * Answers questions about the superstructure model out of the project that getProjEx reads and
 * caches; getProjEx in turn asks qelGetPrjName here which file to read. The floor queries share
 * one current floor number, so qelRedlyr has to run before them. Some functions hand out pointers
 * into the project's own storage, others copy into the caller's buffer. A name or parameter that
 * was set takes precedence over the folder and the file until Reset.
 */
#include "superstructure/QELCad.h"

#include "superstructure/qelCadNewData.h"
#include "superstructure/qelTransLoad.h"

#include "framework/kovProjectInfo.h"
#include "winapi/FileApi.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace {

// No value means that nothing was set and the folder decides; an empty string is a set name that
// stands for no project.
std::optional<std::wstring>& SetName() {
  static std::optional<std::wstring> name;
  return name;
}

std::map<int, int>& SParas() {
  static std::map<int, int> paras;
  return paras;
}

int& ReliabilityCode() {
  static int code = 1;
  return code;
}

// folder\title of the folder's one "*.qel" file, else folder\<folder name>; "" without a folder.
std::wstring ProjectOfFolder() {
  std::wstring folder = kovProjectInfo::ProjectPath().GetString();
  while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  if (folder.empty()) return {};
  std::wstring title;
  int count = 0;
  WIN32_FIND_DATAW fd{};
  HANDLE h = FindFirstFileW((folder + L"\\*.qel").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      std::wstring name = fd.cFileName;
      // Drops the four characters of the extension: "tower.qel" gives "tower".
      title = name.substr(0, name.size() - 4);
      ++count;
    } while (FindNextFileW(h, &fd));
    FindClose(h);
  }
  // With no file or several the title is undecided, so the folder's name serves: C:\jobs\tower
  // gives C:\jobs\tower\tower.
  if (count != 1) {
    const std::size_t slash = folder.find_last_of(L'\\');
    title = slash == std::wstring::npos ? folder : folder.substr(slash + 1);
  }
  return folder + L"\\" + title;
}

}  // namespace

int qelGetPrjName(wchar_t* path, int size) {
  if (path == nullptr || size <= 0) return 0;
  const std::wstring name = SetName() ? *SetName() : ProjectOfFolder();
  // One place is kept for the terminator: with size 10 at most 9 characters are copied.
  const std::size_t n = std::min<std::size_t>(name.size(), static_cast<std::size_t>(size - 1));
  name.copy(path, n);
  path[n] = 0;
  return name.empty() ? 0 : 1;
}

void qelSetPrjName(const wchar_t* path) { SetName() = std::wstring(path ? path : L""); }

int qelGetSPara(int key) {
  auto it = SParas().find(key);
  if (it != SParas().end()) return it->second;
  const qelND::CQelDataProject* p = getProjEx();
  if (p == nullptr) return 0;
  const auto v = p->m_params.find(key);
  // front() needs a non-empty list; the reader refuses a PARAM without values. The cast cuts
  // toward zero: 2.7 gives 2 and -2.7 gives -2.
  return v == p->m_params.end() ? 0 : static_cast<int>(v->second.front());
}

int qelIfActReliabliltyCode() { return ReliabilityCode(); }

int qelGetSPara(int key, float* values, int room) {
  std::vector<float> found;
  if (auto it = SParas().find(key); it != SParas().end()) {
    // A value set through SetSPara counts as a list of one entry and hides the file's whole list.
    found.push_back(static_cast<float>(it->second));
  } else if (const qelND::CQelDataProject* p = getProjEx()) {
    if (const auto v = p->m_params.find(key); v != p->m_params.end()) found = v->second;
  }
  if (values != nullptr)
    for (int i = 0; i < room && i < static_cast<int>(found.size()); ++i) values[i] = found[static_cast<std::size_t>(i)];
  // The full length, even when room was smaller, so a call with null values can find the room
  // needed.
  return static_cast<int>(found.size());
}

namespace {

// Kept as a number and not as a pointer, because the floors are replaced when the project file is
// read again.
int& CurrentFloor() {
  static int floor = 0;
  return floor;
}

// Looks the floor up anew on each call. The reader refuses floor numbers below 1, so the initial 0
// finds nothing and gives null.
const qelND::QelFloorData* Floor() {
  const qelND::CQelDataProject* p = getProjEx();
  return p == nullptr ? nullptr : p->GetFloor(CurrentFloor());
}

// Empty counts and lists handed out without a floor or project.
int g_zero = 0;

// Sets count in every case, and gives null for an empty list instead of whatever data() of an
// empty vector returns.
template <class T>
const T* ListOf(const std::vector<T>* list, int& count) {
  count = list == nullptr ? 0 : static_cast<int>(list->size());
  return count == 0 ? nullptr : list->data();
}

// A null buffer asks for the count alone. Otherwise the buffer must have room for all count
// records, and bytes must be count times the record size.
int CopyOut(const void* from, std::size_t bytes, int count, void* buffer) {
  if (buffer != nullptr && count > 0) std::memcpy(buffer, from, bytes);
  return count;
}

// Takes a natural storey, not a standard floor: storey 3 reads m_levels[2], whose floor member
// names the standard floor. The floor pointer can be set although the result is null, namely for a
// storey without load records.
const qelND::QelStoreyLoads* LoadsOf(int storey, const qelND::QelFloorData** floor) {
  const qelND::CQelDataProject* p = getProjEx();
  *floor = nullptr;
  if (p == nullptr || storey < 1 || storey > static_cast<int>(p->m_levels.size())) return nullptr;
  *floor = p->GetFloor(p->m_levels[static_cast<std::size_t>(storey - 1)].floor);
  const auto it = p->m_loads.find(storey);
  return it == p->m_loads.end() ? nullptr : &it->second;
}

}  // namespace

void qelRedlyr(int layer) {
  const qelND::CQelDataProject* p = getProjEx();
  // A number the project does not have becomes 0, so later queries answer with empty lists and not
  // with the floor chosen before.
  CurrentFloor() = p != nullptr && p->GetFloor(layer) != nullptr ? layer : 0;
}

const QelLayer* qelGetLayer() {
  // Static, so the pointer handed out without a project stays valid after the return.
  static const QelLayer kEmpty;
  const qelND::CQelDataProject* p = getProjEx();
  return p == nullptr ? &kEmpty : &p->m_layer;
}

int qelGetBzcId(int floor) {
  const qelND::CQelDataProject* p = getProjEx();
  const qelND::QelFloorData* f = p == nullptr ? nullptr : p->GetFloor(floor);
  return f == nullptr ? -1 : f->id;
}

const QelJd* qelGetJd(int& count) {
  const qelND::QelFloorData* f = Floor();
  return ListOf(f ? &f->nodes : nullptr, count);
}

const QelWg* qelGetWg(int& count) {
  const qelND::QelFloorData* f = Floor();
  return ListOf(f ? &f->grids : nullptr, count);
}

const QelZx* qelGetZx(int& count) {
  const qelND::QelFloorData* f = Floor();
  return ListOf(f ? &f->axes : nullptr, count);
}

int qelNetcoo(int grid, int& axis, int& node1, int& node2, double& cx, double& cy, double& radius) {
  const qelND::QelFloorData* f = Floor();
  if (f == nullptr || grid < 1 || grid > static_cast<int>(f->grids.size())) return 0;
  const QelWg& g = f->grids[static_cast<std::size_t>(grid - 1)];
  // The reader adds one geometry entry with each grid line, so the index tested against grids also
  // fits here.
  const qelND::QelFloorData::GridGeometry& geo = f->geometry[static_cast<std::size_t>(grid - 1)];
  axis = geo.axis;
  node1 = g.node1;
  node2 = g.node2;
  cx = geo.cx;
  cy = geo.cy;
  radius = geo.radius;
  return 1;
}

// The caller gets a writable pointer, so g_zero is set back to 0 each time it is handed out; a
// value written through an earlier pointer does not show up as a count.
void qelGetNWall(int** count) {
  const qelND::QelFloorData* f = Floor();
  *count = f ? const_cast<int*>(&f->wallCount) : &(g_zero = 0);
}

void qelGetWall(QelWallRec** walls) {
  const qelND::QelFloorData* f = Floor();
  *walls = f && !f->walls.empty() ? const_cast<QelWallRec*>(f->walls.data()) : nullptr;
}

void qelGetWallWndr(int wall, int* count, const double** length, const double** height, const double** position,
                    const double** bottom, const int** kind) {
  const qelND::QelFloorData* f = Floor();
  *count = 0;
  *length = *height = *position = *bottom = nullptr;
  *kind = nullptr;
  // The outputs are cleared before this test, so an unknown wall leaves a count of 0 and null
  // lists. The openings list has one entry per wall, which makes its size the limit for the wall
  // number.
  if (f == nullptr || wall < 1 || wall > static_cast<int>(f->openings.size())) return;
  const qelND::QelFloorData::Openings& o = f->openings[static_cast<std::size_t>(wall - 1)];
  *count = static_cast<int>(o.length.size());
  if (*count == 0) return;
  *length = o.length.data();
  *height = o.height.data();
  *position = o.position.data();
  *bottom = o.bottom.data();
  *kind = o.kind.data();
}

void qelGetNColm(int** count) {
  const qelND::QelFloorData* f = Floor();
  *count = f ? const_cast<int*>(&f->columnCount) : &(g_zero = 0);
}

void qelGetColm(QelColmRec** columns) {
  const qelND::QelFloorData* f = Floor();
  *columns = f && !f->columns.empty() ? const_cast<QelColmRec*>(f->columns.data()) : nullptr;
}

void qelGetNCl3d(int** count) {
  const qelND::QelFloorData* f = Floor();
  *count = f ? const_cast<int*>(&f->braceCount) : &(g_zero = 0);
}

void qelGetCl3d(QelCl3dRec** braces) {
  const qelND::QelFloorData* f = Floor();
  *braces = f && !f->braces.empty() ? const_cast<QelCl3dRec*>(f->braces.data()) : nullptr;
}

double qelGetCl3dAng(int brace) {
  const qelND::QelFloorData* f = Floor();
  // Angles are stored one per brace in the order of the braces, so brace 1 is entry 0.
  if (f == nullptr || brace < 1 || brace > static_cast<int>(f->braceAngles.size())) return 0.0;
  return f->braceAngles[static_cast<std::size_t>(brace - 1)];
}

namespace {

qelND::CQelDataProject* Model() { return getProjEx(); }

// The member pointer picks which count is meant, so the three count getters share one treatment of
// a missing project.
void CountOf(int qelND::CQelDataProject::*field, int** count) {
  qelND::CQelDataProject* p = Model();
  *count = p ? &(p->*field) : &(g_zero = 0);
}

void RecordsOf(std::vector<int> qelND::CQelDataProject::*field, int** records) {
  qelND::CQelDataProject* p = Model();
  *records = p && !(p->*field).empty() ? (p->*field).data() : nullptr;
}

}  // namespace

void qelGetNCol(int** count) { CountOf(&qelND::CQelDataProject::m_columnSectionCount, count); }
void qelGetNC3d(int** count) { CountOf(&qelND::CQelDataProject::m_braceSectionCount, count); }
void qelGetNWal(int** count) { CountOf(&qelND::CQelDataProject::m_wallSectionCount, count); }
void qelGetCol(int** records) { RecordsOf(&qelND::CQelDataProject::m_columnSections, records); }
void qelGetC3d(int** records) { RecordsOf(&qelND::CQelDataProject::m_braceSections, records); }
void qelGetWal(int** records) { RecordsOf(&qelND::CQelDataProject::m_wallSections, records); }

void qelGetDefPara(int family, int number, int* count, int* buffer) {
  *count = 0;
  const qelND::CQelDataProject* p = Model();
  if (p == nullptr) return;
  const std::vector<std::vector<int>>* lists =
      family == 11 ? &p->m_columnParams : family == 13 ? &p->m_braceParams : nullptr;
  if (lists == nullptr || number < 1 || number > static_cast<int>(lists->size())) return;
  // Section 3 is entry 2. At most kQelDefParaRoom (2048) values are reported and copied, so a
  // buffer of that size holds any list.
  const std::vector<int>& list = (*lists)[static_cast<std::size_t>(number - 1)];
  *count = static_cast<int>(std::min<std::size_t>(list.size(), kQelDefParaRoom));
  if (buffer != nullptr) std::copy_n(list.begin(), *count, buffer);
}

int qelGetFBeamDef(QelFBeamDef* buffer) {
  const qelND::CQelDataProject* p = Model();
  if (p == nullptr) return 0;
  return CopyOut(p->m_fbeamDefs.data(), p->m_fbeamDefs.size() * sizeof(QelFBeamDef),
                 static_cast<int>(p->m_fbeamDefs.size()), buffer);
}

int qelGetColFootDef(QelColFootDef* buffer) {
  const qelND::CQelDataProject* p = Model();
  if (p == nullptr) return 0;
  return CopyOut(p->m_footDefs.data(), p->m_footDefs.size() * sizeof(QelColFootDef),
                 static_cast<int>(p->m_footDefs.size()), buffer);
}

int qelGetRaft(QelRaftRec* buffer) {
  const qelND::QelFloorData* f = Floor();
  if (f == nullptr) return 0;
  return CopyOut(f->rafts.data(), f->rafts.size() * sizeof(QelRaftRec), static_cast<int>(f->rafts.size()), buffer);
}

int qelGetFBeamApp(QelFBeamApp* buffer) {
  const qelND::QelFloorData* f = Floor();
  if (f == nullptr) return 0;
  return CopyOut(f->beams.data(), f->beams.size() * sizeof(QelFBeamApp), static_cast<int>(f->beams.size()), buffer);
}

int StructModelTransLoad::qelJDUpFlrNums(int storey, int* numbers, int room) {
  const qelND::QelFloorData* f = nullptr;
  const qelND::QelStoreyLoads* l = LoadsOf(storey, &f);
  if (l == nullptr || l->floorsAbove.empty()) return 0;
  // The whole count is returned even when room is smaller; only the copying stops at room.
  const int n = static_cast<int>(l->floorsAbove.size());
  if (numbers != nullptr)
    for (int i = 0; i < n && i < room; ++i) numbers[i] = l->floorsAbove[static_cast<std::size_t>(i)];
  return n;
}

// Writes one entry per stored node load, so the caller's arrays need room for the nodes of the
// storey's floor. Without load records nothing is written, and the caller's initial values remain.
void StructModelTransLoad::qelGetLoadPoint(int storey, double* dead, double* live) {
  const qelND::QelFloorData* f = nullptr;
  const qelND::QelStoreyLoads* l = LoadsOf(storey, &f);
  if (l == nullptr) return;
  for (std::size_t i = 0; i < l->dead.size(); ++i) {
    if (dead != nullptr) dead[i] = l->dead[i];
    // The reader resizes dead and live together, so one index serves both.
    if (live != nullptr) live[i] = l->live[i];
  }
}

void StructModelTransLoad::qelGetLoadWall(int storey, double* dead1, double* dead2, double* live1, double* live2) {
  const qelND::QelFloorData* f = nullptr;
  const qelND::QelStoreyLoads* l = LoadsOf(storey, &f);
  if (l == nullptr) return;
  // The order must match l->wall[0] to l->wall[3], which the reader fills in the order dead1,
  // dead2, live1, live2.
  double* out[4] = {dead1, dead2, live1, live2};
  for (int k = 0; k < 4; ++k)
    if (out[k] != nullptr)
      for (std::size_t i = 0; i < l->wall[k].size(); ++i) out[k][i] = l->wall[k][i];
}

namespace qelcad {
void SetSPara(int key, int value) { SParas()[key] = value; }
void SetReliabilityCode(int value) { ReliabilityCode() = value; }
void Reset() {
  ReliabilityCode() = 1;
  // Empties the cache as well, so the next query reads the file again even if it has not changed.
  qelForgetProject();
  CurrentFloor() = 0;
  SetName().reset();
  SParas().clear();
}
}  // namespace qelcad
