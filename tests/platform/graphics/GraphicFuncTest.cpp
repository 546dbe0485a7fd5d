/*
 * Drives the GraphicFunc calls against the one drawing that drawing::Current() returns, then
 * checks what was stored, both through the same API and directly in the database records. The
 * usual path is a layer from MakeLayer, an Add call that fills in an id, a dataset attached to
 * that id, and a filter or lookup that has to find it again. Tests on the fixture share the
 * current drawing and its current layer, and count on starting without entities. Status codes are
 * 0 for success, so most checks compare with 0. The plain TEST cases need no drawing and compare
 * colours, arcs and conversions with values worked by hand.
 */
#include <cmath>
#include <cstring>
#include <functional>

#include "DrawingFixture.h"
#include "graphics/KovStPlan.h"
#include "graphics/huxDynamicDraw.h"
#include "graphics/huxInputPoint.h"
#include "winapi/Headless.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::size_t EntityCount() { return drawing::Current().entities.size(); }

}  // namespace

using GraphicFuncTest = DrawingTest;

// A labelled outline on a new layer, tagged with extended data, read back by set name.
TEST_F(GraphicFuncTest, LabelledPolylineCarriesExtendedDataOnItsLayer) {
    // No SetCurrentLayer follows, so MakeLayer has to leave the new layer current: the outline is
    // expected on it further down.
    const std::uint64_t layer = MakeLayer(L"计算结果1", huxColor::ColorCFG[15], 18);
    ASSERT_NE(layer, 0u);
    const double x[] = {0, 4000, 4000, 0}, y[] = {0, 0, 3000, 3000};
    std::uint64_t pl = 0, label = 0;
    // The 1 after the id closes the outline, so the first corner is not repeated as a fifth
    // vertex.
    ASSERT_EQ(GraphicFunc::AddPolyCurve2d(4, x, y, &pl, 1, nullptr, 0.0), 0);
    ASSERT_EQ(GraphicFunc::AddText(L"J-1", 2000, 1500, &label, 33, 0, 250, 0), 0);
    EXPECT_NE(pl, label);

    // The second constructor argument is the type code: 5 for the integer, 10 for the real number,
    // 11 for the string. The order of the Add calls fixes the item index that GetXDataAt takes
    // below.
    huxXDataArray items;
    items.Add(huxXData(7, 5));
    items.Add(huxXData(0.25, 10));
    items.Add(huxXData(L"筏板", 11));
    ASSERT_EQ(GraphicFunc::SetXDatasetAt(pl, L"qz_Raft", items), 0);

    huxXData d;
    ASSERT_EQ(GraphicFunc::GetXDataAt(pl, L"qz_Raft", 0, d), 0);
    EXPECT_EQ(d.GetType(), 5);
    EXPECT_EQ(d.Int(), 7);
    ASSERT_EQ(GraphicFunc::GetXDataAt(pl, L"qz_Raft", 1, d), 0);
    EXPECT_DOUBLE_EQ(d.Double(), 0.25);
    ASSERT_EQ(GraphicFunc::GetXDataAt(pl, L"qz_Raft", 2, d), 0);
    EXPECT_EQ(d.String(), L"筏板");
    // Three items occupy indices 0 to 2, so index 3 is the first one past the end and has to be
    // refused.
    EXPECT_NE(GraphicFunc::GetXDataAt(pl, L"qz_Raft", 3, d), 0);

    // HasXDatasetAt answers like a status code, 0 when the set is present. HasXDataset of the
    // dictionary below is a plain bool, so the two must not be swapped in a condition.
    EXPECT_EQ(GraphicFunc::HasXDatasetAt(pl, L"qz_Raft"), 0);
    EXPECT_NE(GraphicFunc::HasXDatasetAt(pl, L"qz_Dais"), 0);
    // The label lies on the same layer as the outline but was never tagged: a dataset belongs to
    // one entity, not to its layer.
    EXPECT_NE(GraphicFunc::HasXDatasetAt(label, L"qz_Raft"), 0);

    huxXDataArray back;
    ASSERT_EQ(GraphicFunc::GetXDatasetAt(pl, L"qz_Raft", back), 0);
    EXPECT_TRUE(back == items);
    huxXDataDict dict;
    ASSERT_EQ(GraphicFunc::GetXDataDictAt(pl, dict), 0);
    EXPECT_TRUE(dict.HasXDataset(L"qz_Raft"));
    EXPECT_FALSE(dict.HasXDataset(L"qz_Pile"));

    const drawing::Entity* e = drawing::Current().FindEntity(pl);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->layer, layer);
    EXPECT_TRUE(e->closed);
    EXPECT_EQ(drawing::Current().ShownColor(*e), 0x00FFFFFFu);  // configured 15, from the layer
    // No line weight was given to the outline itself, so the 18 can come only from the layer.
    EXPECT_EQ(drawing::Current().ShownLineWeight(*e), 18);
}

