/*
 * Saves and loads the placement records through one code path for both directions. A derived
 * record streams its parent's fields first and then its own, and the argument order of the Io and
 * IoAll calls is the file layout, so moving a name there breaks files already stored. Loading
 * depends on g_nDataVersion, which must hold the file's version before a record is read.
 */
#include "data/V_ClsData_App.h"

#include "session/ModellerGlobals.h"
#include "w3n/w3nSerializeFilter.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(V_ClsData_App_Base, CObject, 1)
IMPLEMENT_SERIAL(V_ClsData_App_Column, V_ClsData_App_Base, 1)
IMPLEMENT_SERIAL(V_ClsData_App_Brace, V_ClsData_App_Base, 1)
IMPLEMENT_SERIAL(V_ClsData_App_DJ, V_ClsData_App_Base, 1)
IMPLEMENT_SERIAL(V_ClsData_App_Entity_L, V_ClsData_App_Base, 1)
IMPLEMENT_SERIAL(V_ClsData_App_Entity_LL, V_ClsData_App_Entity_L, 1)
IMPLEMENT_SERIAL(V_ClsData_App_Entity_Wall, V_ClsData_App_Entity_L, 1)
IMPLEMENT_SERIAL(V_ClsData_App_FBeam, V_ClsData_App_Base, 1)
IMPLEMENT_SERIAL(V_ClsData_App_Pile, V_ClsData_App_Base, 1)
IMPLEMENT_SERIAL(V_ClsData_App_TJ, V_ClsData_App_Base, 1)

namespace {

// One value in stream order: written always, read only from data version `from` on.
template <class T>
void Io(w3nSerializeFilter* f, T& v, std::uint32_t from = 0) {
  // A field newer than the file is skipped without moving the stream and keeps the value it had
  // before the call: at data version 10016 a field marked 10017 stays at its default in a fresh
  // object.
  if (f->IsStoring()) {
    *f << v;
  } else if (g_nDataVersion >= from) {
    *f >> v;
  }
}

// The comma fold runs strictly left to right, which turns argument order into stream order.
template <class... T>
void IoAll(w3nSerializeFilter* f, T&... v) {
  (Io(f, v), ...);
}

}  // namespace

void V_ClsData_App_Base::Serialize(w3nSerializeFilter* f) { Io(f, idDef); }

void V_ClsData_App_Column::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Base::Serialize(f);
  IoAll(f, idPierDef, idNode, ex, ey, ez, ang, hgh);
  Io(f, idUp, 10017);
}

// When reading, the second idNode overwrites the first.
void V_ClsData_App_Brace::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Base::Serialize(f);
  // idNode stands twice in stored files.
  IoAll(f, ex1, ey1, ez1, ex2, ey2, ez2, ang, ex, ey, idNode, idUp, nodeId, idNode, dir.x, dir.y, dir.z, pt.x, pt.y,
        pt.z);
}

void V_ClsData_App_Dais::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Base::Serialize(f);
  IoAll(f, idNode, ex, ey, ang, dBotElevat, nMarkCho, idaispilelen, isBGAbs, padd, fk, amb, amd, hsoil_dd);
  Io(f, fk_dd, 10011);
  if (!f->IsStoring() && g_nDataVersion < 10013) {
    // Older files hold the eccentricity in the cap's axes: ex along ang, then ey along ang + π/2.
    const double x = ex * std::cos(ang) + ey * std::cos(ang + std::numbers::pi / 2);
    const double y = ex * std::sin(ang) + ey * std::sin(ang + std::numbers::pi / 2);
    // Both offsets are worked out from the old pair before either is replaced. With ang = π/2, ex
    // = 100 and ey = 0 turn into ex = 0 and ey = 100.
    ex = x;
    ey = y;
  }
}

void V_ClsData_App_DJ::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Base::Serialize(f);
  IoAll(f, idNode, ex, ey, ang, dBotElevat, isBGAbs, padd, fk, amb, amd, nMarkCho, fk_dd, hsoil_dd);
}

void V_ClsData_App_Entity_L::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Base::Serialize(f);
  IoAll(f, idStart, idEnd, idGrid, ec, hgh);
}

void V_ClsData_App_Entity_LL::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Entity_L::Serialize(f);
  IoAll(f, fMD, fML, dBotElevat, isBGAbs);
  Io(f, iHinge, 10026);
}

void V_ClsData_App_Entity_Wall::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Entity_L::Serialize(f);
  Io(f, ndist_bg, 10005);
  Io(f, nlen_hole, 10005);
  // Four raw bytes with no version test: in files before 10005 they follow directly on hgh.
  if (f->IsStoring())
    f->Write(&nStyle, 4);
  else
    f->Read(&nStyle, 4);
  Io(f, ez, 10029);
}

void V_ClsData_App_FBeam::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Base::Serialize(f);
  IoAll(f, dTopElevat, idStart, idEnd, ec, idGrid, nMarkCho, dBotElevat, isBGAbs, fl_njl, fl_njr, padd, fk, amb, amd,
        hsoil_dd);
  Io(f, fk_dd, 10002);
  Io(f, idUp, 10017);
  // The two values are read only to keep the stream in step; a loaded beam starts with zeros
  // whatever was stored.
  if (!f->IsStoring()) fl_njl = fl_njr = 0.0;
}

void V_ClsData_App_Pile::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Base::Serialize(f);
  IoAll(f, x, y, z, ang, NIK, fKn, fKm, fALFQ, dLength);
  Io(f, nFlag, 10017);
}

// Limits are inclusive, and closeness does not chain: x = 0 matches 5 and 5 matches 10, but 0 does
// not match 10. nFlag takes no part.
bool V_ClsData_App_Pile::IsSameValues(const V_ClsData_App_Pile& o) const {
  if (std::fabs(x - o.x) > 5 || std::fabs(y - o.y) > 5 || std::fabs(z - o.z) > 5) return false;
  if (std::fabs(ang - o.ang) > 0.01 || NIK != o.NIK) return false;
  return std::fabs(fKn - o.fKn) <= 0.01 && std::fabs(fKm - o.fKm) <= 0.01 && std::fabs(fALFQ - o.fALFQ) <= 0.01 &&
         std::fabs(dLength - o.dLength) <= 0.01;
}

void V_ClsData_App_TJ::Serialize(w3nSerializeFilter* f) {
  V_ClsData_App_Base::Serialize(f);
  IoAll(f, idStart, idEnd, ec, idGrid, nMarkCho, dBotElevat, isBGAbs, padd, fk, amb, amd, fk_dd, hsoil_dd);
}

void V_ClsData_Node::Serialize(w3nSerializeFilter* f) { IoAll(f, x, y, z, jcAdd, id_old); }
