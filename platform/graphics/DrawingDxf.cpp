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
#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/sections/Section.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "graphics/DrawingDatabase.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace drawing {

namespace {

using K = huxEntityKind;
// Degrees in one radian. The writer multiplies by it and the reader divides, because entities hold
// angles in radians while DXF arcs and text hold degrees.
constexpr double kDeg = 57.295779513082320876798;

// One DXF group: the number on its first line and the value on its second, kept as text. Writer
// and reader share it, so numbers pass through Num, AddInt or ParseNumber at the edges and dime
// does not convert them.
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
    // These sections exist for output. Reading goes through DxfReader, which takes groups straight
    // from dimeInput and builds no model.
    bool read(dimeInput* const) override { return false; }
    bool write(dimeOutput* const out) override {
        // The model has written "0 SECTION" before this.
        bool ok = out->writeGroupCode(2) && out->writeString(m_name);
        // Once one write fails, ok stays false and the remaining groups are skipped, so the
        // failure reaches SaveDxf through model->write.
        for (const Group& g : m_groups) ok = ok && out->writeGroupCode(g.code) && out->writeString(g.value.c_str());
        return ok && out->writeGroupCode(0) && out->writeString("ENDSEC");
    }
    int typeId() const override { return dimeBase::dimeUnknownSectionType; }
    // The three extra records are the SECTION group, the name group and ENDSEC, which surround the
    // stored groups.
    int countRecords() const override { return int(m_groups.size()) + 3; }

private:
    // Kept as a bare pointer, not copied, so the name must outlive the section. Build passes
    // string literals, which do.
    const char* m_name;
    std::vector<Group> m_groups;
};

// Uses the shortest text that reads back as the same double, with a mark that it is a real number:
// 100 gives "100" and becomes "100.0", while 0.1 stays "0.1". Infinities, NaN and negative zero
// all come out as "0.0".
std::string Num(double v) {
    if (!std::isfinite(v)) v = 0.0;
    if (v == 0.0) return "0.0";
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

// Handles are upper-case hexadecimal without prefix or padding, so the first free handle 0x20 is
// written as "20".
std::string Hex(std::uint64_t v) {
    char buf[20];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(v));
    return buf;
}

/// Text value: ASCII as is, control characters as spaces, every other character "\U+XXXX".
std::string Text(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) {
        // Works on the numeric value of the character, so 中 (U+4E2D) becomes the seven ASCII
        // characters "\U+4E2D". The escape has room for four digits, so a character above U+FFFF
        // becomes "?".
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
    // The replacement is one for one, so two different names can become equal here: "A/B" and
    // "A:B" both give "A_B". Names::Take separates them afterwards, which is why it cleans before
    // it compares.
    for (wchar_t c : name) out += (c < 0x20 || std::wcschr(L"<>/\\\":;?*|=`", c)) ? L'_' : c;
    while (!out.empty() && out.back() == L' ') out.pop_back();
    return out.empty() ? L"_" : out;
}

/// Names of one table, unique without regard to case ("name_2" for a repeat).
class Names {
public:
    explicit Names(std::initializer_list<const wchar_t*> reserved) { for (auto r : reserved) m_used.insert(WideUpper(r)); }
    // Cleans the name first, then tries suffixes from 2 until the upper-case form is free. "Wall"
    // followed by "WALL" gives "Wall" and "WALL_2". A suffixed name is recorded too, so a later
    // "Wall_2" cannot collide with it and becomes "Wall_2_2".
    std::wstring Take(const std::wstring& wanted) {
        std::wstring base = CleanName(wanted), name = base;
        for (int k = 2; m_used.count(WideUpper(name)); ++k) name = base + L"_" + std::to_wstring(k);
        m_used.insert(WideUpper(name));
        return name;
    }

private:
    std::set<std::wstring> m_used;
};

