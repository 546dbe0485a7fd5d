#pragma once
// The graphics services of the command framework: static functions over the current drawing.
// Every call returns 0 for success; an entity call that returns non-zero created nothing.
// Ids of layers, styles, line types and entities are unsigned 64-bit, 0 none.
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "graphics/huxCloudPic.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "graphics/huxSelection.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"

namespace graphics_detail {
template <class P, class = void> struct IsPoint : std::false_type {};
template <class P> struct IsPoint<P, std::void_t<decltype(std::declval<const P&>().x), decltype(std::declval<const P&>().y)>>
    : std::true_type {};
template <class A, class = void> struct HasGetAt : std::false_type {};
template <class A> struct HasGetAt<A, std::void_t<decltype(std::declval<const A&>().GetCount()), decltype(std::declval<const A&>().GetAt(0))>>
    : std::true_type {};
template <class L, class = void> struct IsSegment : std::false_type {};
template <class L> struct IsSegment<L, std::void_t<decltype(std::declval<const L&>().Point1().x), decltype(std::declval<const L&>().Point2().y)>>
    : std::true_type {};
/// A closed curve of vertices and arc heights (NumVerts, PointAt, ArcHAt, IsCircle).
template <class C, class = void> struct IsPolyCurve : std::false_type {};
template <class C> struct IsPolyCurve<C, std::void_t<decltype(std::declval<const C&>().NumVerts()), decltype(std::declval<const C&>().PointAt(0).x),
                                                     decltype(std::declval<const C&>().ArcHAt(0)), decltype(std::declval<const C&>().IsCircle())>>
    : std::true_type {};
/// x and y of a point array (GetCount/GetAt, or size/operator[]).
template <class A> void SplitPoints(const A& pts, std::vector<double>& xs, std::vector<double>& ys) {
    if constexpr (HasGetAt<A>::value) {
        for (int i = 0; i < int(pts.GetCount()); ++i) { xs.push_back(double(pts.GetAt(i).x)); ys.push_back(double(pts.GetAt(i).y)); }
    } else {
        for (std::size_t i = 0; i < pts.size(); ++i) { xs.push_back(double(pts[i].x)); ys.push_back(double(pts[i].y)); }
    }
}
}  // namespace graphics_detail

/// Static graphics services of the current drawing.
class GraphicFunc {
public:
    // ---- database and view ----
    /// Opens the current drawing for writing (mode 1) or reading (0); calls may nest.
    static int OpenCurrentDB(int mode);
    static int CloseCurrentDB();
    /// Removes every entity of the current drawing (layers, styles and line types stay).
    static int ClearCurrentMdl();
    static int Regen();
    static int Redraw();
    /// One render-mode setting of the view (1 plan, 2 3-D, 3 modelling).
    static int SetV3iRendMode(int mode);
    static int SetW3nRendMode(int mode);
    static int GetW3nRendMode();
    /// Extents of the visible entities; non-zero for an empty drawing.
    static int GetBoundBox(double& minX, double& minY, double& maxX, double& maxY);
    template <class P, std::enable_if_t<graphics_detail::IsPoint<P>::value, int> = 0>
    static int GetBoundBox(P& minPt, P& maxPt) {
        double a, b, c, d;
        int rc = GetBoundBox(a, b, c, d);
        if (rc == 0) { minPt.x = a; minPt.y = b; maxPt.x = c; maxPt.y = d; }
        return rc;
    }

