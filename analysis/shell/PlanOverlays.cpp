/*
 * Draws extra plan information on command, using the global drawer and model and returning at once
 * when one it needs is null. The slab-panel and raft-grid commands take the current run, bind the
 * drawer to it and draw between OpenCurrentDB and CloseCurrentDB. The rigid-link command hands
 * model and drawer to a helper, while the mesh command needs no model and reads numbered files
 * from disk.
 */
#include "shell/PlanOverlays.h"

#include <cwchar>
#include <filesystem>

#include "drawing/CZiziRedave.h"
#include "graphics/GraphicFunc.h"
#include "session/ProjectFiles.h"
#include "members/raft/CRaft.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"
#include "model/CZivRoom.h"
#include "model/PreMeshView.h"
#include "model/WallGroups.h"
#include "drawing/CBasePrinter.h"
#include "session/PluginGlobals.h"
#include "winapi/PathMap.h"
#include "stages/CurrentRun.h"

void Cmd_DrawZivRoom() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  const RunContext run = CurrentRunContext();
  // Declared after run, so it is destroyed first and the run outlives the binding.
  const DrawerRun bind(*d, &run);
  // The panels draw under the room switches of the draw state; they are on for this overlay only.
  CBasePrinter& s = *d->printer;
  // Saved here and put back at the end; a return added in between would leave both switches on.
  const int room = s.bRoom, roomNum = s.bRoomNum;
  s.bRoom = 1;
  s.bRoomNum = 1;
  GraphicFunc::OpenCurrentDB(1);
  for (const CZivRoom* r : run.model.m_aZivRoom)
    if (r != nullptr) r->Draw(d);
  GraphicFunc::CloseCurrentDB();
  s.bRoom = room;
  s.bRoomNum = roomNum;
}

void Cmd_DrawRaftBoundGrid() {
  CZiziRedave* d = g_pDrawer;
  if (d == nullptr || g_pCurModel == nullptr) return;
  const RunContext run = CurrentRunContext();
  const DrawerRun bind(*d, &run);
  const CBaseModel* m = &run.model;
  GraphicFunc::OpenCurrentDB(1);
  for (const CRaft* raft : m->m_aRaft) {
    // Just rafts with main id -1 or -2 count; one with main id 3 is skipped.
    if (raft == nullptr || (raft->nMainRaftId != -1 && raft->nMainRaftId != -2)) continue;
    CIntArray bound, selected;
    GetRaftBoundLines(*m, *raft, bound, selected);
    for (INT_PTR k = 0; k < bound.GetSize(); ++k) {
      const int g = bound[k];
      if (g >= 0 && g < m->m_aZivLine.GetSize() && m->m_aZivLine[g] != nullptr) m->m_aZivLine[g]->DrawZivLine(d);
    }
  }
  GraphicFunc::CloseCurrentDB();
}

void Cmd_DrawRigidLink() {
  if (g_pDrawer == nullptr || g_pCurModel == nullptr) return;
  DrawWallGroupRigidLinks(*g_pCurModel, g_pDrawer);
}

void Cmd_DrawMeshPre() {
  if (g_pDrawer == nullptr) return;
  // Happens before the first file is looked for, so without file 1 the drawing is left cleared.
  GraphicFunc::ClearCurrentMdl();
  CString folder;
  GetExeFolder(folder);
  for (int n = 1;; ++n) {
    wchar_t name[40];
    std::swprintf(name, 40, L"CAL_TEST%d.DAT", n);
    CString path = folder;
    path += L"\\qeljc\\";
    path += name;
    std::error_code ec;
    // The error code makes a failed query end the loop like a missing file instead of throwing.
    if (!std::filesystem::is_regular_file(ToNativePath(path.GetString()), ec)) break;
    g_pBaseMesh = new CBaseMesh();
    g_pBaseMesh->ReadMeshFile(path);
    g_pBaseMesh->DrawMesh();
    delete g_pBaseMesh;
    g_pBaseMesh = nullptr;
  }
}
