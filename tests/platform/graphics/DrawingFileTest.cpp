/*
 * Saves the current drawing, empties it, opens the file again and compares what comes back with
 * what was put in. Build() keeps the ids it receives, and the first test looks things up by those
 * same ids after opening, so ids have to survive the file. The other tests feed Open() files it
 * must refuse, and insert a saved drawing as a reference into another one. They share the drawing
 * behind drawing::Current(), so a test must save before it calls Reset().
 */
#include <fstream>
#include <iterator>

#include "DrawingFixture.h"
#include "winapi/Headless.h"

namespace {

// Binary mode returns the bytes unchanged, which the comparison of the file header needs. A file
// that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The stream closes when the function returns, so the file is complete before Open() reads it.
void WriteAll(const std::filesystem::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << s;
}

}  // namespace

class DrawingFileTest : public DrawingTest {
protected:
    // A small drawing: two layers (one hidden and locked), a style, a line type, a bulged
    // outline with three kinds of extended data, and a text.
    void Build() {
        raft = MakeLayer(L"筏板", huxColor::TrueColor2ACI(huxColor(0, 255, 255)), 35);
        huxTextStyle st;
        st.SetName(L"dravo_textstyle");
        st.SetWidthFactor(0.7);
        GraphicFunc::AddTextStyle(st, 1, &style);
        huxLineType lt;
        lt.SetName(L"dravo_dash_dot");
        lt.SetDashesByExplain(L"200,-100,20,-100");
        GraphicFunc::AddLineType(lt, &dash);

        const double x[] = {0, 6000, 6000, 0}, y[] = {0, 0, 4000, 4000}, bulge[] = {0, 0.5, 0, 0};
        // ASSERT_EQ leaves by a plain return, so Build() has to be void, and a failure ends
        // Build() but not the test that called it.
        ASSERT_EQ(GraphicFunc::AddPolyCurve2d(4, x, y, &outline, 1, bulge, 0.0), 0);
        GraphicFunc::SetEntLineTypeAt(outline, dash);
        huxXDataArray tag;
        // The value comes first and the type code second: huxXData(2, 5) is read back below as
        // type 5 holding the integer 2.
        tag.Add(huxXData(2, 5));
        tag.Add(huxXData(1.5e-3, 10));
        tag.Add(huxXData(L"筏板 R-3", 11));
        ASSERT_EQ(GraphicFunc::SetXDatasetAt(outline, L"qz_Raft", tag), 0);

        // MakeLayer() also makes the layer current, so this second call is why the reopened
        // drawing must report hidden as its current layer.
        hidden = MakeLayer(L"等值线标注", huxColor::ColorCFG[15], 18);
        // Property 1 set to 0 is read back as a layer that is off, property 2 set to 1 as one that
        // is locked.
        GraphicFunc::SetLayerProperty(hidden, 1, 0);
        GraphicFunc::SetLayerProperty(hidden, 2, 1);
        ASSERT_EQ(GraphicFunc::AddText(L"h=500", 3000, 2000, &text, 33, style, 250, 0.5), 0);
        huxCloudPic pic;
        // Gives the points (0, 0, 0), (10, 5, -1) and (20, 20, -2), with red running 0, 1, 2 so
        // that a change in point order shows up in the colors too.
        for (int k = 0; k < 3; ++k) pic.AddPoint(k * 10.0, k * k * 5.0, -k, huxColor(std::uint8_t(k), 2, 3));
        ASSERT_EQ(GraphicFunc::AddCloudPic(pic, &cloud), 0);
    }
    // Ids handed out while building; the tests use them after reopening to find the same objects.
    std::uint64_t raft = 0, hidden = 0, style = 0, dash = 0, outline = 0, text = 0, cloud = 0;
};

