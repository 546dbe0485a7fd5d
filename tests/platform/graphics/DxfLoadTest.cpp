// DXF files read into a drawing: what SaveDxf wrote comes back exact, block insertions expand by
// their transforms, damaged and binary files change nothing.
#include <chrono>
#include <cmath>
#include <fstream>

#include "DrawingFixture.h"

namespace {

constexpr double kLoadPi = 3.14159265358979323846;

using K = huxEntityKind;

// Entities store a layer id, not a name. An id without a layer gives "?", so a comparison fails
// with a readable value instead of a null pointer being followed.
std::wstring LayerName(const drawing::Database& db, const drawing::Entity& e) {
    const drawing::Layer* l = db.FindLayer(e.layer);
    return l ? l->rec.GetName() : L"?";
}

}  // namespace

class DxfLoadTest : public DrawingTest {
protected:
    // Binary mode keeps line ends and control bytes as given. The temporary stream is destroyed at
    // the end of its statement, so the file is closed before the path is returned.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string p = (dir / name).string();
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Leaves the id at its default; a caller that needs one sets it afterwards.
    static drawing::Entity Make(K kind, std::uint64_t layer) {
        drawing::Entity e;
        e.kind = kind;
        e.layer = layer;
        return e;
    }
};

TEST_F(DxfLoadTest, WhatSaveDxfWroteComesBackExact) {
    // A database of its own, so the current drawing plays no part in the round trip.
    drawing::Database src;
    drawing::Layer zh, off;
    zh.id = src.NewId();
    zh.rec.SetName(L"桩ZH");
    zh.rec.SetColor(huxColor(0, 128, 255));
    off.id = src.NewId();
    off.rec.SetName(L"AXIS");
    off.rec.SetOn(false);
    off.rec.SetLocked(true);
    src.layers.push_back(zh);
    src.layers.push_back(off);

    drawing::Entity line = Make(K::Line, off.id);
    // Single precision would lose these values: near 3456789 floats lie 0.25 apart, so 3456789.123
    // would come back as 3456789.
    line.pts = {{-2000, -2000}, {3456789.123, 14000.000001}};
    drawing::Entity circle = Make(K::Circle, zh.id);
    circle.pts = {{12900, -900}};
    circle.radius = 300;
    drawing::Entity arc = Make(K::Arc, zh.id);
    arc.pts = {{1, 2}};
    arc.radius = 0.1;
    // The angles are 30° and 315° in radians.
    arc.startAngle = kLoadPi / 6;
    arc.endAngle = 1.75 * kLoadPi;
    drawing::Entity poly = Make(K::PolyCurve2d, zh.id);
    // A bulge is the tangent of a quarter of the arc's angle: 0.4142 is tan(22.5°), a quarter
    // circle, and -1 is a half circle turning clockwise. The -1 stands on the last vertex, so it
    // bends the closing segment back to (0, 0) and would be lost if that segment were not written.
    poly.verts = {{0, 0, 0}, {1000, 0, 0.41421356237309503}, {1000, 1000, 0}, {0, 1000, -1}};
    poly.closed = true;
    drawing::Entity poly3 = Make(K::PolyLine3d, off.id);
    poly3.pts3 = {{0, 0, -1500}, {10, 20, -1500.5}, {30, 40, 0}};
    // Goes through pointers so that the id is set on the entity before it is copied into the list.
    // The order here is the order in which the checks below index the loaded entities.
    for (auto* e : {&line, &circle, &arc, &poly, &poly3}) {
        e->id = src.NewId();
        src.entities.push_back(*e);
    }
    const std::string path = (dir / "round.dxf").string();
    std::wstring error;
    ASSERT_TRUE(drawing::SaveDxf(src, path, error)) << error;

    drawing::Database db;
    ASSERT_TRUE(drawing::LoadDxf(db, path, error)) << error;
    EXPECT_TRUE(error.empty());
    // Must stop the test on a mismatch, as the lines below index entities 0 to 4.
    ASSERT_EQ(db.entities.size(), 5u);
    const drawing::Layer* l = db.FindLayerByName(L"桩ZH");
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->rec.IsOn());
    EXPECT_EQ(l->rec.GetColor().GetCOLORREF(), huxColor(0, 128, 255).GetCOLORREF());
    const drawing::Layer* a = db.FindLayerByName(L"AXIS");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->rec.IsOn());
    EXPECT_TRUE(a->rec.IsLocked());

    const auto& rl = db.entities[0];
    ASSERT_EQ(rl.kind, K::Line);
    EXPECT_EQ(LayerName(db, rl), L"AXIS");
    EXPECT_EQ(rl.pts[1].x, 3456789.123);  // exact, not single precision
    EXPECT_EQ(rl.pts[1].y, 14000.000001);
    const auto& rc = db.entities[1];
    ASSERT_EQ(rc.kind, K::Circle);
    EXPECT_EQ(rc.pts[0].x, 12900.0);
    EXPECT_EQ(rc.pts[0].y, -900.0);
    EXPECT_EQ(rc.radius, 300.0);
    const auto& ra = db.entities[2];
    ASSERT_EQ(ra.kind, K::Arc);
    EXPECT_EQ(ra.radius, 0.1);
    // Turning radians into degrees and back may round the last digits, so the angles get a
    // tolerance while the lengths are compared exactly.
    EXPECT_NEAR(ra.startAngle, kLoadPi / 6, 1e-14);  // written in degrees
    EXPECT_NEAR(ra.endAngle, 1.75 * kLoadPi, 1e-14);
    const auto& rp = db.entities[3];
    ASSERT_EQ(rp.kind, K::PolyCurve2d);
    EXPECT_TRUE(rp.closed);
    ASSERT_EQ(rp.verts.size(), 4u);
    EXPECT_EQ(rp.verts[1].bulge, 0.41421356237309503);
    EXPECT_EQ(rp.verts[3].bulge, -1.0);
    EXPECT_EQ(rp.verts[2].x, 1000.0);
    const auto& r3 = db.entities[4];
    ASSERT_EQ(r3.kind, K::PolyLine3d);
    ASSERT_EQ(r3.pts3.size(), 3u);
    EXPECT_EQ(r3.pts3[1].z, -1500.5);
    EXPECT_FALSE(r3.closed);
}

