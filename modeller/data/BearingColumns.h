#pragma once
// The six bearing columns that footing, cap, beam and strip rows share: overburden, capacity, the
// two correction factors, embedment and soil cover (99999 = the project's value).
#include "classlib/COleVariant.h"
#include "dao/zorDAORecordset.h"
#include "data/DbValues.h"

template <class R>
void SetBearingColumns(zorDAORecordset& rs, const R& r) {
  rs.SetFieldValue(L"padd", COleVariant(r.padd));
  rs.SetFieldValue(L"fk", COleVariant(r.fk));
  rs.SetFieldValue(L"amb", COleVariant(r.amb));
  rs.SetFieldValue(L"amd", COleVariant(r.amd));
  rs.SetFieldValue(L"fk_dd", COleVariant(r.fk_dd));
  rs.SetFieldValue(L"hsoil_dd", COleVariant(r.hsoil_dd));
}

template <class R>
void ReadBearingColumns(zorDAORecordset& rs, R& r) {
  r.padd = DbDouble(rs, L"padd");
  r.fk = DbDouble(rs, L"fk");
  r.amb = DbDouble(rs, L"amb");
  r.amd = DbDouble(rs, L"amd");
  r.fk_dd = DbDouble(rs, L"fk_dd");
  r.hsoil_dd = DbDouble(rs, L"hsoil_dd");
}
