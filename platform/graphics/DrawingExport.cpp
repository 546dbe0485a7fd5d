// Pictures of the current drawing: SVG written directly, PNG and PDF drawn with cairo.
#include "graphics/DrawingExport.h"

#include <numbers>
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graphics/DrawingDatabase.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace {

using drawing::Database;
using drawing::Entity;
using K = huxEntityKind;

// Shared by both writers. The SVG text puts the name in single quotes inside a double-quoted
// attribute, so it must hold no quote characters.
constexpr const char* kFontFamily = "WenQuanYi Zen Hei";
constexpr double kNominalPx = 1600.0;  // longer side of the SVG's nominal size

// One text for all exports, built on first use. Fail sets it, and an export that succeeds clears
// it.
std::wstring& LastError() {
    static std::wstring e;
    return e;
}

// Returns false so that a caller can record the reason and leave in one statement.
bool Fail(const std::wstring& why) {
    LastError() = why;
    return false;
}

/// World window of the picture: the shown extents grown by 5 % of the longer side.
struct Frame {
    double x0 = 0, y0 = 0, w = 100, h = 100;
};

Frame FrameOf(const Database& db) {
    double a, b, c, d;
    if (!drawing::ShownExtents(db, a, b, c, d)) { a = 0; b = 0; c = 100; d = 100; }
    double span = std::max(c - a, d - b);
    // A lone point has span 0. Taking 1 instead gives a margin of 0.05 and w = h = 0.1, so the
    // callers can divide by the sides.
    if (!(span > 0)) span = 1.0;
    double m = 0.05 * span;
    return {a - m, b - m, (c - a) + 2 * m, (d - b) + 2 * m};
}

// sRGB decoding of one channel, 0..255 to linear 0..1. Luminance is a weighted sum of linear
// light, so it can't be taken from the stored bytes directly.
double SrgbToLinear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Inverse of SrgbToLinear. The clamp keeps rounding errors from leaving 0..255, which would spill
// into the neighbouring byte when the channels are packed.
int LinearToSrgb(double v) {
    const double s = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return int(std::lround(std::clamp(s, 0.0, 1.0) * 255.0));
}

}  // namespace

/// Print colour of a screen colour, as plotting a drawing made on a dark screen maps it to white
/// paper: near-white (the usual foreground) prints black; any other colour lighter than a
/// relative luminance of 0.22 (yellow, cyan, green, light greys) is darkened to that luminance
/// with its hue and saturation kept (linear RGB scaled), so it reads on white at a contrast of
/// at least 3.9:1; darker colours (red, blue, dark greys) print as they are.
std::uint32_t PaperColor(std::uint32_t rgb) {
    // Colours are 0x00BBGGRR: red sits in the lowest byte.
    const int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    if (r >= 230 && g >= 230 && b >= 230) return 0;
    constexpr double kMaxLuminance = 0.22;
    const double lr = SrgbToLinear(r), lg = SrgbToLinear(g), lb = SrgbToLinear(b);
    const double lum = 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;  // WCAG relative luminance
    if (lum <= kMaxLuminance) return rgb & 0xFFFFFF;
    // Yellow (255, 255, 0) has luminance 0.9278, so k = 0.237 and red and green become 134, giving
    // (134, 134, 0). As k is below 1 here, no channel can grow.
    const double k = kMaxLuminance / lum;
    return std::uint32_t(LinearToSrgb(lr * k)) | std::uint32_t(LinearToSrgb(lg * k)) << 8 |
           std::uint32_t(LinearToSrgb(lb * k)) << 16;
}

