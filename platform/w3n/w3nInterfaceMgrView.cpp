// The view of the working drawing: shown blocks projected in plan into the current drawing, each
// primitive tagged with "W3N" (object handle, member kind), and the picks mapped back to objects.
#include "framework/CommandFunc.h"
#include "framework/PickInput.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/huxSelection.h"
#include "hostapi/VezaHost.h"
#include "w3n/w3nBasicCmds.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nDbBlockMesh.h"
#include "w3n/w3nDragFilterView.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <map>

namespace {

constexpr const wchar_t* kTag = L"W3N";

std::uint64_t LayerNamed(drawing::Database& d, const wchar_t* name) {
  if (drawing::Layer* l = d.FindLayerByName(name)) return l->id;
  drawing::Layer l;
  l.id = d.NewId();
  l.rec.SetName(name);
  d.layers.push_back(l);
  return l.id;
}

class Projector : public w3nDrawContext {
 public:
  Projector(drawing::Database& d, const wchar_t* layer, std::int64_t handle, int kind)
      : m_d(d), m_layerName(layer), m_handle(handle), m_kind(kind) {}
  void Point(double x, double y) override {
    drawing::Entity e = New(huxEntityKind::Point);
    e.pts = {{x, y}};
    m_d.entities.push_back(std::move(e));
  }
  void Line(double x0, double y0, double x1, double y1) override {
    drawing::Entity e = New(huxEntityKind::Line);
    e.pts = {{x0, y0}, {x1, y1}};
    m_d.entities.push_back(std::move(e));
  }
  void Polyline(const std::vector<double>& xy, bool closed) override {
    drawing::Entity e = New(huxEntityKind::PolyCurve2d);
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) e.verts.push_back({xy[i], xy[i + 1], 0.0});
    e.closed = closed;
    m_d.entities.push_back(std::move(e));
  }
  void Circle(double cx, double cy, double radius) override {
    drawing::Entity e = New(huxEntityKind::Circle);
    e.pts = {{cx, cy}};
    e.radius = radius;
    m_d.entities.push_back(std::move(e));
  }
  void Text(double x, double y, double height, const std::wstring& text, std::uint32_t color) override {
    TextAt(x, y, height, 0.0, 0, text, color);
  }
  void TextAt(double x, double y, double height, double angle, int align, const std::wstring& text,
              std::uint32_t color) override {
    drawing::Entity e = New(huxEntityKind::Text);
    e.pts = {{x, y}};
    e.height = height;
    e.angle = angle;
    e.align = align;
    e.text = text;
    e.color = huxColor(static_cast<std::uint8_t>(color & 0xff), static_cast<std::uint8_t>((color >> 8) & 0xff),
                       static_cast<std::uint8_t>((color >> 16) & 0xff));
    m_d.entities.push_back(std::move(e));
  }

 private:
  drawing::Entity New(huxEntityKind kind) {
    drawing::Entity e;
    e.id = m_d.NewId();
    e.kind = kind;
    e.layer = LayerNamed(m_d, m_layerName);
    huxXDataArray tag;
    tag.Add(huxXData(static_cast<long long>(m_handle)));
    tag.Add(huxXData(m_kind));
    e.xdata[kTag] = tag;
    return e;
  }
  drawing::Database& m_d;
  const wchar_t* m_layerName;
  std::int64_t m_handle;
  int m_kind;
};

std::vector<std::wstring>& Returns() {
  static std::vector<std::wstring> returns;
  return returns;
}

int& LastKey() {
  static int key = 0;
  return key;
}

// Key code of a typed word: Enter 13, Esc 27, Space 32; 0 for another word.
int KeyOf(const CString& word) {
  if (word == L"enter") return 13;
  if (word == L"esc") return 27;
  if (word == L"space") return 32;
  return 0;
}

int KeyResult(const CString& word) {
  Returns().push_back(word.GetString());
  LastKey() = KeyOf(word);
  return W3N_RT_KEYWORD;
}

}  // namespace

