#include "loads/LoadZhuHeTables.h"

#include "data/clsJcModelDb.h"
#include "edit/EditServices.h"
#include "hostapi/VezaHost.h"
#include "loads/LoadSources.h"

LoadZhuHeTableBase::LoadZhuHeTableBase() : m_rows(kLoadZhuHeRows) {
  for (LoadZhuHeItem& r : m_rows) InitLoadZhuHeItem(r);
}

void LoadZhuHeTableBase::SetWaterOptions(int antiFloat, int lowestWater, double cwaterBz, double cwater, int merge) {
  m_antiFloat = antiFloat == 1;
  m_lowestWater = lowestWater == 1;
  m_cwaterBz = cwaterBz;
  m_cwater = cwater;
  m_merge = merge == 1;
}

void LoadZhuHeTableBase::Reset() {
  for (LoadZhuHeItem& r : m_rows) {
    InitLoadZhuHeItem(r);
    r.Mark_PM_SATE = 1;
  }
  m_count = 0;
}

LoadZhuHeItem& LoadZhuHeTableBase::Append(int nType, int mark) {
  LoadZhuHeItem& r = m_rows[static_cast<std::size_t>(m_count++)];
  r.nType = nType;
  r.Mark_PM_SATE = mark;
  return r;
}

void LoadZhuHeTableBase::ApplyLowestWater() {
  if (!m_lowestWater) return;
  for (int i = 0; i < m_count; ++i) {
    LoadZhuHeItem& r = m_rows[static_cast<std::size_t>(i)];
    r.nWaterGK = 1;
    r.dWaterXS = r.nType == 1 ? m_cwaterBz : r.nType == 2 ? m_cwater : 1.0;
  }
}

void LoadZhuHeTableEU::SetFactors(const double factors[12], int) {
  for (int i = 0; i < 12; ++i) m_f[i] = factors[i];
}

void LoadZhuHeTableEU::Generate() { Reset(); }

void LoadZhuHeTableUS::SetFactors(const double factors[12], int) {
  for (int i = 0; i < 12; ++i) m_f[i] = factors[i];
}

void LoadZhuHeTableUS::Generate() { Reset(); }

namespace {

template <class Table>
int Regenerate(int loadSource, clsJcModelDb& db) {
  Table table;
  StandardOptionData option;
  db.ReadStandardOption(option);
  table.SetOption(option);
  LoadCombFactors factors;
  LoadCombSwitches switches;
  GetCombinationSettings(loadSource, factors, switches);
  table.SetSwitches(switches);
  double twelve[12];
  for (int i = 0; i < 12; ++i) twelve[i] = factors[i];
  table.SetFactors(twelve, 1);
  RaftCalParaRec raft;
  InitRaftCalPara(raft);
  db.ReadRaftCalPara(raft);
  table.SetWaterOptions(raft.IF_WATERK, raft.IF_WATER1, raft.cwater_bz, raft.cwater, raft.nBaseLoadTopWaterMerge);
  table.Generate();
  db.WriteLoadZhuHe(table.Rows(), table.Count());
  db.WriteLoadFlag(loadSource);
  return table.Count();
}

}  // namespace

int RegenerateLoadZhuHeEU(int loadSource, clsJcModelDb& db) { return Regenerate<LoadZhuHeTableEU>(loadSource, db); }
int RegenerateLoadZhuHeUS(int loadSource, clsJcModelDb& db) { return Regenerate<LoadZhuHeTableUS>(loadSource, db); }