// A block of a line and a circle on layer "0" and a square on "B", inserted at (1000, 500)
// turned by 90°, scaled by 2, base point (10, 0); then inside a second block inserted on "OUTER"
// mirrored by its extrusion (0, 0, -1). By hand: (x, y) -> (1000 - 2y, 500 + 2(x - 10)).
TEST_F(DxfLoadTest, InsertionsExpandByTheirBlockTransforms) {
    // The text is made of pairs of lines, a group code and then its value. The first insertion
    // names "part" while the block is "PART", so block names must match whatever their case.
    const std::string text =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n2\n"
        "0\nLAYER\n2\nB\n70\n0\n62\n3\n6\nCONTINUOUS\n0\nLAYER\n2\nOUTER\n70\n0\n62\n-5\n6\nCONTINUOUS\n"
        "0\nENDTAB\n0\nENDSEC\n"
        "0\nSECTION\n2\nBLOCKS\n"
        "0\nBLOCK\n8\n0\n2\nPART\n70\n0\n10\n10.0\n20\n0.0\n30\n0.0\n"
        "0\nLINE\n8\n0\n10\n10\n20\n0\n30\n0\n11\n20\n21\n0\n31\n0\n"
        "0\nCIRCLE\n8\n0\n10\n10\n20\n5\n30\n0\n40\n3\n"
        "0\nARC\n8\nB\n10\n10\n20\n0\n30\n0\n40\n1\n50\n0\n51\n90\n"
        "0\nPOLYLINE\n8\nB\n66\n1\n70\n1\n10\n0\n20\n0\n30\n0\n"
        "0\nVERTEX\n8\nB\n10\n10\n20\n0\n42\n0.5\n0\nVERTEX\n8\nB\n10\n11\n20\n0\n0\nVERTEX\n8\nB\n10\n11\n20\n1\n"
        "0\nSEQEND\n8\nB\n"
        "0\nENDBLK\n8\n0\n"
        "0\nBLOCK\n8\n0\n2\nTWICE\n70\n0\n10\n0\n20\n0\n30\n0\n"
        "0\nINSERT\n8\n0\n2\nPART\n10\n0\n20\n0\n30\n0\n"
        "0\nENDBLK\n8\n0\n"
        "0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nINSERT\n8\nB\n2\npart\n10\n1000\n20\n500\n30\n0\n41\n2\n42\n2\n50\n90\n"
        "0\nINSERT\n8\nOUTER\n2\nTWICE\n10\n-100\n20\n0\n30\n0\n210\n0\n220\n0\n230\n-1\n"
        "0\nLWPOLYLINE\n8\nB\n90\n2\n70\n0\n10\n3456789.123\n20\n-0.5\n42\n1\n10\n3456790.123\n20\n-0.5\n"
        "0\nENDSEC\n0\nEOF\n";
    const std::string path = Write("blocks.dxf", text);
    drawing::Database db;
    std::wstring error;
    ASSERT_TRUE(drawing::LoadDxf(db, path, error)) << error;
    // Four entities from PART for each of the two insertions, plus the polyline that stands
    // directly in the section. TWICE adds nothing of its own.
    ASSERT_EQ(db.entities.size(), 9u);
    // The layer table gives OUTER the color -5, and a negative color means that the layer is off.
    EXPECT_FALSE(db.FindLayerByName(L"OUTER")->rec.IsOn());

    // First insertion: (1000 - 2y, 500 + 2(x - 10)); entities of "0" take the insertion's layer "B".
    const auto& line = db.entities[0];
    EXPECT_EQ(LayerName(db, line), L"B");
    EXPECT_NEAR(line.pts[0].x, 1000, 1e-9);
    EXPECT_NEAR(line.pts[0].y, 500, 1e-9);
    EXPECT_NEAR(line.pts[1].x, 1000, 1e-9);
    // The line's end (20, 0) goes to (1000 - 0, 500 + 2 * 10) = (1000, 520).
    EXPECT_NEAR(line.pts[1].y, 520, 1e-9);
    const auto& circle = db.entities[1];
    EXPECT_EQ(circle.kind, K::Circle);
    // The center (10, 5) goes to (1000 - 10, 500 + 0) = (990, 500), and the radius 3 doubles to 6.
    EXPECT_NEAR(circle.pts[0].x, 990, 1e-9);
    EXPECT_NEAR(circle.pts[0].y, 500, 1e-9);
    EXPECT_NEAR(circle.radius, 6, 1e-12);
    const auto& arc = db.entities[2];
    // The arc from 0° to 90° is only turned by the insertion's 90°, so it runs from 90° to 180°.
    EXPECT_NEAR(arc.startAngle, kLoadPi / 2, 1e-12);
    EXPECT_NEAR(arc.endAngle, kLoadPi, 1e-12);
    const auto& square = db.entities[3];
    ASSERT_EQ(square.kind, K::PolyCurve2d);
    ASSERT_EQ(square.verts.size(), 3u);
    EXPECT_TRUE(square.closed);
    EXPECT_NEAR(square.verts[2].x, 998, 1e-9);  // (11, 1)
    EXPECT_NEAR(square.verts[2].y, 502, 1e-9);
    // A turn and an equal scale in x and y leave the arc's angle alone, so the bulge stays as
    // written.
    EXPECT_EQ(square.verts[0].bulge, 0.5);

    // Second insertion: PART at the origin of TWICE, TWICE at (-100, 0) mirrored by its extrusion:
    // (x, y) -> (x - 10, y) -> (100 - (x - 10), y) = (110 - x, y). Entities of "0" take "OUTER"
    // (the inner insertion stands on "0" too).
    const auto& mline = db.entities[4];
    EXPECT_EQ(LayerName(db, mline), L"OUTER");
    // The line's end (20, 0) goes to (110 - 20, 0) = (90, 0).
    EXPECT_NEAR(mline.pts[1].x, 90, 1e-9);
    EXPECT_NEAR(mline.pts[1].y, 0, 1e-9);
    const auto& marc = db.entities[6];
    EXPECT_EQ(LayerName(db, marc), L"B");
    EXPECT_NEAR(marc.pts[0].x, 100, 1e-9);
    // Mirroring sends an angle a to 180° - a, so 0° becomes 180° and 90° stays. Start and end must
    // change places, or the arc would cover the other three quarters of the circle.
    EXPECT_NEAR(marc.startAngle, kLoadPi / 2, 1e-12);  // the quarter from +x to +y mirrored: +y to -x
    EXPECT_NEAR(marc.endAngle, kLoadPi, 1e-12);
    const auto& msquare = db.entities[7];
    EXPECT_EQ(msquare.verts[0].bulge, -0.5);  // the mirror turns the arc

    // This polyline passes through no insertion, so its coordinates must be exact.
    const auto& lw = db.entities[8];
    EXPECT_EQ(lw.verts[0].x, 3456789.123);
    EXPECT_EQ(lw.verts[1].x, 3456790.123);
    EXPECT_EQ(lw.verts[0].bulge, 1.0);
    EXPECT_FALSE(lw.closed);
}

