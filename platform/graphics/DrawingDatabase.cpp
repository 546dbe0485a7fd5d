/*
 * Holds one drawing's tables and answers what is displayed: colours, weights, dashes, text layout
 * and extents. An entity's own value comes first, then the fallback from its layer or text style,
 * then a fixed default. Text flows from TextLineRuns through TextLines and TextBaselines to
 * TextBox, and the extents functions gather those boxes together with arcs derived by BulgeArc.
 * Current hands out a process-wide drawing that ScopedCurrent swaps through a shared pointer.
 */
#include "graphics/DrawingDatabase.h"

#include "graphics/huxColor.h"

#include <numbers>
#include <algorithm>
#include <cmath>
#include <cwctype>

namespace drawing {

// Both sides are folded to upper case, so "Abc" and "ABC" are one key in an entity's xdata map.
bool XDataNameLess::operator()(const std::wstring& a, const std::wstring& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](wchar_t x, wchar_t y) {
        return std::towupper(static_cast<wint_t>(x)) < std::towupper(static_cast<wint_t>(y));
    });
}

namespace {

// Characters from U+2E80 up count as a full text height wide when TextBox estimates a width.
bool IsWide(wchar_t c) { return c >= 0x2E80; }

// Angle a lies on the counter-clockwise sweep from a0 to a1.
bool OnSweep(double a, double a0, double a1) {
    // fmod keeps the sign of its input, so negative results are lifted into [0, 2π). Sweeps
    // through 0 then work: from 3π/2 to π/2, s is π and angle 0 gives t = π/2, which lies on the
    // sweep.
    auto norm = [](double v) { v = std::fmod(v, 2 * std::numbers::pi); return v < 0 ? v + 2 * std::numbers::pi : v; };
    double s = norm(a1 - a0), t = norm(a - a0);
    return t <= s + 1e-12;
}

// Starts inverted, so x0 <= x1 stays false until a point is added; the extents functions use this
// to detect an empty result.
struct Box {
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void Add(double x, double y) { x0 = std::min(x0, x); y0 = std::min(y0, y); x1 = std::max(x1, x); y1 = std::max(y1, y); }
    // An arc reaches its extremes at its ends or where it crosses an axis direction, so those
    // points suffice. pad widens the radius by half the line width.
    void AddArc(double cx, double cy, double r, double a0, double a1, double pad) {
        Add(cx + (r + pad) * std::cos(a0), cy + (r + pad) * std::sin(a0));
        Add(cx + (r + pad) * std::cos(a1), cy + (r + pad) * std::sin(a1));
        for (int q = 0; q < 4; ++q)
            if (OnSweep(q * std::numbers::pi / 2, a0, a1)) Add(cx + (r + pad) * std::cos(q * std::numbers::pi / 2), cy + (r + pad) * std::sin(q * std::numbers::pi / 2));
    }
};
}  // namespace

Database::Database() { Reset(); }

// The counter restarts before the layer is made, so layer "0" gets id 1. Id 0 is never handed out
// here and stays free to mean "none" or "by layer".
void Database::Reset() {
    layers.clear();
    textStyles.clear();
    lineTypes.clear();
    entities.clear();
    m_nextId = 1;
    Layer zero;
    zero.id = NewId();
    zero.rec.SetName(L"0");
    zero.rec.SetColor(huxColor(255, 255, 255));
    layers.push_back(zero);
    currentLayer = zero.id;
    renderMode = 1;
    defaultTextHeight = 2.5;
}

// The pointer goes into the vector, so adding or removing layers can invalidate it.
Layer* Database::FindLayer(std::uint64_t id) {
    for (auto& l : layers) if (l.id == id) return &l;
    return nullptr;
}
const Layer* Database::FindLayer(std::uint64_t id) const { return const_cast<Database*>(this)->FindLayer(id); }
// The match is exact, including case, unlike extended-data names.
Layer* Database::FindLayerByName(const std::wstring& name) {
    for (auto& l : layers) if (l.rec.GetName() == name) return &l;
    return nullptr;
}
const TextStyle* Database::FindTextStyle(std::uint64_t id) const {
    for (auto& s : textStyles) if (s.id == id) return &s;
    return nullptr;
}
const LineType* Database::FindLineType(std::uint64_t id) const {
    for (auto& t : lineTypes) if (t.id == id) return &t;
    return nullptr;
}
// The binary search needs ascending ids: append entities with fresh ids and keep their order when
// removing some.
Entity* Database::FindEntity(std::uint64_t id) {
    if (id == 0) return nullptr;
    // Ids grow with creation order, so the entity list is sorted by id.
    auto it = std::lower_bound(entities.begin(), entities.end(), id, [](const Entity& e, std::uint64_t v) { return e.id < v; });
    return (it != entities.end() && it->id == id) ? &*it : nullptr;
}
const Entity* Database::FindEntity(std::uint64_t id) const { return const_cast<Database*>(this)->FindEntity(id); }