// Every failing entity call answers non-zero and leaves the drawing and the id untouched.
TEST_F(GraphicFuncTest, FailedEntityCallCreatesNothing) {
    const double nan = std::nan("");
    // The arrays of two differ in a single value, so the NaN case can fail for no reason but the
    // NaN. The arrays of one serve the vertex count.
    const double x2[] = {0, 1}, y2[] = {0, 1}, ybad[] = {0, nan}, x1[] = {0}, y1[] = {0};
    // Wrapping the calls as functions of the id pointer lets one loop make the same three checks
    // on calls with quite different parameters. The lambdas capture the arrays by reference, so
    // these must outlive the loop.
    struct Case {
        const char* what;
        std::function<int(std::uint64_t*)> call;
    } cases[] = {
        {"polycurve of one vertex", [&](std::uint64_t* id) { return GraphicFunc::AddPolyCurve2d(1, x1, y1, id, 0); }},
        {"polycurve with NaN", [&](std::uint64_t* id) { return GraphicFunc::AddPolyCurve2d(2, x2, ybad, id, 0); }},
        {"polycurve without arrays", [&](std::uint64_t* id) { return GraphicFunc::AddPolyCurve2d(2, nullptr, y2, id, 0); }},
        {"polycurve negative width", [&](std::uint64_t* id) { return GraphicFunc::AddPolyCurve2d(2, x2, y2, id, 0, nullptr, -1); }},
        {"circle radius 0", [&](std::uint64_t* id) { return GraphicFunc::AddCircle2d(0, 0, 0, id); }},
        {"arc radius -1", [&](std::uint64_t* id) { return GraphicFunc::AddArc2d(0, 0, -1, 0, 1, id); }},
        {"line with infinity", [&](std::uint64_t* id) { return GraphicFunc::AddLine2d(0, 0, INFINITY, 0, id); }},
        {"text without string", [&](std::uint64_t* id) { return GraphicFunc::AddText(nullptr, 0, 0, id, 0, 0, 1, 0); }},
        {"text at NaN", [&](std::uint64_t* id) { return GraphicFunc::AddText(L"a", nan, 0, id, 0, 0, 1, 0); }},
        {"hatch of two points", [&](std::uint64_t* id) { return GraphicFunc::AddHatch(2, x2, y2, L"SOLID", 0, id); }},
    };
    for (const auto& c : cases) {
        // A value no call would hand out in an empty drawing: if it is still there afterwards, the
        // failed call did not write to the id.
        std::uint64_t id = 12345;
        EXPECT_NE(c.call(&id), 0) << c.what;
        EXPECT_EQ(id, 12345u) << c.what;
        // Counted inside the loop because an entity left behind would also fail the cases after
        // it; the first name reported is then the one that created it.
        EXPECT_EQ(EntityCount(), 0u) << c.what;
    }
    huxXDataArray items;
    items.Add(huxXData(1, 5));
    // The drawing is still empty here, so neither 0 nor 999 can name an entity, and 999 names no
    // layer.
    EXPECT_NE(GraphicFunc::SetXDatasetAt(0, L"qz_Raft", items), 0);
    EXPECT_NE(GraphicFunc::SetXDatasetAt(999, L"qz_Raft", items), 0);
    EXPECT_NE(GraphicFunc::SetCurrentLayer(999), 0);
}

TEST_F(GraphicFuncTest, FilterByLayerAndExtendedData) {
    const std::uint64_t beams = MakeLayer(L"地基梁", huxColor(0, 255, 255), 18);
    std::uint64_t b[3];
    // The loop index is both the position in b and the tagged value, so expected results can be
    // read off: "== 1" must give b[1], and ">= 1" must give b[1] and b[2].
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(GraphicFunc::AddLine2d(0, i * 1000.0, 5000, i * 1000.0, &b[i]), 0);
        huxXDataArray tag;
        tag.Add(huxXData(i, 5));
        ASSERT_EQ(GraphicFunc::SetXDatasetAt(b[i], L"qz_Diliang", tag), 0);
    }
    // The second layer becomes current on creation, so the line and the text below land on it.
    // They stay untagged, to show that a comparison of extended data passes over entities without
    // the set.
    const std::uint64_t ties = MakeLayer(L"拉梁", huxColor(174, 238, 249), 18);
    std::uint64_t t0 = 0, mt = 0;
    ASSERT_EQ(GraphicFunc::AddLine2d(0, 0, 0, 5000, &t0), 0);
    huxMText m;
    m.SetTextString(L"说明\\P第二行");
    m.SetAlignMode(49);
    ASSERT_EQ(GraphicFunc::AddMText(m, &mt), 0);

    // The expected ids stand in order of creation, because the vectors are compared element by
    // element. A condition that matches nothing, such as an unknown layer or item 1 of a set
    // holding one item, still counts as a successful filter with an empty result.
    struct Case {
        const char* what;
        huxCondition cond;
        std::vector<std::uint64_t> expect;
    } cases[] = {
        {"on beam layer", hucEntOnLayer(beams), {b[0], b[1], b[2]}},
        {"on tie layer by name", hucEntOnLayer(L"拉梁"), {t0, mt}},
        {"either layer", hucEntOnLayer(beams) | hucEntOnLayer(ties), {b[0], b[1], b[2], t0, mt}},
        {"tagged item 0 == 1", hucEntOnLayer(beams) & hucEntHasXDataset(L"qz_Diliang") &
                                   hucCompareXData(L"qz_Diliang", 0, L"==", huxXData(1, 5)),
         {b[1]}},
        {"tagged item 0 >= 1", hucCompareXData(L"qz_Diliang", 0, L">=", huxXData(1, 5)), {b[1], b[2]}},
        {"item out of range", hucCompareXData(L"qz_Diliang", 1, L"==", huxXData(0, 5)), {}},
        {"multi-line texts", hucEntIsA(huxMText::Desc()), {mt}},
        {"unknown layer", hucEntOnLayer(L"none"), {}},
    };
    for (const auto& c : cases) {
        huxSelection sel{huxFilter(c.cond)};
        sel.Add(777);  // stale content is replaced
        ASSERT_EQ(GraphicFunc::FilterEntities(sel), 0) << c.what;
        EXPECT_EQ(std::vector<std::uint64_t>(sel.Ids().begin(), sel.Ids().end()), c.expect) << c.what;
    }
}

