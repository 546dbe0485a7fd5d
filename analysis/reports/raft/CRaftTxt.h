#pragma once
// Raft report "QEL-F筏板%d.out" / "QEL-F Raft %d.out": one class per language and code edition;
// the classes hold no data and live on the caller's stack.
#include <cstdio>

#include "model/ModelArrays.h"

class CRaft;
class CPunchMember;
class CCompressMember;
class gePolygon2d;
class geLine2d;
class CShearMember;
struct RunContext;
struct SheetPen;

/// Chinese report, Chinese codes; its WriteReport is the Chinese entry of every edition.
class CRaftTxt {
 public:
  virtual ~CRaftTxt() = default;
  /// Hands edition 1 to CRaftTxtEU and 2 to CRaftTxtUS; writes only a main raft.
  void WriteReport(const RunContext& run, const CRaft& raft);
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CRaft& raft);
  void WriteLoadLegend(FILE* file);
  /// Centroid line and the loads of the fourteen fixed load cases at the centroid of the region.
  void WriteLoadTable(const RunContext& run, FILE* file, const CRaft& raft);
  /// Local-compression legend (then an empty line) and the table of the raft's members.
  void WriteCompressLegend(FILE* file);
  void WriteCompressTable(const RunContext& run, FILE* file, const CRaft& raft);
  /// Punching section: the legend box and the tables of the single columns and walls on the raft.
  void WritePunchLegend(FILE* file);
  void WritePunchTable(const RunContext& run, FILE* file, const CRaft& raft);
  /// Single piles punching the raft (JGJ 94-2008 5.9.7).
  void WritePilePunchLegend(FILE* file);
  void WritePilePunchTable(const RunContext& run, FILE* file, const CRaft& raft);

  // Centroid checks of the quasi-permanent load: rafts (GB 50007-2011 8.4.2, e <= 0.1 W/A) and pile
  // rafts (JGJ 94-2008 3.3.3, distance of the pile-group point from the load point).
  void ShowCenterCheckReport(const RunContext& run);
  void WriteCenterCheckHeader(FILE* file);
  void WriteCenterCheckLegend(FILE* file);
  void WriteCenterCheckAll(const RunContext& run, FILE* file);
  void WriteCenterCheckRaft(const RunContext& run, FILE* file, const CRaft& raft);
  void ShowPileCenterCheckReport(const RunContext& run);
  void WritePileCenterCheckHeader(FILE* file);
  void WritePileCenterCheckLegend(FILE* file);
  void WritePileCenterCheckAll(const RunContext& run, FILE* file);
  void WritePileCenterCheckRaft(const RunContext& run, FILE* file, const CRaft& raft);

  // Check sheets of one place of the raft: each asks for its pick on the plan (or a drawn outline or
  // section line), writes its sheet into the result folder and opens it; the pick loops run until the
  // input ends. They draw with the pen the command hands them (the result drawer's layers and text height).
  void CheckTubePunch_GB(const RunContext& run, const SheetPen& pen);
  void CheckColumnPunch_GB(const RunContext& run, const SheetPen& pen);
  void CheckColumnPierPunch_GB(const RunContext& run, const SheetPen& pen);
  void CheckWallPunch_GB(const RunContext& run, const SheetPen& pen);
  void CheckShortLegWallPunch_GB(const RunContext& run, const SheetPen& pen);
  void CheckLongLegWallPunch_GB(const RunContext& run, const SheetPen& pen);
  void CheckPilePunch_GB(const RunContext& run, const SheetPen& pen);
  /// Reverse punching of a column pier, footing, cap or thickened area below the raft.
  void CheckBotPierReversePunch_GB(const RunContext& run, const SheetPen& pen);
  void CheckRaftShear_GB(const RunContext& run, const SheetPen& pen);
  void CheckLocalCompress_GB(const RunContext& run, const SheetPen& pen);
  // Sheet of the raft shear along a section line (GB 50007-2011 8.4.10).
  void WriteShearBanner_GB(FILE* file);
  void WriteShearNotes_GB(FILE* file);
  void WriteShearMembers_GB(const RunContext& run, const SheetPen& pen, FILE* file, const geLine2d& line);
  void WriteShearMemberSheet_GB(const RunContext& run, const SheetPen& pen, int count, FILE* file,
                                const CShearMember& member);
  /// Footings and pile caps punching the waterproof slab (reverse: by a pier below the slab).
  void CheckFsbMemberPunch_GB(const RunContext& run, const SheetPen& pen);
  void CheckFsbBotPierPunch_GB(const RunContext& run, const SheetPen& pen);

  // Punching sheet of one member (indexes 0-based in the model's lists; reverse: punched from below).
  void ColumnPunchTxt_GB(const RunContext& run, const SheetPen& pen, int column);
  void PierPunchTxt_GB(const RunContext& run, const SheetPen& pen, int column, int reverse);
  void FootingPunchTxt_GB(const RunContext& run, const SheetPen& pen, int footing, int reverse);
  void CapPunchTxt_GB(const RunContext& run, const SheetPen& pen, int cap, int reverse);
  void ThickAreaPunchTxt_GB(const RunContext& run, const SheetPen& pen, int region, int reverse);
  void WallPunchTxt_GB(const RunContext& run, const SheetPen& pen, int wall);
  void PilePunchTxt_GB(const RunContext& run, const SheetPen& pen, int pile);
  void ShortLegWallPunchTxt_GB(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void LongLegWallPunchTxt_GB(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void FootingFsbPunchTxt_GB(const RunContext& run, const SheetPen& pen, int footing, int reverse);
  void CapFsbPunchTxt_GB(const RunContext& run, const SheetPen& pen, int cap, int reverse);
  /// Checks the body on a workspace of the sheet's own, writes its sheet (GB 50007-2011 8.4.7) and draws its
  /// critical section, cone base and governing ratio with the pen.
  void WritePunchSheet_GB(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body);
  /// Single pile punching the raft (JGJ 94-2008 5.9.7).
  void WritePilePunchSheet_GB(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body);
  /// Load combinations of the waterproof-slab model.
  void WriteFsbLoadCombAppendix_GB(const RunContext& run, FILE* file);

  // Local-compression sheet of one column, wall or pile (GB 50010-2010 6.6.1): bearing search, sheet, drawing.
  void ColumnCompressTxt_GB(const RunContext& run, const SheetPen& pen, int column);
  void ColumnOnBeamCompressTxt_GB(const RunContext& run, const SheetPen& pen, int column);
  void WallCompressTxt_GB(const RunContext& run, const SheetPen& pen, int wall);
  void PileCompressTxt_GB(const RunContext& run, const SheetPen& pen, int pile);
  void WriteRaftCompressSheet_GB(const RunContext& run, const SheetPen& pen, FILE* file, CCompressMember& member);
  void WriteBeamCompressSheet_GB(const RunContext& run, const SheetPen& pen, FILE* file, CCompressMember& member);

  // Core-tube sheet (GB 50007-2011 8.4.8, 8.4.10): the sections are replaced by those of the punching body.
  void WriteTubeSheetHead_GB(FILE* file);
  void WriteTubeCheck_GB(const RunContext& run, const SheetPen& pen, FILE* file, double hmin,
                         const gePolygon2d& outline, gePolygon2d& punchSection, gePolygon2d& shearSection);

 protected:
  /// File, progress and the sections of the edition (0 Chinese codes, 1 EC2, 2 ACI).
  void WriteEditionReport(const RunContext& run, const CRaft& raft, int edition);
};

class CRaftTxtEU : public CRaftTxt {
 public:
  void WriteReport(const RunContext& run, const CRaft& raft) { WriteEditionReport(run, raft, 1); }
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CRaft& raft);
  void WriteCompressLegend(FILE* file);
  void WriteCompressTable(const RunContext& run, FILE* file, const CRaft& raft);
  void WritePunchLegend(FILE* file);
  void WritePunchTable(const RunContext& run, FILE* file, const CRaft& raft);
  /// Direct shear at the column face (EN 1992-1-1 6.4.3(3), 6.2.2(6)).
  void WriteShearLegend(FILE* file);
  void WriteShearTable(const RunContext& run, FILE* file, const CRaft& raft);
  void WritePilePunchLegend(FILE* file);
  void WritePilePunchTable(const RunContext& run, FILE* file, const CRaft& raft);
  /// Direct shear at the pile face.
  void WritePileShearLegend(FILE* file);
  void WritePileShearTable(const RunContext& run, FILE* file, const CRaft& raft);

  // The core tube sheet in Chinese, in English with english.
  void CheckTubePunch_EC2(const RunContext& run, const SheetPen& pen, bool english = false);
  void CheckColumnPunch_EC2(const RunContext& run, const SheetPen& pen);
  void CheckColumnPierPunch_EC2(const RunContext& run, const SheetPen& pen);
  void CheckWallPunch_EC2(const RunContext& run, const SheetPen& pen);
  void CheckShortLegWallPunch_EC2(const RunContext& run, const SheetPen& pen);
  void CheckLongLegWallPunch_EC2(const RunContext& run, const SheetPen& pen);
  void CheckPilePunch_EC2(const RunContext& run, const SheetPen& pen);
  void CheckLocalCompress_EC2(const RunContext& run, const SheetPen& pen);

  // Core tube (EN 1992-1-1 6.4): punching at 2d, direct shear at the face, shear at d per edge; in English with
  // english.
  void WriteTubeSheetHead_EC2(FILE* file, bool english = false);
  void WriteTubePunchLegend_EC2(FILE* file, bool english = false);
  void WriteTubePunch_EC2(const RunContext& run, const SheetPen& pen, FILE* file, double hmin,
                          const gePolygon2d& outline, const gePolygon2d& punchSection, bool english = false);
  void WriteTubeDirectShearLegend_EC2(FILE* file, bool english = false);
  void WriteTubeDirectShear_EC2(const RunContext& run, const SheetPen& pen, FILE* file, double hmin,
                                const gePolygon2d& outline, bool english = false);
  void WriteTubeShearLegend_EC2(FILE* file, bool english = false);
  void WriteTubeShear_EC2(const RunContext& run, const SheetPen& pen, FILE* file, double hmin,
                          const gePolygon2d& shearSection, bool english = false);

  // Punching (control perimeter at 2d, EN 1992-1-1 6.4.2) and direct shear (loaded perimeter u0, 6.4.5(3))
  // of one member, both sheets in one file. Selector −1 punching, 0 direct shear.
  void ColumnPunchTxt_EC2(const RunContext& run, const SheetPen& pen, int column);
  void PierPunchTxt_EC2(const RunContext& run, const SheetPen& pen, int column);
  void WallPunchTxt_EC2(const RunContext& run, const SheetPen& pen, int wall);
  void ShortLegWallPunchTxt_EC2(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void LongLegWallPunchTxt_EC2(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void PilePunchTxt_EC2(const RunContext& run, const SheetPen& pen, int pile);
  void FootingPunchTxt_EC2(const RunContext& run, const SheetPen& pen, int footing);
  void CapPunchTxt_EC2(const RunContext& run, const SheetPen& pen, int cap);
  void ThickAreaPunchTxt_EC2(const RunContext& run, const SheetPen& pen, int region);
  void WritePunchSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body, double selector);
  void WritePilePunchSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body,
                               double selector);

  void ColumnCompressTxt_EC2(const RunContext& run, const SheetPen& pen, int column);
  /// No beam form under EC2: the beam file takes the raft sheet of the EC2 check.
  void ColumnOnBeamCompressTxt_EC2(const RunContext& run, const SheetPen& pen, int column);
  void WallCompressTxt_EC2(const RunContext& run, const SheetPen& pen, int wall);
  void PileCompressTxt_EC2(const RunContext& run, const SheetPen& pen, int pile);
  void WriteRaftCompressSheet_EC2(const RunContext& run, const SheetPen& pen, FILE* file, CCompressMember& member);
};