namespace {

/// Colour an entity prints in: strokes and texts through PaperColor; fills (hatches) keep their
/// screen colour so that legends and coloured areas match, but for near-white, which prints black.
std::uint32_t InkColor(const Database& db, const Entity& e) {
    const std::uint32_t rgb = db.ShownColor(e);
    if (e.kind != K::Hatch) return PaperColor(rgb);
    const int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    // Same threshold as PaperColor, so a white hatch and a white line both print black. A yellow
    // hatch stays (255, 255, 0), where a yellow line becomes (134, 134, 0).
    return (r >= 230 && g >= 230 && b >= 230) ? 0 : rgb;
}

/// Stroke width in device pixels of a line weight in 1/100 mm.
double WeightPx(int weight) { return std::max(0.8, 0.06 * weight); }

/// One piece of an outline: a straight run to (x, y), or an arc about (cx, cy).
struct Seg {
    bool arc = false;
    // The start is not stored: it is the end of the previous piece, or sx, sy of the outline for
    // the first.
    double x = 0, y = 0;                       // end point
    // Set for arcs alone. Angles are radians in the drawing's sense, with y up; the two writers do
    // the flip to y down themselves.
    double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;
    // Direction as seen in the drawing, not in the picture.
    bool ccw = true;
    double sweep = 0;                          // included angle, radians (> 0)
};
struct Outline {
    double sx = 0, sy = 0;                     // start point
    std::vector<Seg> segs;
    // Makes the writers end the path with a close command, so the last and first pieces meet in a
    // join instead of two caps.
    bool closed = false;
};

// For a clockwise arc the two angles are swapped before measuring, so the sweep is the angle
// really turned: clockwise from 90 to 0 degrees is measured as 0 to 90. The direction itself is
// kept in ccw.
Seg ArcSeg(double cx, double cy, double r, double a0, double a1, bool ccw) {
    Seg s;
    s.arc = true;
    s.cx = cx; s.cy = cy; s.r = r; s.a0 = a0; s.a1 = a1; s.ccw = ccw;
    s.sweep = ccw ? drawing::ArcSweep(a0, a1) : drawing::ArcSweep(a1, a0);
    s.x = cx + r * std::cos(a1);
    s.y = cy + r * std::sin(a1);
    return s;
}

/// Outlines of the stroked kinds (line, arc, circle, polycurve, 3-D polyline, hatch border).
bool OutlineOf(const Entity& e, Outline& o) {
    // Pieces are appended, so o must come in empty. The points a kind needs are read without a
    // check, for example two for a line. A false result means there is nothing to stroke or fill,
    // and both writers then skip the entity.
    switch (e.kind) {
        case K::Line:
            o.sx = e.pts[0].x; o.sy = e.pts[0].y;
            o.segs.push_back({false, e.pts[1].x, e.pts[1].y});
            return true;
        case K::Arc: {
            const double cx = e.pts[0].x, cy = e.pts[0].y;
            o.sx = cx + e.radius * std::cos(e.startAngle);
            o.sy = cy + e.radius * std::sin(e.startAngle);
            o.segs.push_back(ArcSeg(cx, cy, e.radius, e.startAngle, e.endAngle, true));
            return true;
        }
        case K::Circle: {
            const double cx = e.pts[0].x, cy = e.pts[0].y;
            o.sx = cx + e.radius; o.sy = cy;
            // Two half circles, because an SVG arc whose start and end coincide draws nothing.
            o.segs.push_back(ArcSeg(cx, cy, e.radius, 0, std::numbers::pi, true));
            o.segs.push_back(ArcSeg(cx, cy, e.radius, std::numbers::pi, 2 * std::numbers::pi, true));
            o.closed = true;
            return true;
        }
        case K::PolyCurve2d: {
            const std::size_t n = e.verts.size();
            o.sx = e.verts[0].x; o.sy = e.verts[0].y;
            o.closed = e.closed;
            // An open curve of 4 vertices has 3 pieces, a closed one 4. The index (i + 1) % n
            // leads the last piece of a closed curve back to vertex 0.
            for (std::size_t i = 0; i + (e.closed ? 0 : 1) < n; ++i) {
                const auto& a = e.verts[i];
                const auto& b = e.verts[(i + 1) % n];
                double cx, cy, r, a0, a1;
                bool ccw;
                // The bulge belongs to the piece that starts at a. Without an arc between the two
                // vertices the piece is a straight run.
                if (drawing::BulgeArc(a, b, cx, cy, r, a0, a1, ccw)) {
                    Seg s = ArcSeg(cx, cy, r, a0, a1, ccw);
                    s.x = b.x; s.y = b.y;  // exact end vertex
                    o.segs.push_back(s);
                } else {
                    o.segs.push_back({false, b.x, b.y});
                }
            }
            // False for an open curve of one vertex, which has no piece to draw.
            return !o.segs.empty();
        }
        case K::PolyLine3d:
            // Seen from above: z is ignored.
            o.sx = e.pts3[0].x; o.sy = e.pts3[0].y;
            for (std::size_t i = 1; i < e.pts3.size(); ++i) o.segs.push_back({false, e.pts3[i].x, e.pts3[i].y});
            // The closing run is an ordinary piece and o.closed stays false, so the ends meet with
            // their caps rather than a join.
            if (e.closed) o.segs.push_back({false, o.sx, o.sy});
            return !o.segs.empty();
        case K::Hatch:
            o.sx = e.pts[0].x; o.sy = e.pts[0].y;
            for (std::size_t i = 1; i < e.pts.size(); ++i) o.segs.push_back({false, e.pts[i].x, e.pts[i].y});
            o.closed = true;
            return true;
        // Points, texts and clouds are handled by the writers before they ask for an outline.
        default:
            return false;
    }
}

/// A triangle of a cloud polygon with its corner colours 0x00BBGGRR.
struct Tri {
    double x[3], y[3];
    std::uint32_t c[3];
};

// Weighted mean of n colours, channel by channel. The weights should add up to 1. Half of 0 and
// half of 255 gives 127.5, which rounds to 128.
std::uint32_t Blend(const std::uint32_t* c, const double* w, int n) {
    std::uint32_t out = 0;
    for (int s = 0; s < 24; s += 8) {
        double v = 0;
        for (int i = 0; i < n; ++i) v += w[i] * double((c[i] >> s) & 0xFF);
        out |= std::uint32_t(std::clamp(std::lround(v), 0L, 255L)) << s;
    }
    return out;
}

/// Triangles of a cloud polygon: itself, a quadrilateral split on its 0-2 diagonal, or a fan
/// about the centroid (whose colour is the mean) for more points.
std::vector<Tri> CloudTriangles(const Entity& e) {
    // vertexColors is indexed in step with pts3, so it needs an entry for each point, and there
    // must be at least 3 points.
    const std::size_t n = e.pts3.size();
    auto tri = [&](std::size_t a, std::size_t b, std::size_t c) {
        return Tri{{e.pts3[a].x, e.pts3[b].x, e.pts3[c].x}, {e.pts3[a].y, e.pts3[b].y, e.pts3[c].y},
                   {e.vertexColors[a], e.vertexColors[b], e.vertexColors[c]}};
    };
    if (n == 3) return {tri(0, 1, 2)};
    if (n == 4) return {tri(0, 1, 2), tri(0, 2, 3)};
    // The centre is the mean of the corners, not of the area. Five points give weights of 0.2 and
    // five triangles, the last one joining point 4 to point 0.
    double cx = 0, cy = 0;
    std::vector<double> w(n, 1.0 / double(n));
    for (const auto& p : e.pts3) { cx += p.x / double(n); cy += p.y / double(n); }
    const std::uint32_t cc = Blend(e.vertexColors.data(), w.data(), int(n));
    std::vector<Tri> out;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        out.push_back({{cx, e.pts3[i].x, e.pts3[j].x}, {cy, e.pts3[i].y, e.pts3[j].y}, {cc, e.vertexColors[i], e.vertexColors[j]}});
    }
    return out;
}