// The upper-structure plan draws its columns on "砼柱" and walls on "砼墙" with "STPLAN" {kind, number},
// leaving out hidden groups; set names are found whatever their letter case ("StPlan" of the member
// search, "STPLAN" of the check sheets).
TEST_F(GraphicFuncTest, PlanMembersCarryTheirIdentityWhateverTheSetNameCase) {
    stpPlanMember column, wall, bad;
    column.kind = 11, column.number = 2, column.x = {0, 600, 600, 0}, column.y = {0, 0, 600, 600};
    wall.kind = 1, wall.number = 1, wall.x = {0, 3000, 3000, 0}, wall.y = {1000, 1000, 1200, 1200};
    bad.kind = 11, bad.number = 3, bad.x = {0, 1}, bad.y = {0, 1};  // no outline: not drawn
    // DrawPlanBase gets no members as arguments: it draws the list set here, which stays in force
    // for both draws until it is replaced.
    SetPlanMembers({column, wall, bad});
    stpPlanDrawMode mode;
    mode.SetToPredefinedMode(3);
    // Made current before the plan is drawn on layers of its own, so the check after the call
    // shows that DrawPlanBase puts the caller's current layer back.
    const std::uint64_t current = MakeLayer(L"计算结果1", huxColor(255, 255, 255), 18);
    ASSERT_EQ(DrawPlanBase(mode, 3), 0);
    EXPECT_EQ(GraphicFunc::GetCurrentLayer(), current);
    ASSERT_EQ(EntityCount(), 2u);
    // Returns a plain vector so that the results of two different conditions can be compared
    // whole.
    const auto found = [](const huxCondition& c) {
        huxSelection sel{huxFilter(c)};
        GraphicFunc::FilterEntities(sel);
        return std::vector<std::uint64_t>(sel.Ids().begin(), sel.Ids().end());
    };
    // Two members were given with kind 11, but number 3 has no outline and was not drawn, so kind
    // and number together must lead to one entity.
    const std::vector<std::uint64_t> byPlan = found(hucStPlanCompare(11, 2));
    ASSERT_EQ(byPlan.size(), 1u);
    // Finds the column a second way, by layer and item 1 of the set, and must arrive at the same
    // id. The values compared are built without a type code here.
    EXPECT_EQ(found(hucEntOnLayer(L"砼柱") & hucCompareXData(L"STPLAN", 1, L"==", huxXData(2))), byPlan);
    EXPECT_EQ(found(hucEntOnLayer(L"砼墙") & hucCompareXData(L"stplan", 0, L"==", huxXData(1))).size(), 1u);
    EXPECT_EQ(GraphicFunc::HasXDatasetAt(byPlan[0], L"StPlan"), 0);
    huxXData item;
    ASSERT_EQ(GraphicFunc::GetXDataAt(byPlan[0], L"StPlan", 1, item), 0);
    EXPECT_EQ(item.Int(), 2);
    // Hidden columns and walls: nothing more is drawn.
    mode.HideGroup(2);
    mode.HideGroup(3);
    DrawPlanBase(mode, 3);
    // Still 2: the entities of the first draw stay, and the second call adds none. Hiding a group
    // affects what is drawn next, not what is already there.
    EXPECT_EQ(EntityCount(), 2u);
    // The member list is kept outside the drawing, so it is emptied here to keep these members out
    // of later tests.
    SetPlanMembers({});
}

// The override colour is stored as the four bytes R, G, B, method; cleared, entities follow their layer.
TEST_F(GraphicFuncTest, OverrideColorBytesAndLayerColour) {
    // Red is chosen to differ from the yellow override, so the shown colour tells whether an
    // entity uses its own colour or that of its layer.
    const std::uint64_t layer = MakeLayer(L"柱", huxColor(255, 0, 0), 35);
    huxColor hi;
    hi.SetRGB(255, 255, 0);
    ASSERT_EQ(GraphicFunc::SetOverrideColor(hi), 0);
    std::uint64_t a = 0, b = 0;
    ASSERT_EQ(GraphicFunc::AddCircle2d(0, 0, 10, &a), 0);
    ASSERT_EQ(GraphicFunc::ClearOverrideColor(), 0);
    ASSERT_EQ(GraphicFunc::AddCircle2d(0, 0, 20, &b), 0);

    const auto& db = drawing::Current();
    const unsigned char expect[4] = {0xFF, 0xFF, 0x00, 0xC2};
    // Compares raw memory rather than getters, which pins the byte layout of huxColor: a reordered
    // or added leading field would break this line. ShownColor below packs red into the lowest
    // byte instead, so yellow reads 0x0000FFFF.
    EXPECT_EQ(std::memcmp(&db.FindEntity(a)->color, expect, 4), 0);
    EXPECT_EQ(db.ShownColor(*db.FindEntity(a)), 0x0000FFFFu);  // 0x00BBGGRR yellow
    EXPECT_TRUE(db.FindEntity(b)->color.IsByLayer());
    EXPECT_EQ(db.ShownColor(*db.FindEntity(b)), 0x000000FFu);  // red layer

    ASSERT_EQ(GraphicFunc::SetEntColorAt(b, huxColor::ColorCFG[11]), 0);
    EXPECT_EQ(db.FindEntity(b)->color, huxColor::ColorCFG[11]);
    // An explicit colour replaces the layer's colour for display but must not move the entity to
    // another layer.
    EXPECT_EQ(db.FindEntity(b)->layer, layer);
}