/// Nearest palette index 1..255 of a colour 0x00BBGGRR.
int NearestAci(std::uint32_t rgb) {
    // Compares squared distances over red, green and blue. A candidate must be strictly nearer to
    // win, so the lowest index is kept on a tie.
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
    // Swaps the red and blue bytes and leaves green in place. Pure red 0x0000FF becomes 0xFF0000,
    // written in decimal as 16711680.
    return std::to_string(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

/// A line weight (1/100 mm) as one of the values DXF allows: the nearest one not below it.
int DxfWeight(int w) {
    // The list must stay in ascending order, since the first value not below w is taken: 27 gives
    // 30, and anything above 211 gives 211. Negative weights have special meanings and are handled
    // by the callers before they get here.
    static const int allowed[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    for (int a : allowed) if (w <= a) return a;
    return 211;
}

// Build leaves out an entity that fails this test. Without it Num would write the bad coordinate
// as 0.0 and the entity would appear with a corner at the origin.
bool Finite(const Entity& e) {
    auto ok = [](double v) { return std::isfinite(v); };
    for (auto& p : e.pts) if (!ok(p.x) || !ok(p.y)) return false;
    for (auto& v : e.verts) if (!ok(v.x) || !ok(v.y) || !ok(v.bulge)) return false;
    for (auto& p : e.pts3) if (!ok(p.x) || !ok(p.y) || !ok(p.z)) return false;
    return ok(e.radius) && ok(e.startAngle) && ok(e.endAngle) && ok(e.width) && ok(e.height) && ok(e.angle) &&
           ok(e.widthFactor) && ok(e.lineSpace);
}

// Turns a Database into a dime model in one pass. NameTables fixes the final symbol names, the
// section builders then look names up by id and draw handles from one counter, and the header
// comes last because it records where the counter stopped. One object serves one Build.
class DxfWriter {
public:
    // The database is held by reference and must outlive the writer.
    explicit DxfWriter(const Database& db) : m_db(db) {}

    std::unique_ptr<dimeModel> Build() {
        // Has to run before anything else: tables and entities both take their names from the maps
        // filled here, and the two must agree on every renamed layer, style or line type.
        NameTables();
        std::vector<Group> tables = Tables();
        std::vector<Group> blocks = Blocks();
        std::vector<Group> entities;
        // Entities of layers that are off go too (the layer stays off); those drawn in no colour do not.
        for (const Entity& e : m_db.entities)
            if (e.color.GetColorMethod() != huxColor::None && Finite(e)) EntityGroups(entities, e);
        std::vector<Group> objects = Objects();

        auto model = std::make_unique<dimeModel>();
        // Header() is called at this point, after all the other groups exist, because $HANDSEED
        // must lie above every handle given out. The section is still inserted first, as the file
        // order requires. The model owns the sections handed to it.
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
    // Starting at 0x20 keeps generated handles clear of the fixed ones, which run from 0x1 to 0x4.
    std::uint64_t m_next = 0x20;  // next handle; the low ones are fixed below
    // These objects are referred to before or apart from the place where they are written, so
    // their handles are constants: an entity can name the model-space record as owner without a
    // lookup.
    static constexpr std::uint64_t kRootDict = 0x1, kGroupDict = 0x2, kModelRecord = 0x3, kPaperRecord = 0x4;
    // Final names by database id, still as wide text. Text() is applied when a name is written.
    std::map<std::uint64_t, std::wstring> m_layerName, m_styleName, m_typeName;

    std::string NewHandle() { return Hex(m_next++); }
    static void Add(std::vector<Group>& g, int code, std::string v) { g.push_back({code, std::move(v)}); }
    static void Add(std::vector<Group>& g, int code, double v) { g.push_back({code, Num(v)}); }
    // Integers have their own method because the double overload of Add would write 70 as "70.0",
    // which is not a valid integer group.
    static void AddInt(std::vector<Group>& g, int code, long long v) { g.push_back({code, std::to_string(v)}); }

    void NameTables() {
        // The reserved names are entries that Tables writes by itself. A drawing's own style
        // called "standard" therefore becomes "standard_2" instead of a second entry with the same
        // name.
        Names layers({}), styles({L"Standard"}), types({L"ByBlock", L"ByLayer", L"Continuous"});
        for (const Layer& l : m_db.layers) m_layerName[l.id] = layers.Take(l.rec.GetName());
        for (const TextStyle& s : m_db.textStyles) m_styleName[s.id] = styles.Take(s.rec.GetName());
        for (const LineType& t : m_db.lineTypes) m_typeName[t.id] = types.Take(t.rec.GetName());
    }

    std::wstring LayerName(std::uint64_t id) const {
        auto it = m_layerName.find(id);
        // An entity whose layer id is unknown goes to layer "0".
        return it != m_layerName.end() ? it->second : std::wstring(L"0");
    }

    // Each variable is a group 9 with its name, followed by its value under the code that fits its
    // type.
    std::vector<Group> Header() const {
        std::vector<Group> g;
        auto var = [&](const char* name) { Add(g, 9, name); };
        var("$ACADVER"); Add(g, 1, "AC1018");
        var("$DWGCODEPAGE"); Add(g, 3, "ANSI_936");
        var("$INSUNITS"); AddInt(g, 70, 4);     // drawing units: millimetres
        var("$MEASUREMENT"); AddInt(g, 70, 1);  // metric
        var("$INSBASE"); Add(g, 10, 0.0); Add(g, 20, 0.0); Add(g, 30, 0.0);
        double a = 0, b = 0, c = 0, d = 0;
        // With no extents to show, a square from 0,0 to 100,100 stands in for them.
        if (!ShownExtents(m_db, a, b, c, d)) { a = b = 0; c = d = 100; }
        var("$EXTMIN"); Add(g, 10, a); Add(g, 20, b); Add(g, 30, 0.0);
        var("$EXTMAX"); Add(g, 10, c); Add(g, 20, d); Add(g, 30, 0.0);
        var("$LWDISPLAY"); AddInt(g, 290, 1);
        // The next free handle, one above the last one used. It is right only if no handle is
        // taken after this call.
        var("$HANDSEED"); Add(g, 5, Hex(m_next));
        return g;
    }

    // A table: its head, the entries that fill(g, tableHandle) adds, its end.
    template <class Fill>
    void Table(std::vector<Group>& g, const char* name, int count, Fill fill) {
        // The table's own handle is taken first and passed to fill, because each entry names it as
        // owner in group 330. The count is given by the caller and written before the entries, so
        // it must match what fill adds: the line type table passes 3 plus the drawing's own, for
        // its three built-in entries.
        const std::string h = NewHandle();
        Add(g, 0, "TABLE"); Add(g, 2, name); Add(g, 5, h); Add(g, 330, "0"); Add(g, 100, "AcDbSymbolTable");
        AddInt(g, 70, count);
        if (std::string(name) == "DIMSTYLE") { Add(g, 100, "AcDbDimStyleTable"); AddInt(g, 71, 0); }
        fill(g, h);
        Add(g, 0, "ENDTAB");
    }
    void Entry(std::vector<Group>& g, const char* type, const std::string& owner, const char* subclass, const std::string& name,
               int handleCode = 5, std::string handle = {}) {
        // A new handle is drawn only when none is given, so the block records keep their fixed
        // ones. The code is a parameter because a DIMSTYLE entry carries its handle in group 105
        // instead of 5.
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
            // The lower bound keeps the view height above zero when the drawing is a single point
            // or has no width or height.
            const double w = std::max(c - a, 1e-9), h = std::max(d - b, 1e-9);
            Add(t, 10, 0.0); Add(t, 20, 0.0); Add(t, 11, 1.0); Add(t, 21, 1.0);
            Add(t, 12, (a + c) / 2); Add(t, 22, (b + d) / 2);
            // The view is given by its height and an aspect of 1.5, so a wide drawing has to set
            // the height through its width. Extents of 300 by 100 give max(100, 200) * 1.1 = 220,
            // which shows a width of 330.
            Add(t, 40, std::max(h, w / 1.5) * 1.1); Add(t, 41, 1.5);
        });
        Table(g, "LTYPE", int(3 + m_db.lineTypes.size()), [&](std::vector<Group>& t, const std::string& owner) {
            auto lt = [&](const std::string& name, const std::string& text, const std::vector<double>& dashes) {
                Entry(t, "LTYPE", owner, "AcDbLinetypeTableRecord", name);
                AddInt(t, 70, 0);
                Add(t, 3, text); AddInt(t, 72, 65); AddInt(t, 73, long(dashes.size()));
                double total = 0;
                // Group 40 is the length of one whole pattern. Gaps are negative, so absolute
                // values are summed: dashes 10, -5 give 15.
                for (double v : dashes) total += std::fabs(v);
                Add(t, 40, total);
                for (double v : dashes) { Add(t, 49, v); AddInt(t, 74, 0); }
            };
            lt("ByBlock", "", {});
            lt("ByLayer", "", {});
            lt("Continuous", "Solid line", {});
            for (const LineType& l : m_db.lineTypes) {
                std::vector<double> dashes;
                // Filtered before lt() is called, so that the count in group 73 and the length in
                // group 40 agree with the dashes written.
                for (double v : l.rec.GetDashes()) if (std::isfinite(v)) dashes.push_back(v);
                lt(Text(m_typeName[l.id]), Text(l.rec.GetDescription()), dashes);
            }
        });
        Table(g, "LAYER", int(m_db.layers.size()), [&](std::vector<Group>& t, const std::string& owner) {
            for (const Layer& l : m_db.layers) {
                Entry(t, "LAYER", owner, "AcDbLayerTableRecord", Text(m_layerName[l.id]));
                AddInt(t, 70, l.rec.IsLocked() ? 4 : 0);
                const huxColor& c = l.rec.GetColor();
                // Colour 7 is used for a layer whose own colour is neither a true colour nor an
                // index above 0. The index must not be 0, since its sign has to carry the on or
                // off state below.
                int aci = 7;
                bool trueColor = false;
                // A true colour is written twice: the nearest palette index for programs that read
                // just group 62, and the exact value in group 420.
                if (c.GetColorMethod() == huxColor::ByColor) { aci = NearestAci(c.GetCOLORREF()); trueColor = true; }
                else if (c.GetColorMethod() == huxColor::ByACI && c.GetColorIndex() > 0) aci = c.GetColorIndex();
                // DXF marks a layer that is off by a negative colour number: colour 3 switched off
                // is -3. Build in the reader undoes this with labs and the sign test.
                AddInt(t, 62, l.rec.IsOn() ? aci : -aci);
                if (trueColor) Add(t, 420, TrueColor(c.GetCOLORREF()));
                const LineType* type = m_db.FindLineType(l.rec.GetLineType());
                // A line type that is not in the database falls back to "Continuous", an entry the
                // line type table has in every file.
                Add(t, 6, type ? Text(m_typeName[type->id]) : std::string("Continuous"));
                // Any negative weight is written as -3, the DXF value for the default weight.
                // Others are moved to an allowed value.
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
                // A height that is negative or not finite becomes 0, which in DXF means the style
                // fixes no height. A bad width factor becomes 1 for a similar reason: 0 would
                // flatten the text.
                const double h = std::isfinite(s.rec.GetTextSize()) ? std::max(0.0, s.rec.GetTextSize()) : 0.0;
                const double w = std::isfinite(s.rec.GetWidthFactor()) && s.rec.GetWidthFactor() > 0 ? s.rec.GetWidthFactor() : 1.0;
                // The face name is used when the style names no font file.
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
        // The two records take the fixed handles that the blocks and the entities give as their
        // owner.
        Table(g, "BLOCK_RECORD", 2, [&](std::vector<Group>& t, const std::string& owner) {
            Entry(t, "BLOCK_RECORD", owner, "AcDbBlockTableRecord", "*Model_Space", 5, Hex(kModelRecord));
            Entry(t, "BLOCK_RECORD", owner, "AcDbBlockTableRecord", "*Paper_Space", 5, Hex(kPaperRecord));
        });
        return g;
    }

    std::vector<Group> Blocks() {
        std::vector<Group> g;
        // Both blocks are written empty. What they contain goes to the ENTITIES section, tied to
        // model space by its owner handle.
        for (auto [name, record] : {std::pair<const char*, std::uint64_t>{"*Model_Space", kModelRecord}, {"*Paper_Space", kPaperRecord}}) {
            const std::string owner = Hex(record);
            Add(g, 0, "BLOCK"); Add(g, 5, NewHandle()); Add(g, 330, owner); Add(g, 100, "AcDbEntity");
            // Group 67 marks paper space. It goes on the BLOCK as well as on its ENDBLK.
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
        // The root dictionary has one entry, ACAD_GROUP, which points to the second and empty
        // dictionary. Both use fixed handles, so this method can be const and takes nothing from
        // the counter.
        Add(g, 0, "DICTIONARY"); Add(g, 5, Hex(kRootDict)); Add(g, 330, "0"); Add(g, 100, "AcDbDictionary"); AddInt(g, 281, 1);
        Add(g, 3, "ACAD_GROUP"); Add(g, 350, Hex(kGroupDict));
        Add(g, 0, "DICTIONARY"); Add(g, 5, Hex(kGroupDict)); Add(g, 330, Hex(kRootDict)); Add(g, 100, "AcDbDictionary");
        AddInt(g, 281, 1);
        return g;
    }

    // Common groups of an entity: handle, owner, layer, line type, colour, line weight.
    std::string Head(std::vector<Group>& g, const char* type, const Entity& e, const std::string& owner, const huxColor* color) {
        // The handle is returned because the vertices and the SEQEND of a 3D polyline must name
        // their POLYLINE as owner. Other callers ignore it.
        const std::string h = NewHandle();
        Add(g, 0, type); Add(g, 5, h); Add(g, 330, owner); Add(g, 100, "AcDbEntity");
        Add(g, 8, Text(LayerName(e.layer)));
        // Without group 6 an entity takes the line type of its layer, so an unknown type is left
        // out instead of being written under a name no table has.
        if (const LineType* t = m_db.FindLineType(e.lineType)) Add(g, 6, Text(m_typeName[t->id]));
        // The color argument replaces the entity's own colour. Clouds use it to pass their mean
        // colour.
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
        // Negative weights are left out, which DXF reads as by layer.
        if (e.lineWeight >= 0) AddInt(g, 370, DxfWeight(e.lineWeight));
        return h;
    }

    void Polyline(std::vector<Group>& g, const Entity& e, const std::vector<Vertex>& verts, bool closed, double width,
                  const huxColor* color = nullptr) {
        Head(g, "LWPOLYLINE", e, Hex(kModelRecord), color);
        Add(g, 100, "AcDbPolyline"); AddInt(g, 90, long(verts.size())); AddInt(g, 70, closed ? 1 : 0);
        // Group 43 gives the whole curve one width, and it is left out when the width is not
        // positive.
        if (width > 0) Add(g, 43, width);
        for (const Vertex& v : verts) {
            Add(g, 10, v.x); Add(g, 20, v.y);
            // The bulge belongs to the segment that starts at this vertex and must follow its 10
            // and 20 groups. Leaving it out means a straight segment.
            if (v.bulge != 0.0) Add(g, 42, v.bulge);
        }
    }

    // Writes one entity in model space. The points are taken by index, so a line needs two in pts,
    // and points, circles, arcs and texts need one.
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
                // An arc is written as a circle followed by a second subclass with its angles. The
                // AcDbArc marker must come after the radius and before groups 50 and 51.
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
                // Hatch corners have no bulge, so the boundary consists of straight segments, and
                // the closed flag joins the last corner to the first.
                for (auto& p : e.pts) v.push_back({p.x, p.y, 0.0});
                Polyline(g, e, v, true, 0.0);
                break;
            }
            case K::Cloud: {
                std::vector<Vertex> v;
                // The outline is drawn in plan: LWPOLYLINE vertices have no height of their own,
                // so z is dropped.
                for (auto& p : e.pts3) v.push_back({p.x, p.y, 0.0});
                double sum[3] = {0, 0, 0};
                for (std::uint32_t c : e.vertexColors)
                    for (int k = 0; k < 3; ++k) sum[k] += double((c >> (8 * k)) & 0xFF);
                // Keeps the division defined when there are no corner colours. The sums are then 0
                // and the mean is black.
                const double n = double(std::max<std::size_t>(1, e.vertexColors.size()));
                // Channels are averaged one at a time and rounded to the nearest value: two
                // corners with red 255 and 0 give 127.5, written as 128. The low byte is red, so
                // sum[0] goes first.
                const huxColor mean(std::uint8_t(std::lround(sum[0] / n)), std::uint8_t(std::lround(sum[1] / n)),
                                    std::uint8_t(std::lround(sum[2] / n)));
                Polyline(g, e, v, true, 0.0, &mean);
                break;
            }
            case K::PolyLine3d: {
                // A 3D polyline needs the older POLYLINE form, because LWPOLYLINE cannot hold a
                // height for each vertex. Its vertices follow as separate records with their own
                // handles, and SEQEND ends the run.
                const std::string owner = Head(g, "POLYLINE", e, ms, nullptr);
                Add(g, 100, "AcDb3dPolyline"); AddInt(g, 66, 1);
                // Flag 8 marks a 3D polyline and flag 1 a closed one, so a closed curve has 9. The
                // point written before it is a dummy that the format expects here.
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
        // A style missing from the map falls back to "Standard", which the style table writes in
        // every file.
        return it != m_styleName.end() ? Text(it->second) : std::string("Standard");
    }

    void TextGroups(std::vector<Group>& g, const Entity& e) {
        const std::string ms = Hex(kModelRecord);
        // The alignment packs two numbers: horizontal in the low four bits and vertical above
        // them. The value 33 gives h = 1 and v = 2, centred and middle.
        const int h = e.align % 16, v = e.align / 16;
        const double height = m_db.ShownTextHeight(e), width = m_db.ShownWidthFactor(e);
        const double x = e.pts[0].x, y = e.pts[0].y;
        if (e.kind == K::Text) {
            Head(g, "TEXT", e, ms, nullptr);
            Add(g, 100, "AcDbText");
            Add(g, 10, x); Add(g, 20, y); Add(g, 30, 0.0);
            // Text of no height would be invisible or refused, so 2.5 is written when the height
            // is not positive.
            Add(g, 40, height > 0 ? height : 2.5);
            Add(g, 1, Text(e.text));
            if (e.angle != 0.0) Add(g, 50, e.angle * kDeg);
            if (width > 0 && width != 1.0) Add(g, 41, width);
            Add(g, 7, StyleName(e));
            // Held to the ranges written here: 0 to 2 across for left, centre and right, and 0 to
            // 3 up for baseline, bottom, middle and top.
            const int hj = std::clamp(h, 0, 2), vj = std::clamp(v, 0, 3);
            if (hj) AddInt(g, 72, hj);
            // Once either justification is set, DXF places the text by this second point and not
            // by group 10, so the same position is written in both.
            if (hj || vj) { Add(g, 11, x); Add(g, 21, y); Add(g, 31, 0.0); }
            // The second subclass marker is part of the format: the vertical justification in
            // group 73 must come after it, while the horizontal one stands before it.
            Add(g, 100, "AcDbText");
            if (vj) AddInt(g, 73, vj);
            return;
        }
        Head(g, "MTEXT", e, ms, nullptr);
        Add(g, 100, "AcDbMText");
        Add(g, 10, x); Add(g, 20, y); Add(g, 30, 0.0);
        Add(g, 40, height > 0 ? height : 2.5);
        // MTEXT numbers its nine attachment points from the top left, row by row. Vertical value 3
        // is the top row, 2 the middle, and both baseline and bottom share the last, as MTEXT has
        // no baseline attachment.
        const int row = v >= 3 ? 0 : v == 2 ? 1 : 2;
        // Row, column and 1 combined: top left gives 0 * 3 + 0 + 1 = 1, middle centre 3 + 1 + 1 =
        // 5 and bottom right 6 + 2 + 1 = 9.
        AddInt(g, 71, row * 3 + std::clamp(h, 0, 2) + 1);
        AddInt(g, 72, 1);
        // Whole characters in pieces of at most 250 bytes: all but the last as group 3.
        std::vector<std::string> pieces(1);
        for (wchar_t c : e.text) {
            // Each character is encoded alone so that an escape is not cut between two pieces.
            // Seven-byte escapes fit 35 times into a piece: 35 * 7 = 245, and one more would make
            // 252.
            std::string one = Text(std::wstring(1, c));
            if (pieces.back().size() + one.size() > 250) pieces.emplace_back();
            pieces.back() += one;
        }
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) Add(g, 3, pieces[i]);
        // The list starts with one empty piece, so empty text still gets its closing group 1.
        Add(g, 1, pieces.back());
        Add(g, 7, StyleName(e));
        // The rotation is written as the direction of the text's x axis, not as an angle: a
        // quarter turn gives 0, 1.
        Add(g, 11, std::cos(e.angle)); Add(g, 21, std::sin(e.angle)); Add(g, 31, 0.0);
        AddInt(g, 73, 1);
        // DXF allows line spacing factors from 0.25 to 4, so 5 is written as 4. Zero or less means
        // none was set and becomes 1.
        Add(g, 44, e.lineSpace > 0 ? std::clamp(e.lineSpace, 0.25, 4.0) : 1.0);
    }
};

}  // namespace

// ---- reading -------------------------------------------------------------------------------
// dime splits the file into groups (and tells binary files apart); its own numbers are single
// precision, so every value is taken as text and converted here.

namespace {

// One record of the file before any meaning is given to it: its type, its groups without the
// leading "0" group, and where it began, for error messages.
struct RawEntity {
    std::string type;
    std::vector<Group> groups;
    std::vector<RawEntity> vertices;  // of a POLYLINE
    std::size_t line = 0;             // line of its "0" group in the file
};

// A block definition. Its base point is the one that lands on the insertion point when the block
// is inserted.
struct RawBlock {
    double baseX = 0, baseY = 0;
    std::vector<RawEntity> entities;
};

// A layer entry as read. The sign of color still holds the on or off state, and bits 1 and 4 of
// flags mean frozen and locked.
struct RawLayer {
    std::string name;
    int color = 7;
    bool hasTrue = false;
    long trueColor = 0;
    int flags = 0;
};

std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
    return s.substr(b);
}

bool ParseNumber(const std::string& text, double& v) {
    std::string t = Trim(text);
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be a number: "12abc" is refused, as are values out of range, infinities
    // and NaN. The caller should use v only when this returns true.
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(v);
}

bool ValidUtf8(const std::string& s) {
    const std::size_t n = s.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 0xE4 begins a sequence with two more. A value
        // of -1 marks a byte that cannot start a character, such as a stray continuation byte.
        const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        // A sequence cut off by the end of the text is refused here, before the loop below reads
        // its bytes. For plain ASCII the limit is moved by one so that the last character passes.
        if (extra < 0 || i + std::size_t(extra) >= n + (extra == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + std::size_t(k)]) & 0xC0) != 0x80) return false;
        i += std::size_t(extra) + 1;
    }
    return true;
}