// Decides the drawing pass in both writers: what counts as a fill goes below everything else.
bool IsFill(const Entity& e) { return e.kind == K::Hatch || e.kind == K::Cloud; }

// Compared in upper case, and an entity without a pattern name counts as solid. Other patterns are
// not drawn as lines but as a tint of 35 % opacity.
bool IsSolid(const Entity& e) {
    const std::wstring p = WideUpper(e.pattern);
    return p.empty() || p == L"SOLID";
}

// ----------------------------------------------------------------------------- SVG

std::string Num(double v) {
    char buf[40];
    // Ten significant digits are enough because coordinates are taken relative to the frame first:
    // x = 512345.678 with x0 = 512340 is written as 5.678. Tiny values become 0, which also avoids
    // "-0".
    std::snprintf(buf, sizeof buf, "%.10g", std::fabs(v) < 1e-12 ? 0.0 : v);
    return buf;
}

// Swaps the byte order: 0x0000FF, red in the low byte, becomes "#ff0000". The buffer holds exactly
// the 7 characters and the terminating zero.
std::string Hex(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return buf;
}

std::string XmlEscape(const std::wstring& w) {
    // Escaping byte by byte works after the conversion, since all bytes of a multi-byte UTF-8
    // character are 0x80 or higher and can't be mistaken for markup.
    std::string s = WideToUtf8(w), out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // The cast matters: where char is signed, bytes from 0x80 up are negative and
                // would be dropped as control characters. Line feeds are dropped too; tab is kept.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t') break;  // not allowed in XML
                out += c;
        }
    }
    return out;
}

// Writes the elements in drawing units and leaves the scaling to the viewBox, so sizes meant in
// pixels are divided by pxPerUnit. The caller adds the document's head and closing tag. db is
// borrowed and must outlive the writer.
struct SvgWriter {
    const Database& db;
    Frame f;
    double pxPerUnit;
    std::string out;

    double X(double x) const { return x - f.x0; }
    // Flips y: with y0 = -5 and h = 110, the top edge y = 105 maps to 0 and the bottom edge y = -5
    // to 110.
    double Y(double y) const { return f.y0 + f.h - y; }

    // An SVG arc is given by radius and end points, which fit up to four arcs. The large-arc flag
    // (sweep over half a turn) and the sweep flag pick the right one. A counter-clockwise quarter
    // of radius 10 is written "A10,10 0 0,0" and its end point.
    std::string PathData(const Outline& o) const {
        std::string d = "M" + Num(X(o.sx)) + "," + Num(Y(o.sy));
        for (const Seg& s : o.segs) {
            if (!s.arc) { d += " L" + Num(X(s.x)) + "," + Num(Y(s.y)); continue; }
            // Picture y runs down, so a counter-clockwise arc of the drawing turns toward
            // decreasing picture angles: sweep-flag 0.
            d += " A" + Num(s.r) + "," + Num(s.r) + " 0 " + (s.sweep > std::numbers::pi ? "1" : "0") + "," + (s.ccw ? "0" : "1") +
                 " " + Num(X(s.x)) + "," + Num(Y(s.y));
        }
        if (o.closed) d += " Z";
        return d;
    }