    // ---- files (Windows-form paths) ----
    /// Replaces the current drawing by the file's; on failure the drawing is unchanged.
    static int Open(const wchar_t* path);
    /// Saves the current drawing in the system's drawing format; the second text is not used.
    static int SaveAs(const wchar_t* path, const wchar_t* reserved = L"");
    /// The exchange copy a picture command asks for: DXF (AC1018) under the given name with the
    /// extension ".dxf" (no DWG is written); logs the file written.
    static int SaveDwg(const wchar_t* path, const wchar_t* reserved = L"");
    /// Text of the last failure of Open/SaveAs/SaveDwg (empty after a success).
    static std::wstring LastErrorMessage();
    /// Adds the entities of a drawing file to the current drawing as a reference: the file's
    /// origin goes to (x1, y1), scaled by scale (0 = 1) and turned by angle (radians); layers
    /// are matched by name. (x2, y2) and the last value are kept by callers, not used.
    static int InsertRefDrawing(const wchar_t* path, double x1, double y1, double x2, double y2,
                                double scale, double angle, double reserved);
    template <class P, std::enable_if_t<graphics_detail::IsPoint<P>::value, int> = 0>
    static int InsertRefDrawing(const wchar_t* path, const P& p1, const P& p2, double v1, double v2, double v3) {
        return InsertRefDrawing(path, double(p1.x), double(p1.y), double(p2.x), double(p2.y), v1, v2, v3);
    }
    /// Interactive insertion, answered by the next headless prompt answer "path[;x,y]" (Windows
    /// form; the point defaults to the origin). On success (0) the path, the points and the three
    /// values (1, 0, 1 unless given) describe what InsertRefDrawing was called with.
    template <class S, class P>
    static int InsertRefDrawingInteractive(const wchar_t* filter, S& path, P& p1, P& p2, double& v1, double& v2,
                                           double& v3) {
        std::wstring file;
        double x = 0, y = 0;
        if (!AskReference(filter, file, x, y)) return 1;
        v1 = (v1 == 0.0) ? 1.0 : v1;
        int rc = InsertRefDrawing(file.c_str(), x, y, x, y, v1, v2, v3);
        if (rc == 0) { path = file.c_str(); p1.x = x; p1.y = y; p2.x = x; p2.y = y; }
        return rc;
    }
    /// The scripted answer of an interactive reference insertion; false when none or unreadable.
    static bool AskReference(const wchar_t* filter, std::wstring& path, double& x, double& y);
    /// Removes the entities inserted by InsertRefDrawing.
    static int ClearRefDrawing();

    // ---- tables ----
    /// Creates a layer, or updates the layer of the same name; the id goes to *id.
    static int AddLayer(const huxLayer& layer, int flag, std::uint64_t* id);
    /// Updates the layer of the record's name; creates it when create is 1.
    static int SetLayer(const huxLayer& layer, int create, std::uint64_t* id);
    static int GetLayerIDByName(const wchar_t* name, std::uint64_t* id);
    static int GetLayerIDByName(const wchar_t* name, std::uint64_t& id) { return GetLayerIDByName(name, &id); }
    /// Reads a layer record.
    static int GetLayerAt(std::uint64_t layerId, huxLayer& out);
    static int SetCurrentLayer(std::uint64_t layerId);
    static std::uint64_t GetCurrentLayer();
    /// Property 1: on (1) / off (0); property 2: locked (1) / unlocked (0).
    static int SetLayerProperty(std::uint64_t layerId, int property, int value);
    /// lock 1: every layer not in the selection is locked and those in it unlocked;
    /// lock 0: the layers of the selection, or all layers when it is empty, are unlocked.
    static int LockLayerBySel(const huxSelection& layers, int lock, int reserved1, int reserved2);
    /// Host side of picking: the entity exists and its layer is on and not locked.
    static bool IsPickable(std::uint64_t entityId);
    static int AddTextStyle(const huxTextStyle& style, int flag, std::uint64_t* id);
    static int AddLineType(const huxLineType& type, std::uint64_t* id);

    // ---- drawing state ----
    /// Later entities take this colour until ClearOverrideColor.
    static int SetOverrideColor(const huxColor& color);
    static int ClearOverrideColor();
    /// Later entities take this line weight (1/100 mm) until ClearOverrideLineWeight.
    static int SetOverrideLineWeight(int weight);
    static int ClearOverrideLineWeight();
    static int SetOverrideLineType(std::uint64_t lineTypeId);
    static int ClearOverrideLineType();
    /// A colour on a blue-cyan-green-yellow-red scale for a ratio 0..1 (clamped), method ByColor.
    static huxColor ColorByRatio(double ratio);

