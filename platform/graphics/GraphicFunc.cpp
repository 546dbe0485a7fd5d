#include "graphics/GraphicFunc.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <optional>

#include "graphics/DrawingDatabase.h"
#include "winapi/Headless.h"
#include "winapi/PathMap.h"

namespace {

using drawing::Current;
using drawing::Entity;

constexpr int kOk = 0;
constexpr int kFail = 1;

struct DrawState {
    std::optional<huxColor> overrideColor;
    int overrideWeight = -1;
    std::uint64_t overrideLineType = 0;
    int openDepth = 0;
    int regenCount = 0;
    std::wstring lastError;
};

DrawState& State() {
    static DrawState s;
    return s;
}

bool Finite(double v) { return std::isfinite(v); }

// A new entity on the current layer in the current override colour, weight and line type.
Entity NewEntity(huxEntityKind kind) {
    Entity e;
    e.kind = kind;
    e.layer = Current().currentLayer;
    if (State().overrideColor) e.color = *State().overrideColor;
    e.lineWeight = State().overrideWeight;
    e.lineType = State().overrideLineType;
    return e;
}

int Commit(Entity&& e, std::uint64_t* id) {
    auto& db = Current();
    e.id = db.NewId();
    if (id) *id = e.id;
    db.entities.push_back(std::move(e));
    return kOk;
}

int UpsertLayer(const huxLayer& rec, bool create, std::uint64_t* id) {
    if (rec.GetName().empty()) return kFail;
    auto& db = Current();
    if (drawing::Layer* l = db.FindLayerByName(rec.GetName())) {
        l->rec = rec;
        if (id) *id = l->id;
        return kOk;
    }
    if (!create) return kFail;
    drawing::Layer l;
    l.id = db.NewId();
    l.rec = rec;
    db.layers.push_back(l);
    if (id) *id = l.id;
    return kOk;
}

int TextEntity(huxEntityKind kind, const huxText& t, std::uint64_t* id) {
    if (!Finite(t.X()) || !Finite(t.Y()) || !Finite(t.GetHeight()) || !Finite(t.GetRotation()) || t.GetHeight() < 0)
        return kFail;
    Entity e = NewEntity(kind);
    e.pts.push_back({t.X(), t.Y()});
    // A raised text keeps its elevation.
    if (t.Z() != 0.0 && Finite(t.Z())) e.pts3.push_back({t.X(), t.Y(), t.Z()});
    e.text = t.GetTextString();
    e.align = t.GetAlignMode();
    e.style = t.GetTextStyle();
    // Height 0 takes the style's fixed height, else the last height given to a text.
    auto& db = Current();
    e.height = t.GetHeight();
    if (e.height > 0) db.defaultTextHeight = e.height;
    else e.height = db.ShownTextHeight(e);
    e.angle = t.GetRotation();
    e.widthFactor = t.GetWidthFactor();
    if (!t.GetColor().IsByLayer()) e.color = t.GetColor();
    if (kind == huxEntityKind::MText) e.lineSpace = static_cast<const huxMText&>(t).GetLineSpaceFactor();
    return Commit(std::move(e), id);
}

int SaveTo(const wchar_t* path) {
    auto& st = State();
    if (!path || !*path) {
        st.lastError = L"no file name given for the drawing";
        return kFail;
    }
    std::wstring err;
    if (!drawing::SaveFile(Current(), ToNativePath(path), err)) {
        st.lastError = err;
        return kFail;
    }
    st.lastError.clear();
    return kOk;
}

}  // namespace

// ---- database and view ----

int GraphicFunc::OpenCurrentDB(int) { ++State().openDepth; return kOk; }
int GraphicFunc::CloseCurrentDB() {
    if (State().openDepth > 0) --State().openDepth;
    return kOk;
}
int GraphicFunc::ClearCurrentMdl() { Current().entities.clear(); return kOk; }
int GraphicFunc::Regen() { ++State().regenCount; return kOk; }
int GraphicFunc::Redraw() { ++State().regenCount; return kOk; }
int GraphicFunc::SetV3iRendMode(int mode) { Current().renderMode = mode; return kOk; }
int GraphicFunc::SetW3nRendMode(int mode) { Current().renderMode = mode; return kOk; }
int GraphicFunc::GetW3nRendMode() { return Current().renderMode; }