    void Entity_(const Entity& e) {
        const std::string color = Hex(InkColor(db, e));
        const std::string id = " data-id=\"" + std::to_string(e.id) + "\"";
        // Pixels to drawing units: 1.5 px at 14.5 px per unit is about 0.1.
        const double sw = WeightPx(db.ShownLineWeight(e)) / pxPerUnit;
        if (e.kind == K::Point) {
            // The dot has a radius of 1.5 px whatever the size of the drawing.
            out += "<circle" + id + " cx=\"" + Num(X(e.pts[0].x)) + "\" cy=\"" + Num(Y(e.pts[0].y)) + "\" r=\"" +
                   Num(1.5 / pxPerUnit) + "\" fill=\"" + color + "\"/>\n";
            return;
        }
        if (e.kind == K::Text || e.kind == K::MText) {
            Text(e, color, id);
            return;
        }
        if (e.kind == K::Cloud) {
            Cloud(e, id);
            return;
        }
        Outline o;
        if (!OutlineOf(e, o)) return;
        if (e.kind == K::Hatch) {
            out += "<path" + id + " d=\"" + PathData(o) + "\" fill=\"" + color + "\"" +
                   (IsSolid(e) ? "" : " fill-opacity=\"0.35\"") + " stroke=\"none\"/>\n";
            return;
        }
        std::string attrs = " fill=\"none\" stroke=\"" + color + "\" stroke-linejoin=\"round\"";
        // A polycurve's own width is a length in the drawing and scales with it. Its caps are
        // butt, as round ones would lengthen the ends by half that width.
        if (e.kind == K::PolyCurve2d && e.width > 0)
            attrs += " stroke-width=\"" + Num(e.width) + "\" stroke-linecap=\"butt\"";
        else
            attrs += " stroke-width=\"" + Num(sw) + "\" stroke-linecap=\"round\"";
        auto dashes = db.ShownDashes(e);
        if (!dashes.empty()) {
            attrs += " stroke-dasharray=\"";
            // Dashes and gaps alternate by position, so the sign carries nothing here and is
            // dropped. An entry shorter than the stroke is width is raised to it: a dot of length
            // 0 becomes sw long.
            for (std::size_t i = 0; i < dashes.size(); ++i)
                attrs += (i ? "," : "") + Num(std::max(std::fabs(dashes[i]), sw));
            attrs += "\"";
        }
        out += "<path" + id + " d=\"" + PathData(o) + "\"" + attrs + "/>\n";
    }

    // SVG has no per-corner colours: each triangle is cut into 16 with the blended colour of
    // their centres; a thin stroke of the same colour hides the seams.
    void Cloud(const Entity& e, const std::string& id) {
        constexpr int m = 4;
        const std::string sw = Num(0.6 / pxPerUnit);
        out += "<g" + id + ">\n";
        for (const Tri& t : CloudTriangles(e)) {
            // Point at i steps along edge 0-1 and j steps along edge 0-2, with m steps to an edge.
            auto at = [&](double i, double j, double& x, double& y) {
                x = t.x[0] + (t.x[1] - t.x[0]) * i / m + (t.x[2] - t.x[0]) * j / m;
                y = t.y[0] + (t.y[1] - t.y[0]) * i / m + (t.y[2] - t.y[0]) * j / m;
            };
            auto piece = [&](double i0, double j0, double i1, double j1, double i2, double j2) {
                // Weights of the three corners at the piece's centre; they add up to 1. For the
                // piece at corner 0, ci = cj = 1/12, so corner 0 counts 10/12.
                const double ci = (i0 + i1 + i2) / 3 / m, cj = (j0 + j1 + j2) / 3 / m;
                const double w[3] = {1 - ci - cj, ci, cj};
                const std::string col = Hex(Blend(t.c, w, 3));
                double x[3], y[3];
                at(i0, j0, x[0], y[0]);
                at(i1, j1, x[1], y[1]);
                at(i2, j2, x[2], y[2]);
                out += "<path d=\"M" + Num(X(x[0])) + "," + Num(Y(y[0])) + " L" + Num(X(x[1])) + "," + Num(Y(y[1])) + " L" +
                       Num(X(x[2])) + "," + Num(Y(y[2])) + " Z\" fill=\"" + col + "\" stroke=\"" + col +
                       "\" stroke-width=\"" + sw + "\"/>\n";
            };
            // Gives 4 + 3 + 2 + 1 = 10 upright pieces and 3 + 2 + 1 = 6 inverted ones. Cells on
            // the slanted edge have no inverted half, which the test on i + j + 1 leaves out.
            for (int i = 0; i < m; ++i)
                for (int j = 0; i + j < m; ++j) {
                    piece(i, j, i + 1, j, i, j + 1);
                    if (i + j + 1 < m) piece(i + 1, j, i + 1, j + 1, i, j + 1);
                }
        }
        out += "</g>\n";
    }

