#pragma once
// The suite's structure-exchange interface: questions about the project and its members
// (floors, sections, grid nodes, grid lines, axes, columns, walls, beams). A builder derives
// from it and overrides what it knows; the defaults below answer for an empty structure.
// Indices are 0-based; the virtual operations are declared in the interface's slot order.
class geColSect;
class geBeamSect;

class kovBuilderInterface {
 public:
  kovBuilderInterface();
  virtual ~kovBuilderInterface();

  /// Copies the host's project folder into buffer when it is shorter than size; sets size to
  /// its length and returns 0, else returns 1 and touches nothing.
  virtual int GetProjectPath(wchar_t* buffer, int& size);
  /// The project's name (last folder of the project path), same conventions.
  virtual int GetProjectName(wchar_t* buffer, int& size);
  virtual int ProjectSpec();

  virtual int NumStdFlr();
  virtual int StdFlrID(int index);
  virtual int NumFloor();
  virtual double FloorLevelBottom(int index);
  virtual double FloorHeight(int index);
  virtual int StdFlrIndexOfFloor(int index);
  virtual const wchar_t* FloorName(int index);
  virtual int FloorID(int index);

  virtual int NumColSect();
  virtual int ColSectSpec();
  virtual int ColSectData(int index, geColSect& sect);
  virtual int ColSectData(int index, int* data);
  virtual const wchar_t* ColSectName(int index);
  virtual int ColSectID(int index);
  virtual int NumBeamSect();
  virtual int BeamSectSpec();
  virtual int BeamSectData(int index, geBeamSect& sect);
  virtual int BeamSectData(int index, int* data);
  virtual const wchar_t* BeamSectName(int index);
  virtual int BeamSectID(int index);
  virtual int NumBraceSect();
  virtual int BraceSectSpec();
  virtual int BraceSectData(int index, geColSect& sect);
  virtual int BraceSectData(int index, int* data);
  virtual const wchar_t* BraceSectName(int index);
  virtual int BraceSectID(int index);
  virtual int NumWallSect();
  virtual int WallSectData(int index, int* data);
  virtual int WallSectID(int index);

  virtual int JointSpec();
  virtual int NumJoint();
  virtual int JointPos(int index, double& x, double& y);
  virtual double JointHDiff(int index);
  virtual int JointID(int index);
  virtual int NumGrid();
  virtual int GridJoint1(int index);
  virtual int GridJoint2(int index);
  virtual int GridID(int index);
  virtual int NumGridAxis();
  virtual int GridAxisCenterJoint(int index);
  virtual int GridAxisJoint1(int index);
  virtual int GridAxisJoint2(int index);
  virtual const wchar_t* GridAxisLabel(int index);
  virtual int GridAxisNo(int index);
  virtual int GridAxisOfGrid(int index);
  virtual int GridAxisSpec();
  virtual int GridTag(int index);
  virtual const wchar_t* GridAxisName(int index);

  virtual int NumColSeg();
  virtual int ColSegSect(int index);
  virtual int ColSegJoint(int index);
  virtual double ColSegEccX(int index);
  virtual double ColSegEccY(int index);
  virtual double ColSegAngle(int index);
  virtual double ColSegHDiffB(int index);
  virtual int ColSegID(int index);
  virtual int ColSegPier(int index);
  virtual int NumWallSeg();
  virtual int WallSegSect(int index);
  virtual int WallSegMaterial(int index);
  virtual int WallSegThick(int index);
  virtual int WallSegGrid(int index);
  virtual double WallSegEcc(int index);
  virtual double WallSegHDiffT1(int index);
  virtual double WallSegHDiffT2(int index);
  virtual double WallSegHDiffB(int index);
  virtual int WallSegID(int index);
  virtual int WallSegOpening(int index, double& start, double& length);
  virtual int NumBeamSeg();
  virtual int BeamSegSect(int index);
  virtual int BeamSegGrid(int index);
  virtual double BeamSegEcc(int index);
  virtual double BeamSegHDiff1(int index);
  virtual double BeamSegHDiff2(int index);
  virtual int BeamSegID(int index);
};