int GraphicFunc::GetBoundBox(double& minX, double& minY, double& maxX, double& maxY) {
    return drawing::ShownExtents(Current(), minX, minY, maxX, maxY) ? kOk : kFail;
}

// ---- files ----

int GraphicFunc::Open(const wchar_t* path) {
    auto& st = State();
    if (!path || !*path) {
        st.lastError = L"no file name given for the drawing";
        return kFail;
    }
    drawing::Database loaded;
    std::wstring err;
    if (!drawing::LoadFile(loaded, ToNativePath(path), err)) {
        st.lastError = err;
        return kFail;
    }
    Current() = std::move(loaded);
    st.overrideColor.reset();
    st.lastError.clear();
    return kOk;
}

int GraphicFunc::SaveAs(const wchar_t* path, const wchar_t*) { return SaveTo(path); }
int GraphicFunc::SaveDwg(const wchar_t* path, const wchar_t*) {
    auto& st = State();
    if (!path || !*path) {
        st.lastError = L"no file name given for the drawing";
        return kFail;
    }
    // No DWG writer here: the exchange copy is DXF, under the same name with ".dxf".
    std::wstring dxf = path;
    const std::size_t dot = dxf.find_last_of(L".\\/");
    if (dot != std::wstring::npos && dxf[dot] == L'.') dxf.resize(dot);
    dxf += L".dxf";
    std::wstring err;
    if (!drawing::SaveDxf(Current(), ToNativePath(dxf), err)) {
        st.lastError = err;
        headless::Log(L"[drawing] " + dxf + L" not written: " + err);
        return kFail;
    }
    headless::Log(L"[drawing] " + dxf + L" written as DXF (AC1018) in place of " + path);
    st.lastError.clear();
    return kOk;
}
std::wstring GraphicFunc::LastErrorMessage() { return State().lastError; }

int GraphicFunc::InsertRefDrawing(const wchar_t* path, double x1, double y1, double, double, double scale,
                                  double angle, double) {
    auto& st = State();
    if (!path || !*path) return kFail;
    drawing::Database ref;
    std::wstring err;
    if (!drawing::LoadFile(ref, ToNativePath(path), err)) {
        st.lastError = err;
        return kFail;
    }
    if (!Finite(scale) || scale == 0.0) scale = 1.0;
    if (!Finite(angle)) angle = 0.0;
    const double ca = std::cos(angle), sa = std::sin(angle);
    auto map = [&](double& x, double& y) {
        double u = x * scale, v = y * scale;
        x = x1 + u * ca - v * sa;
        y = y1 + u * sa + v * ca;
    };
    auto& db = Current();
    for (Entity e : ref.entities) {
        // Layers are matched by name; a missing one is created with the reference's record.
        const drawing::Layer* rl = ref.FindLayer(e.layer);
        std::uint64_t lid = db.currentLayer;
        if (rl) UpsertLayer(rl->rec, true, &lid);
        if (rl && db.FindLayerByName(rl->rec.GetName())) lid = db.FindLayerByName(rl->rec.GetName())->id;
        e.layer = lid;
        e.style = 0;
        e.lineType = 0;
        e.reference = true;
        for (auto& p : e.pts) map(p.x, p.y);
        for (auto& v : e.verts) map(v.x, v.y);
        for (auto& p : e.pts3) { map(p.x, p.y); p.z *= scale; }
        e.radius *= scale;
        e.width *= scale;
        e.height = ref.ShownTextHeight(e) * scale;
        e.startAngle += angle;
        e.endAngle += angle;
        e.angle += angle;
        Commit(std::move(e), nullptr);
    }
    st.lastError.clear();
    return kOk;
}

bool GraphicFunc::AskReference(const wchar_t*, std::wstring& path, double& x, double& y) {
    std::wstring answer;
    if (!headless::PopAnswer(headless::Kind::Prompt, answer)) {
        headless::Log(L"[prompt] reference drawing -> (no answer, cancelled)");
        return false;
    }
    headless::Log(L"[prompt] reference drawing -> " + answer);
    x = y = 0;
    const std::size_t semi = answer.find(L';');
    path = answer.substr(0, semi);
    if (semi != std::wstring::npos) {
        const std::wstring pt = answer.substr(semi + 1);
        wchar_t* end = nullptr;
        x = std::wcstod(pt.c_str(), &end);
        if (!end || *end != L',') return false;
        const wchar_t* rest = end + 1;
        y = std::wcstod(rest, &end);
        if (end == rest || *end || !Finite(x) || !Finite(y)) return false;
    }
    return !path.empty();
}