    void Text(const Entity& e, const std::string& color, const std::string& id) {
        const double h = db.ShownTextHeight(e), wf = db.ShownWidthFactor(e);
        // The low four bits hold the horizontal alignment: 1 is centred, 2 right, and anything
        // else is treated as left.
        const int hz = e.align & 0x0F;
        const char* anchor = hz == 1 ? "middle" : hz == 2 ? "end" : "start";
        auto lines = drawing::TextLines(e);
        auto runs = drawing::TextLineRuns(e);
        auto base = drawing::TextBaselines(db, e);
        // SVG applies the rightmost transform first: the glyphs are narrowed or widened, then
        // turned, then moved to the insertion point. In another order the width factor would skew
        // turned text.
        std::string tf = "translate(" + Num(X(e.pts[0].x)) + "," + Num(Y(e.pts[0].y)) + ")";
        // Negated because a positive SVG angle turns clockwise on the screen. An angle of pi / 2
        // becomes rotate(-90).
        if (e.angle != 0) tf += " rotate(" + Num(-e.angle * 180.0 / std::numbers::pi) + ")";
        if (wf != 1.0) tf += " scale(" + Num(wf) + ",1)";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Blank lines write nothing, but i still advances, so later lines keep their own
            // baseline.
            if (lines[i].empty()) continue;
            // A line in more than the entity's colour: one span per colour.
            std::string body = XmlEscape(lines[i]);
            // A line that isn't empty is taken to have at least one run.
            if (runs[i].size() > 1 || runs[i][0].color != drawing::TextRun::kEntityColor) {
                body.clear();
                for (const drawing::TextRun& r : runs[i]) {
                    if (r.text.empty()) continue;
                    const std::string fill = r.color == drawing::TextRun::kEntityColor
                                                 ? color
                                                 : Hex(PaperColor(static_cast<std::uint32_t>(r.color)));
                    body += "<tspan fill=\"" + fill + "\">" + XmlEscape(r.text) + "</tspan>";
                }
            }
            // Baselines count upward from the insertion point, hence the minus. Preserved white
            // space keeps repeated and leading blanks in place.
            out += "<text" + id + " transform=\"" + tf + "\" x=\"0\" y=\"" + Num(-base[i]) + "\" font-family=\"'" +
                   kFontFamily + "', sans-serif\" font-size=\"" + Num(h) + "\" text-anchor=\"" + anchor + "\" fill=\"" + color +
                   "\" xml:space=\"preserve\">" + body + "</text>\n";
        }
    }
};

// ----------------------------------------------------------------------------- cairo

struct CairoPainter {
    // db and cr are borrowed. The caller creates cr and destroys it once the drawing is done.
    const Database& db;
    Frame f;
    double scale;  // device units per drawing unit
    cairo_t* cr;

    // Unlike the SVG writer, this one multiplies the scale into the coordinates, so pen widths can
    // be given in device units as they are.
    double DX(double x) const { return (x - f.x0) * scale; }
    double DY(double y) const { return (f.y0 + f.h - y) * scale; }