TEST_F(GraphicFuncTest, LayerPropertiesLocksAndLookup) {
    const std::uint64_t a = MakeLayer(L"A", huxColor(1, 2, 3), 18);
    const std::uint64_t b = MakeLayer(L"B", huxColor(1, 2, 3), 18);
    std::uint64_t found = 0;
    EXPECT_EQ(GraphicFunc::GetLayerIDByName(L"B", found), 0);
    EXPECT_EQ(found, b);
    // Takes the id by pointer where the lookup above takes it by reference, so both forms are
    // covered.
    EXPECT_NE(GraphicFunc::GetLayerIDByName(L"C", &found), 0);

    // SetLayer of an existing name updates it and answers the same id.
    huxLayer upd;
    upd.SetName(L"A");
    upd.SetColor(huxColor(9, 9, 9));
    std::uint64_t again = 0;
    // The record is matched by name, not by id: upd carries no id, yet the id answered has to be
    // that of the existing layer.
    ASSERT_EQ(GraphicFunc::SetLayer(upd, 1, &again), 0);
    EXPECT_EQ(again, a);
    huxLayer rec;
    ASSERT_EQ(GraphicFunc::GetLayerAt(a, rec), 0);
    EXPECT_EQ(rec.GetColor(), huxColor(9, 9, 9));
    upd.SetName(L"New");
    EXPECT_NE(GraphicFunc::SetLayer(upd, 0, &again), 0);  // update only: no such layer

    auto locked = [](std::uint64_t id) { huxLayer l; GraphicFunc::GetLayerAt(id, l); return l.IsLocked(); };
    huxSelection sel;
    // The selection holds a layer id, and with these flags it names the layer to spare: b is
    // selected, yet a is the one that gets locked.
    sel.Add(b);
    GraphicFunc::LockLayerBySel(sel, 1, 1, 0);
    EXPECT_TRUE(locked(a));
    EXPECT_FALSE(locked(b));
    // Both points lie at the same place, so a difference in IsPickable can come only from the lock
    // on the layer. A locked layer can still be current and take new entities.
    std::uint64_t onA = 0, onB = 0;
    GraphicFunc::SetCurrentLayer(a);
    GraphicFunc::AddPoint2d(0, 0, &onA);
    GraphicFunc::SetCurrentLayer(b);
    GraphicFunc::AddPoint2d(0, 0, &onB);
    EXPECT_FALSE(GraphicFunc::IsPickable(onA));
    EXPECT_TRUE(GraphicFunc::IsPickable(onB));
    // An empty selection spares nothing, and the first flag is now 0, so a is unlocked. The point
    // already on it becomes pickable again without being touched.
    GraphicFunc::LockLayerBySel(huxSelection(), 0, 1, 0);
    EXPECT_FALSE(locked(a));
    EXPECT_TRUE(GraphicFunc::IsPickable(onA));
    // The ids a and b are used again below, so this call has to leave the layers in place.
    GraphicFunc::ClearCurrentMdl();

    // A hidden layer drops out of the extents.
    GraphicFunc::SetCurrentLayer(a);
    GraphicFunc::AddLine2d(0, 0, 10, 10);
    GraphicFunc::SetCurrentLayer(b);
    GraphicFunc::AddLine2d(100, 100, 110, 120);
    double x0, y0, x1, y1;
    // With both layers shown the box reaches from (0, 0) to (110, 120). Once b is hidden, only the
    // line on a counts and the corner falls back to (10, 10).
    ASSERT_EQ(GraphicFunc::GetBoundBox(x0, y0, x1, y1), 0);
    EXPECT_DOUBLE_EQ(x1, 110);
    ASSERT_EQ(GraphicFunc::SetLayerProperty(b, 1, 0), 0);
    ASSERT_EQ(GraphicFunc::GetBoundBox(x0, y0, x1, y1), 0);
    EXPECT_DOUBLE_EQ(x1, 10);
    EXPECT_DOUBLE_EQ(y1, 10);
}

// Bulge b = tan(theta/4): hand values of the arc through two vertices.
TEST(BulgeArc, CentreRadiusAndAngles) {
    // A bulge of 1 gives theta = 4 * atan(1) = π, a half circle: on a chord of 2 the radius is 1,
    // the centre (1, 0), and the start vertex lies at angle π. A bulge of tan(π/8) gives a quarter
    // turn, and on a chord of √2 the radius is again 1. The sign gives the direction, positive
    // being counter-clockwise.
    struct Case {
        drawing::Vertex a, b;
        double cx, cy, r, a0, a1;
        bool ccw;
    } cases[] = {
        {{0, 0, 1.0}, {2, 0}, 1, 0, 1, kPi, 0, true},                   // half circle below, counter-clockwise
        {{0, 0, -1.0}, {2, 0}, 1, 0, 1, kPi, 0, false},                 // half circle above, clockwise
        {{1, 0, std::tan(kPi / 8)}, {0, 1}, 0, 0, 1, 0, kPi / 2, true}, // quarter circle about the origin
        {{0, 1, -std::tan(kPi / 8)}, {1, 0}, 0, 0, 1, kPi / 2, 0, false},
    };
    for (const auto& c : cases) {
        double cx, cy, r, a0, a1;
        bool ccw;
        ASSERT_TRUE(drawing::BulgeArc(c.a, c.b, cx, cy, r, a0, a1, ccw));
        EXPECT_NEAR(cx, c.cx, 1e-12);
        EXPECT_NEAR(cy, c.cy, 1e-12);
        EXPECT_NEAR(r, c.r, 1e-12);
        // The remainder folds the difference into [-π, π], so angles a whole turn apart, such as π
        // and -π, count as equal.
        EXPECT_NEAR(std::remainder(a0 - c.a0, 2 * kPi), 0, 1e-12);
        EXPECT_NEAR(std::remainder(a1 - c.a1, 2 * kPi), 0, 1e-12);
        EXPECT_EQ(ccw, c.ccw);
    }
    double cx, cy, r, a0, a1;
    bool ccw;
    // A bulge of 0 is a straight segment, which has no centre or radius, so the answer is false
    // and the outputs carry no meaning.
    EXPECT_FALSE(drawing::BulgeArc({0, 0, 0}, {1, 0}, cx, cy, r, a0, a1, ccw));
}

