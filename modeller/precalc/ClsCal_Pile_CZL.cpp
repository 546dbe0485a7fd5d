/*
 * Defines the shared results of the last raft pile layout and manages the trial-length table,
 * whose old rows are freed before reallocation.
 */
#include "precalc/ClsCal_Pile_CZL.h"

std::list<PlacedPile> PlacedPileList;
RaftLayoutSteps LastRaftLayoutSteps;

ClsCal_Pile_CZL::ClsCal_Pile_CZL() = default;
ClsCal_Pile_CZL::~ClsCal_Pile_CZL() = default;

void ClsCal_Pile_CZL::AllocTrialTable() {
  FreeTrialTable();
  m_pTrialRows = new TrialLengthRow[kMaxTrialRows];
  m_nTrialRows = 0;
}

void ClsCal_Pile_CZL::FreeTrialTable() {
  delete[] m_pTrialRows;
  m_pTrialRows = nullptr;
  m_nTrialRows = 0;
}
