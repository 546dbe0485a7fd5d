#pragma once
// Engine input of the tie-beam frame models: "LaLiangFixEnd_MID.dat" (fixed ends, line loads and the
// axial pair of the column loads) and "LaLiangHingeEnd_MID.dat" (the share "llkw" of the column base
// moments). Numbers are 1-based; metres, kN.
#include <cstdio>

#include "feainput/writers/CBaseWriter.h"

class CLaliang;
class CLoad;

class CLaLiangWriter : public CBaseWriter {
 public:
  using CBaseWriter::CBaseWriter;
  ~CLaLiangWriter() override = default;

  /// Whole file of the fixed-end (hinge 0) or hinged-end model; nothing when it cannot be created.
  bool Write(const CString& path, int hinge);  ///< false: m_strInputFailure says why

  void WriteMaterialSection(FILE* fp);
  void WriteMaterialSectionHinge(FILE* fp);
  void WriteLoadCases(FILE* fp);
  void WriteNodes(FILE* fp);
  void WriteConstraints(FILE* fp);
  void WriteFramesFix(FILE* fp);
  void WriteFramesHinge(FILE* fp);
  void WriteFrameLoadsFix(FILE* fp);
  void WriteFrameLoadsHinge(FILE* fp);
  void WriteAxialTension(FILE* fp, int caseNo);
  void WriteLineLoads(FILE* fp, int caseNo);
  void WriteColumnMoments(FILE* fp, int caseNo);

  /// Whether the node of the model holds the tie beam fixed: its only tie beam, a column, or a footing or cap whose
  /// top is not below the beam and whose tie-beam paths inside it reach no column.
  static int IsSupportNode(const CBaseModel& m, int node, int tieBeam);
  static int IsLinkedToColumnInFooting(const CBaseModel& m, int node, int footing);
  static int IsLinkedToColumnInCap(const CBaseModel& m, int node, int cap);
  /// A tenth of the larger end column load of the case (the end node's when equal); has is false when
  /// an end lies beyond the case's point loads or the case has none.
  static double GetAxialPair(const CBaseModel& m, const CLaliang& t, const CLoad& load, bool& has);

 private:
  void WriteMaterialAndSections(FILE* fp, int hinge);
  void WriteFrames(FILE* fp, int hinge);
};