// Reads in three steps. ReadGroups loads the file into m_g, Sections walks it with the cursor m_i
// and sorts it into raw layers, blocks and entities, and Build turns those into a Database.
// Entities wait until all sections are read, since an INSERT needs its block whatever the order.
// Counters and lists are not reset, so an object reads one file.
class DxfReader {
public:
    // out is assigned at the end of Build, so it keeps its old content when any step fails.
    bool Read(const std::string& path, Database& out, std::wstring& error) {
        if (!ReadGroups(path, error)) return false;
        if (!Sections(error)) return false;
        return Build(out, error);
    }

private:
    // All groups of the file in order. The index of a group gives its place in the file, as every
    // group takes two lines.
    std::vector<Group> m_g;
    std::string m_version;
    std::vector<RawLayer> m_layers;
    std::map<std::string, RawBlock> m_blocks;  // by upper-case name
    std::vector<RawEntity> m_entities;
    // Cursor into m_g, shared by Sections, Entities and Record. Each of them leaves it on the
    // first group it has not used.
    std::size_t m_i = 0;
    // The first bad number found. Num records it and lets the caller go on with a fallback. Build
    // looks at it after the layers and again after the entities, and refuses the file if it is
    // set.
    std::string m_error;
    std::size_t m_count = 0;
    std::size_t m_visits = 0;                  // entities and array cells of inserted blocks gone through
    std::vector<const RawBlock*> m_inserting;  // the blocks being inserted, outermost first
    static constexpr std::size_t kMaxEntities = 2000000;
    static constexpr std::size_t kMaxVisits = 1000000;  // well under a second of import
    // An INSERT nested this deep is passed over without an error, which bounds the recursion of
    // Convert.
    static constexpr int kMaxDepth = 16;