    void Color(std::uint32_t rgb, double alpha = 1.0) {
        cairo_set_source_rgba(cr, (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, ((rgb >> 16) & 0xFF) / 255.0, alpha);
    }

    // The path is built in device space; arcs of the drawing turn the other way there.
    void Path(const Outline& o) {
        cairo_new_path(cr);
        cairo_move_to(cr, DX(o.sx), DY(o.sy));
        for (const Seg& s : o.segs) {
            if (!s.arc) { cairo_line_to(cr, DX(s.x), DY(s.y)); continue; }
            const double cx = DX(s.cx), cy = DY(s.cy), r = s.r * scale;
            // An angle a of the drawing lies at -a with y down. The end is computed from the sweep
            // rather than a1, so it is on the right side of the start and cairo adds no extra
            // turn: counter-clockwise 0 to 90 degrees runs from 0 to -90.
            if (s.ccw) cairo_arc_negative(cr, cx, cy, r, -s.a0, -s.a0 - s.sweep);
            else cairo_arc(cr, cx, cy, r, -s.a0, -s.a0 + s.sweep);
        }
        if (o.closed) cairo_close_path(cr);
    }

    // Follows the same cases as the SVG writer, so a change to how a kind is drawn belongs in
    // both.
    void Entity_(const Entity& e) {
        const std::uint32_t rgb = InkColor(db, e);
        const double px = WeightPx(db.ShownLineWeight(e));
        if (e.kind == K::Point) {
            Color(rgb);
            cairo_new_path(cr);
            cairo_arc(cr, DX(e.pts[0].x), DY(e.pts[0].y), 1.5, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
            return;
        }
        if (e.kind == K::Text || e.kind == K::MText) { Text(e, rgb); return; }
        if (e.kind == K::Cloud) { Cloud(e); return; }
        Outline o;
        if (!OutlineOf(e, o)) return;
        Path(o);
        if (e.kind == K::Hatch) {
            Color(rgb, IsSolid(e) ? 1.0 : 0.35);
            cairo_fill(cr);
            return;
        }
        Color(rgb);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (e.kind == K::PolyCurve2d && e.width > 0) {
            // At least half a device unit, so a wide curve doesn't vanish in a strongly reduced
            // picture.
            cairo_set_line_width(cr, std::max(e.width * scale, 0.5));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        } else {
            cairo_set_line_width(cr, px);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        }
        auto dashes = db.ShownDashes(e);
        std::vector<double> d;
        for (double v : dashes) d.push_back(std::max(std::fabs(v) * scale, px));
        // A count of 0 switches dashing off, which gives a solid line.
        cairo_set_dash(cr, d.empty() ? nullptr : d.data(), int(d.size()), 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }

    // One mesh pattern of Gouraud-shaded triangles, painted at once so no seams show.
    void Cloud(const Entity& e) {
        cairo_pattern_t* mesh = cairo_pattern_create_mesh();
        for (const Tri& t : CloudTriangles(e)) {
            cairo_mesh_pattern_begin_patch(mesh);
            cairo_mesh_pattern_move_to(mesh, DX(t.x[0]), DY(t.y[0]));
            cairo_mesh_pattern_line_to(mesh, DX(t.x[1]), DY(t.y[1]));
            // The third side needs no call: ending the patch closes it back to the first corner.
            cairo_mesh_pattern_line_to(mesh, DX(t.x[2]), DY(t.y[2]));
            for (unsigned k = 0; k < 3; ++k)
                cairo_mesh_pattern_set_corner_color_rgb(mesh, k, (t.c[k] & 0xFF) / 255.0, ((t.c[k] >> 8) & 0xFF) / 255.0,
                                                        ((t.c[k] >> 16) & 0xFF) / 255.0);
            cairo_mesh_pattern_end_patch(mesh);
        }
        cairo_set_source(cr, mesh);
        // A mesh is transparent outside its patches, so painting the whole surface touches only
        // the cloud.
        cairo_paint(cr);
        // The context holds its own reference to the source, so this one can be given up here.
        cairo_pattern_destroy(mesh);
    }

    void Text(const Entity& e, std::uint32_t rgb) {
        const double h = db.ShownTextHeight(e) * scale, wf = db.ShownWidthFactor(e);
        if (h < 0.5) return;  // too small to show
        const int hz = e.align & 0x0F;
        auto lines = drawing::TextLines(e);
        auto base = drawing::TextBaselines(db, e);
        // Confines the transform, the font and the colour to this text; without the restore the
        // next entity would be drawn moved and turned.
        cairo_save(cr);
        cairo_translate(cr, DX(e.pts[0].x), DY(e.pts[0].y));
        cairo_rotate(cr, -e.angle);
        cairo_scale(cr, wf, 1.0);
        cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, h);
        auto runs = drawing::TextLineRuns(e);
        Color(rgb);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            std::string u = WideToUtf8(lines[i]);
            cairo_text_extents_t ext;
            // The whole line is measured at once, so its runs are aligned together. The width
            // factor is already in the transform, so the advance needs no correction. The font
            // must be selected before this call.
            cairo_text_extents(cr, u.c_str(), &ext);
            double x = hz == 1 ? -ext.x_advance / 2 : hz == 2 ? -ext.x_advance : 0.0;
            // The transform holds no drawing scale, so the baseline is scaled here.
            cairo_move_to(cr, x, -base[i] * scale);
            // Each run in its colour, one after the other.
            for (const drawing::TextRun& r : runs[i]) {
                if (r.text.empty()) continue;
                Color(r.color == drawing::TextRun::kEntityColor ? rgb : PaperColor(static_cast<std::uint32_t>(r.color)));
                // Showing text moves the current point on by its advance, which is where the next
                // run starts.
                cairo_show_text(cr, WideToUtf8(r.text).c_str());
            }
        }
        cairo_restore(cr);
    }

    void All() {
        // A new RGB24 image is black, so the paper has to be painted. Within each pass below,
        // later entities cover earlier ones.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        // Fills first, so that lines and texts stay readable on top of them.
        for (const Entity& e : db.entities)
            if (db.IsShown(e) && IsFill(e)) Entity_(e);
        for (const Entity& e : db.entities)
            if (db.IsShown(e) && !IsFill(e)) Entity_(e);
    }
};

// Cairo's output gathered in memory, written whole at its name afterwards.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    // Cairo may deliver the output in many pieces, so they are appended. The string behind closure
    // must stay at its address until the surface is finished.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Reads the system's last error, so it must be called right after the failed write, before
// anything else can change it.
std::wstring NotWritten(const std::wstring& path) { return L"cannot write the picture " + path + L": " + LastSystemErrorText(); }

// Destroys cr in either case, but s only on failure: after true the caller still owns the surface.
// One check at the end is enough, because a cairo error sticks to its context, and a surface that
// couldn't be created puts its context in error too.
bool CairoDone(cairo_surface_t* s, cairo_t* cr, const std::wstring& path) {
    cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_status(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return Fail(L"cannot draw the picture " + path + L": " + Utf8ToWide(cairo_status_to_string(st)));
    }
    return true;
}

}  // namespace