class CRaftTxtUS : public CRaftTxt {
 public:
  void WriteReport(const RunContext& run, const CRaft& raft) { WriteEditionReport(run, raft, 2); }
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CRaft& raft);
  void WriteCompressLegend(FILE* file);
  void WriteCompressTable(const RunContext& run, FILE* file, const CRaft& raft);
  void WritePunchLegend(FILE* file);
  void WritePunchTable(const RunContext& run, FILE* file, const CRaft& raft);

  void CheckTubePunch_ACI(const RunContext& run, const SheetPen& pen, bool english = false);
  void CheckColumnPunch_ACI(const RunContext& run, const SheetPen& pen);
  void CheckColumnPierPunch_ACI(const RunContext& run, const SheetPen& pen);
  void CheckWallPunch_ACI(const RunContext& run, const SheetPen& pen);
  void CheckShortLegWallPunch_ACI(const RunContext& run, const SheetPen& pen);
  void CheckLongLegWallPunch_ACI(const RunContext& run, const SheetPen& pen);
  void CheckPilePunch_ACI(const RunContext& run, const SheetPen& pen);
  void CheckRaftShear_ACI(const RunContext& run, const SheetPen& pen);
  void CheckLocalCompress_ACI(const RunContext& run, const SheetPen& pen);
  // Core tube (ACI 318M-14 22.6 at d/2, 22.5.5.1 at d); the sections become those of the tube's body. In
  // English with english.
  void WriteTubeSheetHead_ACI(FILE* file, bool english = false);
  void WriteTubePunchLegend_ACI(FILE* file, bool english = false);
  void WriteTubePunch_ACI(const RunContext& run, const SheetPen& pen, FILE* file, double hmin,
                          const gePolygon2d& outline, gePolygon2d& punchSection, gePolygon2d& shearSection,
                          bool english = false);
  void WriteTubeShearLegend_ACI(FILE* file, bool english = false);
  void WriteTubeShear_ACI(const RunContext& run, const SheetPen& pen, FILE* file, double hmin,
                          const gePolygon2d& outline, gePolygon2d& punchSection, gePolygon2d& shearSection,
                          bool english = false);

  // Punching sheet of one member (ACI 318M-14 22.6, 8.4.4.2); no reverse punching.
  void ColumnPunchTxt_ACI(const RunContext& run, const SheetPen& pen, int column);
  void PierPunchTxt_ACI(const RunContext& run, const SheetPen& pen, int column);
  void WallPunchTxt_ACI(const RunContext& run, const SheetPen& pen, int wall);
  void ShortLegWallPunchTxt_ACI(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void LongLegWallPunchTxt_ACI(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void PilePunchTxt_ACI(const RunContext& run, const SheetPen& pen, int pile);
  void FootingPunchTxt_ACI(const RunContext& run, const SheetPen& pen, int footing);
  void CapPunchTxt_ACI(const RunContext& run, const SheetPen& pen, int cap);
  void ThickAreaPunchTxt_ACI(const RunContext& run, const SheetPen& pen, int region);
  void WritePunchSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body);
  void WritePilePunchSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body);
  /// Raft shear along a section line (ACI 318M-14 22.5.5.1).
  void WriteShearBanner_ACI(FILE* file);
  void WriteShearNotes_ACI(FILE* file);
  void WriteShearMembers_ACI(const RunContext& run, const SheetPen& pen, FILE* file, const geLine2d& line);
  void WriteShearMemberSheet_ACI(const RunContext& run, const SheetPen& pen, int count, FILE* file,
                                 const CShearMember& member);

  void ColumnCompressTxt_ACI(const RunContext& run, const SheetPen& pen, int column);
  void ColumnOnBeamCompressTxt_ACI(const RunContext& run, const SheetPen& pen, int column);
  void WallCompressTxt_ACI(const RunContext& run, const SheetPen& pen, int wall);
  void PileCompressTxt_ACI(const RunContext& run, const SheetPen& pen, int pile);
  void WriteRaftCompressSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* file, CCompressMember& member);
  void WriteBeamCompressSheet_ACI(const RunContext& run, const SheetPen& pen, FILE* file, CCompressMember& member);
};