// An arc squeezed by its insertion (x scaled by 2, y by 1) becomes the points of an ellipse, from its
// start angle counterclockwise to its end angle, either taken as its direction: 0° to 450° is the
// quarter from 0° to 90°, 19 points 5° apart from (2, 0) to (0, 1). End angles of 7.2e9° and start
// angles of 1e300° read in a moment, each arc within one turn (73 points at most).
TEST_F(DxfLoadTest, SqueezedArcsSweepAtMostOneTurnWhateverTheirAngles) {
    // Builds a file whose only entity is a unit arc in block Q, inserted with x scaled by 2 and y
    // by 1. The angles are passed as text so that a value such as 1e300 reaches the reader as
    // written.
    const auto file = [](const std::string& start, const std::string& end) {
        return "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nQ\n70\n0\n10\n0\n20\n0\n30\n0\n"
               "0\nARC\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n50\n" + start + "\n51\n" + end + "\n"
               "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
               "0\nINSERT\n8\n0\n2\nQ\n10\n0\n20\n0\n30\n0\n41\n2\n42\n1\n0\nENDSEC\n0\nEOF\n";
    };
    drawing::Database db;
    std::wstring error;
    ASSERT_TRUE(drawing::LoadDxf(db, Write("quarter.dxf", file("0", "450")), error));
    ASSERT_EQ(db.entities.size(), 1u);
    const auto& quarter = db.entities[0];
    ASSERT_EQ(quarter.kind, K::PolyCurve2d);
    ASSERT_EQ(quarter.verts.size(), 19u);
    EXPECT_NEAR(quarter.verts.front().x, 2, 1e-12);
    EXPECT_NEAR(quarter.verts.front().y, 0, 1e-12);
    // Vertex 6 lies 6 * 5° = 30° along the ellipse (2 cos t, sin t), where y is sin 30° = 0.5.
    EXPECT_NEAR(quarter.verts[6].x, 2 * std::cos(kLoadPi / 6), 1e-12);   // 30°
    EXPECT_NEAR(quarter.verts[6].y, 0.5, 1e-12);
    EXPECT_NEAR(quarter.verts.back().x, 0, 1e-12);
    EXPECT_NEAR(quarter.verts.back().y, 1, 1e-12);
    for (const auto& [start, end] : {std::pair<const char*, const char*>{"0", "7.2e9"}, {"1e300", "0"}, {"-1e300", "1e300"}}) {
        drawing::Database far;
        // The time limit guards against taking off one turn after another: 7.2e9° is 20 million
        // turns, and 1e300 - 360 is still 1e300 in a double, so such a loop would not end.
        const auto t0 = std::chrono::steady_clock::now();
        ASSERT_TRUE(drawing::LoadDxf(far, Write("far.dxf", file(start, end)), error)) << start << " " << end;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 1.0) << start;
        ASSERT_EQ(far.entities.size(), 1u) << start;
        EXPECT_GE(far.entities[0].verts.size(), 5u) << start;
        EXPECT_LE(far.entities[0].verts.size(), 73u) << start;
        // The points may start anywhere on the ellipse, so only its equation (x/2)² + y² = 1 is
        // checked.
        for (const auto& v : far.entities[0].verts) EXPECT_NEAR(v.x * v.x / 4 + v.y * v.y, 1, 1e-9) << start;
    }
}