std::string CurrentDrawingSvg() {
    const Database& db = drawing::Current();
    const Frame f = FrameOf(db);
    // A frame of 220 by 20 gives 7.27 px per unit and a nominal size of 1600 by about 145.
    const double pxPerUnit = kNominalPx / std::max(f.w, f.h);
    SvgWriter w{db, f, pxPerUnit, {}};
    w.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    w.out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Num(f.w * pxPerUnit) +
             "\" height=\"" + Num(f.h * pxPerUnit) + "\" viewBox=\"0 0 " + Num(f.w) + " " + Num(f.h) + "\">\n";
    // Picture coordinates: x' = x - x0, y' = (y0 + h) - y.
    w.out += "<desc>drawing units; x0 = " + Num(f.x0) + ", y0 + h = " + Num(f.y0 + f.h) + "</desc>\n";
    w.out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const Entity& e : db.entities)
        if (db.IsShown(e) && IsFill(e)) w.Entity_(e);
    for (const Entity& e : db.entities)
        if (db.IsShown(e) && !IsFill(e)) w.Entity_(e);
    w.out += "</svg>\n";
    // A member of a local object is not moved implicitly on return; without the move the whole
    // document would be copied.
    return std::move(w.out);
}

bool ExportCurrentDrawingSvg(const std::wstring& path) {
    const std::string svg = CurrentDrawingSvg();
    if (!WriteFileWhole(path.c_str(), svg.data(), svg.size())) return Fail(NotWritten(path));
    LastError().clear();
    return true;
}

bool ExportCurrentDrawingPng(const std::wstring& path, int widthPx) {
    // Checked before any allocation: at four bytes per pixel the largest image takes 1 GiB.
    if (widthPx < 16 || widthPx > 16384) return Fail(L"picture width must be 16 to 16384 pixels");
    const Database& db = drawing::Current();
    const Frame f = FrameOf(db);
    double scale = widthPx / f.w;
    // A very flat drawing still gets one row of pixels.
    int heightPx = std::max(1, int(std::lround(f.h * scale)));
    if (heightPx > 16384) {  // very tall drawings: keep the height bounded, fit inside
        heightPx = 16384;
        // A frame of 20 by 200 at width 2000 would be 20000 high. The scale drops from 100 to
        // 81.92, so the drawing takes the left 1638 pixels and the rest stays white.
        scale = std::min(scale, heightPx / f.h);
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, widthPx, heightPx);
    cairo_t* cr = cairo_create(s);
    CairoPainter p{db, f, scale, cr};
    p.All();
    if (!CairoDone(s, cr, path)) return false;
    std::string png;
    // Encoding into memory first means that a cairo failure leaves the file at path untouched.
    const cairo_status_t st = cairo_surface_write_to_png_stream(s, AppendBytes, &png);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        return Fail(L"cannot draw the picture " + path + L": " + Utf8ToWide(cairo_status_to_string(st)));
    if (!WriteFileWhole(path.c_str(), png.data(), png.size())) return Fail(NotWritten(path));
    LastError().clear();
    return true;
}

bool ExportCurrentDrawingPdf(const std::wstring& path) {
    const Database& db = drawing::Current();
    const Frame f = FrameOf(db);
    const double longSide = 1190.0;  // pt, A3
    const double scale = longSide / std::max(f.w, f.h);
    std::string pdf;
    // The page takes the drawing's proportions: a frame of 220 by 20 gives 1190 by about 108 pt.
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(AppendBytes, &pdf, f.w * scale, f.h * scale);
    cairo_t* cr = cairo_create(s);
    CairoPainter p{db, f, scale, cr};
    p.All();
    if (!CairoDone(s, cr, path)) return false;
    // Finishing writes out the rest of the PDF, so it must come before the status check and before
    // pdf is used.
    cairo_surface_finish(s);
    cairo_status_t st = cairo_surface_status(s);
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS)
        return Fail(L"cannot draw the picture " + path + L": " + Utf8ToWide(cairo_status_to_string(st)));
    if (!WriteFileWhole(path.c_str(), pdf.data(), pdf.size())) return Fail(NotWritten(path));
    LastError().clear();
    return true;
}

