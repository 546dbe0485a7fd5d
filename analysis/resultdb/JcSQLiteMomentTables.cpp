// Moment tables of the design-result database. The raft strips carry their section records; the
// section results of footings, caps, foundation beams, tie beams and strip footings are not held by
// the model yet, so their tables are emptied and get no rows.
#include "members/diliang/CDiliang.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CSlabSect.h"
#include "resultdb/JcSQLiteDB.h"
#include "resultdb/JcSQLiteRows.h"

namespace {

enum {
  kTblDujiMoment = 3,
  kTblDujiLiangMoment = 5,
  kTblDaisMoment = 12,
  kTblDiliangMoment = 20,
  kTblLaliangMoment = 25,
  kTblTiaojiMoment = 28,
  kTblRaftRoom = 37,
  kTblRaftGrid = 38,
  kTblRaftColumn = 39,
  kTblRaftWall = 40,
  kTblRaftDiliang = 41,
};

double TopArea(const CSlabSect* s) { return s != nullptr ? s->GetAsu() : 0.0; }
double BottomArea(const CSlabSect* s) { return s != nullptr ? s->GetAsd() : 0.0; }

int EmptyTable(vSqlDB& db, int table) {
  return jcdb::WriteTable(db, table, [](jcdb::RowWriter&) {});
}

}  // namespace

int JcSQLiteDB::SaveDujiMoment() { return EmptyTable(*this, kTblDujiMoment); }
int JcSQLiteDB::SaveDujiLiangMoment() { return EmptyTable(*this, kTblDujiLiangMoment); }
int JcSQLiteDB::SaveDaisMoment() { return EmptyTable(*this, kTblDaisMoment); }
int JcSQLiteDB::SaveDiliangMoment() { return EmptyTable(*this, kTblDiliangMoment); }
int JcSQLiteDB::SaveLaliangMoment() { return EmptyTable(*this, kTblLaliangMoment); }
int JcSQLiteDB::SaveTiaojiMoment() { return EmptyTable(*this, kTblTiaojiMoment); }
// Strips beside foundation beams hold no section record yet.
int JcSQLiteDB::SaveRaftMomentDiliang() { return EmptyTable(*this, kTblRaftDiliang); }

int JcSQLiteDB::SaveRaftMomentRoom() {
  return jcdb::WriteTable(*this, kTblRaftRoom, [](jcdb::RowWriter& w) {
    const CRoomSlabArray& strips = g_pCurModel->m_aRoomSlab;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CRoomSlab* s = strips[i];
      // Records 2 and 3 span the whole panel (x, y), records 0 and 1 its mid-span plates.
      w.Int(s->nRoom).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick);
      for (int k : {2, 3, 0, 1}) w.Real(TopArea(s->pSect[k])).Real(BottomArea(s->pSect[k]));
      w.Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftMomentGrid() {
  return jcdb::WriteTable(*this, kTblRaftGrid, [](jcdb::RowWriter& w) {
    const CGridSlabArray& strips = g_pCurModel->m_aGridSlab;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CGridSlab* s = strips[i];
      w.Int(s->nZivLine).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick);
      for (int k : {0, 1}) w.Real(TopArea(s->pSect[k])).Real(BottomArea(s->pSect[k]));
      w.Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftMomentColumn() {
  return jcdb::WriteTable(*this, kTblRaftColumn, [](jcdb::RowWriter& w) {
    const CColumnSlabArray& strips = g_pCurModel->m_aColumnSlab;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CColumnSlab* s = strips[i];
      w.Int(s->nColumn).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick);
      w.Real(BottomArea(s->pSect[0])).Real(BottomArea(s->pSect[1])).Exec();
    }
  });
}

int JcSQLiteDB::SaveRaftMomentWall() {
  return jcdb::WriteTable(*this, kTblRaftWall, [](jcdb::RowWriter& w) {
    const CWallSlabArray& strips = g_pCurModel->m_aWallSlab;
    for (INT_PTR i = 0; i < strips.GetSize(); ++i) {
      const CWallSlab* s = strips[i];
      w.Int(s->nWall).Int(s->nMainRaft).Int(s->nSubRaft).Real(s->dThick).Real(BottomArea(s->pSect)).Exec();
    }
  });
}
