#pragma once
// The in-memory drawing database behind GraphicFunc: tables and entities of one drawing.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "graphics/huxClassDesc.h"
#include "graphics/huxColor.h"
#include "graphics/huxLayer.h"
#include "graphics/huxXData.h"

namespace drawing {

struct Point2 { double x = 0, y = 0; };
struct Point3 { double x = 0, y = 0, z = 0; };
/// Polycurve vertex; bulge = tan(included angle / 4) of the segment that starts here,
/// positive counter-clockwise.
struct Vertex { double x = 0, y = 0, bulge = 0; };

struct Layer {
    std::uint64_t id = 0;
    huxLayer rec;
};
struct TextStyle {
    std::uint64_t id = 0;
    huxTextStyle rec;
    int flag = 0;  // the flag AddTextStyle was given
};
struct LineType {
    std::uint64_t id = 0;
    huxLineType rec;
};

/// Extended-data set names compare without regard to case, as the host's registered names do.
struct XDataNameLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const;
};

struct Entity {
    std::uint64_t id = 0;
    huxEntityKind kind = huxEntityKind::Line;
    std::uint64_t layer = 0;
    huxColor color;              // ByLayer unless set
    int lineWeight = -1;         // 1/100 mm; -1 by layer
    std::uint64_t lineType = 0;  // 0 by layer
    bool reference = false;      // inserted by InsertRefDrawing

    // Geometry, by kind:
    //  Line: pts[0], pts[1]; Point: pts[0]; Circle: centre pts[0], radius;
    //  Arc: centre pts[0], radius, startAngle, endAngle (radians, counter-clockwise);
    //  PolyCurve2d: verts, closed, width; PolyLine3d: pts3, closed;
    //  Text/MText: pts[0] insertion, text, align, style, height, angle, widthFactor, lineSpace;
    //  Hatch: pts outline, pattern, scale, flags;
    //  Cloud: pts3 polygon with one colour 0x00BBGGRR per point in vertexColors.
    std::vector<Point2> pts;
    std::vector<Vertex> verts;
    std::vector<Point3> pts3;
    double radius = 0, startAngle = 0, endAngle = 0;
    bool closed = false;
    double width = 0;
    std::wstring text;
    int align = 0;
    std::uint64_t style = 0;
    double height = 0, angle = 0, widthFactor = 0, lineSpace = 1.0;
    std::wstring pattern;
    double scale = 0;
    int flags = 0;
    std::vector<std::uint32_t> vertexColors;

    std::map<std::wstring, huxXDataArray, XDataNameLess> xdata;
};

/// One drawing: layers, text styles, line types and entities in creation order. Ids are
/// unique across all four tables and never reused within a drawing.
class Database {
public:
    Database();
    /// Back to an empty drawing with the layer "0" current.
    void Reset();

    std::uint64_t NewId() { return m_nextId++; }
    std::uint64_t NextId() const { return m_nextId; }

    std::vector<Layer> layers;
    std::vector<TextStyle> textStyles;
    std::vector<LineType> lineTypes;
    std::vector<Entity> entities;

    std::uint64_t currentLayer = 0;
    int renderMode = 1;
    double defaultTextHeight = 2.5;

    Layer* FindLayer(std::uint64_t id);
    const Layer* FindLayer(std::uint64_t id) const;
    Layer* FindLayerByName(const std::wstring& name);
    const TextStyle* FindTextStyle(std::uint64_t id) const;
    const LineType* FindLineType(std::uint64_t id) const;
    Entity* FindEntity(std::uint64_t id);
    const Entity* FindEntity(std::uint64_t id) const;

    /// Colour shown for an entity, 0x00BBGGRR (layer colour for ByLayer).
    std::uint32_t ShownColor(const Entity& e) const;
    /// Line weight shown for an entity, 1/100 mm (layer weight for -1).
    int ShownLineWeight(const Entity& e) const;
    /// Dash pattern of an entity (its own line type, else its layer's); empty for continuous.
    std::vector<double> ShownDashes(const Entity& e) const;
    /// Text height of a text entity after the style/default rules.
    double ShownTextHeight(const Entity& e) const;
    /// Width factor of a text entity after the style rules.
    double ShownWidthFactor(const Entity& e) const;
    bool IsShown(const Entity& e) const;

