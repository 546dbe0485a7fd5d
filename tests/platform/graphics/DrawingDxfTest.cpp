// Drawings written as DXF and read back through dime.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "DrawingFixture.h"
#include "DxfReadBack.h"
#include "graphics/DrawingExport.h"
#include "winapi/Headless.h"

namespace {

constexpr double kDxfPi = 3.14159265358979323846;

std::string ReadDxf(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A DXF text file alternates lines: a numeric group code, then the value it describes.
struct Group {
    int code;
    std::string value;
};

/// The file's group pairs, as any DXF reader splits them; empty when a code is not a number.
std::vector<Group> Groups(const std::string& text) {
    std::vector<Group> out;
    std::istringstream in(text);
    std::string code, value;
    // Lines are taken in pairs, so a last line without a partner is dropped. The code needs no
    // trimming, since strtol skips leading blanks and stops at a carriage return.
    while (std::getline(in, code) && std::getline(in, value)) {
        char* end = nullptr;
        const long c = std::strtol(code.c_str(), &end, 10);
        if (end == code.c_str()) return {};
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        out.push_back({int(c), value});
    }
    return out;
}

}  // namespace

class DrawingDxfTest : public DrawingTest {};

TEST_F(DrawingDxfTest, RoundTripKeepsLayersChineseTextArcBulgesAndHatchBoundary) {
    const std::uint64_t raft = MakeLayer(L"筏板轮廓", huxColor(0, 96, 192), 35);
    // The long x has more digits than single precision holds. A DXF bulge is the tangent of a
    // quarter of the arc's angle: 0.4142 is a quarter circle, and −1 a clockwise half circle.
    const double x[] = {0, 123456.789012345, 8000, 0}, y[] = {0, 0, 6000, 6000}, bulge[] = {0, 0.41421356237309503, 0, -1};
    ASSERT_EQ(GraphicFunc::AddPolyCurve2d(4, x, y, nullptr, 1, bulge, 0.0), 0);
    ASSERT_EQ(GraphicFunc::AddText(L"筏板 R-1 h=0.80 m", 4000, 1500, nullptr, 33, 0, 400, kDxfPi / 6), 0);

    huxLayer off;
    off.SetName(L"等值线");
    huxColor red;
    red.SetColorIndex(1);
    off.SetColor(red);
    std::uint64_t offId = 0;
    ASSERT_EQ(GraphicFunc::SetLayer(off, 1, &offId), 0);
    // The layer is switched off and then made current, so the arc and the hatch land on a hidden
    // layer. They must still reach the file, which is why four entities are expected below.
    GraphicFunc::SetLayerProperty(offId, 1, 0);
    GraphicFunc::SetCurrentLayer(offId);
    ASSERT_EQ(GraphicFunc::AddArc2d(100, 200, 50, kDxfPi / 6, 2 * kDxfPi / 3), 0);
    const double hx[] = {0, 10, 10, 0}, hy[] = {0, 0, 5, 5};
    ASSERT_EQ(GraphicFunc::AddHatch(4, hx, hy, L"SOLID", 1.0), 0);
    (void)raft;

    const std::wstring path = WinPath("plan.dxf");
    ASSERT_TRUE(ExportCurrentDrawingDxf(path)) << LastExportError();
    const dxfread::Drawing d = dxfread::Read((dir / "plan.dxf").string());
    ASSERT_TRUE(d.ok);

    // Layers: the colour as the nearest palette entry and as true colour 0xRRGGBB; off = negative.
    const dxfread::Layer* l = d.FindLayer(L"筏板轮廓");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->trueColor, 0 * 65536 + 96 * 256 + 192);
    EXPECT_GT(l->color, 0);
    const dxfread::Layer* o = d.FindLayer(L"等值线");
    ASSERT_NE(o, nullptr);
    // Palette colour 1 is stored as −1 because the layer is off.
    EXPECT_EQ(o->color, -1);
    ASSERT_NE(d.FindLayer(L"0"), nullptr);

