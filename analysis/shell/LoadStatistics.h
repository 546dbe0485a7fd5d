#pragma once
// Load queries on the result view: loads inside a drawn polygon, and the load centre of picked
// columns and walls.
#include <vector>

class gePoint2d;
class gePolygon2d;

/// Load centre (mm) of the listed columns and walls (indexes into the current model's lists, each once)
/// under result k of the set (1 combination, else load case): the point where ΣN acts with the members'
/// plan moments. 1 when found, 0 when |ΣN| < 0.001 kN (point unchanged).
int CalcuMembersLoadCenter(const std::vector<int>& columns, const std::vector<int>& walls, int k, int set,
                           gePoint2d& center);
/// Whether a picked outline lies wholly in a foundation region outside the waterproof slab: every edge,
/// sampled every 100 mm or closer, inside one region polygon.
bool IsPolygonInSlabRegion(const gePolygon2d& poly);
/// Report "QEL-F荷载统计.out" of the loads inside the polygon (area in m² as printed); false when the
/// file cannot be written.
bool WritePolygonLoadReport(const gePolygon2d& poly, double areaM2, const wchar_t* path);

/// "CalcuLoad": a polygon drawn on the view, its load report shown in Notepad.
void CalcuLoadInPolygon();
/// Picks columns and walls and marks their load centre under the drawing's current result.
void CalcuLoadCenterOfMembers();

void Cmd_CalcuLoad();
/// "LoadCenterCalcu": the load-centre view (draw kind 705) when not shown yet, then the picking.
void Cmd_LoadCenterCalcu();
