// Raft-strip reinforcement and crack-moment tables of the drawing-model database.
#include <algorithm>
#include <cstring>
#include <vector>

#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "members/raft/RaftStrips.h"
#include "model/StripPlateServices.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CLoadComb.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "resultdb/JcSQLiteRows.h"
#include "resultdb/JcSqlDB.h"

namespace {

// Fills the slab reinforcement and crack-moment tables from the analysed model, one row per slab
// or member. SaveTable hands over the table numbers it has no case for; SaveReinforceTable picks a
// row lambda by number, and WriteReinforceTable passes it on to jcdb::WriteRows. The enumerators
// are indexes into kDrawingTables, and values are bound without names, so their order must follow
// that list's columns. Many crack moments are read from the members as they stand, while strips
// and foundation beams get theirs worked out here for the two standard combinations.
enum {
  kPjRoom = 28,
  kPjGrid = 29,
  kPjColumn = 30,
  kPjWall = 31,
  kPjDiliang = 32,
  kCrackRoom = 40,
  kCrackGrid = 41,
  kCrackColumn = 42,
  kCrackWall = 43,
  kCrackDiliangSlab = 44,
  kCrackDais = 45,
  kCrackDiliang = 46,
  kCrackLaliang = 47,
  kCrackTiaoji = 48,
  kCrackDuji = 49,
};

// Name and column count come from the same number, so a case cannot pair one table's rows with
// another's width. The lambda must bind exactly that many values before each Exec.
int WriteReinforceTable(vSqlDB& db, int number, const std::function<void(jcdb::RowWriter&)>& rows) {
  return jcdb::WriteRows(db, JcSqlDB::GetTableName(number), JcSqlDB::ColumnCount(number), rows, true);
}

// Face values of a slab record; zeros without one.
struct SlabFaces {
  float asu = 0, asd = 0, mu = 0, md = 0;
};
// The braces fill SlabFaces by position, so they must keep its field order. A slab without a
// section still gets its row, with zeros.
SlabFaces FacesOf(const CSlabSect* s) {
  if (s == nullptr) return {};
  return {s->GetAsu(), s->GetAsd(), s->GetM_up(), s->GetM_dn()};
}

// One float blob per combination from moments kept as [value][combination].
template <int N>
void BindCrackPair(jcdb::RowWriter& w, const float (&m)[N][2]) {
  // N is deduced from the member's array, so the blob size follows it. The two combinations are
  // interleaved in memory: with N = 3 the second blob gathers m[0][1], m[1][1] and m[2][1], 12
  // bytes in all.
  for (int comb = 0; comb < 2; ++comb) {
    unsigned char bytes[N * 4];
    for (int k = 0; k < N; ++k) std::memcpy(bytes + 4 * k, &m[k][comb], 4);
    w.Blob(bytes, N * 4);
  }
}

// Largest and most negative plate moment (both from 0) of a beam strip for bars square to its beam.
void BeamStripCrackMoments(const RunContext& run, const CStripPlateServices& services, const CDiliangSlab& s,
                           int comb, float out[2]) {
  // Set before the checks, so every early return leaves usable zeros for the caller to bind.
  out[0] = out[1] = 0.0f;
  const CBaseModel& m = run.model;
  // A negative comb means that no standard combination was found. The beam index is checked here
  // because the beam is looked up below to get its direction.
  if (services.moments == nullptr || comb < 0 || s.nDiliang < 0 || s.nDiliang >= m.m_aDiliang.GetSize())
    return;
  // The plate indexes of a strip refer to the array of its own model, so bFsb must choose the
  // array before they are used.
  const CFeaPlateArray* plates = s.bFsb != 0 ? (run.fsb != nullptr ? &run.fsb->m_aFeaPlate : nullptr) : &m.m_aFeaPlate;
  if (plates == nullptr) return;
  // Adds a quarter turn to the beam's direction: a beam at angle 0 asks for moments at 1.5708,
  // across the beam.
  const double angle = m.m_aDiliang[s.nDiliang]->m_line.Direction1() + 1.5707963267948966;
  const FeaModels models{&m, run.fsb};
  double hi = 0.0, lo = 0.0;
  for (INT_PTR k = 0; k < s.arrPlate.GetSize(); ++k) {
    const int i = s.arrPlate[k];
    if (i < 0 || i >= plates->GetSize() || plates->GetAt(i) == nullptr) continue;
    double along = 0.0, across = 0.0;
    services.moments(models, *plates->GetAt(i), comb, 1, angle, along, across);
    // Starting from 0 keeps the signs apart: plates with 12, -5 and 30 give 30 and -5, while 12
    // and 30 alone give 30 and 0. The second moment does not enter the result.
    hi = std::max(hi, along);
    lo = std::min(lo, along);
  }
  out[0] = static_cast<float>(hi);
  out[1] = static_cast<float>(lo);
}

}  // namespace

