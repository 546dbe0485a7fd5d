#pragma once
// Writers of the engine input for the special analysis models: inverted floor, water cases, nonlinear
// springs, the waterproof slab and the basement model of the superstructure program.
#include <cstdio>
#include <vector>

#include "feainput/writers/CBaseWriter.h"

/// Inverted floor: plates and plain beams held at columns and walls, loaded by the reactions.
class CBaseWriterDLG : public CBaseWriter {
 public:
  using CBaseWriter::CBaseWriter;
  ~CBaseWriterDLG() override = default;
  bool Write(const CString& path);  ///< false: m_strInputFailure says why
  /// Vertical supports at the nodes of columns and along walls, each node once; those of a part held at one
  /// point or along one line (springs counted with springs) hold its rotation too. False, with
  /// m_strInputFailure saying where, when a part of plates has no support at all.
  bool WriteConstraints(FILE* fp, bool springs);
  /// Foundation-beam elements as plain beams, then the walls' deep beams.
  void WriteFrames(FILE* fp);
  void WriteLoads(FILE* fp);
};

/// Inverted floor at the high water level.
class CBaseWriterDLGWater : public CBaseWriter {
 public:
  using CBaseWriter::CBaseWriter;
  ~CBaseWriterDLGWater() override = default;
  bool Write(const CString& path);  ///< false: m_strInputFailure says why
  void WriteLoadCases(FILE* fp);
  /// Vertical node springs only.
  void WriteSprings(FILE* fp);
  void WriteLoads(FILE* fp);
};

/// Elastic beam-slab model of the water cases.
class CBaseWriterTXBWater : public CBaseWriter {
 public:
  using CBaseWriter::CBaseWriter;
  ~CBaseWriterTXBWater() override = default;
  bool Write(const CString& path);  ///< false: m_strInputFailure says why
  void WriteLoadCases(FILE* fp);
};

/// Nonlinear model: combined tension/compression springs, combinations as cases, pretension.
class CBaseWriterNonLKfu : public CBaseWriter {
 public:
  using CBaseWriter::CBaseWriter;
  ~CBaseWriterNonLKfu() override = default;
  bool Write(const CString& path);  ///< false: m_strInputFailure says why
  void WriteLoadCases(FILE* fp);
  void WriteSprings(FILE* fp);
  void WriteFrames(FILE* fp);
  void WriteLoads(FILE* fp);
  void WritePretension(FILE* fp);
};

/// Waterproof-slab model of the model written, and its anti-floating variant.
class CFsbWriter : public CBaseWriter {
 public:
  using CBaseWriter::CBaseWriter;
  ~CFsbWriter() override = default;
  bool WriteFsbModel(const CString& path);
  bool WriteFsbFloatModel(const CString& path);
  void WriteLoadCases(FILE* fp);
  void WriteNodes(FILE* fp);
  void WriteMembers(FILE* fp);
  void WriteFixedSupportConstraints(FILE* fp);
  void WriteSupportConstraints(FILE* fp);
  void WriteWallSupportConstraints(FILE* fp);
  void WriteBaseNodeMatrix(FILE* fp);
  void WriteSprings(FILE* fp);
  void WriteFrames(FILE* fp);
  void WritePlanars(FILE* fp);
  void WriteLoads(FILE* fp);
  void WritePlateNodeLoads(FILE* fp, int type);

 private:
  bool WriteSlabModel(const CString& path, int floatModel);
};

/// Basement model "basement.dat" for the superstructure program: every number negated.
class CBaseWriter2SuperStr : public CBaseWriter {
 public:
  using CBaseWriter::CBaseWriter;
  ~CBaseWriter2SuperStr() override = default;
  bool Write(const CString& path);  ///< false: m_strInputFailure says why
  void WriteMaterials(FILE* fp);
  void WriteLoadCases(FILE* fp);
  void WriteNodes(FILE* fp);
  void WriteMembers(FILE* fp);
  void WriteSprings(FILE* fp);
  void WriteFrames(FILE* fp);
  void WritePlanars(FILE* fp);
  void WriteLoads(FILE* fp);
};

/// Base-node records of the superstructure program's "spretobase.dat": base-node number and plan
/// position (mm); wall ends carry wall = 1.
struct BaseNodeRecord {
  int node = 0;
  double x = 0.0;
  double y = 0.0;
  int wall = 0;
};
/// Reads the records of the file in file order; 0 when the file cannot be opened.
int ReadBaseNodeFile(const CString& path, std::vector<BaseNodeRecord>& records);

/// Pretension pile definitions present (kind 8 with a force above 0.001).
bool IsHasPretensionPile(const CBaseModel& m);