int GraphicFunc::ClearRefDrawing() {
    auto& ents = Current().entities;
    ents.erase(std::remove_if(ents.begin(), ents.end(), [](const Entity& e) { return e.reference; }), ents.end());
    return kOk;
}

// ---- tables ----

int GraphicFunc::AddLayer(const huxLayer& layer, int, std::uint64_t* id) { return UpsertLayer(layer, true, id); }
int GraphicFunc::SetLayer(const huxLayer& layer, int create, std::uint64_t* id) {
    return UpsertLayer(layer, create != 0, id);
}

int GraphicFunc::GetLayerIDByName(const wchar_t* name, std::uint64_t* id) {
    if (!name) return kFail;
    const drawing::Layer* l = Current().FindLayerByName(name);
    if (!l) return kFail;
    if (id) *id = l->id;
    return kOk;
}

int GraphicFunc::GetLayerAt(std::uint64_t layerId, huxLayer& out) {
    const drawing::Layer* l = Current().FindLayer(layerId);
    if (!l) return kFail;
    out = l->rec;
    return kOk;
}

int GraphicFunc::SetCurrentLayer(std::uint64_t layerId) {
    if (!Current().FindLayer(layerId)) return kFail;
    Current().currentLayer = layerId;
    return kOk;
}

std::uint64_t GraphicFunc::GetCurrentLayer() { return Current().currentLayer; }

int GraphicFunc::SetLayerProperty(std::uint64_t layerId, int property, int value) {
    drawing::Layer* l = Current().FindLayer(layerId);
    if (!l) return kFail;
    switch (property) {
        case 1: l->rec.SetOn(value != 0); return kOk;
        case 2: l->rec.SetLocked(value != 0); return kOk;
        default: return kFail;
    }
}

int GraphicFunc::LockLayerBySel(const huxSelection& layers, int lock, int, int) {
    for (auto& l : Current().layers) {
        bool inSel = layers.Contains(l.id);
        if (lock) l.rec.SetLocked(!inSel);
        else if (inSel || layers.empty()) l.rec.SetLocked(false);
    }
    return kOk;
}

bool GraphicFunc::IsPickable(std::uint64_t entityId) {
    const Entity* e = Current().FindEntity(entityId);
    if (!e) return false;
    const drawing::Layer* l = Current().FindLayer(e->layer);
    return !l || (l->rec.IsOn() && !l->rec.IsLocked());
}

int GraphicFunc::AddTextStyle(const huxTextStyle& style, int flag, std::uint64_t* id) {
    if (style.GetName().empty()) return kFail;
    auto& db = Current();
    for (auto& s : db.textStyles)
        if (s.rec.GetName() == style.GetName()) {
            s.rec = style;
            s.flag = flag;
            if (id) *id = s.id;
            return kOk;
        }
    drawing::TextStyle s;
    s.id = db.NewId();
    s.rec = style;
    s.flag = flag;
    db.textStyles.push_back(s);
    if (id) *id = s.id;
    return kOk;
}

int GraphicFunc::AddLineType(const huxLineType& type, std::uint64_t* id) {
    if (type.GetName().empty()) return kFail;
    auto& db = Current();
    for (auto& t : db.lineTypes)
        if (t.rec.GetName() == type.GetName()) {
            t.rec = type;
            if (id) *id = t.id;
            return kOk;
        }
    drawing::LineType t;
    t.id = db.NewId();
    t.rec = type;
    db.lineTypes.push_back(t);
    if (id) *id = t.id;
    return kOk;
}

// ---- drawing state ----

