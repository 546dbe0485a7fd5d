#pragma once
// Reinforcement reports of the raft strips: basic information, the column strip's own design and the
// reinforcement of every plate of the strip recomputed in the strip's direction.
#include <cstdio>

class CColumnSlab;
class CGridSlab;
class CRoomSlab;
class CWallSlab;
struct RunContext;

class CColumnSlabTxt {
 public:
  virtual ~CColumnSlabTxt() = default;
  void WriteReport(const RunContext& run, const CColumnSlab& strip);
  void WriteTitle(FILE* f);
  void WriteBasicInfo(FILE* f, const CColumnSlab& strip);
  void WriteStripLegend(FILE* f);
  void WriteStripTable(FILE* f, const CColumnSlab& strip);
  void WritePlateLegend(FILE* f);
  void WritePlateTable(const RunContext& run, FILE* f, const CColumnSlab& strip);
};

class CColumnSlabTxt_EN {
 public:
  virtual ~CColumnSlabTxt_EN() = default;
  void WriteReport(const RunContext& run, const CColumnSlab& strip);
  void WriteTitle(FILE* f);
  void WriteBasicInfo(FILE* f, const CColumnSlab& strip);
  void WritePlateLegend(FILE* f);
  void WritePlateTable(const RunContext& run, FILE* f, const CColumnSlab& strip);
};

// The grid, room and wall reports in both languages share one shape.
#define RAFT_STRIP_TXT_CLASS(Name, Strip)                                     \
  class Name {                                                                \
   public:                                                                    \
    virtual ~Name() = default;                                                \
    void WriteReport(const RunContext& run, const Strip& strip);              \
    void WriteTitle(FILE* f);                                                 \
    void WriteBasicInfo(FILE* f, const Strip& strip);                         \
    void WritePlateLegend(FILE* f);                                           \
    void WritePlateTable(const RunContext& run, FILE* f, const Strip& strip); \
  };
RAFT_STRIP_TXT_CLASS(CGridSlabTxt, CGridSlab)
RAFT_STRIP_TXT_CLASS(CGridSlabTxt_EN, CGridSlab)
RAFT_STRIP_TXT_CLASS(CWallSlabTxt, CWallSlab)
RAFT_STRIP_TXT_CLASS(CWallSlabTxt_EN, CWallSlab)
#undef RAFT_STRIP_TXT_CLASS

// Room strips: the reinforcement report and the bottom-slab punching and shear sheet of a picked panel.
#define RAFT_ROOM_TXT_CLASS(Name)                                                 \
  class Name {                                                                    \
   public:                                                                        \
    virtual ~Name() = default;                                                    \
    void WriteReport(const RunContext& run, const CRoomSlab& strip);              \
    void WriteTitle(FILE* f);                                                     \
    void WriteBasicInfo(FILE* f, const CRoomSlab& strip);                         \
    void WritePlateLegend(FILE* f);                                               \
    void WritePlateTable(const RunContext& run, FILE* f, const CRoomSlab& strip); \
    void WritePunchShearSheet(const RunContext& run);                             \
    void WritePunchShearFile(const RunContext& run, const CRoomSlab& strip);      \
    void WriteSheetTitle(FILE* f);                                                \
    void WritePunchLegend(FILE* f);                                               \
    void WritePunchTable(const RunContext& run, FILE* f, const CRoomSlab& strip); \
    void WriteShearLegend(FILE* f);                                               \
    void WriteShearTable(const RunContext& run, FILE* f, const CRoomSlab& strip); \
    void WriteCombAppendix(const RunContext& run, FILE* f);                       \
  };
RAFT_ROOM_TXT_CLASS(CRoomSlabTxt)
RAFT_ROOM_TXT_CLASS(CRoomSlabTxt_EN)
#undef RAFT_ROOM_TXT_CLASS

/// "满足" / "OK" at RS 0.995 and above, else "不满足" / "Not OK".
const char* RoomSheetVerdict(double rs, bool english);
/// The pick loop of the room panels' bottom-slab punching and shear sheets (command "OneRoomPunchTxt").
void WriteRoomPunchShearSheets(const RunContext& run, bool english);
