// Superstructure files ("<project>.qel"): any file is read whole as the current project's model or
// refused with the line named; a read model answers every query the foundation modeller makes of
// it, floor by floor, without reading outside what it holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "superstructure/QELCad.h"
#include "superstructure/qelCadNewData.h"
#include "winapi/Headless.h"

namespace {

// Every record of the current floor, through the modeller's calls.
void WalkFloor() {
  int n = 0;
  const QelJd* nodes = qelGetJd(n);
  // Volatile, so the compiler can't drop the additions and each record is really read, which lets
  // a sanitizer see a bad pointer or count.
  volatile double sink = 0;
  for (int i = 0; i < n && nodes != nullptr; ++i) sink = sink + nodes[i].x + nodes[i].y;
  const QelWg* grids = qelGetWg(n);
  for (int i = 0; i < n && grids != nullptr; ++i) {
    int axis = 0, a = grids[i].node1, b = grids[i].node2;
    double cx = 0, cy = 0, r = 0;
    // Grids are numbered from 1 in this call, so grids[0] is asked for as 1; the brace angle below
    // is counted the same way.
    qelNetcoo(i + 1, axis, a, b, cx, cy, r);
  }
  const QelZx* axes = qelGetZx(n);
  for (int i = 0; i < n && axes != nullptr; ++i) sink = sink + axes[i].name[0];
  // One pointer serves walls, columns and braces in turn, so each loop has to finish before the
  // next count call re-aims it.
  int* count = nullptr;
  qelGetNWall(&count);
  QelWallRec* walls = nullptr;
  qelGetWall(&walls);
  for (int i = 0; count != nullptr && walls != nullptr && i < *count; ++i) sink = sink + walls[i].section;
  qelGetNColm(&count);
  QelColmRec* columns = nullptr;
  qelGetColm(&columns);
  for (int i = 0; count != nullptr && columns != nullptr && i < *count; ++i) sink = sink + columns[i].angle;
  qelGetNCl3d(&count);
  QelCl3dRec* braces = nullptr;
  qelGetCl3d(&braces);
  for (int i = 0; count != nullptr && braces != nullptr && i < *count; ++i) sink = sink + braces[i].angle + qelGetCl3dAng(i + 1);
  // A null buffer asks for the count alone; the second call fills a vector of exactly that size,
  // so one record too many lands outside the heap block.
  std::vector<QelRaftRec> rafts(static_cast<std::size_t>(qelGetRaft(nullptr)));
  qelGetRaft(rafts.data());
  for (const QelRaftRec& r : rafts)
    for (int k = 0; k < r.count && r.x != nullptr && r.y != nullptr; ++k) sink = sink + r.x[k] + r.y[k];
  std::vector<QelFBeamApp> beams(static_cast<std::size_t>(qelGetFBeamApp(nullptr)));
  qelGetFBeamApp(beams.data());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (headless::SetLogSink([](const std::wstring&) {}), true);
  (void)quiet;
  const std::string file = fuzz::WriteScratch(data, size, "fuzz.qel");
  // All inputs run in one process, so the previous project is dropped before the new name is set.
  qelForgetProject();
  // Cuts the four characters of ".qel": "fuzz.qel" is passed as "fuzz".
  qelSetPrjName(fuzz::Win(file.substr(0, file.size() - 4)).c_str());
  qelND::CQelDataProject* p = getProjEx();
  if (p == nullptr) {
    if (qelGetProjectError().empty()) __builtin_trap();
    return 0;
  }
  int n = 0, values[kQelDefParaRoom];
  for (int family : {11, 13})
    for (int k = 1; k <= 64; ++k) qelGetDefPara(family, k, &n, values);
  std::vector<QelFBeamDef> defs(static_cast<std::size_t>(qelGetFBeamDef(nullptr)));
  qelGetFBeamDef(defs.data());
  std::vector<QelColFootDef> feet(static_cast<std::size_t>(qelGetColFootDef(nullptr)));
  qelGetColFootDef(feet.data());
  const QelLayer* layer = qelGetLayer();
  for (int floor = 1; floor <= 16; ++floor) {
    // Selects the floor that WalkFloor then reads, so it comes first; floors 1 to 16 are tried
    // whether or not the file has them.
    qelRedlyr(floor);
    qelGetBzcId(floor);
    WalkFloor();
  }
  // Floor numbers here come from the storey records, so they may lie outside 1 to 16.
  for (int s = 0; layer != nullptr && s < layer->count && layer->storeys != nullptr; ++s) qelRedlyr(layer->storeys[s].floor);
  qelRedlyr(-1);
  return 0;
}