void w3nInterfaceMgr::Regen() {
  drawing::Database& d = drawing::Current();
  std::erase_if(d.entities, [](const drawing::Entity& e) { return e.xdata.count(kTag) != 0; });
  const w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  // Larger member kinds (areas) first, so that the nodes and lines inside them stay on top.
  std::vector<w3nUniqueID> ids = db->BlockIds();
  std::stable_sort(ids.begin(), ids.end(), [db](const w3nUniqueID& a, const w3nUniqueID& b) {
    return db->GetBlock(a)->GetMemberKind() > db->GetBlock(b)->GetMemberKind();
  });
  for (const w3nUniqueID& id : ids) {
    const w3nDbBlock* block = db->GetBlock(id);
    Projector p(d, block->GetLayerName(), id.GetHandle(), block->GetMemberKind());
    block->Draw(p);
    // Mesh parts on their own layers; a part without a layer of the drawing takes the block's.
    const auto* mesh = dynamic_cast<const w3nDbBlockMesh*>(block);
    if (mesh == nullptr) continue;
    for (const w3nDbMeshPart& part : mesh->Parts()) {
      if (part.GetShowInfo() == nullptr) continue;
      const drawing::Layer* layer =
          part.layer.IsErr() ? nullptr : d.FindLayer(static_cast<std::uint64_t>(part.layer.GetHandle()));
      const std::wstring layerName = layer ? layer->rec.GetName() : std::wstring(block->GetLayerName());
      Projector pp(d, layerName.c_str(), id.GetHandle(), block->GetMemberKind());
      part.DrawPlan(pp);
    }
  }
}

w3nPoint3d w3nInterfaceMgr::S2W(int x, int y) {
  w3nPoint3d p;
  CommandFunc::ScreenToDrawing(x, y, p.x, p.y);
  p.z = isUsingWorkPlaneHeight() != 0 ? GetWorkPlane() : 0.0;
  return p;
}

void w3nInterfaceMgr::GetScreenSize(int& width, int& height) {
  width = CommandFunc::kScreenWidth;
  height = CommandFunc::kScreenHeight;
}

w3nUniqueID w3nInterfaceMgr::ObjectOfEntity(std::uint64_t entity) {
  const drawing::Entity* e = drawing::Current().FindEntity(entity);
  if (e == nullptr) return w3nUniqueID::ERR;
  auto it = e->xdata.find(kTag);
  if (it == e->xdata.end() || it->second.empty()) return w3nUniqueID::ERR;
  const w3nUniqueID id(it->second[0].Int());
  return w3nDbAdministrator::GetWorkingDataBase()->GetBlock(id) ? id : w3nUniqueID::ERR;
}

std::vector<std::uint64_t> w3nInterfaceMgr::EntitiesOfObject(const w3nUniqueID& id) {
  std::vector<std::uint64_t> out;
  for (const drawing::Entity& e : drawing::Current().entities) {
    auto it = e.xdata.find(kTag);
    if (it != e.xdata.end() && !it->second.empty() && it->second[0].Int() == id.GetHandle()) out.push_back(e.id);
  }
  return out;
}

int w3nInterfaceMgr::PickSCObject(std::vector<w3nUniqueID>& objects, w3nCallBack*, const wchar_t* prompt, int) {
  Returns().clear();
  LastKey() = 0;
  huxSelection picked;
  const int rc = CommandFunc::GetEntitiesM(picked, prompt);
  if (rc == CMD_INPUT_CANCEL) return W3N_RT_CANCEL;
  const CString word = kovpick::GetLastInputWord();
  if (!word.IsEmpty()) return KeyResult(word);
  for (std::size_t i = 0; i < picked.size(); ++i) {
    const w3nUniqueID id = ObjectOfEntity(picked[i]);
    if (id != w3nUniqueID::ERR && std::find(objects.begin(), objects.end(), id) == objects.end()) objects.push_back(id);
  }
  return objects.empty() ? W3N_RT_NONE : W3N_RT_NORMAL;
}