    // ---- entities ----
    static int AddLine2d(double x1, double y1, double x2, double y2, std::uint64_t* id = nullptr);
    template <class P, std::enable_if_t<graphics_detail::IsPoint<P>::value, int> = 0>
    static int AddLine2d(const P& p1, const P& p2, std::uint64_t* id = nullptr) {
        return AddLine2d(double(p1.x), double(p1.y), double(p2.x), double(p2.y), id);
    }
    /// A segment with Point1() and Point2().
    template <class L, std::enable_if_t<graphics_detail::IsSegment<L>::value, int> = 0>
    static int AddLine2d(const L& line, std::uint64_t* id = nullptr) {
        return AddLine2d(double(line.Point1().x), double(line.Point1().y), double(line.Point2().x), double(line.Point2().y), id);
    }
    /// Arc by centre, radius and start/end angles (radians, counter-clockwise).
    static int AddArc2d(double cx, double cy, double radius, double startAngle, double endAngle, std::uint64_t* id = nullptr);
    static int AddCircle2d(double cx, double cy, double radius, std::uint64_t* id = nullptr);
    template <class P, std::enable_if_t<graphics_detail::IsPoint<P>::value, int> = 0>
    static int AddCircle2d(const P& c, double radius, std::uint64_t* id = nullptr) {
        return AddCircle2d(double(c.x), double(c.y), radius, id);
    }
    static int AddPoint2d(double x, double y, std::uint64_t* id = nullptr);
    /// Polycurve through n vertices; bulges[i] (tan of a quarter of the included angle, + for
    /// counter-clockwise) bends the segment from vertex i; width is the constant width in
    /// drawing units. Fewer than 2 vertices, or a non-finite value, creates nothing.
    static int AddPolyCurve2d(int n, const double* x, const double* y, std::uint64_t* id = nullptr, int closed = 0,
                              const double* bulges = nullptr, double width = 0.0);
    template <class A, std::enable_if_t<!std::is_arithmetic_v<A> && !graphics_detail::IsPolyCurve<A>::value, int> = 0>
    static int AddPolyCurve2d(const A& points, std::uint64_t* id = nullptr, int closed = 0,
                              const double* bulges = nullptr, double width = 0.0) {
        std::vector<double> xs, ys;
        graphics_detail::SplitPoints(points, xs, ys);
        return AddPolyCurve2d(int(xs.size()), xs.data(), ys.data(), id, closed, bulges, width);
    }
    /// A closed curve whose segments carry signed arc heights h (sagitta; + counter-clockwise):
    /// bulge = 2h / chord. A circle curve (centre at 0, radius as ArcHAt(0)) becomes two half circles.
    template <class C, std::enable_if_t<graphics_detail::IsPolyCurve<C>::value, int> = 0>
    static int AddPolyCurve2d(const C& curve, std::uint64_t* id = nullptr, double width = 0.0) {
        std::vector<double> xs, ys, bs;
        if (curve.IsCircle()) {
            const double cx = curve.PointAt(0).x, cy = curve.PointAt(0).y, r = curve.ArcHAt(0);
            xs = {cx + r, cx - r}; ys = {cy, cy}; bs = {1.0, 1.0};
        } else {
            const int n = curve.NumVerts();
            for (int i = 0; i < n; ++i) {
                const auto a = curve.PointAt(i), b = curve.PointAt((i + 1) % n);
                const double chord = std::hypot(double(b.x - a.x), double(b.y - a.y));
                xs.push_back(a.x); ys.push_back(a.y);
                bs.push_back(chord > 0 ? 2.0 * curve.ArcHAt(i) / chord : 0.0);
            }
        }
        return AddPolyCurve2d(int(xs.size()), xs.data(), ys.data(), id, 1, bs.data(), width);
    }
    static int AddPolyLine3d(int n, const double* x, const double* y, const double* z, std::uint64_t* id = nullptr,
                             int closed = 0);
    /// One-line text at (x, y): alignment code (see huxText), style id, height (0 default),
    /// angle (radians), width factor (0 the style's); the last three are not used.
    static int AddText(const wchar_t* text, double x, double y, std::uint64_t* id, int align, std::uint64_t style,
                       double height, double angle, double widthFactor = 0.0, double r1 = 0.0, int r2 = 0,
                       int r3 = 0);
    template <class P, class... Rest, std::enable_if_t<graphics_detail::IsPoint<P>::value, int> = 0>
    static int AddText(const wchar_t* text, const P& pt, std::uint64_t* id, int align, std::uint64_t style,
                       double height, double angle, Rest&&...) {
        return AddText(text, double(pt.x), double(pt.y), id, align, style, height, angle);
    }
    static int AddText(const huxText& text, std::uint64_t* id = nullptr);
    static int AddMText(const huxMText& text, std::uint64_t* id = nullptr);
    /// Hatch of one closed outline; pattern "SOLID" fills.
    static int AddHatch(int n, const double* x, const double* y, const wchar_t* pattern, double scale,
                        std::uint64_t* id = nullptr, int flags = 0);
    template <class A, std::enable_if_t<!std::is_arithmetic_v<A>, int> = 0>
    static int AddHatch(const A& points, const wchar_t* pattern, double scale, std::uint64_t* id = nullptr,
                        int flags = 0) {
        std::vector<double> xs, ys;
        graphics_detail::SplitPoints(points, xs, ys);
        return AddHatch(int(xs.size()), xs.data(), ys.data(), pattern, scale, id, flags);
    }
    /// A cloud polygon with one colour per point; fewer than 3 points, a colour count that
    /// differs from the point count, or a non-finite coordinate creates nothing.
    static int AddCloudPic(const huxCloudPic& picture, std::uint64_t* id = nullptr);
    /// A cloud polygon of n points (members x, y) whose colours come from their values
    /// through the colour stops.
    template <class PA, class VA>
    static int AddCloudMesh(int n, const PA& points, const VA& values, const huxColorGradients& gradients,
                            std::uint64_t* id = nullptr) {
        if (n < 3 || gradients.GetCount() < 1) return 1;
        huxCloudPic pic;
        for (int i = 0; i < n; ++i) {
            const double v = double(values[i]);
            if (!std::isfinite(v)) return 1;
            double z = 0.0;
            if constexpr (requires { points[i].z; }) z = double(points[i].z);
            pic.AddPoint(double(points[i].x), double(points[i].y), z, huxColor::FromValue(gradients.ColorAt(v) | 0xC2000000u));
        }
        return AddCloudPic(pic, id);
    }
    static int EraseEntity(std::uint64_t id);