// A block that inserts itself, directly or through another, is refused at once; nested blocks that
// draw nothing but insert the next four times (4^16 references) are refused by their count.
TEST_F(DxfLoadTest, SelfInsertingAndExplodingBlocksAreRefusedQuickly) {
    // Gives a block that holds nothing but the same insertion repeated, so a limit that counted
    // only drawn entities would not stop it.
    const auto block = [](const std::string& name, const std::string& inserts, int times) {
        std::string b = "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n0\n20\n0\n30\n0\n";
        for (int k = 0; k < times; ++k) b += "0\nINSERT\n8\n0\n2\n" + inserts + "\n10\n0\n20\n0\n30\n0\n";
        return b + "0\nENDBLK\n8\n0\n";
    };
    const auto file = [](const std::string& blocks, const std::string& first) {
        return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\n" + first +
               "\n10\n0\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n";
    };
    std::string chain;
    // B0 inserts B1 four times, each of those inserts B2 four times, and so on. The tenth level
    // alone makes 4^10 = 1048576 references, already past the limit of 1000000, while the file
    // itself stays small.
    for (int k = 0; k < 17; ++k) chain += block("B" + std::to_string(k), "B" + std::to_string(k + 1), 4);
    // In mutual.dxf block B inserts "a" in lower case, so the check for a block inside itself must
    // ignore case; the message quotes the name as the insertion spells it.
    const struct {
        const char* name;
        std::string text;
        const wchar_t* says;
        double seconds;
    } cases[] = {
        {"self.dxf", file(block("A", "A", 4), "A"), L"block \"A\" inserts itself", 1.0},
        {"mutual.dxf", file(block("A", "B", 1) + block("B", "a", 1), "A"), L"block \"a\" inserts itself", 1.0},
        {"chain.dxf", file(chain, "B0"), L"more than 1000000 entities and block references", 10.0},
    };
    // Shows that a file of at most 300 bytes is enough to ask for endless expansion, so its size
    // says nothing about the work.
    EXPECT_LE(cases[0].text.size(), 300u);
    for (const auto& c : cases) {
        drawing::Database db;
        std::wstring error;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(drawing::LoadDxf(db, Write(c.name, c.text), error)) << c.name;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The message is narrowed character by character, which stays readable for plain ASCII
        // text.
        EXPECT_NE(error.find(c.says), std::wstring::npos) << c.name << ": " << std::string(error.begin(), error.end());
        // Entities expanded before the refusal must not be left in the database.
        EXPECT_TRUE(db.entities.empty()) << c.name;
        EXPECT_LT(seconds, c.seconds) << c.name;
    }
}

