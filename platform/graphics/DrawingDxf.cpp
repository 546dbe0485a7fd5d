// Drawings as DXF (AC1018): header, tables (line types, layers, text styles, the block records),
// the model-space and paper-space blocks, entities and the root dictionary, written through
// dime's model and output. dime writes doubles with six significant digits, so every value is
// formatted here (shortest exact form) and each section writes its own groups.
//
// Text is ASCII with every other character as "\U+XXXX" (read the same way in any code page);
// the header names code page 936. Symbol names lose the characters DXF forbids in them.
// Hatches are written as their boundaries (closed polylines), colour clouds as their outlines
// in the mean colour of their corners.
#include <cerrno>
#include <cstring>
#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/sections/Section.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <map>
#include <memory>
#include <set>

#include "graphics/DrawingDatabase.h"
#include "winapi/TextCodec.h"

namespace drawing {

namespace {

using K = huxEntityKind;
constexpr double kDeg = 57.295779513082320876798;

struct Group {
    int code;
    std::string value;
};

/// One section of groups, written as they are.
class GroupSection : public dimeSection {
public:
    GroupSection(const char* name, std::vector<Group> groups) : dimeSection(nullptr), m_name(name), m_groups(std::move(groups)) {}
    const char* getSectionName() const override { return m_name; }
    dimeSection* copy(dimeModel* const) const override { return new GroupSection(m_name, m_groups); }
    bool read(dimeInput* const) override { return false; }
    bool write(dimeOutput* const out) override {
        // The model has written "0 SECTION" before this.
        bool ok = out->writeGroupCode(2) && out->writeString(m_name);
        for (const Group& g : m_groups) ok = ok && out->writeGroupCode(g.code) && out->writeString(g.value.c_str());
        return ok && out->writeGroupCode(0) && out->writeString("ENDSEC");
    }
    int typeId() const override { return dimeBase::dimeUnknownSectionType; }
    int countRecords() const override { return int(m_groups.size()) + 3; }

private:
    const char* m_name;
    std::vector<Group> m_groups;
};

std::string Num(double v) {
    if (!std::isfinite(v)) v = 0.0;
    if (v == 0.0) return "0.0";
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

std::string Hex(std::uint64_t v) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
    return buf;
}

/// Text value: ASCII as is, control characters as spaces, every other character "\U+XXXX".
std::string Text(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) {
        const std::uint32_t u = std::uint32_t(c);
        if (u < 0x20 || u == 0x7F) out += ' ';
        else if (u < 0x80) out += char(u);
        else if (u > 0xFFFF) out += '?';
        else {
            char buf[10];
            std::snprintf(buf, sizeof buf, "\\U+%04X", unsigned(u));
            out += buf;
        }
    }
    return out;
}

/// Symbol name: the characters DXF refuses in names become "_"; empty becomes "_".
std::wstring CleanName(const std::wstring& name) {
    std::wstring out;
    for (wchar_t c : name) out += (c < 0x20 || std::wcschr(L"<>/\\\":;?*|=`", c)) ? L'_' : c;
    while (!out.empty() && out.back() == L' ') out.pop_back();
    return out.empty() ? L"_" : out;
}

std::wstring Upper(std::wstring s) {
    for (auto& c : s) c = wchar_t(std::towupper(c));
    return s;
}

/// Names of one table, unique without regard to case ("name_2" for a repeat).
class Names {
public:
    explicit Names(std::initializer_list<const wchar_t*> reserved) { for (auto r : reserved) m_used.insert(Upper(r)); }
    std::wstring Take(const std::wstring& wanted) {
        std::wstring base = CleanName(wanted), name = base;
        for (int k = 2; m_used.count(Upper(name)); ++k) name = base + L"_" + std::to_wstring(k);
        m_used.insert(Upper(name));
        return name;
    }

private:
    std::set<std::wstring> m_used;
};

/// Nearest palette index 1..255 of a colour 0x00BBGGRR.
int NearestAci(std::uint32_t rgb) {
    int best = 7;
    long bestD = -1;
    for (int i = 1; i < 256; ++i) {
        const std::uint32_t p = huxColor::PaletteRGB(i);
        long dr = long(p & 0xFF) - long(rgb & 0xFF), dg = long((p >> 8) & 0xFF) - long((rgb >> 8) & 0xFF),
             db = long((p >> 16) & 0xFF) - long((rgb >> 16) & 0xFF);
        long d = dr * dr + dg * dg + db * db;
        if (bestD < 0 || d < bestD) { bestD = d; best = i; }
    }
    return best;
}

/// 0x00RRGGBB of a colour 0x00BBGGRR, as DXF stores true colours.
std::string TrueColor(std::uint32_t rgb) {
    return std::to_string(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

/// A line weight (1/100 mm) as one of the values DXF allows: the nearest one not below it.
int DxfWeight(int w) {
    static const int allowed[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    for (int a : allowed) if (w <= a) return a;
    return 211;
}

bool Finite(const Entity& e) {
    auto ok = [](double v) { return std::isfinite(v); };
    for (auto& p : e.pts) if (!ok(p.x) || !ok(p.y)) return false;
    for (auto& v : e.verts) if (!ok(v.x) || !ok(v.y) || !ok(v.bulge)) return false;
    for (auto& p : e.pts3) if (!ok(p.x) || !ok(p.y) || !ok(p.z)) return false;
    return ok(e.radius) && ok(e.startAngle) && ok(e.endAngle) && ok(e.width) && ok(e.height) && ok(e.angle) &&
           ok(e.widthFactor) && ok(e.lineSpace);
}

class DxfWriter {
public:
    explicit DxfWriter(const Database& db) : m_db(db) {}

    std::unique_ptr<dimeModel> Build() {
        NameTables();
        std::vector<Group> tables = Tables();
        std::vector<Group> blocks = Blocks();
        std::vector<Group> entities;
        // Entities of layers that are off go too (the layer stays off); those drawn in no colour do not.
        for (const Entity& e : m_db.entities)
            if (e.color.GetColorMethod() != huxColor::None && Finite(e)) EntityGroups(entities, e);
        std::vector<Group> objects = Objects();

        auto model = std::make_unique<dimeModel>();
        model->insertSection(new GroupSection("HEADER", Header()));
        model->insertSection(new GroupSection("CLASSES", {}));
        model->insertSection(new GroupSection("TABLES", std::move(tables)));
        model->insertSection(new GroupSection("BLOCKS", std::move(blocks)));
        model->insertSection(new GroupSection("ENTITIES", std::move(entities)));
        model->insertSection(new GroupSection("OBJECTS", std::move(objects)));
        return model;
    }

private:
    const Database& m_db;
    std::uint64_t m_next = 0x20;  // next handle; the low ones are fixed below
    static constexpr std::uint64_t kRootDict = 0x1, kGroupDict = 0x2, kModelRecord = 0x3, kPaperRecord = 0x4;
    std::map<std::uint64_t, std::wstring> m_layerName, m_styleName, m_typeName;

    std::string NewHandle() { return Hex(m_next++); }
    static void Add(std::vector<Group>& g, int code, std::string v) { g.push_back({code, std::move(v)}); }
    static void Add(std::vector<Group>& g, int code, double v) { g.push_back({code, Num(v)}); }
    static void AddInt(std::vector<Group>& g, int code, long long v) { g.push_back({code, std::to_string(v)}); }

    void NameTables() {
        Names layers({}), styles({L"Standard"}), types({L"ByBlock", L"ByLayer", L"Continuous"});
        for (const Layer& l : m_db.layers) m_layerName[l.id] = layers.Take(l.rec.GetName());
        for (const TextStyle& s : m_db.textStyles) m_styleName[s.id] = styles.Take(s.rec.GetName());
        for (const LineType& t : m_db.lineTypes) m_typeName[t.id] = types.Take(t.rec.GetName());
    }

    std::wstring LayerName(std::uint64_t id) const {
        auto it = m_layerName.find(id);
        return it != m_layerName.end() ? it->second : std::wstring(L"0");
    }

    std::vector<Group> Header() const {
        std::vector<Group> g;
        auto var = [&](const char* name) { Add(g, 9, name); };
        var("$ACADVER"); Add(g, 1, "AC1018");
        var("$DWGCODEPAGE"); Add(g, 3, "ANSI_936");
        var("$INSUNITS"); AddInt(g, 70, 4);     // drawing units: millimetres
        var("$MEASUREMENT"); AddInt(g, 70, 1);  // metric
        var("$INSBASE"); Add(g, 10, 0.0); Add(g, 20, 0.0); Add(g, 30, 0.0);
        double a = 0, b = 0, c = 0, d = 0;
        if (!ShownExtents(m_db, a, b, c, d)) { a = b = 0; c = d = 100; }
        var("$EXTMIN"); Add(g, 10, a); Add(g, 20, b); Add(g, 30, 0.0);
        var("$EXTMAX"); Add(g, 10, c); Add(g, 20, d); Add(g, 30, 0.0);
        var("$LWDISPLAY"); AddInt(g, 290, 1);
        var("$HANDSEED"); Add(g, 5, Hex(m_next));
        return g;
    }

    // A table: its head, the entries that fill(g, tableHandle) adds, its end.
    template <class Fill>
    void Table(std::vector<Group>& g, const char* name, int count, Fill fill) {
        const std::string h = NewHandle();
        Add(g, 0, "TABLE"); Add(g, 2, name); Add(g, 5, h); Add(g, 330, "0"); Add(g, 100, "AcDbSymbolTable");
        AddInt(g, 70, count);
        if (std::string(name) == "DIMSTYLE") { Add(g, 100, "AcDbDimStyleTable"); AddInt(g, 71, 0); }
        fill(g, h);
        Add(g, 0, "ENDTAB");
    }
    void Entry(std::vector<Group>& g, const char* type, const std::string& owner, const char* subclass, const std::string& name,
               int handleCode = 5, std::string handle = {}) {
        Add(g, 0, type); Add(g, handleCode, handle.empty() ? NewHandle() : handle); Add(g, 330, owner);
        Add(g, 100, "AcDbSymbolTableRecord"); Add(g, 100, subclass); Add(g, 2, name);
    }

    std::vector<Group> Tables() {
        std::vector<Group> g;
        Table(g, "VPORT", 1, [&](std::vector<Group>& t, const std::string& owner) {
            Entry(t, "VPORT", owner, "AcDbViewportTableRecord", "*Active");
            AddInt(t, 70, 0);
            double a = 0, b = 0, c = 100, d = 100;
            ShownExtents(m_db, a, b, c, d);
            const double w = std::max(c - a, 1e-9), h = std::max(d - b, 1e-9);
            Add(t, 10, 0.0); Add(t, 20, 0.0); Add(t, 11, 1.0); Add(t, 21, 1.0);
            Add(t, 12, (a + c) / 2); Add(t, 22, (b + d) / 2);
            Add(t, 40, std::max(h, w / 1.5) * 1.1); Add(t, 41, 1.5);
        });
        Table(g, "LTYPE", int(3 + m_db.lineTypes.size()), [&](std::vector<Group>& t, const std::string& owner) {
            auto lt = [&](const std::string& name, const std::string& text, const std::vector<double>& dashes) {
                Entry(t, "LTYPE", owner, "AcDbLinetypeTableRecord", name);
                AddInt(t, 70, 0);
                Add(t, 3, text); AddInt(t, 72, 65); AddInt(t, 73, long(dashes.size()));
                double total = 0;
                for (double v : dashes) total += std::fabs(v);
                Add(t, 40, total);
                for (double v : dashes) { Add(t, 49, v); AddInt(t, 74, 0); }
            };
            lt("ByBlock", "", {});
            lt("ByLayer", "", {});
            lt("Continuous", "Solid line", {});
            for (const LineType& l : m_db.lineTypes) {
                std::vector<double> dashes;
                for (double v : l.rec.GetDashes()) if (std::isfinite(v)) dashes.push_back(v);
                lt(Text(m_typeName[l.id]), Text(l.rec.GetDescription()), dashes);
            }
        });
        Table(g, "LAYER", int(m_db.layers.size()), [&](std::vector<Group>& t, const std::string& owner) {
            for (const Layer& l : m_db.layers) {
                Entry(t, "LAYER", owner, "AcDbLayerTableRecord", Text(m_layerName[l.id]));
                AddInt(t, 70, l.rec.IsLocked() ? 4 : 0);
                const huxColor& c = l.rec.GetColor();
                int aci = 7;
                bool trueColor = false;
                if (c.GetColorMethod() == huxColor::ByColor) { aci = NearestAci(c.GetCOLORREF()); trueColor = true; }
                else if (c.GetColorMethod() == huxColor::ByACI && c.GetColorIndex() > 0) aci = c.GetColorIndex();
                AddInt(t, 62, l.rec.IsOn() ? aci : -aci);
                if (trueColor) Add(t, 420, TrueColor(c.GetCOLORREF()));
                const LineType* type = m_db.FindLineType(l.rec.GetLineType());
                Add(t, 6, type ? Text(m_typeName[type->id]) : std::string("Continuous"));
                AddInt(t, 370, l.rec.GetLineWeight() < 0 ? -3 : DxfWeight(l.rec.GetLineWeight()));
            }
        });
        Table(g, "STYLE", int(1 + m_db.textStyles.size()), [&](std::vector<Group>& t, const std::string& owner) {
            auto style = [&](const std::string& name, double height, double width, const std::string& font, const std::string& big) {
                Entry(t, "STYLE", owner, "AcDbTextStyleTableRecord", name);
                AddInt(t, 70, 0);
                Add(t, 40, height); Add(t, 41, width); Add(t, 50, 0.0); AddInt(t, 71, 0); Add(t, 42, 2.5);
                Add(t, 3, font); Add(t, 4, big);
            };
            style("Standard", 0.0, 1.0, "txt", "");
            for (const TextStyle& s : m_db.textStyles) {
                const std::wstring& file = s.rec.GetFileName();
                const double h = std::isfinite(s.rec.GetTextSize()) ? std::max(0.0, s.rec.GetTextSize()) : 0.0;
                const double w = std::isfinite(s.rec.GetWidthFactor()) && s.rec.GetWidthFactor() > 0 ? s.rec.GetWidthFactor() : 1.0;
                style(Text(m_styleName[s.id]), h, w, Text(file.empty() ? s.rec.GetFaceName() : file), Text(s.rec.GetBigFontFileName()));
            }
        });
        Table(g, "VIEW", 0, [](std::vector<Group>&, const std::string&) {});
        Table(g, "UCS", 0, [](std::vector<Group>&, const std::string&) {});
        Table(g, "APPID", 1, [&](std::vector<Group>& t, const std::string& owner) {
            Entry(t, "APPID", owner, "AcDbRegAppTableRecord", "ACAD");
            AddInt(t, 70, 0);
        });
        Table(g, "DIMSTYLE", 1, [&](std::vector<Group>& t, const std::string& owner) {
            Entry(t, "DIMSTYLE", owner, "AcDbDimStyleTableRecord", "Standard", 105);
            AddInt(t, 70, 0);
        });
        Table(g, "BLOCK_RECORD", 2, [&](std::vector<Group>& t, const std::string& owner) {
            Entry(t, "BLOCK_RECORD", owner, "AcDbBlockTableRecord", "*Model_Space", 5, Hex(kModelRecord));
            Entry(t, "BLOCK_RECORD", owner, "AcDbBlockTableRecord", "*Paper_Space", 5, Hex(kPaperRecord));
        });
        return g;
    }

    std::vector<Group> Blocks() {
        std::vector<Group> g;
        for (auto [name, record] : {std::pair<const char*, std::uint64_t>{"*Model_Space", kModelRecord}, {"*Paper_Space", kPaperRecord}}) {
            const std::string owner = Hex(record);
            Add(g, 0, "BLOCK"); Add(g, 5, NewHandle()); Add(g, 330, owner); Add(g, 100, "AcDbEntity");
            if (record == kPaperRecord) AddInt(g, 67, 1);
            Add(g, 8, "0"); Add(g, 100, "AcDbBlockBegin"); Add(g, 2, name); AddInt(g, 70, 0);
            Add(g, 10, 0.0); Add(g, 20, 0.0); Add(g, 30, 0.0); Add(g, 3, name); Add(g, 1, "");
            Add(g, 0, "ENDBLK"); Add(g, 5, NewHandle()); Add(g, 330, owner); Add(g, 100, "AcDbEntity");
            if (record == kPaperRecord) AddInt(g, 67, 1);
            Add(g, 8, "0"); Add(g, 100, "AcDbBlockEnd");
        }
        return g;
    }

    std::vector<Group> Objects() const {
        std::vector<Group> g;
        Add(g, 0, "DICTIONARY"); Add(g, 5, Hex(kRootDict)); Add(g, 330, "0"); Add(g, 100, "AcDbDictionary"); AddInt(g, 281, 1);
        Add(g, 3, "ACAD_GROUP"); Add(g, 350, Hex(kGroupDict));
        Add(g, 0, "DICTIONARY"); Add(g, 5, Hex(kGroupDict)); Add(g, 330, Hex(kRootDict)); Add(g, 100, "AcDbDictionary");
        AddInt(g, 281, 1);
        return g;
    }

    // Common groups of an entity: handle, owner, layer, line type, colour, line weight.
    std::string Head(std::vector<Group>& g, const char* type, const Entity& e, const std::string& owner, const huxColor* color) {
        const std::string h = NewHandle();
        Add(g, 0, type); Add(g, 5, h); Add(g, 330, owner); Add(g, 100, "AcDbEntity");
        Add(g, 8, Text(LayerName(e.layer)));
        if (const LineType* t = m_db.FindLineType(e.lineType)) Add(g, 6, Text(m_typeName[t->id]));
        const huxColor c = color ? *color : e.color;
        switch (c.GetColorMethod()) {
            case huxColor::ByBlock: AddInt(g, 62, 0); break;
            case huxColor::ByACI: AddInt(g, 62, c.GetColorIndex() > 0 ? c.GetColorIndex() : 7); break;
            case huxColor::ByColor:
                AddInt(g, 62, NearestAci(c.GetCOLORREF()));
                Add(g, 420, TrueColor(c.GetCOLORREF()));
                break;
            default: break;  // by layer
        }
        if (e.lineWeight >= 0) AddInt(g, 370, DxfWeight(e.lineWeight));
        return h;
    }

    void Polyline(std::vector<Group>& g, const Entity& e, const std::vector<Vertex>& verts, bool closed, double width,
                  const huxColor* color = nullptr) {
        Head(g, "LWPOLYLINE", e, Hex(kModelRecord), color);
        Add(g, 100, "AcDbPolyline"); AddInt(g, 90, long(verts.size())); AddInt(g, 70, closed ? 1 : 0);
        if (width > 0) Add(g, 43, width);
        for (const Vertex& v : verts) {
            Add(g, 10, v.x); Add(g, 20, v.y);
            if (v.bulge != 0.0) Add(g, 42, v.bulge);
        }
    }

    void EntityGroups(std::vector<Group>& g, const Entity& e) {
        const std::string ms = Hex(kModelRecord);
        switch (e.kind) {
            case K::Line:
                Head(g, "LINE", e, ms, nullptr);
                Add(g, 100, "AcDbLine");
                Add(g, 10, e.pts[0].x); Add(g, 20, e.pts[0].y); Add(g, 30, 0.0);
                Add(g, 11, e.pts[1].x); Add(g, 21, e.pts[1].y); Add(g, 31, 0.0);
                break;
            case K::Point:
                Head(g, "POINT", e, ms, nullptr);
                Add(g, 100, "AcDbPoint"); Add(g, 10, e.pts[0].x); Add(g, 20, e.pts[0].y); Add(g, 30, 0.0);
                break;
            case K::Circle:
            case K::Arc:
                Head(g, e.kind == K::Circle ? "CIRCLE" : "ARC", e, ms, nullptr);
                Add(g, 100, "AcDbCircle"); Add(g, 10, e.pts[0].x); Add(g, 20, e.pts[0].y); Add(g, 30, 0.0);
                Add(g, 40, e.radius);
                if (e.kind == K::Arc) {
                    Add(g, 100, "AcDbArc");
                    Add(g, 50, e.startAngle * kDeg);
                    Add(g, 51, e.endAngle * kDeg);
                }
                break;
            case K::PolyCurve2d:
                Polyline(g, e, e.verts, e.closed, e.width);
                break;
            case K::Hatch: {
                std::vector<Vertex> v;
                for (auto& p : e.pts) v.push_back({p.x, p.y, 0.0});
                Polyline(g, e, v, true, 0.0);
                break;
            }
            case K::Cloud: {
                std::vector<Vertex> v;
                for (auto& p : e.pts3) v.push_back({p.x, p.y, 0.0});
                double sum[3] = {0, 0, 0};
                for (std::uint32_t c : e.vertexColors)
                    for (int k = 0; k < 3; ++k) sum[k] += double((c >> (8 * k)) & 0xFF);
                const double n = double(std::max<std::size_t>(1, e.vertexColors.size()));
                const huxColor mean(std::uint8_t(std::lround(sum[0] / n)), std::uint8_t(std::lround(sum[1] / n)),
                                    std::uint8_t(std::lround(sum[2] / n)));
                Polyline(g, e, v, true, 0.0, &mean);
                break;
            }
            case K::PolyLine3d: {
                const std::string owner = Head(g, "POLYLINE", e, ms, nullptr);
                Add(g, 100, "AcDb3dPolyline"); AddInt(g, 66, 1);
                Add(g, 10, 0.0); Add(g, 20, 0.0); Add(g, 30, 0.0); AddInt(g, 70, 8 | (e.closed ? 1 : 0));
                for (const Point3& p : e.pts3) {
                    Add(g, 0, "VERTEX"); Add(g, 5, NewHandle()); Add(g, 330, owner); Add(g, 100, "AcDbEntity");
                    Add(g, 8, Text(LayerName(e.layer))); Add(g, 100, "AcDbVertex"); Add(g, 100, "AcDb3dPolylineVertex");
                    Add(g, 10, p.x); Add(g, 20, p.y); Add(g, 30, p.z); AddInt(g, 70, 32);
                }
                Add(g, 0, "SEQEND"); Add(g, 5, NewHandle()); Add(g, 330, owner); Add(g, 100, "AcDbEntity");
                Add(g, 8, Text(LayerName(e.layer)));
                break;
            }
            case K::Text:
            case K::MText:
                TextGroups(g, e);
                break;
        }
    }

    std::string StyleName(const Entity& e) {
        auto it = m_styleName.find(e.style);
        return it != m_styleName.end() ? Text(it->second) : std::string("Standard");
    }

    void TextGroups(std::vector<Group>& g, const Entity& e) {
        const std::string ms = Hex(kModelRecord);
        const int h = e.align % 16, v = e.align / 16;
        const double height = m_db.ShownTextHeight(e), width = m_db.ShownWidthFactor(e);
        const double x = e.pts[0].x, y = e.pts[0].y;
        if (e.kind == K::Text) {
            Head(g, "TEXT", e, ms, nullptr);
            Add(g, 100, "AcDbText");
            Add(g, 10, x); Add(g, 20, y); Add(g, 30, 0.0);
            Add(g, 40, height > 0 ? height : 2.5);
            Add(g, 1, Text(e.text));
            if (e.angle != 0.0) Add(g, 50, e.angle * kDeg);
            if (width > 0 && width != 1.0) Add(g, 41, width);
            Add(g, 7, StyleName(e));
            const int hj = std::clamp(h, 0, 2), vj = std::clamp(v, 0, 3);
            if (hj) AddInt(g, 72, hj);
            if (hj || vj) { Add(g, 11, x); Add(g, 21, y); Add(g, 31, 0.0); }
            Add(g, 100, "AcDbText");
            if (vj) AddInt(g, 73, vj);
            return;
        }
        Head(g, "MTEXT", e, ms, nullptr);
        Add(g, 100, "AcDbMText");
        Add(g, 10, x); Add(g, 20, y); Add(g, 30, 0.0);
        Add(g, 40, height > 0 ? height : 2.5);
        const int row = v >= 3 ? 0 : v == 2 ? 1 : 2;
        AddInt(g, 71, row * 3 + std::clamp(h, 0, 2) + 1);
        AddInt(g, 72, 1);
        // Whole characters in pieces of at most 250 bytes: all but the last as group 3.
        std::vector<std::string> pieces(1);
        for (wchar_t c : e.text) {
            std::string one = Text(std::wstring(1, c));
            if (pieces.back().size() + one.size() > 250) pieces.emplace_back();
            pieces.back() += one;
        }
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) Add(g, 3, pieces[i]);
        Add(g, 1, pieces.back());
        Add(g, 7, StyleName(e));
        Add(g, 11, std::cos(e.angle)); Add(g, 21, std::sin(e.angle)); Add(g, 31, 0.0);
        AddInt(g, 73, 1);
        Add(g, 44, e.lineSpace > 0 ? std::clamp(e.lineSpace, 0.25, 4.0) : 1.0);
    }
};

}  // namespace

bool SaveDxf(const Database& db, const std::string& nativePath, std::wstring& error) {
    const std::wstring shown = Utf8ToWide(nativePath);
    std::unique_ptr<dimeModel> model = DxfWriter(db).Build();
    // Write beside the target, then rename, so a failed write never leaves half a drawing.
    const std::string tmp = nativePath + ".tmp";
    bool ok = false;
    {
        dimeOutput out;
        if (out.setFilename(tmp.c_str())) ok = model->write(&out);
    }  // the output closes its file here
    errno = ok ? 0 : errno;
    if (ok) ok = std::rename(tmp.c_str(), nativePath.c_str()) == 0;
    if (!ok) {
        const int e = errno;
        std::remove(tmp.c_str());
        error = L"cannot write the DXF file " + shown + (e != 0 ? L": " + Utf8ToWide(std::strerror(e)) : std::wstring());
        return false;
    }
    error.clear();
    return true;
}

}  // namespace drawing