    // ---- entity properties ----
    static int SetEntColorAt(std::uint64_t id, const huxColor& color);
    static int SetEntLineTypeAt(std::uint64_t id, std::uint64_t lineTypeId);
    static int SetTextEntStringAt(std::uint64_t id, const wchar_t* text);
    /// Reads a text or multi-line text entity; non-zero for any other entity.
    static int GetTypedEntAt(std::uint64_t id, huxText& out);
    /// Writes string, position, alignment, style, height, rotation and colour back to a text.
    static int SetEntityAt(std::uint64_t id, const huxText& text);

    // ---- extended data ----
    /// Attaches (or replaces) the named set; non-zero for a missing entity or an empty name.
    static int SetXDatasetAt(std::uint64_t id, const wchar_t* name, const huxXDataArray& items);
    static int GetXDatasetAt(std::uint64_t id, const wchar_t* name, huxXDataArray& items);
    static int GetXDataAt(std::uint64_t id, const wchar_t* name, int item, huxXData& data);
    /// 0 when the entity carries the set.
    static int HasXDatasetAt(std::uint64_t id, const wchar_t* name);
    static int GetXDataDictAt(std::uint64_t id, huxXDataDict& dict);

    // ---- selection ----
    /// Fills the selection with the entities of the drawing that pass its filter (all
    /// entities when it has none); 0 also when none pass.
    static int FilterEntities(huxSelection& selection);
    static int FilterEntities(const huxCondition& filter, huxSelection& selection);

    // ---- interaction (answered from the headless pick queue) ----
    /// Rubber-band polyline input. The answer is "x,y[,z];x,y[,z];...". Returns 1 with the
    /// points (at most maxPoints when it is > 0), 0 when cancelled or unanswered.
    static int DrawEraserLine(std::vector<double>& xyz, int maxPoints, int flag);
    template <class A, std::enable_if_t<!std::is_same_v<A, std::vector<double>>, int> = 0>
    static int DrawEraserLine(A& points, int maxPoints, int flag) {
        std::vector<double> xyz;
        int rc = DrawEraserLine(xyz, maxPoints, flag);
        if (rc) {
            for (std::size_t i = 0; i + 2 < xyz.size(); i += 3) {
                typename std::decay_t<decltype(points[0])> p{};
                p.x = xyz[i]; p.y = xyz[i + 1];
                if constexpr (requires { p.z; }) p.z = xyz[i + 2];
                points.Add(p);
            }
        }
        return rc;
    }
};
