#pragma once
// Structure-exchange interface over the drawing model (namesake: analysis/io/BasementBuilder.h).
// The foundation's drawing model answered through the suite's structure-exchange interface: grid
// nodes as joints, grid lines, axes, column definitions as column sections, columns, shear walls and
// foundation beams. Every answer reads the library's current detail model at the time of the call.
// The analysis plug-in exports a builder of the same names; this one is hidden apart from its two
// exports, which the library binds to itself (protected), so each library's pair answers its own model.
#include "kovdata/kovBuilderInterface.h"
#include "model/JCObject.h"

#define JCDATA_HIDDEN __attribute__((visibility("hidden")))
// Exported, and bound inside this library to its own definition.
#define JCDATA_EXPORT __attribute__((visibility("protected")))

class JCDATA_HIDDEN BasementBuilder : public kovBuilderInterface, public JCObject {
 public:
  BasementBuilder() = default;
  ~BasementBuilder() override = default;

  /// The library's work path, same conventions as the project path.
  int GetProjectPath(wchar_t* buffer, int& size) override;
  /// The interface's own answer when it gives one, else the work path.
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

extern "C" {
/// The one builder, created on first call (with an empty detail model when none exists).
JCDATA_EXPORT void GetBaseBuilder(BasementBuilder** out);
/// Deletes the builder; the detail model stays.
JCDATA_EXPORT void ReleaseBaseBuilder();
}