std::uint32_t Database::ShownColor(const Entity& e) const {
    if (!e.color.IsByLayer()) return e.color.GetCOLORREF();
    const Layer* l = FindLayer(e.layer);
    return l ? l->rec.GetColor().GetCOLORREF() : 0x00FFFFFFu;
}

// A negative weight defers to the layer; a layer weight that is itself negative, or a missing
// layer, gives 0.
int Database::ShownLineWeight(const Entity& e) const {
    if (e.lineWeight >= 0) return e.lineWeight;
    const Layer* l = FindLayer(e.layer);
    return l ? std::max(0, l->rec.GetLineWeight()) : 0;
}

std::vector<double> Database::ShownDashes(const Entity& e) const {
    std::uint64_t lt = e.lineType;
    if (lt == 0) {
        const Layer* l = FindLayer(e.layer);
        if (l) lt = l->rec.GetLineType();
    }
    const LineType* t = FindLineType(lt);
    return t ? t->rec.GetDashes() : std::vector<double>{};
}

// A height of 0 or less means unset, in the entity as well as in its style.
double Database::ShownTextHeight(const Entity& e) const {
    if (e.height > 0) return e.height;
    const TextStyle* s = FindTextStyle(e.style);
    if (s && s->rec.GetTextSize() > 0) return s->rec.GetTextSize();
    return defaultTextHeight;
}

double Database::ShownWidthFactor(const Entity& e) const {
    if (e.widthFactor > 0) return e.widthFactor;
    const TextStyle* s = FindTextStyle(e.style);
    if (s && s->rec.GetWidthFactor() > 0) return s->rec.GetWidthFactor();
    return 1.0;
}

// An entity whose layer can't be found still counts as shown.
bool Database::IsShown(const Entity& e) const {
    if (e.color.GetColorMethod() == huxColor::None) return false;
    const Layer* l = FindLayer(e.layer);
    return !l || l->rec.IsOn();
}

namespace {
// Not owned; null selects the static drawing inside Current.
Database* g_current = nullptr;
}  // namespace

Database& Current() {
    static Database db;
    return g_current ? *g_current : db;
}

// The given drawing must outlive this object, and nested switches must end in reverse order for
// the right one to return.
ScopedCurrent::ScopedCurrent(Database& db) : m_previous(g_current) { g_current = &db; }
ScopedCurrent::~ScopedCurrent() { g_current = m_previous; }

// fmod leaves a value between -2π and 2π, and anything not positive gains a turn. From 3π/2 to π/2
// gives -π, hence π; equal angles give 2π.
double ArcSweep(double start, double end) {
    const double s = std::fmod(end - start, 2 * std::numbers::pi);
    return s <= 0 ? s + 2 * std::numbers::pi : s;
}

// Example: (0,0) to (2,0) with bulge 1 gives theta = π, r = 1 and centre (1,0), with a0 = π and a1
// = 0, so the arc runs below the chord. Beyond a half circle the cosine turns negative and moves
// the centre to the chord's other side. a0 belongs to a and a1 to b whatever the direction; on
// false the outputs are not written.
bool BulgeArc(const Vertex& a, const Vertex& b, double& cx, double& cy, double& r, double& a0, double& a1, bool& ccw) {
    double dx = b.x - a.x, dy = b.y - a.y, chord = std::hypot(dx, dy);
    if (a.bulge == 0.0 || chord == 0.0) return false;
    double bulge = a.bulge;
    double theta = 4.0 * std::atan(std::fabs(bulge));         // included angle
    r = chord / (2.0 * std::sin(theta / 2.0));
    // Centre lies on the chord's perpendicular bisector, at distance r*cos(theta/2) from the
    // midpoint, to the left of a->b for a counter-clockwise arc below a half circle.
    double h = r * std::cos(theta / 2.0);
    double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    double nx = -dy / chord, ny = dx / chord;                 // left normal
    double side = bulge > 0 ? 1.0 : -1.0;
    cx = mx + side * h * nx;
    cy = my + side * h * ny;
    ccw = bulge > 0;
    a0 = std::atan2(a.y - cy, a.x - cx);
    a1 = std::atan2(b.y - cy, b.x - cx);
    return true;
}