    // Entities are read back in the order they were drawn, and the checks below index them by it.
    ASSERT_EQ(d.entities.size(), 4u);
    const dxfread::Entity& pl = d.entities[0];
    EXPECT_EQ(pl.type, "LWPOLYLINE");
    EXPECT_EQ(pl.layer, L"筏板轮廓");
    EXPECT_EQ(pl.flags & 1, 1);  // closed
    ASSERT_EQ(pl.xs.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(pl.xs[i], x[i]) << i;
        EXPECT_FLOAT_EQ(pl.ys[i], y[i]) << i;
        EXPECT_FLOAT_EQ(pl.bulges[i], bulge[i]) << i;
    }
    // The file itself carries every digit (dime reads single precision).
    bool exactX = false, exactBulge = false;
    // Group 10 holds an x coordinate and 42 a bulge. The comparison is exact, so it passes only if
    // enough digits were written to restore the same double.
    for (const Group& gr : Groups(ReadDxf(dir / "plan.dxf"))) {
        exactX = exactX || (gr.code == 10 && std::strtod(gr.value.c_str(), nullptr) == x[1]);
        exactBulge = exactBulge || (gr.code == 42 && std::strtod(gr.value.c_str(), nullptr) == bulge[1]);
    }
    EXPECT_TRUE(exactX);
    EXPECT_TRUE(exactBulge);

    const dxfread::Entity& t = d.entities[1];
    EXPECT_EQ(t.type, "TEXT");
    EXPECT_EQ(t.text, L"筏板 R-1 h=0.80 m");
    EXPECT_EQ(t.layer, L"筏板轮廓");
    EXPECT_FLOAT_EQ(t.height, 400);
    // The drawing calls take radians and the file holds degrees: π/6 becomes 30, and the arc's end
    // of 2π/3 becomes 120.
    EXPECT_FLOAT_EQ(t.rotation, 30.0);
    EXPECT_EQ(t.hjust, 1);  // centre
    EXPECT_EQ(t.vjust, 2);  // middle

    const dxfread::Entity& a = d.entities[2];
    EXPECT_EQ(a.type, "ARC");
    EXPECT_EQ(a.layer, L"等值线");
    EXPECT_FLOAT_EQ(a.x, 100);
    EXPECT_FLOAT_EQ(a.y, 200);
    EXPECT_FLOAT_EQ(a.radius, 50);
    EXPECT_FLOAT_EQ(a.start, 30.0);
    EXPECT_FLOAT_EQ(a.end, 120.0);

    // The hatch as its boundary: a closed polyline through its outline.
    const dxfread::Entity& h = d.entities[3];
    EXPECT_EQ(h.type, "LWPOLYLINE");
    EXPECT_EQ(h.layer, L"等值线");
    EXPECT_EQ(h.flags & 1, 1);
    // Small whole numbers survive single precision unchanged, so the vectors can be compared
    // exactly.
    EXPECT_EQ(h.xs, (std::vector<double>{0, 10, 10, 0}));
    EXPECT_EQ(h.ys, (std::vector<double>{0, 0, 5, 5}));
}