TEST_F(DrawingFileTest, SaveAndReopenKeepsLayersAndExtendedData) {
    Build();
    const std::wstring path = WinPath("结果图.vzd");
    ASSERT_EQ(GraphicFunc::SaveAs(path.c_str(), L""), 0) << GraphicFunc::LastErrorMessage();

    // Empties the drawing first, so that whatever the checks find can only have come from the
    // file.
    GraphicFunc::ClearCurrentMdl();
    drawing::Current().Reset();
    ASSERT_EQ(GraphicFunc::Open(path.c_str()), 0) << GraphicFunc::LastErrorMessage();

    std::uint64_t id = 0;
    ASSERT_EQ(GraphicFunc::GetLayerIDByName(L"筏板", &id), 0);
    // The layer must come back under its old id, not merely under its name.
    EXPECT_EQ(id, raft);
    huxLayer rec;
    ASSERT_EQ(GraphicFunc::GetLayerAt(raft, rec), 0);
    EXPECT_EQ(rec.GetColor(), huxColor::TrueColor2ACI(huxColor(0, 255, 255)));
    EXPECT_EQ(rec.GetLineWeight(), 35);
    ASSERT_EQ(GraphicFunc::GetLayerAt(hidden, rec), 0);
    EXPECT_FALSE(rec.IsOn());
    EXPECT_TRUE(rec.IsLocked());
    EXPECT_EQ(GraphicFunc::GetCurrentLayer(), hidden);

    huxXDataArray tag;
    ASSERT_EQ(GraphicFunc::GetXDatasetAt(outline, L"qz_Raft", tag), 0);
    ASSERT_EQ(tag.size(), 3u);
    EXPECT_EQ(tag[0].GetType(), 5);
    EXPECT_EQ(tag[0].Int(), 2);
    EXPECT_EQ(tag[1].Double(), 1.5e-3);
    EXPECT_EQ(tag[2].String(), L"筏板 R-3");

    const auto& db = drawing::Current();
    const drawing::Entity* e = db.FindEntity(outline);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->verts.size(), 4u);
    EXPECT_EQ(e->verts[1].bulge, 0.5);
    EXPECT_TRUE(e->closed);
    // The outline holds only the id of its line type; the dashes are found through the database
    // and must match the text "200,-100,20,-100" given in Build().
    EXPECT_EQ(db.ShownDashes(*e), (std::vector<double>{200, -100, 20, -100}));
    huxText t;
    ASSERT_EQ(GraphicFunc::GetTypedEntAt(text, t), 0);
    EXPECT_EQ(t.GetTextString(), L"h=500");
    EXPECT_EQ(t.GetAlignMode(), 33);
    EXPECT_EQ(t.GetRotation(), 0.5);
    // The factor was set on the text style, not on the text, so this also proves that the link
    // from text to style was kept.
    EXPECT_EQ(db.ShownWidthFactor(*db.FindEntity(text)), 0.7);

    const drawing::Entity* c = db.FindEntity(cloud);
    ASSERT_NE(c, nullptr);
    // Colors are packed with blue highest and red lowest: (2, 2, 3) becomes 0x030202.
    EXPECT_EQ(c->vertexColors, (std::vector<std::uint32_t>{0x030200, 0x030201, 0x030202}));
    EXPECT_EQ(c->pts3[2].y, 20);
    EXPECT_EQ(c->pts3[2].z, -2);

    // New ids never collide with loaded ones.
    std::uint64_t fresh = 0;
    ASSERT_EQ(GraphicFunc::AddPoint2d(1, 1, &fresh), 0);
    // The cloud got the last id in Build(), so a counter that started again after Open() would
    // fail here.
    EXPECT_GT(fresh, cloud);
}