    // Every entity gone through counts, drawn or not: nested blocks that draw nothing cannot
    // make the import run on.
    bool Visit(std::wstring& error) {
        if (++m_visits <= kMaxVisits) return true;
        error = L"the DXF file expands to more than " + std::to_wstring(kMaxVisits) + L" entities and block references";
        return false;
    }

    bool Fail(std::wstring& error, const std::string& why, std::size_t group) {
        error = L"damaged DXF file, line " + std::to_wstring(2 * group + 1) + L": " + Utf8ToWide(why);
        return false;
    }

    bool ReadGroups(const std::string& path, std::wstring& error) {
        {
            // The inner scope closes this stream before dime opens the same file.
            std::ifstream probe(path, std::ios::binary);
            if (!probe) {
                error = L"cannot open the DXF file " + Utf8ToWide(path);
                return false;
            }
            char head[18] = {};
            probe.read(head, sizeof head);
            // The 18 bytes are the length of this signature. Taking gcount() of them lets a
            // shorter file compare as different instead of failing.
            if (std::string(head, std::size_t(probe.gcount())) == "AutoCAD Binary DXF") {
                error = L"binary DXF is not read: save the drawing as ASCII DXF";
                return false;
            }
        }
        dimeInput in;
        if (!in.setFile(path.c_str())) {
            error = L"cannot open the DXF file " + Utf8ToWide(path);
            return false;
        }
        if (in.isBinary()) {
            error = L"binary DXF is not read: save the drawing as ASCII DXF";
            return false;
        }
        for (;;) {
            int32 code = 0;
            if (!in.readGroupCode(code)) {
                // The end of the file without an EOF group is accepted here. Sections then decides
                // whether a section was left open.
                if (in.eof()) break;
                return Fail(error, "a group code is not a number", m_g.size());
            }
            const char* v = in.readStringNoSkip();
            if (v == nullptr) return Fail(error, "the file ends inside a group", m_g.size());
            std::string value = v;
            while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
            m_g.push_back({int(code), std::move(value)});
            // Stops at the EOF group, so whatever follows it in the file is not read.
            if (code == 0 && Trim(m_g.back().value) == "EOF") break;
        }
        return true;
    }

