#include "entities/PluginLoadModel.h"

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "data/clsJcModelDb.h"
#include "loads/JCLoadModel.h"
#include "session/ModellerGlobals.h"

namespace {
JCLoadModel* g_loadModel = nullptr;
}  // namespace

JCLoadModel* GetPluginLoadModel(zorDAODatabase* open) {
  if (g_loadModel != nullptr) return g_loadModel;
  g_loadModel = new JCLoadModel;
  if (open != nullptr) {
    zorDAORecordset rs(open);
    g_loadModel->LoadLoadCase_QEL_AccessDb(rs);
    return g_loadModel;
  }
  if (g_CurDbName.IsEmpty()) return g_loadModel;
  clsJcModelDb db;
  if (db.Open(g_CurDbName, 0) == 1) {
    zorDAORecordset rs(db.GetDatabase());
    g_loadModel->LoadLoadCase_QEL_AccessDb(rs);
    rs.Close();
    db.Close();
  }
  return g_loadModel;
}

void ReleasePluginLoadModel() {
  delete g_loadModel;
  g_loadModel = nullptr;
}