TEST_F(DrawingDxfTest, FileIsWellFormedWithUniqueHandlesAndKnownOwners) {
    MakeLayer(L"A", huxColor(255, 0, 0), 25);
    huxLineType lt;
    lt.SetName(L"dash");
    // A positive length is a dash, a negative one a gap and zero a dot. The pattern's total is 200
    // + 100 + 0 + 100 = 400, which the file must state.
    lt.SetDashesByExplain(L"200,-100,0,-100");
    std::uint64_t dash = 0, line = 0;
    ASSERT_EQ(GraphicFunc::AddLineType(lt, &dash), 0);
    ASSERT_EQ(GraphicFunc::AddLine2d(0, 0, 10, 10, &line), 0);
    GraphicFunc::SetEntLineTypeAt(line, dash);
    ASSERT_EQ(GraphicFunc::AddCircle2d(5, 5, 2), 0);
    const double x[] = {0, 1, 2}, y[] = {0, 1, 0}, z[] = {0, 1, 2};
    ASSERT_EQ(GraphicFunc::AddPolyLine3d(3, x, y, z), 0);
    huxMText mt;
    mt.SetTextString(L"第一行\\P第二行");
    mt.SetHeight(3);
    ASSERT_EQ(GraphicFunc::AddMText(mt), 0);
    ASSERT_TRUE(ExportCurrentDrawingDxf(WinPath("a.dxf"))) << LastExportError();

    const std::vector<Group> g = Groups(ReadDxf(dir / "a.dxf"));
    // Groups returns nothing for a malformed file, and back() below needs at least one element.
    ASSERT_GT(g.size(), 100u);
    EXPECT_EQ(g.back().code, 0);
    EXPECT_EQ(g.back().value, "EOF");
    std::map<std::string, std::string> header;
    std::set<std::string> handles, owners;
    std::map<std::string, std::string> blockRecords;
    bool inHeader = true;
    for (std::size_t i = 0; i < g.size(); ++i) {
        // The header is kept apart from the handle check because $HANDSEED is also written with
        // group code 5 and would be taken for an object's handle. Each variable is a group 9 name
        // followed by its value.
        if (inHeader) {
            if (g[i].code == 9 && i + 1 < g.size()) header[g[i].value] = g[i + 1].value;
            inHeader = !(g[i].code == 0 && g[i].value == "ENDSEC");
            continue;
        }
        // Dimension styles carry their handle in group 105 and other objects in 5. A failed insert
        // means the handle was used twice.
        if (g[i].code == 5 || g[i].code == 105) {
            EXPECT_TRUE(handles.insert(g[i].value).second) << "handle " << g[i].value;
        }
        // Owner 0 stands for no owner, as with the top-level tables, so it names no object to look
        // up.
        if (g[i].code == 330 && g[i].value != "0") owners.insert(g[i].value);
        // The key is the record's handle, in the group right after its type, so the size of the
        // map is the number of records.
        if (g[i].code == 0 && g[i].value == "BLOCK_RECORD") blockRecords[g[i + 1].value] = g[i + 5].value;
    }
    EXPECT_EQ(header["$ACADVER"], "AC1018");
    EXPECT_EQ(header["$DWGCODEPAGE"], "ANSI_936");
    // Owners are checked after the whole file is read, since a reference may come before the
    // object it names.
    for (const std::string& h : owners) EXPECT_TRUE(handles.count(h)) << "owner " << h << " is not an object of the file";
    // Handles are hexadecimal. The seed is the next one to be given out, so it has to lie above
    // every handle in use.
    unsigned long long seed = std::stoull(header["$HANDSEED"], nullptr, 16);
    for (const std::string& h : handles) EXPECT_LT(std::stoull(h, nullptr, 16), seed) << h;
    ASSERT_EQ(blockRecords.size(), 2u);

    // The line type with its dash, gap, dot and gap; the line uses it.
    const dxfread::Drawing d = dxfread::Read((dir / "a.dxf").string());
    ASSERT_TRUE(d.ok);
    std::vector<std::string> types;
    for (const auto& e : d.entities) types.push_back(e.type);
    EXPECT_EQ(types, (std::vector<std::string>{"LINE", "CIRCLE", "POLYLINE", "MTEXT"}));
    std::string all = ReadDxf(dir / "a.dxf");
    EXPECT_NE(all.find("LTYPE\n  5\n"), std::string::npos);
    // Group 73 is the number of elements, 40 the pattern length and each 49 one element; a 74 of 0
    // marks it as plain, with no shape or text.
    EXPECT_NE(all.find(" 73\n4\n 40\n400.0\n 49\n200.0\n 74\n0\n 49\n-100.0\n 74\n0\n 49\n0.0\n"), std::string::npos);
    EXPECT_NE(all.find("  6\ndash\n"), std::string::npos);
    // The characters outside ASCII are written as \U+XXXX, while the paragraph mark \P passes
    // through as it is.
    EXPECT_NE(all.find("\\U+7B2C\\U+4E00\\U+884C\\P\\U+7B2C\\U+4E8C\\U+884C"), std::string::npos);
}

TEST_F(DrawingDxfTest, NamesAndTextsDxfCannotCarryAreMadeSafe) {
    // Forbidden characters become underscores and a blank name becomes a single one. DXF layer
    // names ignore case, so BEAM would fall together with Beam and gets a suffix.
    struct Case { const wchar_t* layer; const wchar_t* shownAs; } cases[] = {
        {L"梁/柱", L"梁_柱"}, {L"a:b*c", L"a_b_c"}, {L"Beam", L"Beam"}, {L"BEAM", L"BEAM_2"}, {L"  ", L"_"},
    };
    for (const Case& c : cases) {
        MakeLayer(c.layer, huxColor(1, 2, 3), 0);
        // A raw line break inside a value would shift every code and value after it, so both
        // control characters come back as blanks.
        ASSERT_EQ(GraphicFunc::AddText(L"第一\n第二\r", 0, 0, nullptr, 0, 0, 2.5, 0), 0);
    }
    ASSERT_TRUE(ExportCurrentDrawingDxf(WinPath("names.dxf"))) << LastExportError();
    const dxfread::Drawing d = dxfread::Read((dir / "names.dxf").string());
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.entities.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NE(d.FindLayer(cases[i].shownAs), nullptr) << i;
        // The text must refer to the changed layer name too, or it would point at a layer the file
        // does not define.
        EXPECT_EQ(d.entities[i].layer, cases[i].shownAs) << i;
        EXPECT_EQ(d.entities[i].text, L"第一 第二 ") << i;
    }
}