    bool Is(std::size_t i, int code, const char* value) const {
        // The range test is part of this check, so callers can ask about a position past the end
        // and get false.
        return i < m_g.size() && m_g[i].code == code && Trim(m_g[i].value) == value;
    }

    // The groups of one record from m_i (its "0" group) up to the next "0" group.
    RawEntity Record() {
        RawEntity e;
        e.line = 2 * m_i + 1;
        e.type = Trim(m_g[m_i].value);
        // Leaves m_i on the next "0" group or at the end. The caller must make sure that m_i is
        // inside m_g and on a "0" group.
        for (++m_i; m_i < m_g.size() && m_g[m_i].code != 0; ++m_i) e.groups.push_back(m_g[m_i]);
        return e;
    }

    // Entities from m_i until a "0 <end>" group, which is left at m_i. False when the file ends first.
    bool Entities(std::vector<RawEntity>& list, const char* end) {
        while (m_i < m_g.size() && !Is(m_i, 0, end)) {
            // Groups before the first record, which belong to nothing, are passed over.
            if (m_g[m_i].code != 0) { ++m_i; continue; }
            RawEntity e = Record();
            // A POLYLINE is followed by its vertices, but an INSERT has followers only when group
            // 66 says so. They must be taken here, or they would be listed as entities of their
            // own.
            const bool withFollowers = e.type == "POLYLINE" || (e.type == "INSERT" && Int(e, 66, 0) == 1);
            if (withFollowers) {
                while (m_i < m_g.size() && Is(m_i, 0, "VERTEX")) e.vertices.push_back(Record());
                while (m_i < m_g.size() && Is(m_i, 0, "ATTRIB")) Record();
                // SEQEND is taken if it is there, but its absence is no error.
                if (Is(m_i, 0, "SEQEND")) Record();
                if (e.type == "INSERT") e.vertices.clear();
            }
            list.push_back(std::move(e));
        }
        return m_i < m_g.size();
    }

    bool Sections(std::wstring& error) {
        while (m_i < m_g.size()) {
            if (Is(m_i, 0, "EOF")) return true;
            if (!Is(m_i, 0, "SECTION")) return Fail(error, "a section was expected", m_i);
            ++m_i;
            if (m_i >= m_g.size() || m_g[m_i].code != 2) return Fail(error, "a section without a name", m_i);
            const std::string name = Trim(m_g[m_i].value);
            ++m_i;
            const std::size_t start = m_i;
            if (name == "HEADER") {
                for (; m_i < m_g.size() && !Is(m_i, 0, "ENDSEC"); ++m_i)
                    if (m_g[m_i].code == 9 && Trim(m_g[m_i].value) == "$ACADVER" && m_i + 1 < m_g.size())
                        m_version = Trim(m_g[m_i + 1].value);
            } else if (name == "TABLES") {
                for (; m_i < m_g.size() && !Is(m_i, 0, "ENDSEC");) {
                    // A match is an entry of the layer table. The table's own head has "0 TABLE"
                    // and holds the word LAYER in group 2, so it is not taken for one.
                    if (!Is(m_i, 0, "LAYER")) { ++m_i; continue; }
                    // Record moves the cursor on by itself, which is why the loop header has no
                    // increment.
                    RawEntity r = Record();
                    RawLayer l;
                    l.name = Str(r, 2);
                    l.color = Int(r, 62, 7);
                    l.flags = Int(r, 70, 0);
                    l.hasTrue = Has(r, 420);
                    l.trueColor = Int(r, 420, 0);
                    if (!l.name.empty()) m_layers.push_back(l);
                }
            } else if (name == "BLOCKS") {
                while (m_i < m_g.size() && !Is(m_i, 0, "ENDSEC")) {
                    if (!Is(m_i, 0, "BLOCK")) { ++m_i; continue; }
                    const RawEntity head = Record();
                    RawBlock b;
                    b.baseX = Num(head, 10, 0.0);
                    b.baseY = Num(head, 20, 0.0);
                    // A block ends at ENDBLK and is read by the same method as the entities
                    // section, so polylines inside blocks keep their vertices too.
                    if (!Entities(b.entities, "ENDBLK")) return Fail(error, "the file ends inside a block", start);
                    Record();  // ENDBLK
                    // Stored by upper-case name, which makes INSERT find it in any ASCII case. A
                    // second block of the same name replaces the first.
                    m_blocks[UpperAscii(Str(head, 2))] = std::move(b);
                }
            } else if (name == "ENTITIES") {
                if (!Entities(m_entities, "ENDSEC")) return Fail(error, "the file ends inside the entities", start);
            } else {
                while (m_i < m_g.size() && !Is(m_i, 0, "ENDSEC")) ++m_i;
            }
            // One test for all branches: each leaves m_i on ENDSEC or runs to the end of the
            // groups.
            if (m_i >= m_g.size()) return Fail(error, "the section " + name + " does not end", start);
            ++m_i;  // ENDSEC
        }
        return true;
    }

    static std::string UpperAscii(std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return s;
    }

    // Gives the first group with this code, or null. Repeated codes, such as the vertices of an
    // LWPOLYLINE, need their own loop. The pointer is into e and lasts as long as its groups are
    // unchanged.
    static const Group* Find(const RawEntity& e, int code) {
        for (const Group& g : e.groups)
            if (g.code == code) return &g;
        return nullptr;
    }
    static bool Has(const RawEntity& e, int code) { return Find(e, code) != nullptr; }
    static std::string Str(const RawEntity& e, int code) {
        const Group* g = Find(e, code);
        return g ? Trim(g->value) : std::string();
    }
    // A number of the record; a value that is not one is damage (m_error set).
    double Num(const RawEntity& e, int code, double fallback) {
        const Group* g = Find(e, code);
        if (!g) return fallback;
        double v = 0;
        if (!ParseNumber(g->value, v)) {
            // Keeps the first problem, which is the one reported. Later ones do not overwrite it.
            if (m_error.empty())
                m_error = "line " + std::to_string(e.line) + ": group " + std::to_string(code) + " of " + e.type +
                          " is not a number (" + Trim(g->value) + ")";
            return fallback;
        }
        return v;
    }
    long Int(const RawEntity& e, int code, long fallback) {
        const double v = Num(e, code, double(fallback));
        // Integers are read as doubles and rounded, so "1.0" passes as 1. The limit lies just
        // under the range of a 64-bit long, outside which llround has no defined result.
        return std::fabs(v) < 9.2e18 ? long(std::llround(v)) : fallback;
    }