    /// Internal file-format hook: sets the id counter after a load.
    void SetNextId(std::uint64_t next) { m_nextId = next; }

private:
    std::uint64_t m_nextId = 1;
};

/// The current drawing of the process.
Database& Current();

/// Makes another drawing current for its lifetime (the preview of a drawing being imported);
/// the one current before is current again afterwards. Switches nest.
class ScopedCurrent {
public:
    explicit ScopedCurrent(Database& db);
    ~ScopedCurrent();
    ScopedCurrent(const ScopedCurrent&) = delete;
    ScopedCurrent& operator=(const ScopedCurrent&) = delete;

private:
    Database* m_previous;
};

/// Saves a drawing to a native path in the system's drawing format. Empty error on success.
bool SaveFile(const Database& db, const std::string& nativePath, std::wstring& error);
/// Loads a drawing; on failure db is untouched and error says why.
bool LoadFile(Database& db, const std::string& nativePath, std::wstring& error);

/// Writes a drawing as a DXF file (AC1018) to a native path. Empty error on success.
bool SaveDxf(const Database& db, const std::string& nativePath, std::wstring& error);
/// Reads an ASCII DXF file into db, which it replaces: the layers (colour, on, locked) and the
/// lines, arcs, circles, 2-D and 3-D polylines and light-weight polylines (bulges kept), with
/// every block insertion expanded by its block's transform; other entities are left out.
/// Numbers are read exactly as written. A binary or damaged file leaves db untouched and error
/// says why.
bool LoadDxf(Database& db, const std::string& nativePath, std::wstring& error);

/// Extents of what is shown (geometry; texts by their approximate boxes). False when empty.
bool ShownExtents(const Database& db, double& minX, double& minY, double& maxX, double& maxY);
/// Extents of one entity, shown or not (texts by their approximate boxes). False when it has none.
bool EntityExtents(const Database& db, const Entity& e, double& minX, double& minY, double& maxX, double& maxY);

/// Geometry helpers shared by export and hit testing.
/// Arc of a bulged segment: centre, radius, start and end angles (counter-clockwise order
/// when ccw is true). False for a straight segment (bulge 0 or coincident ends).
bool BulgeArc(const Vertex& a, const Vertex& b, double& cx, double& cy, double& r, double& a0, double& a1, bool& ccw);
/// The sweep of an arc counterclockwise from its start angle to its end angle (radians), in
/// (0, 2π]: angles of any size are taken as their directions, equal ones as a whole turn.
double ArcSweep(double start, double end);
/// Corners of a text's box (drawing units), counter-clockwise from the lower left.
std::vector<Point2> TextBox(const Database& db, const Entity& e);
/// A piece of one line of a text in one colour: 0x00BBGGRR, or kEntityColor for the entity's own.
struct TextRun {
    static constexpr std::int64_t kEntityColor = -1;
    std::wstring text;
    std::int64_t color = kEntityColor;
};
/// Lines of a text entity as runs. Multi-line texts split at "\P"; their colour codes "\cN;" (colour N,
/// 0x00BBGGRR) and "\CN;" (palette index N; 0 and 256 the entity's colour) change the colour of what
/// follows and are not shown.
std::vector<std::vector<TextRun>> TextLineRuns(const Entity& e);
/// Lines of a text entity as shown (multi-line texts split at "\P", without their colour codes).
std::vector<std::wstring> TextLines(const Entity& e);
/// Baseline of each line in the text's own frame (y up, relative to the insertion point,
/// before rotation). A line spans [baseline - 0.2 h, baseline + 0.8 h]; lines are 1.6 h apart.
std::vector<double> TextBaselines(const Database& db, const Entity& e);

}  // namespace drawing