TEST_F(DrawingDxfTest, SaveDwgWritesDxfUnderTheNameWithItsExtensionAndSaysSo) {
    std::vector<std::wstring> log;
    // The sink holds a reference to the local log, so it is replaced at the end of the test,
    // before log goes away.
    headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
    ASSERT_EQ(GraphicFunc::AddLine2d(0, 0, 1, 1), 0);
    std::filesystem::create_directories(dir / "r.v1");
    // Only the last extension is replaced, so "qlc1.dwv" keeps its dot. The dot in the folder
    // "r.v1" must not be taken for the start of an extension.
    struct Case { const char* given; const char* written; } cases[] = {
        {"qlc1.dwv.dwg", "qlc1.dwv.dxf"}, {"plan.dwg", "plan.dxf"}, {"plan", "plan.dxf"}, {"r.v1/plan", "r.v1/plan.dxf"},
    };
    for (const Case& c : cases) {
        log.clear();
        const std::wstring given = WinPath(c.given);
        ASSERT_EQ(GraphicFunc::SaveDwg(given.c_str(), L""), 0) << c.given << ": " << GraphicFunc::LastErrorMessage();
        EXPECT_TRUE(std::filesystem::exists(dir / c.written)) << c.given;
        EXPECT_EQ(ReadDxf(dir / c.written).substr(0, 11), "  0\nSECTION") << c.given;
        if (std::string(c.given) != c.written) {
            EXPECT_FALSE(std::filesystem::exists(dir / c.given)) << c.given;
        }
        // One message per save is expected, which is why the log is cleared at the start of each
        // pass.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0], L"[drawing] " + WinPath(c.written) + L" written as DXF (AC1018) in place of " + given);
        std::filesystem::remove(dir / c.written);
    }
    // A folder that does not exist: failure, named, and nothing left behind.
    log.clear();
    const std::wstring missing = WinPath("no-such-folder/plan.dwg");
    EXPECT_NE(GraphicFunc::SaveDwg(missing.c_str(), L""), 0);
    // The error names the DXF file that was attempted, not the DWG name passed in.
    EXPECT_NE(GraphicFunc::LastErrorMessage().find(L"plan.dxf"), std::wstring::npos) << GraphicFunc::LastErrorMessage();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(L"not written"), std::wstring::npos);
    headless::SetLogSink({});
}

// Another program's reader: the Python DXF library's recovering loader decodes "\U+XXXX" as
// CAD programs do. The drawing is in millimetres and the Chinese text reads back as drawn.
TEST_F(DrawingDxfTest, AnotherReaderSeesMillimetresAndTheChineseTextAsDrawn) {
    MakeLayer(L"筏板轮廓", huxColor(255, 255, 0), 25);
    ASSERT_EQ(GraphicFunc::AddLine2d(0, 0, 6000, 0), 0);
    ASSERT_EQ(GraphicFunc::AddText(L"筏板 R-1 h=0.80 m", 3000, 100, nullptr, 33, 0, 300, 0), 0);
    ASSERT_TRUE(ExportCurrentDrawingDxf(WinPath("cn.dxf"))) << LastExportError();

    // The backslash before each dollar sign keeps the shell from expanding it inside the double
    // quotes. Errors from Python are merged into the output, so they show up in the failure
    // message.
    const std::string cmd =
        "/usr/bin/python3 -c \"import sys; from ezdxf import recover; d, a = recover.readfile(sys.argv[1]); "
        "print(d.header['\\$INSUNITS']); print(d.header['\\$MEASUREMENT']); "
        "[print(e.dxf.layer + '|' + e.dxf.text) for e in d.modelspace().query('TEXT')]\" " +
        (dir / "cn.dxf").string() + " 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        // A nonzero status covers a missing interpreter or library as well as a file that cannot
        // be loaded. If the pipe does not open at all, out stays empty and the comparison below
        // fails.
        ASSERT_EQ(pclose(p), 0) << out;
    }
    // In DXF an $INSUNITS of 4 means millimetres and a $MEASUREMENT of 1 means metric.
    EXPECT_EQ(out, "4\n1\n筏板轮廓|筏板 R-1 h=0.80 m\n");
}