    std::wstring Decode(const std::string& raw) const {
        // From AC1021 on DXF text is UTF-8, and the version strings have equal length, so
        // comparing them as text gives their order. Text that is not valid UTF-8, and files that
        // are older or name no version, are read as code page 936.
        const bool utf8 = m_version >= "AC1021" ? ValidUtf8(raw) : false;
        const std::wstring w = utf8 ? Utf8ToWide(raw) : Cp936ToWide(raw);
        std::wstring out;
        for (std::size_t i = 0; i < w.size(); ++i) {
            // Accepts the escape with either case of U and exactly four hexadecimal digits.
            // Anything else that starts with a backslash is kept as it is.
            if ((w.compare(i, 3, L"\\U+") == 0 || w.compare(i, 3, L"\\u+") == 0) && i + 7 <= w.size() &&
                std::all_of(w.begin() + long(i) + 3, w.begin() + long(i) + 7, [](wchar_t c) { return std::iswxdigit(c) != 0; })) {
                out += wchar_t(std::wcstol(w.substr(i + 3, 4).c_str(), nullptr, 16));
                // Six here and one from the loop pass over all seven characters of the escape.
                i += 6;
            } else {
                out += w[i];
            }
        }
        return out;
    }

    // Plan affine map: x' = a x + c y + e, y' = b x + d y + f.
    struct Xform {
        double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
        Point2 Apply(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
        Xform Then(const Xform& o) const {  // o after this
            // Each result is o applied to a part of this map. A scale by 2 followed by a shift of
            // 10 gives a = 2, e = 10 and takes x = 1 to 12. In the other order it would be 22.
            return {o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d, o.b * c + o.d * d, o.a * e + o.c * f + o.e,
                    o.b * e + o.d * f + o.f};
        }
        double Det() const { return a * d - b * c; }
        // The length factor of a map that scales equally in all directions: a scale of 2 has
        // determinant 4 and gives 2. It is used after Conformal() has been checked.
        double Scale() const { return std::sqrt(std::fabs(Det())); }
        bool Conformal() const {
            // The images of the two axes must have equal length and stand at right angles, within
            // a tolerance relative to their size. Scales 2 and -2 pass, since a mirror keeps
            // circles round, while 2 and 1 fail. A map that collapses everything to a point is
            // refused by s1 > 0.
            const double s1 = a * a + b * b, s2 = c * c + d * d, tol = 1e-9 * std::max(s1, s2);
            return std::fabs(s1 - s2) <= tol && std::fabs(a * c + b * d) <= tol && s1 > 0;
        }
        double Angle() const { return std::atan2(b, a); }
    };

    // The object coordinate system of an extrusion direction, projected on the plan (the arbitrary
    // axis algorithm of the DXF reference), the elevation along the normal included.
    Xform Ocs(const RawEntity& e, double elevation) {
        double nx = Num(e, 210, 0.0), ny = Num(e, 220, 0.0), nz = Num(e, 230, 1.0);
        const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A direction of no length cannot be normalised, so the plain plan map is used.
        if (len < 1e-12) return {};
        nx /= len; ny /= len; nz /= len;
        // The usual upward normal needs no turning, and its elevation does not show in plan.
        if (std::fabs(nx) < 1e-12 && std::fabs(ny) < 1e-12 && nz > 0) return {1, 0, 0, 1, 0, 0};
        double ax, ay, az;
        if (std::fabs(nx) < 1.0 / 64 && std::fabs(ny) < 1.0 / 64) { ax = nz; ay = 0; az = -nx; }  // (0,1,0) x N
        else { ax = -ny; ay = nx; az = 0; }                                                    // (0,0,1) x N
        const double al = std::sqrt(ax * ax + ay * ay + az * az);
        ax /= al; ay /= al; az /= al;
        const double bx = ny * az - nz * ay, by = nz * ax - nx * az;  // N x Ax
        // Keeps the x and y parts of both axes and drops z. For the normal 0, 0, -1 the axes come
        // out as (-1, 0) and (0, 1), so the point 5, 2 lands at -5, 2: the entity is seen from
        // behind. The elevation shifts the result only when the normal is tilted.
        return {ax, ay, bx, by, elevation * nx, elevation * ny};
    }

    // What an entity inherits from the insertions around it. INSERT makes a new one for each array
    // cell and passes it down.
    struct Context {
        Xform xf;
        std::uint64_t layer = 0;  // layer of the insertion (for entities of layer "0"); 0 at the top
        huxColor color;           // colour of the insertion (for entities by block)
    };

    // The drawing under construction. It is moved to the caller's database once everything has
    // succeeded.
    Database m_db;
    std::map<std::string, std::uint64_t> m_layerIds;  // by upper-case name

    std::uint64_t LayerId(const std::string& raw) {
        // An entity without a layer name belongs to layer "0".
        const std::string key = UpperAscii(raw.empty() ? std::string("0") : raw);
        auto it = m_layerIds.find(key);
        if (it != m_layerIds.end()) return it->second;
        Layer l;
        // A layer that entities use but the table does not list is created on first use. The
        // spelling met first is kept, and later ones that differ in ASCII case find the same id.
        l.id = m_db.NewId();
        l.rec.SetName(Decode(raw).c_str());
        m_db.layers.push_back(l);
        return m_layerIds[key] = l.id;
    }

    static huxColor ColorOf(long aci, bool hasTrue, long rgb) {
        huxColor c;
        // A true colour wins over the index. The value is 0xRRGGBB, so 16711680 gives red 255,
        // green 0 and blue 0.
        if (hasTrue) c = huxColor(std::uint8_t((rgb >> 16) & 0xFF), std::uint8_t((rgb >> 8) & 0xFF), std::uint8_t(rgb & 0xFF));
        else if (aci == 0) c.SetColorMethod(huxColor::ByBlock);
        else if (aci > 0 && aci < 256) c.SetColorIndex(int(aci));
        return c;  // 256 and anything else: by layer
    }

    bool Build(Database& out, std::wstring& error) {
        m_db.Reset();
        // The first layer present after Reset serves as layer "0". It must be registered before
        // the table is read, or LayerId would create a second one.
        m_layerIds["0"] = m_db.layers.front().id;
        for (const RawLayer& r : m_layers) {
            const std::uint64_t id = LayerId(r.name);
            // Looked up after LayerId, which may add to the layer list, and used before the next
            // layer is added.
            Layer* l = m_db.FindLayer(id);
            // The sign is removed for the colour and used separately for the on state: -3 is
            // colour 3, switched off.
            huxColor c = ColorOf(std::labs(r.color), r.hasTrue, r.trueColor);
            if (!c.IsByLayer()) l->rec.SetColor(c);
            // A frozen layer (bit 1) is also taken as off.
            l->rec.SetOn(r.color >= 0 && (r.flags & 1) == 0);
            l->rec.SetLocked((r.flags & 4) != 0);
        }
        // Checked before converting, so bad numbers in layers and block base points are reported
        // even when no entity uses them.
        if (!m_error.empty()) return error = L"damaged DXF file, " + Utf8ToWide(m_error), false;
        Context top;
        for (const RawEntity& e : m_entities)
            if (!Convert(e, top, 0, error)) return false;
        if (!m_error.empty()) return error = L"damaged DXF file, " + Utf8ToWide(m_error), false;
        out = std::move(m_db);
        error.clear();
        return true;
    }