int w3nInterfaceMgr::GetSCPoint(double& x, double& y, w3nCallBack*, const wchar_t* prompt, int) {
  Returns().clear();
  LastKey() = 0;
  CString word;
  const int rc = kovpick::GetPointOrWord(x, y, word, prompt);
  if (rc == CMD_INPUT_CANCEL) return W3N_RT_CANCEL;
  return rc == 1 ? KeyResult(word) : W3N_RT_NORMAL;
}

int w3nInterfaceMgr::GetSCString(std::wstring& text, const wchar_t* prompt, int) {
  Returns().clear();
  LastKey() = 0;
  CString typed;
  if (CommandFunc::GetString(typed, prompt) == CMD_INPUT_CANCEL) return W3N_RT_CANCEL;
  text = typed.GetString();
  Returns().push_back(text);
  CString lower = typed;
  lower.MakeLower();
  LastKey() = KeyOf(lower);
  return W3N_RT_KEYWORD;
}

namespace {
bool MessagesInEnglish() { return QGetLanguageCode() == 1; }
}  // namespace

const wchar_t* w3nInterfaceMgr::GetMessageW(int id) {
  switch (id) {
    case 1007:
      return MessagesInEnglish() ? L"Invalid input" : L"输入无效";
    case 1030:
      return MessagesInEnglish() ? L"First point" : L"指定第一点";
    case 1032:
      return MessagesInEnglish() ? L"Next point or [Undo(U)/Close(C)]" : L"指定下一点或 [放弃(U)/闭合(C)]";
    default:
      return L"";
  }
}

int w3nInterfaceMgr::GetLastReTurnDatas() { return LastKey(); }

const std::vector<std::wstring>& w3nInterfaceMgr::GetReturnWords() { return Returns(); }

namespace {

constexpr const wchar_t* kTempTag = L"W3NTMP";
bool g_tempOpen = false;

// The temporary graphics as drawn, by entity id, kept while a transform is shown.
struct TempShape {
  std::vector<drawing::Point2> pts;
  std::vector<drawing::Vertex> verts;
  std::vector<drawing::Point3> pts3;
};
std::map<std::uint64_t, TempShape> g_tempDrawn;

drawing::Entity& NewTemp(huxEntityKind kind, std::uint32_t colour, bool hasColour) {
  drawing::Database& d = drawing::Current();
  drawing::Entity e;
  e.id = d.NewId();
  e.kind = kind;
  e.layer = LayerNamed(d, L"W3N_TEMP");
  if (hasColour)
    e.color = huxColor(static_cast<std::uint8_t>(colour & 0xff), static_cast<std::uint8_t>((colour >> 8) & 0xff),
                       static_cast<std::uint8_t>((colour >> 16) & 0xff));
  huxXDataArray tag;
  tag.Add(huxXData(1));
  e.xdata[kTempTag] = tag;
  d.entities.push_back(std::move(e));
  return d.entities.back();
}

}  // namespace

w3nCallBack::~w3nCallBack() { RemoveTempCur(); }

void w3nCallBack::RemoveTempCur() {
  if (m_tempCurEntity == 0) return;
  const std::uint64_t id = m_tempCurEntity;
  std::erase_if(drawing::Current().entities, [id](const drawing::Entity& e) { return e.id == id; });
  g_tempDrawn.erase(id);
  m_tempCurEntity = 0;
}

void w3nCallBack::InitializeTempCur(const w3nDb2dPolyLine* polyline, const w3nPoint3d*, int count) {
  RemoveTempCur();
  m_tempCurCount = count;
  if (polyline == nullptr) return;
  drawing::Entity& e = NewTemp(huxEntityKind::PolyCurve2d, 0, false);
  for (const w3nPoint3d& p : polyline->GetVertices()) e.verts.push_back({p.x, p.y, 0.0});
  e.closed = polyline->IsClosed();
  m_tempCurEntity = e.id;
}

int w3nInterfaceMgr::BeginCreateTempData(int) {
  if (g_tempOpen) return 0;
  g_tempOpen = true;
  return 1;
}

void w3nInterfaceMgr::EndCreateTempData() { g_tempOpen = false; }

int w3nInterfaceMgr::IsCreatingTempData() { return g_tempOpen ? 1 : 0; }

