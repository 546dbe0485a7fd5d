#include <cairo.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "DrawingFixture.h"
#include "graphics/DrawingDatabase.h"
#include "graphics/DrawingExport.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxColor.h"
#include "graphics/huxText.h"

namespace {

std::string ReadExport(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::size_t Count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) ++n;
    return n;
}

}  // namespace

using DrawingExportTest = DrawingTest;

// Outline (0,0)-(100,0)-(100,50)-(0,50) whose right edge is a half circle bulging outward
// (bulge 1, counter-clockwise). Extents x 0..125, y 0..50; margin 5 % of 125 = 6.25, so the
// picture spans 137.5 x 62.5 and picture y = 56.25 - y.
TEST_F(DrawingExportTest, SvgHasTrueGeometryAndChineseText) {
    MakeLayer(L"筏板", huxColor(255, 0, 0), 35);
    const double x[] = {0, 100, 100, 0}, y[] = {0, 0, 50, 50}, bulge[] = {0, 1, 0, 0};
    std::uint64_t id = 0;
    ASSERT_EQ(GraphicFunc::AddPolyCurve2d(4, x, y, &id, 1, bulge, 0.0), 0);
    ASSERT_EQ(GraphicFunc::AddText(L"基础 计算结果 <1>", 50, 25, nullptr, 33, 0, 5, 0), 0);
    const std::uint64_t off = MakeLayer(L"关闭", huxColor(0, 0, 255), 18);
    ASSERT_EQ(GraphicFunc::AddLine2d(0, 0, 1000, 1000), 0);
    GraphicFunc::SetLayerProperty(off, 1, 0);

    const std::wstring path = WinPath("plan.svg");
    ASSERT_TRUE(ExportCurrentDrawingSvg(path)) << std::string(LastExportError().begin(), LastExportError().end());
    const std::string svg = ReadExport(dir / "plan.svg");

    EXPECT_NE(svg.find("viewBox=\"0 0 137.5 62.5\""), std::string::npos);
    EXPECT_NE(svg.find("d=\"M6.25,56.25 L106.25,56.25 A25,25 0 0,0 106.25,6.25 L6.25,6.25 L6.25,56.25 Z\""),
              std::string::npos) << svg;
    EXPECT_NE(svg.find("stroke=\"#ff0000\""), std::string::npos);
    EXPECT_NE(svg.find("transform=\"translate(56.25,31.25)\""), std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"middle\""), std::string::npos);
    EXPECT_NE(svg.find(">基础 计算结果 &lt;1&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("font-family=\"'WenQuanYi Zen Hei', sans-serif\""), std::string::npos);
    EXPECT_EQ(Count(svg, "data-id="), 2u);  // the line on the hidden layer is left out
}

// The colour codes of a multi-line text colour what follows them and are not shown: "\\c255;" a colour
// 0x00BBGGRR (red), "\\C256;" back to the entity's own (here green by layer), "\\C5;" palette blue.
TEST_F(DrawingExportTest, MultiLineTextShowsItsColourCodesAsColours) {
    MakeLayer(L"文字", huxColor(0, 255, 0), 18);
    huxMText mt;
    mt.SetTextString(L"第一行\\P\\c255;比值 = 4.29\\C256; 不满足\\P\\C5;蓝\\P");
    mt.SetHeight(3);
    ASSERT_EQ(GraphicFunc::AddMText(mt), 0);
    const drawing::Entity& e = drawing::Current().entities.back();
    EXPECT_EQ(drawing::TextLines(e), (std::vector<std::wstring>{L"第一行", L"比值 = 4.29 不满足", L"蓝", L""}));
    const auto runs = drawing::TextLineRuns(e);
    ASSERT_EQ(runs.size(), 4u);
    ASSERT_EQ(runs[1].size(), 2u);
    EXPECT_EQ(runs[1][0].color, 255);
    EXPECT_EQ(runs[1][1].color, drawing::TextRun::kEntityColor);
    EXPECT_EQ(runs[2][0].color, std::int64_t(huxColor::PaletteRGB(5)));

    const std::string svg = CurrentDrawingSvg();
    EXPECT_EQ(svg.find("\\c"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("\\C"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">第一行</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<tspan fill=\"#ff0000\">比值 = 4.29</tspan><tspan fill=\"#00"), std::string::npos) << svg;

    // The PNG: the red run in red, the rest green (darkened on paper), no other colour.
    ASSERT_TRUE(ExportCurrentDrawingPng(WinPath("text.png"), 800));
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir / "text.png").string().c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    int red = 0;
    for (int py = 0; py < cairo_image_surface_get_height(s); ++py)
        for (int px = 0; px < cairo_image_surface_get_width(s); ++px) {
            std::uint32_t v;
            std::memcpy(&v, cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s) + 4 * px, 4);
            const int r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
            red += r > 200 && g < 60 && b < 60;
        }
    EXPECT_GT(red, 0);
    cairo_surface_destroy(s);
}