// The sweep counter-clockwise from start to end lies in (0, 2π]: equal directions (equal angles, or a
// whole turn apart) sweep a whole turn, never 0 (an arc drawn as nothing).
TEST(ArcSweep, CounterClockwiseWithinAWholeTurnAndEqualAnglesAWholeTurn) {
  const double pi = std::acos(-1.0);
  // The sweep is end minus start, shifted by whole turns into the range. From 3π to π/2 that is
  // -5π/2 + 4π = 3π/2; from 0 to 4π + 1 it is 1. The step of 1e-3 guards against a tolerance that
  // would take nearly equal angles for equal and turn a tiny arc into a full circle.
  const struct Case {
    double start, end, sweep;
  } cases[] = {{0, pi / 2, pi / 2},        {pi / 2, 0, 3 * pi / 2}, {0, 0, 2 * pi},         {1.25, 1.25, 2 * pi},
               {-pi / 2, -pi / 2, 2 * pi}, {0, 2 * pi, 2 * pi},     {-pi / 2, pi / 2, pi},   {3 * pi, pi / 2, 3 * pi / 2},
               {0, 4 * pi + 1, 1},         {7, 7 + 1e-3, 1e-3},     {2, 1, 2 * pi - 1}};
  for (const Case& c : cases) EXPECT_NEAR(drawing::ArcSweep(c.start, c.end), c.sweep, 1e-12) << c.start << " " << c.end;
}

TEST(HuxColor, PaletteRatioScaleAndConfiguredColours) {
    // The triple 250, 250, 5 is no pure palette colour and has to land on the nearest one, index
    // 2.
    struct Case { int r, g, b, index; } cases[] = {{255, 0, 0, 1}, {250, 250, 5, 2}, {0, 0, 255, 5}, {255, 255, 255, 7}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        huxColor t;
        t.SetColorMethod(192);
        t.SetRGB(c.r, c.g, c.b);
        huxColor i = huxColor::TrueColor2ACI(t);
        EXPECT_EQ(i.GetColorMethod(), huxColor::ByACI);
        EXPECT_EQ(i.GetColorIndex(), c.index) << c.r << "," << c.g << "," << c.b;
    }
    // Blue - cyan - green - yellow - red in four equal steps; out-of-range ratios clamp.
    struct R { double ratio; std::uint32_t rgb; } ratios[] = {
        {-0.5, 0xFF0000}, {0.0, 0xFF0000}, {0.25, 0xFFFF00}, {0.5, 0x00FF00}, {0.75, 0x00FFFF}, {1.0, 0x0000FF}, {7.0, 0x0000FF}, {0.125, 0xFF8000}};
    // The expected values are 0x00BBGGRR, so 0xFF0000 is blue, not red. Ratio 0.125 is halfway
    // through the first quarter, from blue to cyan: blue stays at FF and green reaches half, 0x80,
    // which gives 0xFF8000.
    for (const auto& r : ratios) {
        huxColor c = GraphicFunc::ColorByRatio(r.ratio);
        EXPECT_EQ(c.GetColorMethod(), 0xC2);
        EXPECT_EQ(c.GetCOLORREF(), r.rgb) << r.ratio;
    }
    EXPECT_EQ(huxColor::ColorCFG[15].GetCOLORREF(), 0x00FFFFFFu);
    EXPECT_EQ(huxColor::ColorByLayer.GetColorMethod(), 0xC0);
}

TEST(HuxXData, TypeCodesAndConversions) {
    EXPECT_EQ(huxXData(3, 5).Int(), 3);
    EXPECT_DOUBLE_EQ(huxXData(3, 5).Double(), 3.0);
    // The type follows the code given, not the C++ type of the argument: an int with code 10 is
    // stored as a real number.
    EXPECT_EQ(huxXData(3, 10).GetType(), 10);
    // Conversion to an integer cuts toward zero; rounding down would give -3.
    EXPECT_EQ(huxXData(-2.75, 10).Int(), -2);
    EXPECT_EQ(huxXData(0.1, 10).String(), L"0.1");
    EXPECT_DOUBLE_EQ(huxXData(L"2.5", 11).Double(), 2.5);
    // Text that is no number converts to 0 without an error, so a caller cannot tell it from a
    // real 0 by the value alone.
    EXPECT_EQ(huxXData(L"abc", 11).Int(), 0);
    EXPECT_EQ(huxXData(std::int64_t(12), 5).String(), L"12");
    EXPECT_TRUE(huxXData().IsEmpty());

    huxLineType lt;
    EXPECT_TRUE(lt.SetDashesByExplain(L"200,-100,20,-100"));
    EXPECT_EQ(lt.GetDashes(), (std::vector<double>{200, -100, 20, -100}));
    // The first number is valid and the second is not, so the text must be read to the end before
    // the stored dashes are replaced. Otherwise the size check below would find a half-read list.
    EXPECT_FALSE(lt.SetDashesByExplain(L"200,x"));
    EXPECT_FALSE(lt.SetDashesByExplain(L""));
    EXPECT_EQ(lt.GetDashes().size(), 4u);  // unchanged
}

