// View and session options of the modelling platform. There are no timers on this platform: the
// real-time backup switch is kept for the callers and starts no periodic backup; the plan is the
// only view, so "TopView" regenerates it.
#include "w3n/w3nInterfaceMgr.h"

namespace {

struct Options {
  int realTimeBackup = 1;
  int pointSize = 0;
  short pointScale = 1;
  int application = 0;
  double workPlane = 0.0;
  int useWorkPlaneHeight = 1;
};

Options& Current() {
  static Options options;
  return options;
}

}  // namespace

void w3nInterfaceMgr::SetRealTimeBackup(int on) { Current().realTimeBackup = on ? 1 : 0; }
int w3nInterfaceMgr::IsRealTimeBackupOn() { return Current().realTimeBackup; }
void w3nInterfaceMgr::ShowPointSize(int on) { Current().pointSize = on ? 1 : 0; }
int w3nInterfaceMgr::IsPointSizeShown() { return Current().pointSize; }
short w3nInterfaceMgr::GetShowScaleofPointSize() { return Current().pointScale; }
void w3nInterfaceMgr::SetShowScaleofPointSize(short scale) { Current().pointScale = scale; }
void w3nInterfaceMgr::SetTypeApplication(int type) { Current().application = type; }
int w3nInterfaceMgr::GetTypeApplication() { return Current().application; }
void w3nInterfaceMgr::SetWorkPlane(double elevation) { Current().workPlane = elevation; }
double w3nInterfaceMgr::GetWorkPlane() { return Current().workPlane; }
void w3nInterfaceMgr::useWorkPlaneHeight(int on) { Current().useWorkPlaneHeight = on ? 1 : 0; }
int w3nInterfaceMgr::isUsingWorkPlaneHeight() { return Current().useWorkPlaneHeight; }
