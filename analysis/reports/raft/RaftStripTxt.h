#pragma once
// Reinforcement reports of the raft strips: basic information, the column strip's own design and the
// reinforcement of every plate of the strip recomputed in the strip's direction.
#include <cstdio>

class CColumnSlab;
class CGridSlab;
class CRoomSlab;
class CWallSlab;

class CColumnSlabTxt {
 public:
  virtual ~CColumnSlabTxt() = default;
  void WriteReport(const CColumnSlab& strip);
  void WriteTitle(FILE* f);
  void WriteBasicInfo(FILE* f, const CColumnSlab& strip);
  void WriteStripLegend(FILE* f);
  void WriteStripTable(FILE* f, const CColumnSlab& strip);
  void WritePlateLegend(FILE* f);
  void WritePlateTable(FILE* f, const CColumnSlab& strip);
};

class CColumnSlabTxt_EN {
 public:
  virtual ~CColumnSlabTxt_EN() = default;
  void WriteReport(const CColumnSlab& strip);
  void WriteTitle(FILE* f);
  void WriteBasicInfo(FILE* f, const CColumnSlab& strip);
  void WritePlateLegend(FILE* f);
  void WritePlateTable(FILE* f, const CColumnSlab& strip);
};

// The grid, room and wall reports in both languages share one shape.
#define RAFT_STRIP_TXT_CLASS(Name, Strip)             \
  class Name {                                        \
   public:                                            \
    virtual ~Name() = default;                        \
    void WriteReport(const Strip& strip);             \
    void WriteTitle(FILE* f);                         \
    void WriteBasicInfo(FILE* f, const Strip& strip); \
    void WritePlateLegend(FILE* f);                   \
    void WritePlateTable(FILE* f, const Strip& strip);\
  };
RAFT_STRIP_TXT_CLASS(CGridSlabTxt, CGridSlab)
RAFT_STRIP_TXT_CLASS(CGridSlabTxt_EN, CGridSlab)
RAFT_STRIP_TXT_CLASS(CRoomSlabTxt, CRoomSlab)
RAFT_STRIP_TXT_CLASS(CRoomSlabTxt_EN, CRoomSlab)
RAFT_STRIP_TXT_CLASS(CWallSlabTxt, CWallSlab)
RAFT_STRIP_TXT_CLASS(CWallSlabTxt_EN, CWallSlab)
#undef RAFT_STRIP_TXT_CLASS
