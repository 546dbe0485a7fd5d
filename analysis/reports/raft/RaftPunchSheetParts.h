#pragma once
// Parts the single-member punching sheets share, of every edition and language: the boxed lines and
// cells, the point tables and section blocks, the drawn sections and ratios, the load, direction and
// stirrup tables, the notes of records the check left out, and the sheet's own run of the check.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "classlib/CArray.h"
#include "model/CPunchMember.h"

struct RunContext;
struct SheetPen;
struct PunchSheetData;
struct PunchLoadRow;
class CBaseModel;
class CColumn;

namespace punchsheet {

constexpr int kRaftConcreteSlot = 4;
constexpr double kPass = 0.995;

bool InList(const CArray<int, int>& list, int n);
/// Sides of the critical section that lie on a free slab edge.
int FreeSides(const CPunchWorkspace& w);
/// Whether β0 differs from 0.7 (a lower pier with a < h0).
bool Beta0Shown(const CPunchWorkspace& w);

/// A boxed note line: "*", the blanks, the text, blanks up to 81 display columns, "*".
std::string Note(std::string_view text, int blanks = 2);
void Line(FILE* f, std::string_view s);
void Rule(FILE* f);
void Notes(FILE* f, std::initializer_list<std::string_view> lines);
std::string L(std::string_view s, int w);
std::string R(std::string_view s, int w);
std::string Num(const char* format, double v);
/// Point table of a 1-based polygon.
void PointTable(FILE* f, int n, const double* x, const double* y, const char* xh, const char* yh);

const CColumn* FirstColumn(const CBaseModel& model, const CPunchMember& body);
bool CircularColumn(const CBaseModel& model, const CPunchMember& body);

/// Texts of the critical-section block: coordinates, centroid, principal directions, local coordinates and
/// the equivalent rectangles.
struct SectionBlockTexts {
  const char* section;
  const char* centroid;
  const char* direction;
  const char* thetaX;
  const char* thetaY;
  const char* local;
  const char* column;
  const char* rectangle;
  const char* side1;
  const char* side2;
};
inline constexpr SectionBlockTexts kSectionCn = {"整体坐标系下，冲切临界截面坐标(凸多边形向外偏移0.5*h0):",
                                                 "冲切临界截面重心g的坐标:",
                                                 "冲切临界截面的主方向，按tan(2θ)=2Ixy/(Iy-Ix)计算:",
                                                 "θx = %.0f度",
                                                 "θy = %.0f度",
                                                 "局部坐标系下，冲切临界截面各角点坐标:",
                                                 "等效矩形柱的边长(用于计算βs):",
                                                 "等效矩形临界截面的边长(用于计算不平衡弯矩分配系数αsx和αsy):",
                                                 "c1 = %.0f",
                                                 "c2 = %.0f"};
void WriteSectionBlock(FILE* f, const CPunchWorkspace& w, const SectionBlockTexts& t);

// ---- drawing ----

/// Closed polyline through a 1-based buffer with one real XData item; false when it was not added.
bool AddTagged(int n, const double* x, const double* y, const wchar_t* key, double value);
/// Punching outline of a circular single column, dash-dotted.
void DrawCircularColumn(const SheetPen& pen, const CBaseModel& model, const CPunchMember& body);
/// The governing R/S at G, on the layer of its verdict, turned by the angle.
void DrawRatioLabel(const SheetPen& pen, const CBaseModel& model, const CPunchWorkspace& w, const char* format,
                    double angle, bool english = false, bool rigid = false);
/// The R/S label of the Chinese-code sheets; the English one stands along θ.
void DrawPunchRatio(const SheetPen& pen, const CBaseModel& model, const CPunchWorkspace& w, bool rigid,
                    bool english = false);
/// A pile's critical section (with its point labels) and cone base.
void DrawPileSections(const SheetPen& pen, const CPunchWorkspace& w, bool labels = true);
/// Critical section (unless the rigid pier ends the sheet) and circular column outline.
void DrawAciSections(const SheetPen& pen, const CBaseModel& model, const CPunchMember& body, const CPunchWorkspace& w,
                     bool section);
/// The ratio label of the ACI sheets stands along θ as the host turns text.
double AciLabelAngle(const CPunchWorkspace& w);

// ---- sections of the sheets ----

/// Lines of a note box: a Chinese line is padded into the box ("*  " text … "*", its own leading blanks
/// indenting it), an English line is written as given (the English boxes keep their own widths).
struct NoteBox {
  std::initializer_list<const char*> lines;
  bool asIs = false;
};
void WriteNotes(FILE* f, const NoteBox& box);
/// One line in the manner of a box.
void WriteNote(FILE* f, const char* text, bool asIs);

/// Banner and time line of the edition (0 Chinese codes, 1 EC2, 2 ACI).
void WriteBanner(FILE* f, const char* title, int edition = 0, int blanks = 30);
/// The banner of the English sheets: their own boxed title line, then the time line of the edition.
void WriteEnBanner(FILE* f, const char* titleLine, int edition);
/// Sheet titles by body kind: "单柱冲板计算书" …
inline constexpr const char* kKindTitles[kPunchThickArea + 1] = {
    "单柱冲板计算书", "柱墩冲板计算书", "单墙冲板计算书", "短肢墙冲板计算书", "长肢墙冲板计算书",
    "单桩冲板计算书", "独基冲板计算书", "承台冲板计算书", "加厚区冲板计算书"};
/// The title of a body kind; empty for another kind.
const char* KindTitle(int kind);

/// Words of the punching type: the column by its position (interior, edge, corner, unknown), the circular
/// column's suffix, the other bodies by kind.
struct PunchTypeTexts {
  const char* column[4];
  const char* circular;
  const char* kinds[kPunchThickArea + 1];
};
inline constexpr PunchTypeTexts kPunchTypeCn = {
    {"中柱冲板", "边柱冲板", "角柱冲板", "未知类型"},
    "(圆柱)",
    {"", "柱墩冲板", "单墙肢冲板", "短肢墙冲板(交互指定)", "长肢墙冲板(交互指定)", "", "独基冲板", "承台冲板", "加厚区冲板"}};
std::string PunchTypeText(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w,
                          const PunchTypeTexts& t);

/// The key lines of section one: type, members, how the cone is formed (the long-leg wall is offset as
/// drawn), whether the unbalanced moments take part.
struct KeyTexts {
  int width;
  const char* type;
  const char* members;
  const char* method;
  const char* hull;
  const char* offset;
  const char* moment;
  const char* no;
  const char* yes;
};
inline constexpr KeyTexts kKeysCn = {20,       "冲切类型", "构件编号", "冲切锥形成方法", "先凸包后偏移(简图参见屏幕)",
                                     "直接偏移(简图参见屏幕)", "是否考虑不平衡弯矩", "不考虑", "考虑"};
void WriteKeyLines(FILE* f, const KeyTexts& t, const std::string& type, const CPunchMember& body, bool moment);
/// A key line of its own widths.
struct KeyLine {
  const char* key;
  int keyWidth;
  int valueWidth;
};
void WriteKeyLine(FILE* f, const KeyLine& k, const std::string& value);
/// The type of a pile's punching by its position (1 interior, 2 interior with λ < 1 or a < 2d, 3 edge, 4 corner),
/// else the first text.
const char* PileTypeText(int pos, const char* const (&texts)[5]);
/// Whether the unbalanced moments take part in a member's check: a wall body only with the wall-moment option.
bool PunchMomentShown(const CBaseModel& model, const CPunchMember& body, const CPunchWorkspace& w);

/// The lines of a rigid step that forms no cone: a column on a rigid upper pier, a rigid lower pier.
inline constexpr const char* kRigidUpperCn = "【柱】对【刚性上柱墩+筏板】不形成冲切破坏锥，冲切安全系数R/S=50";
inline constexpr const char* kRigidLowerCn = "【刚性下柱墩】对【筏板】不形成冲切破坏锥，冲切安全系数R/S=50";
inline constexpr const char* kRigidUpperEn = "No punch damage between column and raft for rigid upper pier, R/S=50";
inline constexpr const char* kRigidLowerEn = "No damage between pier and raft for rigid lower pier, R/S=50";
inline constexpr const char* kRigidUpperWallCn = "【墙】对【刚性上柱墩+筏板】不形成冲切破坏锥，冲切安全系数R/S=50";
inline constexpr const char* kRigidUpperWallEn = "No punch damage between wall and raft for rigid upper pier, R/S=50";
inline constexpr const char* kRigidUpperGroupCn = "【组合墙(柱)】对【刚性上柱墩+筏板】不形成冲切破坏锥，冲切安全系数R/S=50";
inline constexpr const char* kRigidUpperGroupEn =
    "No punch damage between combined wall (column) and raft for rigid upper pier, R/S=50";
/// The line of a body on a rigid upper step, by its kind.
const char* RigidUpperLine(int kind, bool english);

/// Section two up to the hull's centroid: heading, hull corners, centroid G.
struct HullTexts {
  const char* heading;
  const char* hull;
  const char* centroid;
};
inline constexpr HullTexts kHullCn = {"二、几何信息", "整体坐标系下，冲切体(柱、柱墩、单墙肢、组合墙肢、多柱)外轮廓凸多边形的坐标:",
                                      "凸多边形重心G的坐标:"};
inline constexpr HullTexts kHullEn = {"2. Geometric information", "Coordinates of punching body", "Coordinates of Barycenter Point G"};
void WriteHullBlock(FILE* f, const CPunchWorkspace& w, const HullTexts& t);

/// Section three: the loads and pile and soil reactions at the hull's centroid G, then the sheet's own
/// loads at the section's centroid g (the ACI sheet prints no negative punching force).
struct LoadTexts {
  const char* heading;
  NoteBox centroidKey;
  const char* comb;
  NoteBox sectionKey;
  const char* fl;
  const char* mx;
  const char* my;
  bool clampFl = false;
  bool blankAfter = true;
};
inline constexpr NoteBox kCentroidLoadKeyCn = {{"以下输出整体坐标系下的荷载和反力(凸多边形重心G处的合力)", "Fz:      竖向力(kN)",
                                                "Mx:      绕X轴的不平衡弯矩(kN-m)", "My:      绕Y轴的不平衡弯矩(kN-m)",
                                                "R:       冲切锥桩土反力(kN)"}};
void WriteLoadTables(FILE* f, const LoadTexts& t, const std::vector<PunchLoadRow>& rows);

/// The four directions of an asymmetric cone: βhp, β0 (when asked), um and h0.
void WriteDirectionTable(FILE* f, const CPunchWorkspace& w, const PunchSheetData& d, const char* head, int width,
                         bool beta0);

/// Section two of a pile sheet: the pile's square, its centre, the critical section and, where the sheet
/// prints it, the square's side.
struct PileGeometryTexts {
  const char* heading;
  const char* square;
  const char* centre;
  const char* section;
  const char* side;
};
/// The Chinese texts at h0/2, without the side (the ACI sheet).
inline constexpr PileGeometryTexts kPileGeometryCn = {"二、几何信息", "整体坐标系下，正方形角点坐标:", "桩心G的坐标:",
                                                      "整体坐标系下，冲切临界截面坐标(正方形向外偏移0.5*h0):", nullptr};
void WritePileGeometry(FILE* f, const CPunchWorkspace& w, const PileGeometryTexts& t, double side);
/// The pile's load of each basic combination at its centre, not below 0.
void WritePileLoadRows(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                       const char* comb, const char* head);

/// The stirrup notes (GB 50010-2010 6.5.3, appendix F): the formulas around the stirrup area's line, the
/// symbols and that of the area; the ACI sheet names the single-leg area Asv1.
struct StirrupTexts {
  NoteBox formulas;
  const char* area;
  NoteBox more;
  NoteBox symbols;
  const char* areaSymbol;
  bool aci;
};
extern const StirrupTexts kStirrupsCn;
extern const StirrupTexts kStirrupsAci;
extern const StirrupTexts kStirrupsAciEn;
void WriteStirrups(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                   const StirrupTexts& t);

const char* Verdict(double rs);
const char* EnVerdict(double rs);

/// The R/S and verdict cells of a table's records, and after the table the reasons of the records the
/// check left out ("labels: reason", the labels of one reason together; the reason alone without labels).
class SkipNotes {
 public:
  SkipNotes(const CBaseModel& model, bool english) : m_model(model), m_english(english) {}
  std::string Cells(const CPunchWorkspace& w, const PunchSectRec& r, const std::string& label, int width,
                    const char* verdict);
  void Write(FILE* f) const;

 private:
  const CBaseModel& m_model;
  bool m_english;
  std::vector<std::pair<std::string, std::string>> m_notes;  // labels, reason
};

// ---- the sheet's check ----

/// Runs the body's check for its sheet on the sheet's workspace, after clearing it and the scratch pools;
/// selector as CalcuPunch takes it (−1 punching, 0 direct shear).
const CPunchWorkspace& CheckForSheet(const RunContext& run, CPunchWorkspace& ws, CPunchMember& body, double selector);
/// Whether the check left the body unchecked on a rigid upper step (every record R/S 50, no section).
bool RigidUpperEnd(const CPunchWorkspace& w);
/// A body the check left on a rigid upper step, a column on one, or a rigid lower step: no punching cone forms.
bool RigidEnd(const PunchSheetData& d, int k, const CPunchWorkspace& w);

}  // namespace punchsheet