int GraphicFunc::SetOverrideColor(const huxColor& color) { State().overrideColor = color; return kOk; }
int GraphicFunc::ClearOverrideColor() { State().overrideColor.reset(); return kOk; }
int GraphicFunc::SetOverrideLineWeight(int weight) { State().overrideWeight = weight; return kOk; }
int GraphicFunc::ClearOverrideLineWeight() { State().overrideWeight = -1; return kOk; }
int GraphicFunc::SetOverrideLineType(std::uint64_t lineTypeId) { State().overrideLineType = lineTypeId; return kOk; }
int GraphicFunc::ClearOverrideLineType() { State().overrideLineType = 0; return kOk; }

huxColor GraphicFunc::ColorByRatio(double ratio) {
    if (!Finite(ratio)) ratio = 0.0;
    ratio = std::clamp(ratio, 0.0, 1.0);
    // Piecewise linear blue -> cyan -> green -> yellow -> red, four equal steps.
    static const int stops[5][3] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
    double s = ratio * 4.0;
    int k = std::min(3, int(s));
    double f = s - k;
    auto mix = [&](int c) { return int(std::lround(stops[k][c] + (stops[k + 1][c] - stops[k][c]) * f)); };
    huxColor out;
    out.SetRGB(mix(0), mix(1), mix(2));
    return out;
}

// ---- entities ----

int GraphicFunc::AddLine2d(double x1, double y1, double x2, double y2, std::uint64_t* id) {
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return kFail;
    Entity e = NewEntity(huxEntityKind::Line);
    e.pts = {{x1, y1}, {x2, y2}};
    return Commit(std::move(e), id);
}

int GraphicFunc::AddArc2d(double cx, double cy, double radius, double a0, double a1, std::uint64_t* id) {
    if (!Finite(cx) || !Finite(cy) || !Finite(radius) || !Finite(a0) || !Finite(a1) || radius <= 0) return kFail;
    Entity e = NewEntity(huxEntityKind::Arc);
    e.pts = {{cx, cy}};
    e.radius = radius;
    e.startAngle = a0;
    e.endAngle = a1;
    return Commit(std::move(e), id);
}

int GraphicFunc::AddCircle2d(double cx, double cy, double radius, std::uint64_t* id) {
    if (!Finite(cx) || !Finite(cy) || !Finite(radius) || radius <= 0) return kFail;
    Entity e = NewEntity(huxEntityKind::Circle);
    e.pts = {{cx, cy}};
    e.radius = radius;
    return Commit(std::move(e), id);
}

int GraphicFunc::AddPoint2d(double x, double y, std::uint64_t* id) {
    if (!Finite(x) || !Finite(y)) return kFail;
    Entity e = NewEntity(huxEntityKind::Point);
    e.pts = {{x, y}};
    return Commit(std::move(e), id);
}

int GraphicFunc::AddPolyCurve2d(int n, const double* x, const double* y, std::uint64_t* id, int closed,
                                const double* bulges, double width) {
    if (n < 2 || !x || !y || !Finite(width) || width < 0) return kFail;
    Entity e = NewEntity(huxEntityKind::PolyCurve2d);
    for (int i = 0; i < n; ++i) {
        double b = bulges ? bulges[i] : 0.0;
        if (!Finite(x[i]) || !Finite(y[i]) || !Finite(b)) return kFail;
        e.verts.push_back({x[i], y[i], b});
    }
    e.closed = closed != 0;
    e.width = width;
    return Commit(std::move(e), id);
}

int GraphicFunc::AddPolyLine3d(int n, const double* x, const double* y, const double* z, std::uint64_t* id,
                               int closed) {
    if (n < 2 || !x || !y) return kFail;
    Entity e = NewEntity(huxEntityKind::PolyLine3d);
    for (int i = 0; i < n; ++i) {
        double zi = z ? z[i] : 0.0;
        if (!Finite(x[i]) || !Finite(y[i]) || !Finite(zi)) return kFail;
        e.pts3.push_back({x[i], y[i], zi});
    }
    e.closed = closed != 0;
    return Commit(std::move(e), id);
}

int GraphicFunc::AddText(const wchar_t* text, double x, double y, std::uint64_t* id, int align, std::uint64_t style,
                         double height, double angle, double widthFactor, double, int, int) {
    if (!text) return kFail;
    huxText t;
    t.SetTextString(text);
    t.SetPosition(x, y);
    t.SetAlignMode(align);
    t.SetTextStyle(style);
    t.SetHeight(height);
    t.SetRotation(angle);
    t.SetWidthFactor(Finite(widthFactor) && widthFactor > 0 ? widthFactor : 0.0);
    return TextEntity(huxEntityKind::Text, t, id);
}

