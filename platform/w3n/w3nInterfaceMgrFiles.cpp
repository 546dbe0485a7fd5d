// The model file of the working drawing: its extension, open, save and clear.
#include "framework/CommandFunc.h"
#include "framework/PickInput.h"
#include "graphics/DrawingDatabase.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nInterfaceMgr.h"
#include "winapi/PathMap.h"

#include <cmath>
#include <cwctype>
#include <string>

namespace {

std::wstring& Extension() {
  static std::wstring ext = L"qlc";
  return ext;
}

std::wstring FileOf(const wchar_t* base) { return std::wstring(base ? base : L"") + L"." + Extension(); }

}  // namespace

void w3nInterfaceMgr::SetDbFileExtendName(const wchar_t* ext) { Extension() = ext ? ext : L""; }

const wchar_t* w3nInterfaceMgr::GetDbFileExtendName() { return Extension().c_str(); }

int w3nInterfaceMgr::Open(const wchar_t* base, std::wstring* error) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  std::wstring why;
  if (db->OpenFile(FileOf(base), why)) {
    if (error) error->clear();
    return 0;
  }
  // Nothing half-read is kept: the drawing is empty.
  db->Clear();
  if (error) *error = why;
  else CommandFunc::RefPrint(why.c_str());
  return 1;
}

int w3nInterfaceMgr::Save(const wchar_t* base) {
  std::wstring why;
  const std::wstring file = FileOf(base);
  if (w3nDbAdministrator::GetWorkingDataBase()->SaveFile(file, why)) return 0;
  CommandFunc::RefPrint((QGetLanguageCode() == 1 ? L"The model file " + file + L" could not be written: " + why
                                                 : L"模型文件" + file + L"未能写出：" + why)
                            .c_str());
  return 1;
}

int w3nDbAdministrator::BackupSave(const wchar_t* base) { return w3nInterfaceMgr::Save(base); }

void w3nInterfaceMgr::SetCmdLinePrompt(const wchar_t* text) { CommandFunc::RefPrint(text); }

void w3nInterfaceMgr::RefuseInput(const wchar_t* why) {
  SetCmdLinePrompt(GetMessageW(1007));
  kovpick::RefuseAnswer(why);
}

void w3nInterfaceMgr::RefuseWord(const std::wstring& word, bool point) {
  const std::wstring why = QGetLanguageCode() == 1 ? L"'" + word + (point ? L"' is not a point" : L"' is not a pick")
                                                   : L"“" + word + (point ? L"”不是点" : L"”不是对象的选择");
  RefuseInput(why.c_str());
}

void w3nInterfaceMgr::RefuseWord(bool point) {
  const std::vector<std::wstring>& words = GetReturnWords();
  RefuseWord(words.empty() ? std::wstring() : words.back(), point);
}

void w3nInterfaceMgr::Clear() {
  w3nDbAdministrator::GetWorkingDataBase()->Clear();
  Regen();
}

void w3nInterfaceMgr::ClearUndoData() { w3nDbAdministrator::GetWorkingDataBase()->ClearUndo(); }

int w3nInterfaceMgr::Undo() {
  if (!w3nDbAdministrator::GetWorkingDataBase()->Undo()) return 0;
  Regen();
  return 1;
}

int w3nInterfaceMgr::Redo() {
  if (!w3nDbAdministrator::GetWorkingDataBase()->Redo()) return 0;
  Regen();
  return 1;
}

void w3nInterfaceMgr::RegisterReactor(w3nDbReactor* reactor) {
  w3nDbAdministrator::GetWorkingDataBase()->SetReactor(reactor);
}

int w3nInterfaceMgr::InsertDwgtoCurrentProject(const wchar_t* path, double scale, double angle, const w3nPoint3d& offset,
                                               int, std::wstring* error) {
  std::wstring why;
  const std::wstring file = path ? path : L"";
  std::wstring ext = file.size() >= 4 ? file.substr(file.size() - 4) : std::wstring();
  for (auto& c : ext) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  if (ext == L".dwg") {
    if (error) *error = L"DWG drawings are not read: save the drawing as DXF";
    return 2;
  }
  drawing::Database read;
  if (!drawing::LoadDxf(read, ToNativePath(file), why)) {
    if (error) *error = why;
    return 1;
  }
  drawing::Database& db = drawing::Current();
  const double s = scale == 0.0 ? 1.0 : scale, c = std::cos(angle), n = std::sin(angle);
  auto place = [&](double& x, double& y) {
    const double px = x * s, py = y * s;
    x = px * c - py * n + offset.x;
    y = px * n + py * c + offset.y;
  };
  std::vector<std::pair<std::uint64_t, std::uint64_t>> layerIds;  // read id -> drawing id
  for (const drawing::Layer& l : read.layers) {
    drawing::Layer* have = db.FindLayerByName(l.rec.GetName());
    if (have == nullptr) {
      drawing::Layer added = l;
      added.id = db.NewId();
      db.layers.push_back(added);
      have = &db.layers.back();
    }
    layerIds.emplace_back(l.id, have->id);
  }
  for (drawing::Entity e : read.entities) {
    e.id = db.NewId();
    for (const auto& [from, to] : layerIds)
      if (e.layer == from) e.layer = to;
    for (auto& p : e.pts) place(p.x, p.y);
    for (auto& v : e.verts) place(v.x, v.y);
    for (auto& p : e.pts3) {
      place(p.x, p.y);
      p.z *= s;
    }
    e.radius *= std::fabs(s);
    e.startAngle += angle;
    e.endAngle += angle;
    db.entities.push_back(std::move(e));
  }
  if (error) error->clear();
  return 0;
}