std::vector<std::vector<TextRun>> TextLineRuns(const Entity& e) {
    // Starting with one line means even an empty text yields a line, which TextBox relies on when
    // it reads the first and last baseline.
    std::vector<std::vector<TextRun>> lines(1);
    if (e.kind != huxEntityKind::MText) {
        lines.back().push_back({e.text, TextRun::kEntityColor});
        return lines;
    }
    // Declared outside the loop, so a colour carries on across line breaks until the next code.
    std::int64_t color = TextRun::kEntityColor;
    auto append = [&](wchar_t c) {
        auto& line = lines.back();
        // Runs are opened on the first character that needs them, so successive colour codes leave
        // no empty runs.
        if (line.empty() || line.back().color != color) line.push_back({L"", color});
        line.back().text += c;
    };
    const std::wstring& t = e.text;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const wchar_t next = i + 1 < t.size() ? t[i + 1] : L'\0';
        if (t[i] == L'\\' && (next == L'P' || next == L'p')) {
            lines.emplace_back();
            ++i;
            continue;
        }
        if (t[i] == L'\\' && (next == L'c' || next == L'C')) {
            const std::size_t end = t.find(L';', i + 2);
            std::size_t digits = i + 2;
            while (digits < t.size() && std::iswdigit(t[digits])) ++digits;
            // A code counts only if at least one digit runs straight up to the semicolon;
            // otherwise the backslash and what follows are kept as visible text.
            if (end != std::wstring::npos && end == digits && digits > i + 2) {
                long long n = 0;
                // Capping at each digit keeps a long number from overflowing.
                for (std::size_t k = i + 2; k < digits; ++k) n = std::min(n * 10 + (t[k] - L'0'), 0xFFFFFFFLL);
                if (next == L'c') color = n & 0xFFFFFF;
                else color = n <= 0 || n >= 256 ? TextRun::kEntityColor : std::int64_t(huxColor::PaletteRGB(int(n)));
                // Stops on the semicolon; the loop's increment steps past it.
                i = end;
                continue;
            }
        }
        append(t[i]);
    }
    return lines;
}

std::vector<std::wstring> TextLines(const Entity& e) {
    std::vector<std::wstring> lines;
    for (const auto& runs : TextLineRuns(e)) {
        std::wstring line;
        for (const TextRun& r : runs) line += r.text;
        lines.push_back(line);
    }
    return lines;
}

namespace {
double TextPitch(const Database& db, const Entity& e) {
    return 1.6 * db.ShownTextHeight(e) * (e.lineSpace > 0 ? e.lineSpace : 1.0);
}
}  // namespace

std::vector<double> TextBaselines(const Database& db, const Entity& e) {
    const double h = db.ShownTextHeight(e), pitch = TextPitch(db, e);
    const std::size_t n = TextLines(e).size();
    // Height from the first line's top to the last line's bottom: three lines of height 2.5 at the
    // default spacing give 2 * 4 + 2.5 = 10.5.
    const double blockH = (double(n) - 1) * pitch + h;
    double top;  // local y of the block's top
    // The second hex digit of align sets which part of the block sits at the insertion point: 3
    // top, 2 middle, 1 bottom. Otherwise a multi-line text rests on its bottom, and a single-line
    // text gets top = 0.8 h so that its baseline falls on 0.
    switch ((e.align >> 4) & 0x0F) {
        case 3: top = 0.0; break;
        case 2: top = blockH / 2; break;
        case 1: top = blockH; break;
        default: top = (e.kind == huxEntityKind::MText) ? blockH : 0.8 * h; break;  // baseline
    }
    std::vector<double> out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(top - 0.8 * h - double(i) * pitch);
    return out;
}