    Entity Start(const RawEntity& r, const Context& ctx, huxEntityKind kind) {
        Entity e;
        e.kind = kind;
        std::string layer = Str(r, 8);
        // An entity on layer "0" inside a block takes the layer of the insertion. At the top level
        // ctx.layer is 0, and the entity stays on "0".
        e.layer = (ctx.layer != 0 && (layer.empty() || layer == "0")) ? ctx.layer : LayerId(layer);
        e.color = ColorOf(Int(r, 62, 256), Has(r, 420), Int(r, 420, 0));
        // By-block colour is resolved at this point, since blocks are taken apart and no insertion
        // remains to supply it later.
        if (e.color.GetColorMethod() == huxColor::ByBlock) e.color = ctx.color;
        return e;
    }

    bool Add(Entity e, std::wstring& error) {
        // Counts entities produced, not read, because one block can be inserted many times.
        if (++m_count > kMaxEntities) {
            error = L"the DXF file expands to more than " + std::to_wstring(kMaxEntities) + L" entities";
            return false;
        }
        // The id is given here, so every copy made by a repeated insertion has its own.
        e.id = m_db.NewId();
        m_db.entities.push_back(std::move(e));
        return true;
    }

    // Points of a bulged segment (both ends included) for maps that do not keep arcs round.
    static void ArcPoints(const Vertex& a, const Vertex& b, std::vector<Point2>& pts) {
        double cx, cy, r, a0, a1;
        bool ccw;
        if (!BulgeArc(a, b, cx, cy, r, a0, a1, ccw)) {
            pts.push_back({a.x, a.y});
            return;
        }
        // A bulge is the tangent of a quarter of the arc's angle, positive when it runs
        // counter-clockwise. A bulge of 1 gives pi, a half circle.
        const double sweep = 4.0 * std::atan(a.bulge);
        const double s0 = std::atan2(a.y - cy, a.x - cx);
        // Steps of at most 5 degrees, and at least two of them, so that a shallow arc still has a
        // point between its ends.
        const int n = std::max(2, int(std::ceil(std::fabs(sweep) / (kDxfPi() / 36))));
        // Stops before the end vertex b. That point is put out by the next segment, or is the
        // first point of a closed curve, so no corner appears twice.
        for (int k = 0; k < n; ++k) {
            const double t = s0 + sweep * k / n;
            pts.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
        }
    }
    static constexpr double kDxfPi() { return 3.14159265358979323846; }

    // A plan polycurve through a map: bulges kept (their sign turned by a mirror) when the map keeps
    // circles round, else arcs split into points.
    bool AddPolyCurve(Entity e, std::vector<Vertex> verts, bool closed, const Xform& xf, std::wstring& error) {
        // The entity arrives from Start with its kind, layer and colour set. This method fills in
        // its vertices and adds it.
        const bool round = xf.Conformal();
        // A mirror turns left-hand arcs into right-hand ones, which the sign of the bulge must
        // follow.
        const double sign = xf.Det() < 0 ? -1.0 : 1.0;
        if (round) {
            for (Vertex& v : verts) {
                const Point2 p = xf.Apply(v.x, v.y);
                v = {p.x, p.y, v.bulge * sign};
            }
            e.verts = std::move(verts);
        } else {
            std::vector<Point2> pts;
            for (std::size_t i = 0; i < verts.size(); ++i) {
                const bool last = i + 1 == verts.size();
                // An open curve has no segment after its last vertex, so the vertex is added by
                // itself. In a closed one the last segment runs back to vertex 0.
                if (last && !closed) { pts.push_back({verts[i].x, verts[i].y}); break; }
                ArcPoints(verts[i], verts[last ? 0 : i + 1], pts);
            }
            for (const Point2& p : pts) {
                // The map is applied after splitting, because the arc is a circle only in its own
                // coordinates.
                const Point2 q = xf.Apply(p.x, p.y);
                e.verts.push_back({q.x, q.y, 0.0});
            }
        }
        e.closed = closed;
        return Add(std::move(e), error);
    }

