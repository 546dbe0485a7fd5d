#pragma once
// Services of the member entities in the drawing (the member kinds, their layers and groups are in
// MemberKinds.h).
#include "classlib/CString.h"
#include "entities/MemberKinds.h"
#include "w3n/w3nUniqueID.h"
#include "winapi/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class w3nDbBlock;

/// 1 when a main raft slab exists; else "工程中没有筏板，不能应用此功能!" (caption "基础建模") and 0.
int CheckRaftExists();

/// Deletes every object on the kind's layer: the blocks shown on it and the drawing's own
/// entities there. Returns how many went.
int DeleteLayerEntities(int kind);

/// An edit bracket of member entities; brackets nest, the outermost one is one undo step (named
/// after the running command) and regenerates the view at its end.
void BeginEditEntityNested();
void EndEditEntityNested();
int EditEntityNesting();

/// Creates the text style "qeldravo" (fonts "qeleng.shx" and "qelchn.shx", height 12, width
/// factor 0.7) when missing and makes it current.
void SelectPluginTextStyle();

/// Elevation of the first node (m), 0 without nodes.
double GetNodeBaseElevation();

class v_AppEntityBase;
class V_qelAppRaft;
class w3nDrawContext;
struct w3nPoint3d;
namespace zorZiv {
class zorPoint2D;
class zorRect2D;
}
class V_ClsData_App_Pile;
class w3nDragFilterView;

/// Temporary drawing opened once: a Begin while it is open here, or an End while it is not, does
/// nothing.
void BeginCreateTempDataOnce(int mode);
void EndCreateTempDataOnce();

/// Position (mm) of the node entity of an id; with columnBase non-zero its z lowered by the bottom
/// offset of its first column (else the lowest wall bottom offset on its grid lines). Outputs
/// unchanged for an id that names no node.
void GetNodePosition(const w3nUniqueID& node, double& x, double& y, double& z, int columnBase);
/// GetNodePosition with the column base, the elevation dropped.
void GetNodePlanPosition(const w3nUniqueID& node, double& x, double& y);
/// Plan positions of a grid line's start and end nodes, and of its centre node (1) when it is an
/// arc; 0 otherwise.
int GetGridLineNodes(const w3nUniqueID& grid, zorZiv::zorPoint2D& start, zorZiv::zorPoint2D& end,
                     zorZiv::zorPoint2D& third);

/// True when the block's layer is on (a block of no layer counts as shown).
bool IsBlockShown(const w3nDbBlock* block);
/// The block's drawings join (state 1) or leave (0) the view's selection.
void SelectBlockInserts(const w3nDbBlock* block, int state);
/// The block a drawn primitive shows; null for any other entity.
w3nDbBlock* GetInsertBlock(std::uint64_t entity);
/// A block that is in the drawing.
bool IsEntityAlive(const w3nDbBlock* block);
/// Adds the block to the working drawing on the layer (its layer id when it is an entity).
w3nUniqueID InsertBlockEntity(w3nDbBlock* block, const w3nUniqueID& layer);
/// DeleteLayerEntities for the kind whose layer has that drawing id; 0 for an unknown layer.
int DeleteLayerEntitiesById(std::uint64_t layerId);

/// Writes the text into the view in the colour (0x00BBGGRR): height 300, rotated by the angle
/// (radians), alignment code 6.
void DrawViewText(const w3nDbBlock* block, w3nDrawContext* view, const w3nPoint3d& at, const wchar_t* text,
                  double angle, std::uint32_t colour);
/// Draws the entity's mesh into the view and its number "编号%u" at its number point.
void DrawEntityNumber(const v_AppEntityBase* entity, w3nDrawContext* view, std::uint32_t colour, int extra);
/// The member's number of the drawing labels: its place in its kind's group + 1 (columns and piers
/// in the pier group), also before the drawing was saved; else its save index + 1.
unsigned GetEntityNumber(const v_AppEntityBase* entity);
/// A member drawn again into the temporary view in the colour (0x00BBGGRR) with its number
/// "编号%u"; nothing without a view or member. The style value names the host's temporary line
/// settings, which this host does not vary.
void DrawEntityHighlight(const v_AppEntityBase* member, w3nDragFilterView* view, int style, std::uint32_t colour);
/// One pile of a placement record drawn into the temporary view (its definition by the record's id).
void DrawPileRecord(w3nDragFilterView* view, const V_ClsData_App_Pile& pile);
/// Largest size across (mm) of the pile definitions; 0 without any.
double GetMaxPileDiameter();
/// Plan rectangle of the whole drawing as shown; an empty drawing gives the rectangle at 0, 0.
zorZiv::zorRect2D GetModelPlanRect();
/// Grid lines that carry a raft-haunch definition look for their raft again (in the given raft
/// only, when one is given), lose their raft id and are drawn again.
void RefreshHaunchedGridLines(V_qelAppRaft* raft);
/// A grid line with a raft-haunch definition is drawn again; anything else is left.
void UpdateIfHaunchedGridLine(v_AppEntityBase* entity);
/// The X mark, 500 mm wide, on layer "CenGravity" at the centre of a pile cap or isolated footing.
void DrawCentreOfGravityMark(const v_AppEntityBase* entity);
/// The geological data file named in the model database; empty when the database cannot be
/// opened or the file is refused (both say so).
void GetBoreholeFilePath(CString& path);
/// Borehole positions (m) as temporary graphics: circle r 400 and "%d(%.2f,%.2f)" at each.
void DrawBoreholePoints(const std::vector<std::pair<double, double>>& points);

class CListCtrl;

/// The first selected item of the list; -1 when none (or no list).
int GetListFirstSelected(CListCtrl* list);
/// Sets the item selected.
void SelectListItem(CListCtrl* list, int index);
/// Folder of the module's file with its last backslash kept.
CString GetModuleFolder(HMODULE module);
/// The file chooser (open or save) with the filter and, when given, the title; the current
/// directory is kept. Open: true only for a file that exists; save: "." + the default extension
/// is appended unless the path ends with it. Cancel: false, path unchanged.
bool SelectFile(bool bOpen, CString& path, const wchar_t* filter, const wchar_t* defaultExt, const wchar_t* title);
/// Work folder from the host's project name; for data sources 1, 16, 32, 48, 256, 512 and 768 also
/// the model database (work folder + "\Dravo_0.MDB") and the model name (that path less ".MDB").
void SetProjectPaths();
/// A multi-line text on the layer (rotation in radians, attachment code), in the colour
/// (0x00BBGGRR); the drawing entity's id.
std::uint64_t CreateMText(std::uint64_t layer, const wchar_t* text, const w3nPoint3d& position, double rotation,
                          double height, int attachment, const w3nPoint3d& normal, std::uint32_t colour);
/// A cross of the size (mm) at the point in the view.
void DrawPointMarkOnView(w3nDrawContext* view, double size, const zorZiv::zorPoint2D& point);
/// The three snap switches (object snap, snap tracking, polar tracking) remembered, set and recorded;
/// RestoreSnapSwitches puts the remembered ones back.
void SetSnapSwitches(int objectSnap, int snapTracking, int polarTracking);
void RestoreSnapSwitches();
/// The polygon input with every snap switch off; its result.
int GetPolygonPointsSnapOff(w3nPoint3d*& points, std::size_t& count);