int GraphicFunc::AddText(const huxText& text, std::uint64_t* id) { return TextEntity(huxEntityKind::Text, text, id); }
int GraphicFunc::AddMText(const huxMText& text, std::uint64_t* id) { return TextEntity(huxEntityKind::MText, text, id); }

int GraphicFunc::AddHatch(int n, const double* x, const double* y, const wchar_t* pattern, double scale,
                          std::uint64_t* id, int flags) {
    if (n < 3 || !x || !y) return kFail;
    Entity e = NewEntity(huxEntityKind::Hatch);
    for (int i = 0; i < n; ++i) {
        if (!Finite(x[i]) || !Finite(y[i])) return kFail;
        e.pts.push_back({x[i], y[i]});
    }
    e.pattern = pattern ? pattern : L"SOLID";
    e.scale = Finite(scale) ? scale : 0.0;
    e.flags = flags;
    return Commit(std::move(e), id);
}

int GraphicFunc::AddCloudPic(const huxCloudPic& picture, std::uint64_t* id) {
    const int n = picture.GetCount();
    if (n < 3 || int(picture.Colors().size()) != n) return kFail;
    Entity e = NewEntity(huxEntityKind::Cloud);
    for (int i = 0; i < n; ++i) {
        const double x = picture.X()[std::size_t(i)], y = picture.Y()[std::size_t(i)], z = picture.Z()[std::size_t(i)];
        if (!Finite(x) || !Finite(y) || !Finite(z)) return kFail;
        e.pts3.push_back({x, y, z});
    }
    e.vertexColors = picture.Colors();
    return Commit(std::move(e), id);
}

int GraphicFunc::EraseEntity(std::uint64_t id) {
    auto& ents = Current().entities;
    Entity* e = Current().FindEntity(id);
    if (!e) return kFail;
    ents.erase(ents.begin() + (e - ents.data()));
    return kOk;
}

// ---- entity properties ----

int GraphicFunc::SetEntColorAt(std::uint64_t id, const huxColor& color) {
    Entity* e = Current().FindEntity(id);
    if (!e) return kFail;
    e->color = color;
    return kOk;
}

int GraphicFunc::SetEntLineTypeAt(std::uint64_t id, std::uint64_t lineTypeId) {
    Entity* e = Current().FindEntity(id);
    if (!e || (lineTypeId != 0 && !Current().FindLineType(lineTypeId))) return kFail;
    e->lineType = lineTypeId;
    return kOk;
}

int GraphicFunc::SetTextEntStringAt(std::uint64_t id, const wchar_t* text) {
    Entity* e = Current().FindEntity(id);
    if (!e || !text || (e->kind != huxEntityKind::Text && e->kind != huxEntityKind::MText)) return kFail;
    e->text = text;
    return kOk;
}

int GraphicFunc::GetTypedEntAt(std::uint64_t id, huxText& out) {
    const Entity* e = Current().FindEntity(id);
    if (!e || (e->kind != huxEntityKind::Text && e->kind != huxEntityKind::MText)) return kFail;
    out.SetTextString(e->text.c_str());
    out.SetPosition(e->pts[0].x, e->pts[0].y);
    out.SetAlignMode(e->align);
    out.SetTextStyle(e->style);
    out.SetHeight(e->height);
    out.SetRotation(e->angle);
    out.SetWidthFactor(e->widthFactor);
    out.SetColor(e->color);
    return kOk;
}

int GraphicFunc::SetEntityAt(std::uint64_t id, const huxText& t) {
    Entity* e = Current().FindEntity(id);
    if (!e || (e->kind != huxEntityKind::Text && e->kind != huxEntityKind::MText)) return kFail;
    if (!Finite(t.X()) || !Finite(t.Y()) || !Finite(t.GetHeight()) || !Finite(t.GetRotation())) return kFail;
    e->text = t.GetTextString();
    e->pts[0] = {t.X(), t.Y()};
    e->align = t.GetAlignMode();
    e->style = t.GetTextStyle();
    e->height = t.GetHeight();
    e->angle = t.GetRotation();
    e->widthFactor = t.GetWidthFactor();
    e->color = t.GetColor();
    return kOk;
}

