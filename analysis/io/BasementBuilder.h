#pragma once
// Structure-exchange interface over the analysis model (namesake: datamodel/builders/BasementBuilder.h).
#include "kovdata/kovBuilderInterface.h"

/// The foundation model seen through the suite's structure-exchange interface: every answer is read
/// from the current model when asked.
class BasementBuilder : public kovBuilderInterface {
 public:
  BasementBuilder() = default;
  ~BasementBuilder() override;

  int GetProjectPath(wchar_t* buffer, int& size) override;
  int GetProjectName(wchar_t* buffer, int& size) override;
  int ProjectSpec() override { return 1; }

  int NumColSect() override;
  int ColSectSpec() override { return 1; }
  int ColSectData(int index, geColSect& sect) override;
  int ColSectData(int, int*) override { return 0; }
  const wchar_t* ColSectName(int index) override;

  int JointSpec() override { return 1; }
  int NumJoint() override;
  int JointPos(int index, double& x, double& y) override;
  int JointID(int index) override { return index; }
  int NumGrid() override;
  int GridJoint1(int index) override;
  int GridJoint2(int index) override;
  int GridID(int index) override { return index; }
  int NumGridAxis() override;
  int GridAxisCenterJoint(int index) override;
  int GridAxisJoint1(int index) override;
  int GridAxisJoint2(int index) override;
  const wchar_t* GridAxisLabel(int index) override;
  int GridAxisNo(int index) override;
  int GridAxisOfGrid(int index) override;
  int GridAxisSpec() override { return 0; }
  int GridTag(int index) override;

  int NumColSeg() override;
  int ColSegSect(int index) override;
  int ColSegJoint(int index) override;
  double ColSegEccX(int index) override;
  double ColSegEccY(int index) override;
  double ColSegAngle(int index) override;
  int ColSegID(int index) override { return index + 1; }
  int ColSegPier(int index) override;
  int NumWallSeg() override;
  int WallSegMaterial(int index) override;
  int WallSegThick(int index) override;
  int WallSegGrid(int index) override;
  double WallSegEcc(int index) override;
  int WallSegID(int index) override { return index + 1; }
  int WallSegOpening(int index, double& start, double& length) override;
  int NumBeamSeg() override;
  int BeamSegSect(int index) override;
  int BeamSegGrid(int index) override;
  double BeamSegEcc(int index) override;
  double BeamSegHDiff1(int) override { return 0.0; }
  double BeamSegHDiff2(int) override { return 0.0; }
  int BeamSegID(int index) override;
};

// The data-model library exports a pair of the same names: each library binds its own (protected).
extern "C" {
/// The process's builder, made on first request (null when that fails).
__attribute__((visibility("protected"))) void GetBaseBuilder(BasementBuilder** out);
/// Deletes the builder when there is one.
__attribute__((visibility("protected"))) void ReleaseBaseBuilder();
}