void w3nInterfaceMgr::ClearTempData() {
  std::erase_if(drawing::Current().entities, [](const drawing::Entity& e) { return e.xdata.count(kTempTag) != 0; });
  g_tempDrawn.clear();
}

void w3nInterfaceMgr::TransformTempDataBy(const w3nMatrix3d& matrix) {
  const auto& m = matrix.m;
  const auto x = [&](double px, double py, double pz) { return px * m[0][0] + py * m[1][0] + pz * m[2][0] + m[3][0]; };
  const auto y = [&](double px, double py, double pz) { return px * m[0][1] + py * m[1][1] + pz * m[2][1] + m[3][1]; };
  const auto z = [&](double px, double py, double pz) { return px * m[0][2] + py * m[1][2] + pz * m[2][2] + m[3][2]; };
  // A mirror reverses the turn of every arc segment.
  const bool mirrored = m[0][0] * m[1][1] - m[0][1] * m[1][0] < 0;
  for (drawing::Entity& e : drawing::Current().entities) {
    if (e.xdata.count(kTempTag) == 0) continue;
    auto [it, fresh] = g_tempDrawn.try_emplace(e.id);
    if (fresh) it->second = {e.pts, e.verts, e.pts3};
    const TempShape& drawn = it->second;
    for (std::size_t i = 0; i < drawn.pts.size() && i < e.pts.size(); ++i)
      e.pts[i] = {x(drawn.pts[i].x, drawn.pts[i].y, 0), y(drawn.pts[i].x, drawn.pts[i].y, 0)};
    for (std::size_t i = 0; i < drawn.verts.size() && i < e.verts.size(); ++i) {
      const drawing::Vertex& v = drawn.verts[i];
      e.verts[i] = {x(v.x, v.y, 0), y(v.x, v.y, 0), mirrored ? -v.bulge : v.bulge};
    }
    for (std::size_t i = 0; i < drawn.pts3.size() && i < e.pts3.size(); ++i) {
      const drawing::Point3& p = drawn.pts3[i];
      e.pts3[i] = {x(p.x, p.y, p.z), y(p.x, p.y, p.z), z(p.x, p.y, p.z)};
    }
  }
}

void w3nDragFilterView::SetColor(int red, int green, int blue) {
  m_colour = static_cast<std::uint32_t>((red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16));
  m_hasColour = true;
}

void w3nDragFilterView::Point(double x, double y) { NewTemp(huxEntityKind::Point, m_colour, m_hasColour).pts = {{x, y}}; }

void w3nDragFilterView::Line(double x0, double y0, double x1, double y1) {
  NewTemp(huxEntityKind::Line, m_colour, m_hasColour).pts = {{x0, y0}, {x1, y1}};
}

void w3nDragFilterView::Polyline(const std::vector<double>& xy, bool closed) {
  drawing::Entity& e = NewTemp(huxEntityKind::PolyCurve2d, m_colour, m_hasColour);
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) e.verts.push_back({xy[i], xy[i + 1], 0.0});
  e.closed = closed;
}

void w3nDragFilterView::Circle(double cx, double cy, double radius) {
  drawing::Entity& e = NewTemp(huxEntityKind::Circle, m_colour, m_hasColour);
  e.pts = {{cx, cy}};
  e.radius = radius;
}

void w3nDragFilterView::Text(double x, double y, double height, const std::wstring& text, std::uint32_t colour) {
  TextAt(x, y, height, 0.0, 0, text, colour);
}

void w3nDragFilterView::TextAt(double x, double y, double height, double angle, int align, const std::wstring& text,
                               std::uint32_t colour) {
  drawing::Entity& e = NewTemp(huxEntityKind::Text, colour, true);
  e.pts = {{x, y}};
  e.height = height;
  e.angle = angle;
  e.align = align;
  e.text = text;
}

void w3nDragFilterView::DrawText(double x, double y, double height, double angle, const std::wstring& text) {
  TextAt(x, y, height, angle, 6, text, m_hasColour ? m_colour : 0xffffff);
}