// 200 x 100 line, margin 10: 220 x 120 drawing units -> 1100 x 600 pixels at 5 px per unit.
TEST_F(DrawingExportTest, PngSizeAndPixelsFollowTheExtents) {
    MakeLayer(L"线", huxColor(255, 0, 0), 50);
    ASSERT_EQ(GraphicFunc::AddLine2d(0, 0, 200, 100), 0);
    const std::wstring path = WinPath("plan.png");
    ASSERT_TRUE(ExportCurrentDrawingPng(path, 1100));

    cairo_surface_t* s = cairo_image_surface_create_from_png((dir / "plan.png").string().c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 1100);
    EXPECT_EQ(cairo_image_surface_get_height(s), 600);
    auto pixel = [&](int px, int py) {
        const unsigned char* row = cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s);
        std::uint32_t v;
        std::memcpy(&v, row + 4 * px, 4);
        return v & 0x00FFFFFFu;  // 0x00RRGGBB
    };
    EXPECT_EQ(pixel(550, 300), 0xFF0000u);  // the line's midpoint (100, 50)
    EXPECT_EQ(pixel(5, 5), 0xFFFFFFu);      // paper
    EXPECT_EQ(pixel(550, 100), 0xFFFFFFu);
    cairo_surface_destroy(s);

    EXPECT_FALSE(ExportCurrentDrawingPng(path, 0));
    EXPECT_FALSE(LastExportError().empty());
}

TEST_F(DrawingExportTest, PdfIsWrittenAndMissingFolderFails) {
    ASSERT_EQ(GraphicFunc::AddCircle2d(0, 0, 100), 0);
    ASSERT_EQ(GraphicFunc::AddText(L"桩基础", 0, 0, nullptr, 33, 0, 20, 0), 0);
    ASSERT_TRUE(ExportCurrentDrawingPdf(WinPath("plan.pdf")));
    const std::string pdf = ReadExport(dir / "plan.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GT(pdf.size(), 1000u);

    EXPECT_FALSE(ExportCurrentDrawingPdf(WinPath("no-such-folder/plan.pdf")));
    EXPECT_FALSE(ExportCurrentDrawingSvg(WinPath("no-such-folder/plan.svg")));
    EXPECT_FALSE(ExportCurrentDrawingPng(WinPath("no-such-folder/plan.png"), 200));
}

// A 100 x 100 cloud square, red on the left edge and blue on the right: the centre shows the
// even blend; 5 px per unit with the 5-unit margin puts the centre at pixel (275, 275).
TEST_F(DrawingExportTest, CloudIsShadedBetweenItsCorners) {
    huxCloudPic pic;
    pic.AddPoint(0, 0, 0, huxColor(255, 0, 0));
    pic.AddPoint(100, 0, 0, huxColor(0, 0, 255));
    pic.AddPoint(100, 100, 0, huxColor(0, 0, 255));
    pic.AddPoint(0, 100, 0, huxColor(255, 0, 0));
    pic.EmptyBorder();
    pic.EmptyHoles();
    ASSERT_EQ(GraphicFunc::AddCloudPic(pic), 0);
    ASSERT_TRUE(ExportCurrentDrawingPng(WinPath("cloud.png"), 550));
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir / "cloud.png").string().c_str());
    ASSERT_EQ(cairo_image_surface_get_height(s), 550);
    auto channel = [&](int px, int py, int shift) {
        const unsigned char* row = cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s);
        std::uint32_t v;
        std::memcpy(&v, row + 4 * px, 4);
        return int((v >> shift) & 0xFF);
    };
    EXPECT_NEAR(channel(275, 275, 16), 128, 4);  // red
    EXPECT_NEAR(channel(275, 275, 8), 0, 2);     // green
    EXPECT_NEAR(channel(275, 275, 0), 128, 4);   // blue
    EXPECT_NEAR(channel(30, 275, 16), 255, 4);   // near the red edge
    cairo_surface_destroy(s);

    ASSERT_TRUE(ExportCurrentDrawingSvg(WinPath("cloud.svg")));
    const std::string svg = ReadExport(dir / "cloud.svg");
    EXPECT_EQ(Count(svg, "<path d="), 32u);  // two triangles of 16 pieces
}