TEST_F(DrawingFileTest, BadFilesAreRejectedAndTheDrawingKept) {
    Build();
    const std::wstring good = WinPath("good.vzd");
    ASSERT_EQ(GraphicFunc::SaveAs(good.c_str()), 0);
    const std::string bytes = ReadAll(dir / "good.vzd");
    ASSERT_EQ(bytes.substr(0, 8), std::string("VZDRAWG\x1A", 8));
    // Four bytes, lowest first, hold version 1. The length is passed because the literal contains
    // zero bytes, at which a plain conversion would stop.
    ASSERT_EQ(bytes.substr(8, 4), std::string("\x01\x00\x00\x00", 4));

    std::string future = bytes;
    // Byte 8 is the lowest byte of the version, so the file now claims version 99 while the rest
    // stays intact.
    future[8] = 99;
    WriteAll(dir / "future.vzd", future);
    // Half the file still has a good signature and version, so the error has to come from reading
    // the contents.
    WriteAll(dir / "short.vzd", bytes.substr(0, bytes.size() / 2));
    WriteAll(dir / "text.vzd", "just some text, not a drawing");

    struct Case { const char* file; const wchar_t* message; } cases[] = {
        {"future.vzd", L"has format version 99; this program reads version 1"},
        {"short.vzd", L"is damaged or truncated"},
        {"text.vzd", L"not a drawing file of this program"},
        {"missing.vzd", L"cannot open the drawing file"},
    };
    GraphicFunc::Open(good.c_str());
    // Counted with a filled drawing open, so that a failed Open() which cleared it would be
    // noticed.
    const std::size_t count = drawing::Current().entities.size();
    for (const auto& c : cases) {
        const std::wstring p = WinPath(c.file);
        EXPECT_NE(GraphicFunc::Open(p.c_str()), 0) << c.file;
        EXPECT_NE(GraphicFunc::LastErrorMessage().find(c.message), std::wstring::npos)
            << c.file << ": " << std::string(GraphicFunc::LastErrorMessage().begin(), GraphicFunc::LastErrorMessage().end());
        EXPECT_EQ(drawing::Current().entities.size(), count) << c.file;
    }
    EXPECT_NE(GraphicFunc::SaveAs(WinPath("no-such-folder/x.vzd").c_str()), 0);
    EXPECT_FALSE(GraphicFunc::LastErrorMessage().empty());
}

TEST_F(DrawingFileTest, ReferenceDrawingIsPlacedScaledAndCleared) {
    // The end point (100, 0) is scaled by 2 to (200, 0), turned by 90° to (0, 200) and moved by
    // (1000, 2000) to (1000, 2200).
    GraphicFunc::AddLine2d(0, 0, 100, 0);
    const std::wstring ref = WinPath("ref.vzd");
    ASSERT_EQ(GraphicFunc::SaveAs(ref.c_str()), 0);
    drawing::Current().Reset();
    std::uint64_t own = 0;
    GraphicFunc::AddPoint2d(5, 5, &own);
    ASSERT_EQ(GraphicFunc::InsertRefDrawing(ref.c_str(), 1000, 2000, 0, 0, 2.0, 3.14159265358979323846 / 2, 0), 0);
    // A reference to the live list, not a copy, so the checks after ClearRefDrawing() see the
    // removal.
    const auto& ents = drawing::Current().entities;
    ASSERT_EQ(ents.size(), 2u);
    EXPECT_NEAR(ents[1].pts[0].x, 1000, 1e-9);
    EXPECT_NEAR(ents[1].pts[1].x, 1000, 1e-9);
    EXPECT_NEAR(ents[1].pts[1].y, 2200, 1e-9);
    GraphicFunc::ClearRefDrawing();
    ASSERT_EQ(ents.size(), 1u);
    // The point drawn by the test itself must be the entity left, since only the inserted ones may
    // go.
    EXPECT_EQ(ents[0].id, own);
}

TEST_F(DrawingFileTest, InteractiveReferenceIsAnsweredByTheScript) {
    GraphicFunc::AddCircle2d(0, 0, 10);
    const std::wstring ref = WinPath("ref.vzd");
    ASSERT_EQ(GraphicFunc::SaveAs(ref.c_str()), 0);
    drawing::Current().Reset();
    headless::ClearAnswers();
    headless::SetLogSink([](const std::wstring&) {});
    // One answer carries both the file and the insertion point, split by a semicolon: the path,
    // then x = 500 and y = -20.
    headless::PushAnswer(headless::Kind::Prompt, ref + L";500,-20");
    struct P { double x = 0, y = 0; } p1, p2;
    std::wstring path;
    double v[3] = {1.0, 0.0, 1.0};
    ASSERT_EQ(GraphicFunc::InsertRefDrawingInteractive(L"", path, p1, p2, v[0], v[1], v[2]), 0);
    EXPECT_EQ(path, ref);
    EXPECT_EQ(p1.x, 500);
    EXPECT_EQ(p1.y, -20);
    ASSERT_EQ(drawing::Current().entities.size(), 1u);
    // The circle was saved with its center at (0, 0), so its new center is the insertion point
    // itself.
    EXPECT_EQ(drawing::Current().entities[0].pts[0].x, 500);
    EXPECT_NE(GraphicFunc::InsertRefDrawingInteractive(L"", path, p1, p2, v[0], v[1], v[2]), 0);  // no answer
    headless::SetLogSink({});
}