namespace {
class TagMonitor : public huxInputPointMoniter {
public:
    // Counts the call before looking at any entity, so a hover over nothing can be told from a
    // monitor that was not called. The first entity carrying the set decides the tooltip, and the
    // others are ignored. The number shown is the tag plus one: tag 4 gives "桩 5".
    int ShowHoverInfo(huxInputPoint& pt, huxInputPointMonitorResult& res) override {
        ++calls;
        for (std::uint64_t id : pt.EntitiesPicked()) {
            huxXData d;
            if (GraphicFunc::GetXDataAt(id, L"qz_Pile", 0, d) == 0) {
                res.SetTooltipString((L"桩 " + std::to_wstring(d.Int() + 1)).c_str());
                return 0;
            }
        }
        return 0;
    }
    int calls = 0;
};
}  // namespace

TEST_F(GraphicFuncTest, HoverMonitorSeesEntitiesUnderTheCursor) {
    std::uint64_t pile = 0;
    ASSERT_EQ(GraphicFunc::AddCircle2d(1000, 1000, 400, &pile), 0);
    huxXDataArray tag;
    tag.Add(huxXData(4, 5));
    GraphicFunc::SetXDatasetAt(pile, L"qz_Pile", tag);
    {
        // The inner scope ends the monitor's life while it is enabled, so the count after it can
        // show that the destructor took it off.
        TagMonitor m;
        EXPECT_EQ(m.Enable(0), 0);
        // The point (1400, 1000) is exactly one radius of 400 from the centre, so it lies on the
        // curve. The centre itself is 400 away from the curve, far beyond the reach of 10: a
        // circle is picked by its line, not by its inside. The monitor is called both times.
        EXPECT_EQ(huxInputPointMoniter::NotifyHover(1400, 1000, 10), L"桩 5");   // on the circle
        EXPECT_EQ(huxInputPointMoniter::NotifyHover(1000, 1000, 10), L"");       // at the centre
        EXPECT_EQ(m.calls, 2);
        EXPECT_EQ(m.Disable(), 0);
        EXPECT_NE(m.Disable(), 0);
        huxInputPointMoniter::NotifyHover(1400, 1000, 10);
        EXPECT_EQ(m.calls, 2);
        // Enabled again on purpose, because after the Disable above the destructor would have
        // nothing left to undo.
        EXPECT_EQ(m.Enable(0), 0);
    }
    EXPECT_EQ(huxInputPointMoniter::EnabledCount(), 0);  // the destructor disabled it
}

TEST_F(GraphicFuncTest, RubberLineAnsweredFromThePickQueue) {
    // Answers queued earlier would be taken first and shift the ones pushed here, so the queue is
    // emptied before use.
    headless::ClearAnswers();
    headless::SetLogSink([](const std::wstring&) {});
    headless::PushAnswer(headless::Kind::Pick, L"0,0; 1500,200,3");
    headless::PushAnswer(headless::Kind::Pick, L"1,x");
    std::vector<double> p;
    EXPECT_EQ(GraphicFunc::DrawEraserLine(p, 2, 1), 1);
    // The result is a flat list of x, y, z triples. The first point was given without z and gets
    // 0.
    EXPECT_EQ(p, (std::vector<double>{0, 0, 0, 1500, 200, 3}));
    EXPECT_EQ(GraphicFunc::DrawEraserLine(p, 2, 1), 0);  // unreadable
    EXPECT_EQ(GraphicFunc::DrawEraserLine(p, 2, 1), 0);  // no answer
    // A failed call must not leave the six numbers of the earlier success in the vector.
    EXPECT_TRUE(p.empty());

    // Into a point array with Add and indexing, as the geometry library's arrays.
    struct P3 { double x = 0, y = 0, z = 0; };
    // Offers Add and indexing and nothing more, so the test stops compiling if DrawEraserLine
    // begins to need another member of the array type.
    struct P3Array {
        std::vector<P3> v;
        void Add(const P3& p) { v.push_back(p); }
        const P3& operator[](std::size_t i) const { return v[i]; }
    } arr;
    headless::PushAnswer(headless::Kind::Pick, L"1,2;3,4;5,6");
    EXPECT_EQ(GraphicFunc::DrawEraserLine(arr, 2, 0), 1);
    // The answer holds three points but two were asked for, so the third must not reach the array.
    ASSERT_EQ(arr.v.size(), 2u);
    EXPECT_EQ(arr.v[1].x, 3);
    EXPECT_EQ(arr.v[1].y, 4);
    headless::SetLogSink({});
}

TEST_F(GraphicFuncTest, RenderModeIsOneSetting) {
    // Set through one name and read through the other: the value comes back only if both share the
    // same storage.
    GraphicFunc::SetV3iRendMode(2);
    EXPECT_EQ(GraphicFunc::GetW3nRendMode(), 2);
    GraphicFunc::SetW3nRendMode(3);
    EXPECT_EQ(GraphicFunc::GetW3nRendMode(), 3);
}

