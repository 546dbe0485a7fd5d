#include "io/ProjectFiles.h"

#include "hostapi/VezaHost.h"
#include "model/CBaseModel.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"

CString g_strProjectPath;

void SetProjectPath(const CString& folder) { g_strProjectPath = folder; }

void GetResultPath(CString& path) {
  if (g_strProjectPath.IsEmpty()) return;
  const int edition = g_pCurModel != nullptr ? g_pCurModel->m_nCodeType : QGetBuildingCodeType();
  path = g_strProjectPath;
  switch (edition) {
    case 0: path += L"\\基础计算及结果输出"; break;
    case 1: path += L"\\基础计算及结果输出EU"; break;
    case 2: path += L"\\基础计算及结果输出US"; break;
    default: break;
  }
  if (_waccess(path, 0) == -1) CreateDirectoryW(path, nullptr);
}

int LoadModelAndResults() {
  CString folder;
  GetResultPath(folder);
  if (_waccess(folder + L"\\Dravo_0.MDB", 0) == -1) return 0;
  if (_waccess(folder + L"\\Dravo_1.MDB", 0) == -1) return -1;
  if (_waccess(folder + L"\\dravo.result", 0) == -1) return -3;
  return -100;
}