/// English report, Chinese codes.
class CRaftTxt_EN {
 public:
  virtual ~CRaftTxt_EN() = default;
  /// Writes only a main raft.
  void WriteReport(const RunContext& run, const CRaft& raft) { WriteEditionReport(run, raft, 0); }
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CRaft& raft);
  void WriteLoadLegend(FILE* file);
  void WriteLoadTable(const RunContext& run, FILE* file, const CRaft& raft);

  void WriteCompressLegend(FILE* file);
  void WriteCompressTable(const RunContext& run, FILE* file, const CRaft& raft);
  void WritePunchLegend(FILE* file);
  void WritePunchTable(const RunContext& run, FILE* file, const CRaft& raft);
  void WritePilePunchLegend(FILE* file);
  void WritePilePunchTable(const RunContext& run, FILE* file, const CRaft& raft);

  // English check sheets; the tube, shear and local-compression sheets serve every code edition.
  void CheckTubePunch_EN(const RunContext& run, const SheetPen& pen);
  void CheckColumnPunch_EN(const RunContext& run, const SheetPen& pen);
  void CheckColumnPierPunch_EN(const RunContext& run, const SheetPen& pen);
  void CheckWallPunch_EN(const RunContext& run, const SheetPen& pen);
  void CheckShortLegWallPunch_EN(const RunContext& run, const SheetPen& pen);
  void CheckLongLegWallPunch_EN(const RunContext& run, const SheetPen& pen);
  void CheckPilePunch_EN(const RunContext& run, const SheetPen& pen);
  void CheckRaftShear_EN(const RunContext& run, const SheetPen& pen);
  void CheckLocalCompress_EN(const RunContext& run, const SheetPen& pen);
  void WriteShearBanner_EN(FILE* file);
  void WriteShearNotes_EN(FILE* file);
  // The members' shear sheets in English, of the run's edition.
  void WriteShearMembers_EN(const RunContext& run, const SheetPen& pen, FILE* file, const geLine2d& line);
  void WriteShearMemberSheet_EN(const RunContext& run, const SheetPen& pen, int count, FILE* file,
                                const CShearMember& member);
  void CheckFsbMemberPunch_EN(const RunContext& run, const SheetPen& pen);

  // Local compression in the Chinese-code form, printing the check of the model's edition.
  void ColumnCompressTxt_EN(const RunContext& run, const SheetPen& pen, int column);
  void ColumnOnBeamCompressTxt_EN(const RunContext& run, const SheetPen& pen, int column);
  void WallCompressTxt_EN(const RunContext& run, const SheetPen& pen, int wall);
  void PileCompressTxt_EN(const RunContext& run, const SheetPen& pen, int pile);
  void WriteRaftCompressSheet_EN(const RunContext& run, const SheetPen& pen, FILE* file, CCompressMember& member);
  void WriteBeamCompressSheet_EN(const RunContext& run, const SheetPen& pen, FILE* file, CCompressMember& member);

  // Punching sheet of one member in English (Chinese codes): the check of the Chinese sheet.
  void ColumnPunchTxt_EN(const RunContext& run, const SheetPen& pen, int column);
  void PierPunchTxt_EN(const RunContext& run, const SheetPen& pen, int column);
  void WallPunchTxt_EN(const RunContext& run, const SheetPen& pen, int wall);
  void ShortLegWallPunchTxt_EN(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void LongLegWallPunchTxt_EN(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void FootingPunchTxt_EN(const RunContext& run, const SheetPen& pen, int footing);
  void CapPunchTxt_EN(const RunContext& run, const SheetPen& pen, int cap);
  void ThickAreaPunchTxt_EN(const RunContext& run, const SheetPen& pen, int region);
  void FootingFsbPunchTxt_EN(const RunContext& run, const SheetPen& pen, int footing);
  void CapFsbPunchTxt_EN(const RunContext& run, const SheetPen& pen, int cap);
  void PilePunchTxt_EN(const RunContext& run, const SheetPen& pen, int pile);
  void WritePunchSheet_EN(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body);
  /// Single pile punching the raft (JGJ 94-2008 5.9.7).
  void WritePilePunchSheet_EN(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body);
  void WriteFsbLoadCombAppendix_EN(const RunContext& run, FILE* file);

  void WriteTubeSheetHead_EN(FILE* file);
  void WriteTubeLegend_EN(FILE* file);
  void WriteTubeCheck_EN(const RunContext& run, const SheetPen& pen, FILE* file, double hmin,
                         const gePolygon2d& outline, gePolygon2d& punchSection, gePolygon2d& shearSection);

 protected:
  void WriteEditionReport(const RunContext& run, const CRaft& raft, int edition);
};

class CRaftTxtEU_EN : public CRaftTxt_EN {
 public:
  void WriteReport(const RunContext& run, const CRaft& raft) { WriteEditionReport(run, raft, 1); }
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CRaft& raft);
  /// The EC2 check of the Chinese book (EN 1992-1-1 6.7), in English.
  void WriteCompressLegend(FILE* file);
  void WriteCompressTable(const RunContext& run, FILE* file, const CRaft& raft);
  void WritePunchLegend(FILE* file);
  void WritePunchTable(const RunContext& run, FILE* file, const CRaft& raft);
  void WriteShearLegend(FILE* file);
  void WriteShearTable(const RunContext& run, FILE* file, const CRaft& raft);
  /// Single piles punching the raft and the pile-face shear, as the Chinese book prints them.
  void WritePilePunchLegend(FILE* file);
  void WritePilePunchTable(const RunContext& run, FILE* file, const CRaft& raft);
  void WritePileShearLegend(FILE* file);
  void WritePileShearTable(const RunContext& run, FILE* file, const CRaft& raft);

  void CheckColumnPunch_EC2_EN(const RunContext& run, const SheetPen& pen);
  void CheckColumnPierPunch_EC2_EN(const RunContext& run, const SheetPen& pen);
  void CheckWallPunch_EC2_EN(const RunContext& run, const SheetPen& pen);
  void CheckShortLegWallPunch_EC2_EN(const RunContext& run, const SheetPen& pen);
  void CheckLongLegWallPunch_EC2_EN(const RunContext& run, const SheetPen& pen);
  void CheckPilePunch_EC2_EN(const RunContext& run, const SheetPen& pen);

  // The EC2 punching and direct-shear sheets in English, both in one file (selector −1 punching, 0 shear).
  void ColumnPunchTxt_EC2_EN(const RunContext& run, const SheetPen& pen, int column);
  void PierPunchTxt_EC2_EN(const RunContext& run, const SheetPen& pen, int column);
  void WallPunchTxt_EC2_EN(const RunContext& run, const SheetPen& pen, int wall);
  void ShortLegWallPunchTxt_EC2_EN(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void LongLegWallPunchTxt_EC2_EN(const RunContext& run, const SheetPen& pen, CIntArray& walls, CIntArray& columns);
  void PilePunchTxt_EC2_EN(const RunContext& run, const SheetPen& pen, int pile);
  void FootingPunchTxt_EC2_EN(const RunContext& run, const SheetPen& pen, int footing);
  void CapPunchTxt_EC2_EN(const RunContext& run, const SheetPen& pen, int cap);
  void ThickAreaPunchTxt_EC2_EN(const RunContext& run, const SheetPen& pen, int region);
  void WritePunchSheet_EC2_EN(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body,
                              double selector);
  void WritePilePunchSheet_EC2_EN(const RunContext& run, const SheetPen& pen, FILE* file, CPunchMember& body,
                                  double selector);
};

class CRaftTxtUS_EN : public CRaftTxt_EN {
 public:
  void WriteReport(const RunContext& run, const CRaft& raft) { WriteEditionReport(run, raft, 2); }
  void WriteHeader(FILE* file);
  void WriteBasicInfo(const RunContext& run, FILE* file, const CRaft& raft);
  /// The ACI check of the Chinese book (ACI 318M-14 22.8.3.2), in English.
  void WriteCompressLegend(FILE* file);
  void WriteCompressTable(const RunContext& run, FILE* file, const CRaft& raft);
  /// 118 columns wide; block 2 lists the bodies with piles in the critical region.
  void WritePunchLegend(FILE* file);
  void WritePunchTable(const RunContext& run, FILE* file, const CRaft& raft);
};

/// e / (0.1 W / A) with e in m, W in m³, A in m²; the raft passes when it is at most 1.
double CenterCheckRatio(double eM, double wM3, double aM2);
bool CenterCheckPasses(double ratio);

/// Strength adjustment γd of civil-defence loads printed in the raft report: rebar row by grade code,
/// concrete row by grade.
const char* RenfangRebarFactorText(int steelGrade);
const char* RenfangConcreteFactorText(int concreteGrade);

/// βc of GB 50010-2010 6.6.1: 1.0 up to C50, 0.8 from C80, linear between.
double CompressBetaC(int concreteGrade);
/// Verdict of a local-compression ratio under the Chinese codes: fails below 0.995, needs indirect
/// reinforcement up to 1.595.
const char* CompressVerdictText(double ratio, bool english);
/// A local-compression check whose member pressed under no basic combination (governing Nl ≤ 0, R/S left
/// at 50): nothing was checked.
inline bool CompressNotRequired(double fl, double ratio) { return fl <= 1e-6 && ratio >= 49.995; }
/// The line that says why such a row is not required ("Z-1: ...").
std::string CompressNotRequiredNote(const std::string& member, bool english);
/// fcd = αcc fck / γc with γc 1.5 (EN 1992-1-1 3.1.6).
double CompressFcdEC2(double alphaCC, double fck);

/// βs of GB 50007-2011 8.4.7: long over short side of the body, kept within 2 and 4.
double RaftPunchBetaS(double a1, double a2);
/// β of ACI 318M-14 22.6.5.2: long over short side, not limited.
double RaftPunchAciBeta(double a1, double a2);
/// Share of the unbalanced moment carried by shear, 1 − 1/(1 + 2/3·sqrt(c1/c2)) (αs of GB 50007 8.4.7,
/// γv of ACI 318M-14 8.4.4.2.2); 0 without a section.
double RaftPunchMomentShare(double c1, double c2);
/// k = 1 + sqrt(200/d) <= 2 (EN 1992-1-1 6.2.2).
double RaftPunchEc2K(double d);
/// The minimum ratio printed for ρ1: max(0.078 fck^(2/3) / fyk, 0.0013).
double RaftPunchEc2Rho1(double fck, double fyk);
/// αs of ACI 318M-14 22.6.5.3 by the free-edge sides of the section: 1 → 30, 2 → 20, else 40.
double RaftPunchAciAlphaS(int freeSides);