namespace {
struct Pt { double x, y; };
// These types carry just the accessors the overloads call, so a new requirement in a template
// shows up here as a compile error.
struct PtArray {  // GetCount/GetAt, as the geometry library's point arrays
    std::vector<Pt> p;
    int GetCount() const { return int(p.size()); }
    const Pt& GetAt(int i) const { return p[std::size_t(i)]; }
};
struct Seg2 { Pt a, b; Pt Point1() const { return a; } Pt Point2() const { return b; } };
// For a circle both vectors hold one entry, the centre in p[0] and the radius in h[0]. Otherwise
// h[i] belongs to the segment that starts at p[i], the last one being the edge back to p[0].
struct Curve {  // vertices with arc heights, or a circle (centre, radius)
    std::vector<Pt> p;
    std::vector<double> h;
    bool circle = false;
    int NumVerts() const { return int(p.size()); }
    Pt PointAt(int i) const { return p[std::size_t(i)]; }
    double ArcHAt(int i) const { return h[std::size_t(i)]; }
    bool IsCircle() const { return circle; }
};
}  // namespace

// Value-type overloads: points, lines, point arrays and arc-height curves (bulge = 2h / chord).
TEST_F(GraphicFuncTest, GeometryValueOverloads) {
    std::uint64_t a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(GraphicFunc::AddLine2d(Seg2{{1, 2}, {3, 4}}, &a), 0);
    ASSERT_EQ(GraphicFunc::AddPolyCurve2d(PtArray{{{0, 0}, {5, 0}, {5, 5}}}, &b, 1), 0);
    ASSERT_EQ(GraphicFunc::AddPolyCurve2d(Curve{{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {0, 1, 0, -0.5}}, &c, 0.0), 0);
    ASSERT_EQ(GraphicFunc::AddPolyCurve2d(Curve{{{10, 20}}, {3}, true}, &d), 0);
    const auto& db = drawing::Current();
    EXPECT_EQ(db.FindEntity(a)->pts[1].y, 4);
    EXPECT_EQ(db.FindEntity(b)->verts.size(), 3u);
    EXPECT_TRUE(db.FindEntity(b)->closed);
    const auto& cv = db.FindEntity(c)->verts;
    EXPECT_DOUBLE_EQ(cv[1].bulge, 1.0);   // sagitta 1 on a chord of 2: half circle
    // This is the closing edge from (0, 2) back to (0, 0), so the chord must be taken to the first
    // vertex: 2 * -0.5 / 2 = -0.5.
    EXPECT_DOUBLE_EQ(cv[3].bulge, -0.5);  // sagitta -0.5 on a chord of 2
    double x0, y0, x1, y1;
    // Empties the drawing so that the box below covers the circle alone. References into the old
    // entities, such as cv, must not be used after this.
    drawing::Current().Reset();
    GraphicFunc::AddPolyCurve2d(Curve{{{10, 20}}, {3}, true});
    ASSERT_EQ(GraphicFunc::GetBoundBox(x0, y0, x1, y1), 0);
    // Centre (10, 20) and radius 3 give 7 to 13 in x and 17 to 23 in y.
    EXPECT_NEAR(x0, 7, 1e-12);
    EXPECT_NEAR(x1, 13, 1e-12);
    EXPECT_NEAR(y0, 17, 1e-12);
    EXPECT_NEAR(y1, 23, 1e-12);
}

TEST(HuxColorGradients, StopsBlendAndClamp) {
    huxColorGradients g;
    const double v[] = {0, 10, 20};
    const std::uint32_t c[] = {0x0000FF, 0x00FF00, 0xFF0000};  // red, green, blue as 0x00BBGGRR
    ASSERT_TRUE(g.Set(3, v, c));
    // Value 5 is halfway between red and green, so both channels stand at half of 255, rounded up
    // to 0x80, giving 0x008080. Values outside 0 to 20 take the colour of the nearest end.
    struct Case { double value; std::uint32_t rgb; } cases[] = {
        {-5, 0x0000FF}, {0, 0x0000FF}, {5, 0x008080}, {10, 0x00FF00}, {15, 0x808000}, {20, 0xFF0000}, {99, 0xFF0000}};
    for (const auto& k : cases) EXPECT_EQ(g.ColorAt(k.value), k.rgb) << k.value;
    // The stops must ascend; 20 before 10 is refused, and the gradient set earlier has to stay in
    // use.
    const double bad[] = {0, 20, 10};
    EXPECT_FALSE(g.Set(3, bad, c));
    EXPECT_EQ(g.ColorAt(5), 0x008080u);  // unchanged
}

TEST_F(GraphicFuncTest, CloudMeshTakesColoursFromValues) {
    huxColorGradients g;
    const double v[] = {0, 10, 20};
    // The colours are int here and std::uint32_t in the gradient test above, so Set has to accept
    // both.
    const int c[] = {0x0000FF, 0x00FF00, 0xFF0000};
    ASSERT_TRUE(g.Set(3, v, c));
    const Pt pts[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const double vals[] = {0, 20, 20, 5};
    std::uint64_t id = 0;
    ASSERT_EQ(GraphicFunc::AddCloudMesh(4, pts, vals, g, &id), 0);
    const auto* e = drawing::Current().FindEntity(id);
    ASSERT_NE(e, nullptr);
    // The colours are worked out once per vertex and stored with the mesh: 0 gives red, 20 blue,
    // and 5 the half blend of red and green.
    EXPECT_EQ(e->vertexColors, (std::vector<std::uint32_t>{0x0000FF, 0xFF0000, 0xFF0000, 0x008080}));

    const double nan[] = {0, std::nan(""), 1, 2};
    // Starts at 5 and is passed to the three failing calls in turn, so one check at the end shows
    // that none of them wrote an id. The entity count stays at the one mesh made above.
    std::uint64_t none = 5;
    EXPECT_NE(GraphicFunc::AddCloudMesh(4, pts, nan, g, &none), 0);
    EXPECT_NE(GraphicFunc::AddCloudMesh(2, pts, vals, g, &none), 0);
    huxCloudPic pic;
    pic.AddPoint(0, 0, 0, huxColor(1, 2, 3));
    pic.AddPoint(1, 0, 0, huxColor(1, 2, 3));
    EXPECT_NE(GraphicFunc::AddCloudPic(pic, &none), 0);
    EXPECT_EQ(none, 5u);
    EXPECT_EQ(drawing::Current().entities.size(), 1u);
}

namespace {
// Highlights, while dragging, every entity tagged like the one under the cursor.
class TagHighlighter : public huxDynamicDraw {
public:
    // Drops the copies of the previous cursor position first, without committing them, or old
    // highlights would pile up as the cursor moves. The first picked entity with the set supplies
    // the value to match, then the loop ends; over untagged entities nothing is highlighted.
    int OnDragMove(huxInputPoint& pt, huxDynamicDrawContext& ctx) override {
        ctx.RemoveAllFromModify(0);
        for (std::uint64_t id : pt.EntitiesPicked()) {
            huxXData d;
            if (GraphicFunc::GetXDataAt(id, L"qz_Pile", 0, d) != 0) continue;
            huxSelection sel{hucCompareXData(L"qz_Pile", 0, L"==", d)};
            GraphicFunc::FilterEntities(sel);
            ctx.AddEntitiesToModify(sel, 1);
            for (int i = 0; i < ctx.CountToModify(); ++i) {
                // This is the context's copy, not the entity in the drawing: changes made to it
                // reach the drawing only when the context is emptied with 1.
                huxEntity* e = ctx.GetEntityByIndex(i);
                e->SetColor(huxColor::ColorCFG[15]);
                // The actual weight resolves a weight taken from the layer. The circles store -1
                // and their layer has 18, so this gives 36, where doubling the stored value would
                // give -2.
                e->SetLineWeight(2 * e->GetActualLineWeight());
            }
            break;
        }
        return 0;
    }
};
}  // namespace

TEST_F(GraphicFuncTest, DragContextModifiesCopiesUntilCommitted) {
    MakeLayer(L"承台桩", huxColor(205, 137, 66), 18);
    std::uint64_t ids[3];
    for (int i = 0; i < 3; ++i) {
        GraphicFunc::AddCircle2d(i * 1000.0, 0, 300, &ids[i]);
        huxXDataArray tag;
        tag.Add(huxXData(i == 2 ? 1 : 0, 5));  // piles 0 and 1 share number 0
        GraphicFunc::SetXDatasetAt(ids[i], L"qz_Pile", tag);
    }
    TagHighlighter h;
    huxDynamicDrawContext ctx;
    // The second circle's nearest point is (700, 0), 400 away from here and well outside the reach
    // of 5, so exactly one entity is picked.
    huxInputPoint at = huxInputPoint::At(300, 0, 5);  // on the first circle
    ASSERT_EQ(at.EntitiesPicked().size(), 1u);
    ASSERT_EQ(h.OnDragMove(at, ctx), 0);
    ASSERT_EQ(ctx.CountToModify(), 2);
    // The second circle was not under the cursor; it is here because it shares the tag value 0
    // with the picked one.
    EXPECT_EQ(ctx.GetEntityByIndex(1)->GetObjectID(), ids[1]);
    EXPECT_EQ(ctx.GetEntityByIndex(1)->GetLineWeight(), 36);
    EXPECT_EQ(ctx.GetEntityByIndex(2), nullptr);

    const auto& db = drawing::Current();
    ctx.RemoveAllFromModify(0);  // dropped: the drawing never changed
    EXPECT_TRUE(db.FindEntity(ids[0])->color.IsByLayer());
    EXPECT_EQ(db.FindEntity(ids[0])->lineWeight, -1);

    // The copies were dropped above, so the move has to be repeated before there is anything to
    // commit.
    h.OnDragMove(at, ctx);
    ctx.RemoveAllFromModify(1);  // committed
    EXPECT_EQ(db.FindEntity(ids[1])->color, huxColor::ColorCFG[15]);
    EXPECT_EQ(db.FindEntity(ids[1])->lineWeight, 36);
    // The third circle carries tag 1, was never added to the context, and so keeps following its
    // layer after the commit.
    EXPECT_TRUE(db.FindEntity(ids[2])->color.IsByLayer());
}

// Height 0: the style's fixed height, else the last height given to a text (2.5 at first).
TEST_F(GraphicFuncTest, TextHeightZeroFollowsStyleThenLastHeight) {
    huxTextStyle fixed;
    fixed.SetName(L"fixed");
    fixed.SetTextSize(300);
    std::uint64_t style = 0, a = 0, b = 0, c = 0, d = 0;
    GraphicFunc::AddTextStyle(fixed, 0, &style);
    // The order of these four calls matters. The first comes before any height was given and gets
    // the initial 2.5; the second takes 300 from its style; the third sets 120 explicitly; the
    // last passes 0 and inherits that 120. Moving the third call up would change the first result.
    GraphicFunc::AddText(L"a", 0, 0, &a, 0, 0, 0, 0);
    GraphicFunc::AddText(L"b", 0, 0, &b, 0, style, 0, 0);
    GraphicFunc::AddText(L"c", 0, 0, &c, 0, 0, 120, 0);
    GraphicFunc::AddText(L"d", 0, 0, &d, 0, 0, 0, 0);
    const auto& db = drawing::Current();
    EXPECT_EQ(db.FindEntity(a)->height, 2.5);
    EXPECT_EQ(db.FindEntity(b)->height, 300);
    EXPECT_EQ(db.FindEntity(c)->height, 120);
    EXPECT_EQ(db.FindEntity(d)->height, 120);
}