// ---- extended data ----

int GraphicFunc::SetXDatasetAt(std::uint64_t id, const wchar_t* name, const huxXDataArray& items) {
    Entity* e = Current().FindEntity(id);
    if (!e || !name || !*name) return kFail;
    e->xdata[name] = items;
    return kOk;
}

int GraphicFunc::GetXDatasetAt(std::uint64_t id, const wchar_t* name, huxXDataArray& items) {
    const Entity* e = Current().FindEntity(id);
    if (!e || !name) return kFail;
    auto it = e->xdata.find(name);
    if (it == e->xdata.end()) return kFail;
    items = it->second;
    return kOk;
}

int GraphicFunc::GetXDataAt(std::uint64_t id, const wchar_t* name, int item, huxXData& data) {
    const Entity* e = Current().FindEntity(id);
    if (!e || !name) return kFail;
    auto it = e->xdata.find(name);
    if (it == e->xdata.end() || item < 0 || std::size_t(item) >= it->second.size()) return kFail;
    data = it->second[std::size_t(item)];
    return kOk;
}

int GraphicFunc::HasXDatasetAt(std::uint64_t id, const wchar_t* name) {
    const Entity* e = Current().FindEntity(id);
    return (e && name && e->xdata.count(name)) ? kOk : kFail;
}

int GraphicFunc::GetXDataDictAt(std::uint64_t id, huxXDataDict& dict) {
    const Entity* e = Current().FindEntity(id);
    if (!e) return kFail;
    dict.clear();
    for (const auto& [name, items] : e->xdata) dict.Set(name, items);
    return kOk;
}

// ---- selection ----

int GraphicFunc::FilterEntities(huxSelection& selection) {
    huxCondition cond = selection.HasFilter() ? huxCondition(selection.GetFilter()) : huxCondition();
    return FilterEntities(cond, selection);
}

int GraphicFunc::FilterEntities(const huxCondition& filter, huxSelection& selection) {
    selection.clear();
    for (const Entity& e : Current().entities)
        if (filter.Test(e.id)) selection.Add(e.id);
    return kOk;
}

// ---- interaction ----

int GraphicFunc::DrawEraserLine(std::vector<double>& xyz, int maxPoints, int) {
    xyz.clear();
    std::wstring answer;
    if (!headless::PopAnswer(headless::Kind::Pick, answer)) {
        headless::Log(L"[pick] polyline -> (no answer, cancelled)");
        return 0;
    }
    // "x,y[,z];x,y[,z];..." - anything unreadable cancels.
    std::vector<double> pts;
    std::size_t start = 0;
    while (start <= answer.size()) {
        std::size_t end = answer.find(L';', start);
        std::wstring item = answer.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        start = end == std::wstring::npos ? answer.size() + 1 : end + 1;
        item.erase(std::remove_if(item.begin(), item.end(), [](wchar_t c) { return std::iswspace(c); }), item.end());
        if (item.empty()) continue;
        double v[3] = {0, 0, 0};
        int k = 0;
        std::size_t p = 0;
        while (k < 3 && p <= item.size()) {
            std::size_t q = item.find(L',', p);
            std::wstring num = item.substr(p, q == std::wstring::npos ? std::wstring::npos : q - p);
            wchar_t* stop = nullptr;
            v[k] = std::wcstod(num.c_str(), &stop);
            if (num.empty() || !stop || *stop || !Finite(v[k])) { k = -1; break; }
            ++k;
            if (q == std::wstring::npos) break;
            p = q + 1;
        }
        if (k < 2) {
            headless::Log(L"[pick] polyline -> " + answer + L" (unreadable, cancelled)");
            return 0;
        }
        pts.insert(pts.end(), v, v + 3);
    }
    if (pts.empty()) {
        headless::Log(L"[pick] polyline -> cancelled");
        return 0;
    }
    if (maxPoints > 0 && pts.size() > std::size_t(maxPoints) * 3) pts.resize(std::size_t(maxPoints) * 3);
    xyz = pts;
    headless::Log(L"[pick] polyline -> " + answer);
    return 1;
}