namespace {

// State of the one multi-page PDF being built across calls: begin, add pages, end. It is open
// exactly while surface is set.
struct PdfBook {
    cairo_surface_t* surface = nullptr;
    std::wstring path;
    std::string bytes;  // the file as cairo writes it, put at path whole by EndPdfBook
    int pages = 0;
};

// A static object, so that bytes keeps the address handed to cairo between the calls.
PdfBook& Book() {
    static PdfBook b;
    return b;
}

}  // namespace

bool BeginPdfBook(const std::wstring& path) {
    PdfBook& b = Book();
    if (b.surface != nullptr) return Fail(L"a PDF is already open: " + b.path);
    // Emptied before the surface exists, since cairo appends to it from then on.
    b.bytes.clear();
    // The size given here is only a start; AddPdfBookPage sets its own for each page. Nothing is
    // written at path yet, so a path that can't be written shows up in EndPdfBook.
    cairo_surface_t* s = cairo_pdf_surface_create_for_stream(AppendBytes, &b.bytes, 1190.0, 842.0);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        const cairo_status_t st = cairo_surface_status(s);
        // Even a failed creation returns a surface object that has to be released.
        cairo_surface_destroy(s);
        b.bytes.clear();
        return Fail(L"cannot write the PDF " + path + L": " + Utf8ToWide(cairo_status_to_string(st)));
    }
    b.surface = s;
    b.path = path;
    b.pages = 0;
    LastError().clear();
    return true;
}

bool AddPdfBookPage() {
    PdfBook& b = Book();
    // Draws whatever drawing is current at the time of the call, so the caller switches drawings
    // between pages.
    if (b.surface == nullptr) return Fail(L"no PDF is open");
    const Database& db = drawing::Current();
    const Frame f = FrameOf(db);
    const double scale = 1190.0 / std::max(f.w, f.h);  // pt, A3
    // The size of a page must be set before anything is drawn on it.
    cairo_pdf_surface_set_size(b.surface, f.w * scale, f.h * scale);
    // A new context for each page, so no pen, font or transform carries over from the last one.
    cairo_t* cr = cairo_create(b.surface);
    CairoPainter p{db, f, scale, cr};
    p.All();
    // Ends the page; without it the next drawing would land on the same one.
    cairo_show_page(cr);
    const cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    // The book stays open and the page isn't counted. EndPdfBook is still needed to close it.
    if (st != CAIRO_STATUS_SUCCESS) return Fail(L"cannot draw the page of " + b.path + L": " + Utf8ToWide(cairo_status_to_string(st)));
    ++b.pages;
    LastError().clear();
    return true;
}

bool EndPdfBook() {
    PdfBook& b = Book();
    if (b.surface == nullptr) return Fail(L"no PDF is open");
    cairo_surface_finish(b.surface);
    const cairo_status_t st = cairo_surface_status(b.surface);
    cairo_surface_destroy(b.surface);
    const std::wstring path = b.path;
    // Taken only after the surface is finished and destroyed, when cairo has no more to append.
    const std::string bytes = std::move(b.bytes);
    // Reset before the checks, so the book is closed even if the write fails and a new one can
    // begin. Path and bytes were taken out first because they are still needed below.
    b = PdfBook{};
    if (st != CAIRO_STATUS_SUCCESS)
        return Fail(L"cannot write the PDF " + path + L": " + Utf8ToWide(cairo_status_to_string(st)));
    if (!WriteFileWhole(path.c_str(), bytes.data(), bytes.size()))
        return Fail(L"cannot write the PDF " + path + L": " + LastSystemErrorText());
    LastError().clear();
    return true;
}

// Drops to 0 once the book is closed, so ask before calling EndPdfBook.
int PdfBookPageCount() { return Book().surface != nullptr ? Book().pages : 0; }

bool ExportCurrentDrawingDxf(const std::wstring& path) {
    std::wstring err;
    // The reason for a failure comes from the DXF writer itself, through err.
    if (!drawing::SaveDxf(drawing::Current(), ToNativePath(path), err)) return Fail(err);
    LastError().clear();
    return true;
}

// Empty after a successful export, otherwise the reason of the latest failure. Returned as a copy,
// so later exports don't change it.
std::wstring LastExportError() { return LastError(); }
