#pragma once
// Services of the placement and edit operations that the command entries use.
// Methods defined in higher layers (scripts/layer-check --halves):
//   JcModelBuilderBinding: edit/EditServices.cpp
// Functions defined in higher layers (scripts/layer-check --halves):
//   InitRaftCalPara: edit/EditServices.cpp
//   IsJcModelBuilderReady: edit/EditServices.cpp
//   NewDefRaftY: edit/EditServices.cpp

class kovJcModelInterface;
struct HMODULE__;

/// The analysis plug-in's model builder, bound by file name ("qelZoroZari.dll", its export
/// "GetJcModelBuilder") for one use; the library is freed with the binding. Null when the library,
/// the export or the builder is missing.
class JcModelBuilderBinding {
 public:
  JcModelBuilderBinding();
  ~JcModelBuilderBinding();
  JcModelBuilderBinding(const JcModelBuilderBinding&) = delete;
  JcModelBuilderBinding& operator=(const JcModelBuilderBinding&) = delete;
  kovJcModelInterface* get() const { return m_builder; }

 private:
  HMODULE__* m_lib = nullptr;
  kovJcModelInterface* m_builder = nullptr;
};

/// 1 when the analysis plug-in's model builder can be obtained and opens the model, else 0.
int IsJcModelBuilderReady();

/// While set (the start value) the raft edits record their undo steps; the argument entries of
/// the raft edit commands set it.
extern int g_RaftEditUndo;

struct RaftCalParaRec;
/// Every field of the raft-calculation section at its default.
void InitRaftCalPara(RaftCalParaRec& rec);

/// A haunch definition of width B and height H (mm) appended to the haunch definitions; without
/// that group nothing is added (null).
class V_ClsData_Def_RaftY* NewDefRaftY(int width, int height);