TEST_F(DxfLoadTest, DamagedOrBinaryFilesChangeNothing) {
    // A whole file without a layer table, which must still load; cut.dxf is this text without its
    // closing ENDSEC and EOF.
    const std::string ok = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nA\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n";
    // Each case breaks one thing: a number with a letter after it, a section left open, a group
    // code that is no number, and the binary signature. That signature is built with its length of
    // 22 because it ends in a zero byte.
    struct Case {
        const char* name;
        std::string text;
        const wchar_t* says;
    } cases[] = {
        {"letters.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nA\n10\n1.5x\n20\n0\n0\nENDSEC\n0\nEOF\n", L"not a number"},
        {"cut.dxf", ok.substr(0, ok.find("0\nENDSEC")), L"ends inside"},
        {"code.dxf", "0\nSECTION\nxx\nENTITIES\n", L"group code"},
        {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "garbage", L"binary"},
    };
    for (const Case& c : cases) {
        drawing::Database db;
        // Relies on a new Database already having a layer.
        drawing::Entity keep = Make(K::Point, db.layers.front().id);
        keep.pts = {{1, 2}};
        db.entities.push_back(keep);
        std::wstring error;
        EXPECT_FALSE(drawing::LoadDxf(db, Write(c.name, c.text), error)) << c.name;
        EXPECT_NE(error.find(c.says), std::wstring::npos) << c.name << ": " << std::string(error.begin(), error.end());
        // The point put in beforehand must be the only entity: a failed load may neither add to
        // the drawing nor clear it.
        EXPECT_EQ(db.entities.size(), 1u) << c.name;
    }
    drawing::Database db;
    std::wstring error;
    EXPECT_TRUE(drawing::LoadDxf(db, Write("ok.dxf", ok), error)) << std::string(error.begin(), error.end());
    EXPECT_FALSE(drawing::LoadDxf(db, (dir / "missing.dxf").string(), error));
    // The one entity is the line from ok.dxf, still there after the load of the missing file
    // failed.
    EXPECT_EQ(db.entities.size(), 1u);
}

TEST_F(DxfLoadTest, ASwitchedCurrentDrawingIsCurrentUntilTheSwitchEnds) {
    // Taken before any switch and compared by address, so the checks tell the drawings apart by
    // identity, not by contents.
    drawing::Database& main = drawing::Current();
    drawing::Database preview, inner;
    {
        drawing::ScopedCurrent a(preview);
        EXPECT_EQ(&drawing::Current(), &preview);
        {
            // The end of this inner scope must bring back preview, the drawing that was current
            // just before, and not main.
            drawing::ScopedCurrent b(inner);
            EXPECT_EQ(&drawing::Current(), &inner);
        }
        EXPECT_EQ(&drawing::Current(), &preview);
    }
    EXPECT_EQ(&drawing::Current(), &main);
}
