#pragma once
// Field readers of the model database's member rows shared by the calculation model and the
// previous model the import holds: each fills the fields of the same names, converted to the
// record's own types.
#include "data/DbValues.h"

#include <type_traits>

namespace calcrow {

template <class T>
void Get(zorDAORecordset& rs, const wchar_t* column, T& out) {
  if constexpr (std::is_floating_point_v<T>)
    out = static_cast<T>(DbDouble(rs, column));
  else
    out = static_cast<T>(DbLong(rs, column));
}

/// App_fbeam: nodes and grid line (held as stored + 1), kind, eccentricity, bottom and overhangs.
template <class B>
void ReadFBeamValues(zorDAORecordset& rs, B& b) {
  Get(rs, L"nbg", b.nbg);
  Get(rs, L"ned", b.ned);
  Get(rs, L"ngrid", b.ngrid);
  b.nbg += 1;
  b.ned += 1;
  b.ngrid += 1;
  Get(rs, L"kind", b.kind);
  Get(rs, L"ec", b.ec);
  Get(rs, L"isBGAbs", b.isBGAbs);
  Get(rs, L"dBotElevat", b.dBotElevat);
  Get(rs, L"fl_njl", b.fl_njl);
  Get(rs, L"fl_njr", b.fl_njr);
  Get(rs, L"nMarkCho", b.nMarkCho);
}

/// DEF_TJ: kind (stored + 1) and the section sizes b ... HEndR.
template <class D>
void ReadStripDefSizes(zorDAORecordset& rs, D& d) {
  Get(rs, L"kind", d.kind);
  d.kind += 1;
  Get(rs, L"b", d.b);
  Get(rs, L"h", d.h);
  Get(rs, L"area", d.area);
  Get(rs, L"length", d.length);
  Get(rs, L"b1", d.b1);
  Get(rs, L"h1", d.h1);
  Get(rs, L"WLb", d.WLb);
  Get(rs, L"WLh", d.WLh);
  Get(rs, L"ec", d.ec);
  Get(rs, L"zj", d.zj);
  Get(rs, L"BTop4", d.BTop4);
  Get(rs, L"tana01", d.tana01);
  Get(rs, L"gj", d.gj);
  Get(rs, L"zj_l", d.zj_l);
  Get(rs, L"gj_l", d.gj_l);
  Get(rs, L"HAll", d.HAll);
  Get(rs, L"BTop6", d.BTop6);
  Get(rs, L"HEndL", d.HEndL);
  Get(rs, L"HEndR", d.HEndR);
}

/// DEF_DJ: bars, offsets and the ground beams (the steps are read by the callers).
template <class D>
void ReadFootingDefValues(zorDAORecordset& rs, D& d) {
  Get(rs, L"asx", d.asx);
  Get(rs, L"asy", d.asy);
  Get(rs, L"ecx", d.ecx);
  Get(rs, L"ecy", d.ecy);
  Get(rs, L"lBeamB1", d.lBeamB1);
  Get(rs, L"lBeamB2", d.lBeamB2);
  Get(rs, L"lBeamH1", d.lBeamH1);
  Get(rs, L"lBeamH2", d.lBeamH2);
  Get(rs, L"lDis1", d.lDis1);
  Get(rs, L"lDis2", d.lDis2);
  Get(rs, L"lBeamBearing", d.lBeamBearing);
}

/// DEF_PILE: sizes, capacities and the top details (not its id).
template <class D>
void ReadPileDefValues(zorDAORecordset& rs, D& d) {
  Get(rs, L"B", d.B);
  Get(rs, L"H", d.H);
  Get(rs, L"F0", d.F0);
  Get(rs, L"F1", d.F1);
  Get(rs, L"F2", d.F2);
  Get(rs, L"means", d.means);
  Get(rs, L"topd", d.topd);
  Get(rs, L"w", d.w);
  Get(rs, L"r2", d.r2);
  Get(rs, L"toph_u", d.toph_u);
  Get(rs, L"toph_m", d.toph_m);
  Get(rs, L"toph_b", d.toph_b);
}

/// app_PILE: a single pile or a pile of a cap definition (NIK held as stored + 1).
template <class P>
void ReadPileValues(zorDAORecordset& rs, P& p) {
  Get(rs, L"kind", p.kind);
  Get(rs, L"x", p.x);
  Get(rs, L"y", p.y);
  Get(rs, L"ang", p.ang);
  Get(rs, L"NIK", p.NIK);
  p.NIK += 1;
  Get(rs, L"fKn", p.fKn);
  Get(rs, L"fKm", p.fKm);
  Get(rs, L"fALFQ", p.fALFQ);
}

}  // namespace calcrow