int JcSqlDB::SaveReinforceTable(int number, bool& handled) {
  const CBaseModel& m = m_run.model;
  // Only the default branch clears this. It separates a table that was written without error from
  // one not known here, since both return 0.
  handled = true;
  switch (number) {
    case kPjRoom:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (const CRoomSlab* s : m.m_aRoomSlab) {
          // Sections 2 and 3 give the first four areas. Sections 0 and 1 give the four moments and
          // also the areas of the "Mid" columns, so swapping the pairs would mix up three groups
          // of columns.
          const SlabFaces x = FacesOf(s->pSect[2]), y = FacesOf(s->pSect[3]);
          const SlabFaces xm = FacesOf(s->pSect[0]), ym = FacesOf(s->pSect[1]);
          w.Int(s->nRoom).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick);
          w.Real(x.asu).Real(x.asd).Real(y.asu).Real(y.asd);
          w.Real(xm.mu).Real(xm.md).Real(ym.mu).Real(ym.md);
          w.Real(xm.asu).Real(xm.asd).Real(ym.asu).Real(ym.asd).Exec();
        }
      });
    case kPjGrid:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (const CGridSlab* s : m.m_aGridSlab) {
          const SlabFaces x = FacesOf(s->pSect[0]), y = FacesOf(s->pSect[1]);
          w.Int(s->nZivLine).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick);
          w.Real(x.asu).Real(x.asd).Real(y.asu).Real(y.asd);
          w.Real(x.mu).Real(x.md).Real(y.mu).Real(y.md).Exec();
        }
      });
    case kPjColumn:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (const CColumnSlab* s : m.m_aColumnSlab) {
          // Only the lower-face area and moment have columns in this table; the upper values are
          // left out.
          const SlabFaces x = FacesOf(s->pSect[0]), y = FacesOf(s->pSect[1]);
          w.Int(s->nColumn).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick);
          w.Real(x.asd).Real(y.asd).Real(x.md).Real(y.md).Exec();
        }
      });
    case kPjWall:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (const CWallSlab* s : m.m_aWallSlab) {
          const SlabFaces f = FacesOf(s->pSect);
          w.Int(s->nWall).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick).Real(f.asd).Real(f.md).Exec();
        }
      });
    case kPjDiliang:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (const CDiliangSlab* s : m.m_aDiliangSlab) {
          const SlabFaces f = FacesOf(s->pSect);
          w.Int(s->nDiliang).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick).Real(f.asd).Real(f.md).Exec();
        }
      });
    case kCrackRoom:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aRoomSlab.GetSize(); ++i) {
          // The key is the array index, not nRoom. SlabID 4 is the fifth room slab, which is also
          // the fifth one written to tblSlabPJ_Room, and nRoom is found there.
          w.Int(static_cast<int>(i));
          BindCrackPair(w, m.m_aRoomSlab[i]->fCrackM);
          w.Exec();
        }
      });
    case kCrackGrid:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aGridSlab.GetSize(); ++i) {
          w.Int(static_cast<int>(i));
          BindCrackPair(w, m.m_aGridSlab[i]->fCrackM);
          w.Exec();
        }
      });
    case kCrackColumn:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aColumnSlab.GetSize(); ++i) {
          w.Int(static_cast<int>(i));
          BindCrackPair(w, m.m_aColumnSlab[i]->fCrackM);
          w.Exec();
        }
      });
    case kCrackWall:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aWallSlab.GetSize(); ++i) {
          const CWallSlab* s = m.m_aWallSlab[i];
          w.Int(static_cast<int>(i)).Real(s->fCrackM[0]).Real(s->fCrackM[1]).Exec();
        }
      });
    case kCrackDiliangSlab:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        // The -1 stays in place when a combination is not found, and the moments then come out as
        // zeros. Entry 0 feeds column D and entry 1 column L.
        int combs[2] = {-1, -1};
        FindStdCombs(m, combs[0], combs[1]);
        for (INT_PTR i = 0; i < m.m_aDiliangSlab.GetSize(); ++i) {
          const CDiliangSlab& s = *m.m_aDiliangSlab[i];
          w.Int(static_cast<int>(i));
          // A strip in the waterproof slab takes that model's combinations 1 and 0.
          for (int k = 0; k < 2; ++k) {
            float v[2];
            BeamStripCrackMoments(m_run, m_run.stripPlates, s, s.bFsb != 0 ? 1 - k : combs[k], v);
            unsigned char bytes[8];
            std::memcpy(bytes, v, 8);
            w.Blob(bytes, 8);
          }
          w.Exec();
        }
      });
    case kCrackDais:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDais.GetSize(); ++i) {
          w.Int(static_cast<int>(i));
          BindCrackPair(w, m.m_aDais[i]->m_fCrackM);
          w.Exec();
        }
      });
    case kCrackDiliang:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        int combs[2] = {-1, -1};
        FindStdCombs(m, combs[0], combs[1]);
        for (INT_PTR i = 0; i < m.m_aDiliang.GetSize(); ++i) {
          CDiliang& b = *m.m_aDiliang[i];
          w.Int(static_cast<int>(i));
          // The section moments of the dead-and-live and the anti-floating standard combinations.
          for (int c : combs) {
            // Zero-filled, so a missing combination or result still yields a full blob of nine
            // floats.
            unsigned char bytes[36] = {};
            if (c >= 0) {
              // The result is made for this beam, read and deleted again within one pass. The nine
              // values must be copied out before DeleteCombResult, and r must not be used after
              // it.
              b.MakeCombResult(m, c);
              if (const CDiliangResult* r = b.GetResult(m, c, 1))
                for (int k = 0; k < 9; ++k) {
                  const float v = static_cast<float>(r->m_dM[k]);
                  std::memcpy(bytes + 4 * k, &v, 4);
                }
              b.DeleteCombResult(c);
            }
            w.Blob(bytes, 36);
          }
          w.Exec();
        }
      });
    case kCrackTiaoji:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        int combs[2] = {-1, -1};
        FindStdCombs(m, combs[0], combs[1]);
        for (INT_PTR i = 0; i < m.m_aTiaoji.GetSize(); ++i) {
          const CTiaoji& t = *m.m_aTiaoji[i];
          w.Int(static_cast<int>(i));
          for (int c : combs) {
            // The result array may be shorter than the combination index or hold a null entry.
            // Both give 0, so the row keeps its two values.
            const CTiaojiResult* r = c >= 0 && c < t.m_aCombResult.GetSize() ? t.m_aCombResult[c] : nullptr;
            w.Real(r != nullptr ? r->m_fM : 0.0f);
          }
          w.Exec();
        }
      });
    case kCrackLaliang:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aLaliang.GetSize(); ++i) {
          w.Int(static_cast<int>(i));
          BindCrackPair(w, m.m_aLaliang[i]->m_fCrackM);
          w.Exec();
        }
      });
    case kCrackDuji:
      return WriteReinforceTable(*this, number, [&](jcdb::RowWriter& w) {
        for (INT_PTR i = 0; i < m.m_aDuji.GetSize(); ++i) {
          w.Int(static_cast<int>(i));
          BindCrackPair(w, m.m_aDuji[i]->m_fCrackM);
          w.Exec();
        }
      });
    default:
      handled = false;
      return 0;
  }
}