    // Converts one record and, through INSERT, everything below it. False stops the whole import,
    // and it comes from the limits or from a block that contains itself. A bad number returns
    // normally and is caught in Build through m_error.
    bool Convert(const RawEntity& r, const Context& ctx, int depth, std::wstring& error) {
        if (!Visit(error)) return false;
        const Xform& xf = ctx.xf;
        if (r.type == "LINE") {
            Entity e = Start(r, ctx, huxEntityKind::Line);
            // The ends of a LINE are in world coordinates, so no extrusion map is applied, unlike
            // for circles and polylines.
            e.pts = {xf.Apply(Num(r, 10, 0), Num(r, 20, 0)), xf.Apply(Num(r, 11, 0), Num(r, 21, 0))};
            return Add(std::move(e), error);
        }
        if (r.type == "CIRCLE" || r.type == "ARC") {
            // The object coordinates come first and the map of the surrounding insertion second.
            const Xform m = Ocs(r, Num(r, 30, 0)).Then(xf);
            const double radius = Num(r, 40, 0);
            const bool arc = r.type == "ARC";
            double a0 = arc ? Num(r, 50, 0) / kDeg : 0, a1 = arc ? Num(r, 51, 360) / kDeg : 2 * kDxfPi();
            if (m.Conformal()) {
                Entity e = Start(r, ctx, arc ? huxEntityKind::Arc : huxEntityKind::Circle);
                e.pts = {m.Apply(Num(r, 10, 0), Num(r, 20, 0))};
                e.radius = radius * m.Scale();
                if (arc) {
                    const double phi = m.Angle();
                    // A mirror reverses the direction of turning, so the ends change places to
                    // keep the arc counter-clockwise. An arc from 0 to 90 degrees mirrored in x
                    // has phi = 180 and becomes 180 - 90 = 90 to 180 - 0 = 180.
                    if (m.Det() < 0) { const double t = a0; a0 = phi - a1; a1 = phi - t; }
                    else { a0 += phi; a1 += phi; }
                    e.startAngle = a0;
                    e.endAngle = a1;
                }
                return Add(std::move(e), error);
            }
            // Squeezed by its insertion: the points of the ellipse it becomes.
            const double sweep = ArcSweep(a0, a1);
            const int n = std::max(4, int(std::ceil(sweep / (kDxfPi() / 36))));
            std::vector<Vertex> v;
            const double cx = Num(r, 10, 0), cy = Num(r, 20, 0);
            for (int k = 0; k <= n; ++k) {
                // A full circle leaves out the last point, which would repeat the first, and is
                // closed by its flag. An arc keeps both ends.
                if (!arc && k == n) break;
                const double t = a0 + sweep * k / n;
                v.push_back({cx + radius * std::cos(t), cy + radius * std::sin(t), 0.0});
            }
            return AddPolyCurve(Start(r, ctx, huxEntityKind::PolyCurve2d), v, !arc, m, error);
        }
        if (r.type == "LWPOLYLINE") {
            std::vector<Vertex> v;
            for (const Group& g : r.groups) {
                double value = 0;
                if (g.code != 10 && g.code != 20 && g.code != 42) continue;
                if (!ParseNumber(g.value, value)) {
                    if (m_error.empty()) m_error = "line " + std::to_string(r.line) + ": a vertex of LWPOLYLINE is not a number";
                    // Returning true is enough to go on to the next entity. The message in m_error
                    // makes Build refuse the file.
                    return true;
                }
                // Order matters in this loop: group 10 opens a vertex, and the 20 and 42 groups
                // after it belong to that vertex until the next 10. Those that come before the
                // first 10 are ignored.
                if (g.code == 10) v.push_back({value, 0.0, 0.0});
                else if (!v.empty() && g.code == 20) v.back().y = value;
                else if (!v.empty()) v.back().bulge = value;
            }
            const Xform m = Ocs(r, Num(r, 38, 0)).Then(xf);
            return AddPolyCurve(Start(r, ctx, huxEntityKind::PolyCurve2d), v, (Int(r, 70, 0) & 1) != 0, m, error);
        }
        if (r.type == "POLYLINE") {
            const long flags = Int(r, 70, 0);
            // Flags 16 and 64 mark polygon and polyface meshes, whose vertices do not form a
            // curve.
            if (flags & (16 | 64)) return true;  // meshes
            const bool closed = (flags & 1) != 0;
            if (flags & 8) {
                Entity e = Start(r, ctx, huxEntityKind::PolyLine3d);
                for (const RawEntity& v : r.vertices) {
                    // Control points of a spline frame do not lie on the curve. The fitted
                    // vertices around them are kept.
                    if (Int(v, 70, 0) & 16) continue;  // spline frame
                    const Point2 p = xf.Apply(Num(v, 10, 0), Num(v, 20, 0));
                    e.pts3.push_back({p.x, p.y, Num(v, 30, 0)});
                }
                e.closed = closed;
                return Add(std::move(e), error);
            }
            std::vector<Vertex> v;
            for (const RawEntity& x : r.vertices) {
                if (Int(x, 70, 0) & 16) continue;
                v.push_back({Num(x, 10, 0), Num(x, 20, 0), Num(x, 42, 0)});
            }
            const Xform m = Ocs(r, Num(r, 30, 0)).Then(xf);
            return AddPolyCurve(Start(r, ctx, huxEntityKind::PolyCurve2d), v, closed, m, error);
        }
        if (r.type == "INSERT") {
            auto it = m_blocks.find(UpperAscii(Str(r, 2)));
            // An unknown block, or one nested too deep, draws nothing and is not an error.
            if (it == m_blocks.end() || depth >= kMaxDepth) return true;
            const RawBlock& b = it->second;
            // Blocks are compared by address, which is stable because m_blocks does not change
            // during Build. The stack holds just the insertions now open, so using one block twice
            // side by side is allowed.
            if (std::find(m_inserting.begin(), m_inserting.end(), &b) != m_inserting.end()) {
                error = L"damaged DXF file, line " + std::to_wstring(r.line) + L": block \"" + Decode(Str(r, 2)) +
                        L"\" inserts itself";
                return false;
            }
            const double sx = Num(r, 41, 1), sy = Num(r, 42, 1), rot = Num(r, 50, 0) / kDeg;
            const long cols = std::max(1L, Int(r, 70, 1)), rows = std::max(1L, Int(r, 71, 1));
            const double dx = Num(r, 44, 0), dy = Num(r, 45, 0);
            // Multiplied as doubles, since the product of two large counts could overflow a long.
            // The check comes before the loops start.
            if (double(cols) * double(rows) > double(kMaxEntities)) {
                error = L"the DXF file expands to more than " + std::to_wstring(kMaxEntities) + L" entities";
                return false;
            }
            const Xform ocs = Ocs(r, Num(r, 30, 0));
            // This entity is not added to the drawing. It lets Start work out the insertion's own
            // layer and colour, so an INSERT on layer "0" inside another block passes on what it
            // inherited.
            const Entity probe = Start(r, ctx, huxEntityKind::Line);
            const double cr = std::cos(rot), sr = std::sin(rot);
            for (long row = 0; row < rows; ++row)
                for (long col = 0; col < cols; ++col) {
                    // base point to the origin, scale, array offset, turn, insertion point, OCS, outer map
                    const double ox = Num(r, 10, 0), oy = Num(r, 20, 0);
                    // Computes sx * (x - baseX) + col * dx. With base 10, scale 2, column 1 and
                    // spacing 50, x = 15 gives 30 - 20 + 50 = 60. The spacing is not scaled, but
                    // it is added before the turn, so the array rotates with the insertion.
                    Xform m{sx, 0, 0, sy, -sx * b.baseX + col * dx, -sy * b.baseY + row * dy};
                    m = m.Then(Xform{cr, sr, -sr, cr, ox, oy}).Then(ocs).Then(xf);
                    Context inner{m, probe.layer, probe.color};
                    // Counts the cell itself, so a large array of an empty block also reaches the
                    // limit.
                    if (!Visit(error)) return false;
                    // Pushed and popped around the contents of each cell. A failure returns
                    // without the pop, which does no harm because the whole read is then given up.
                    m_inserting.push_back(&b);
                    for (const RawEntity& e : b.entities)
                        if (!Convert(e, inner, depth + 1, error)) return false;
                    m_inserting.pop_back();
                }
            return true;
        }
        // Types without a branch above are passed over without an error, though they have been
        // counted.
        return true;
    }
};

}  // namespace

bool LoadDxf(Database& db, const std::string& nativePath, std::wstring& error) {
    // A fresh reader for each call, since its state is for one file. db changes only when the read
    // succeeds.
    DxfReader reader;
    return reader.Read(nativePath, db, error);
}

bool SaveDxf(const Database& db, const std::string& nativePath, std::wstring& error) {
    const std::wstring shown = Utf8ToWide(nativePath);
    std::unique_ptr<dimeModel> model = DxfWriter(db).Build();
    // Written in memory, then put at its name whole: a failed write never leaves half a drawing.
    char* buf = nullptr;
    std::size_t size = 0;
    FILE* mem = ::open_memstream(&buf, &size);
    bool ok = false;
    if (mem != nullptr) {
        {
            // The scope ends dime's output object before the stream under it is closed.
            dimeOutput out;
            if (out.setFileHandle(mem)) ok = model->write(&out);
        }
        // fclose stands first so that it runs even after a failed write. It also completes buf and
        // size, which a memory stream guarantees only after a flush or close.
        ok = std::fclose(mem) == 0 && ok;
    }
    std::string bytes;
    if (buf != nullptr) bytes.assign(buf, size);
    // The buffer of open_memstream belongs to the caller and is released with free, also when the
    // write failed. Freeing a null pointer does nothing.
    std::free(buf);
    if (!ok) {
        error = L"cannot write the DXF file " + shown + L": the drawing could not be converted";
        return false;
    }
    if (!WriteFileWhole(ToWindowsPath(nativePath).c_str(), bytes.data(), bytes.size())) {
        error = L"cannot write the DXF file " + shown + L": " + LastSystemErrorText();
        return false;
    }
    error.clear();
    return true;
}

}  // namespace drawing