// Screen colours on white paper. Relative luminance L = 0.2126 R + 0.7152 G + 0.0722 B of the
// linear channels; above 0.22 the linear channels are scaled by 0.22 / L. By hand:
//   yellow: L = 0.9278, k = 0.23712, sRGB 1.055·k^(1/2.4) − 0.055 = 0.5242 → (134, 134, 0)
//   cyan:   L = 0.7874, k = 0.27940 → 0.5652 → (0, 144, 144)
//   grey 192: linear 0.5271, L' = 0.22 → 0.5064 → (129, 129, 129)
//   red (L = 0.2126), blue (0.0722) and dark grey 64 are dark enough and stay; white prints black.
TEST(PaperColorTest, LightColoursDarkenWithTheirHueAndDarkOnesStay) {
    auto rgb = [](int r, int g, int b) { return std::uint32_t(r | g << 8 | b << 16); };
    const struct { std::uint32_t screen, paper; } cases[] = {
        {rgb(255, 255, 255), rgb(0, 0, 0)},       {rgb(255, 255, 0), rgb(134, 134, 0)},
        {rgb(0, 255, 255), rgb(0, 144, 144)},     {rgb(192, 192, 192), rgb(129, 129, 129)},
        {rgb(255, 0, 0), rgb(255, 0, 0)},         {rgb(0, 0, 255), rgb(0, 0, 255)},
        {rgb(64, 64, 64), rgb(64, 64, 64)},
    };
    for (const auto& c : cases) EXPECT_EQ(PaperColor(c.screen), c.paper) << std::hex << c.screen;
}

// A yellow label prints dark yellow; a red failing ratio stays red; a yellow solid fill (a
// legend swatch) keeps its screen colour.
TEST_F(DrawingExportTest, SvgPrintsScreenColoursInPaperColours) {
    MakeLayer(L"文字", huxColor(255, 255, 0), 18);
    ASSERT_EQ(GraphicFunc::AddText(L"Mx 12.5", 0, 0, nullptr, 33, 0, 5, 0), 0);
    const double hx[] = {0, 10, 10, 0}, hy[] = {20, 20, 30, 30};
    ASSERT_EQ(GraphicFunc::AddHatch(4, hx, hy, L"SOLID", 1.0), 0);
    MakeLayer(L"比值", huxColor(255, 0, 0), 18);
    ASSERT_EQ(GraphicFunc::AddText(L"0.85", 50, 0, nullptr, 33, 0, 5, 0), 0);

    ASSERT_TRUE(ExportCurrentDrawingSvg(WinPath("colours.svg")));
    const std::string svg = ReadExport(dir / "colours.svg");
    EXPECT_NE(svg.find("fill=\"#868600\" xml:space=\"preserve\">Mx 12.5</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"#ff0000\" xml:space=\"preserve\">0.85</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"#ffff00\""), std::string::npos) << svg;  // the swatch
}