std::vector<Point2> TextBox(const Database& db, const Entity& e) {
    const double h = db.ShownTextHeight(e), wf = db.ShownWidthFactor(e);
    auto lines = TextLines(e);
    double w = 0;
    for (auto& l : lines) {
        double lw = 0;
        // An estimate without font metrics: "AB" at height 2.5 and factor 1 measures 2 * 0.6 * 2.5
        // = 3.
        for (wchar_t c : l) lw += (IsWide(c) ? 1.0 : 0.6) * h * wf;
        w = std::max(w, lw);
    }
    auto base = TextBaselines(db, e);
    const int hz = e.align & 0x0F;
    // The low hex digit of align: 1 centres, 2 aligns right, other values align left.
    const double x0 = hz == 1 ? -w / 2 : hz == 2 ? -w : 0.0;
    const double y1 = base.front() + 0.8 * h, y0 = base.back() - 0.2 * h;
    const double ca = std::cos(e.angle), sa = std::sin(e.angle);
    const Point2 ins = e.pts.empty() ? Point2{} : e.pts[0];
    std::vector<Point2> out;
    for (auto [lx, ly] : {std::pair{x0, y0}, {x0 + w, y0}, {x0 + w, y1}, {x0, y1}})
        out.push_back({ins.x + lx * ca - ly * sa, ins.y + lx * sa + ly * ca});
    return out;
}

namespace {
// Circles and arcs must have their centre in pts[0], as it is read without a check.
void AddToBox(const Database& db, const Entity& e, Box& b) {
    switch (e.kind) {
        case huxEntityKind::Line:
        case huxEntityKind::Point:
        case huxEntityKind::Hatch:
            for (auto& p : e.pts) b.Add(p.x, p.y);
            break;
        case huxEntityKind::Circle:
            b.Add(e.pts[0].x - e.radius, e.pts[0].y - e.radius);
            b.Add(e.pts[0].x + e.radius, e.pts[0].y + e.radius);
            break;
        case huxEntityKind::Arc:
            b.AddArc(e.pts[0].x, e.pts[0].y, e.radius, e.startAngle, e.endAngle, 0);
            break;
        case huxEntityKind::PolyCurve2d: {
            double pad = e.width / 2;
            std::size_t n = e.verts.size();
            for (std::size_t i = 0; i < n; ++i) {
                const Vertex& v = e.verts[i];
                b.Add(v.x - pad, v.y - pad);
                b.Add(v.x + pad, v.y + pad);
                // The last vertex starts a segment only on a closed curve, where the modulo below
                // leads back to the first.
                if (i + 1 == n && !e.closed) break;
                double cx, cy, r, a0, a1;
                bool ccw;
                if (BulgeArc(v, e.verts[(i + 1) % n], cx, cy, r, a0, a1, ccw)) {
                    // AddArc expects a counter-clockwise sweep, so a clockwise arc is passed with
                    // its ends swapped.
                    if (ccw) b.AddArc(cx, cy, r, a0, a1, pad);
                    else b.AddArc(cx, cy, r, a1, a0, pad);
                }
            }
            break;
        }
        case huxEntityKind::PolyLine3d:
        case huxEntityKind::Cloud:
            for (auto& p : e.pts3) b.Add(p.x, p.y);
            break;
        case huxEntityKind::Text:
        case huxEntityKind::MText:
            for (auto& p : TextBox(db, e)) b.Add(p.x, p.y);
            break;
    }
}
}  // namespace

bool ShownExtents(const Database& db, double& minX, double& minY, double& maxX, double& maxY) {
    Box b;
    for (const Entity& e : db.entities)
        if (db.IsShown(e)) AddToBox(db, e, b);
    // With nothing added the box is still inverted, and the caller's variables are left as they
    // were.
    if (!(b.x0 <= b.x1)) return false;
    minX = b.x0; minY = b.y0; maxX = b.x1; maxY = b.y1;
    return true;
}

bool EntityExtents(const Database& db, const Entity& e, double& minX, double& minY, double& maxX, double& maxY) {
    Box b;
    AddToBox(db, e, b);
    if (!(b.x0 <= b.x1)) return false;
    minX = b.x0; minY = b.y0; maxX = b.x1; maxY = b.y1;
    return true;
}

}  // namespace drawing
