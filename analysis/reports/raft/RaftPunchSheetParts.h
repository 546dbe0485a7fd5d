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

struct RunContext;
struct SheetPen;
struct PunchSheetData;
struct PunchSectRec;
struct CPunchWorkspace;
struct PunchLoadRow;
class CPunchMember;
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
/// A boxed line written as given (the English boxes keep their own widths).
void EnBox(FILE* f, std::initializer_list<std::string_view> lines);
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

/// Banner and time line of the edition (0 Chinese codes, 1 EC2, 2 ACI).
void WriteBanner(FILE* f, const char* title, int edition = 0, int blanks = 30);
/// Sheet title of a body kind: "单柱冲板计算书" …
const char* KindTitle(int kind);
std::string PunchTypeText(const RunContext& run, const CPunchMember& body, const CPunchWorkspace& w);
void WriteKeyLines(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w);
/// Section two up to the hull's centroid.
void WriteHullBlock(FILE* f, const CPunchWorkspace& w);
/// The loads and pile and soil reactions at the hull's centroid G before the sheet's loads in its section.
void WriteCentroidLoadRows(FILE* f, const std::vector<PunchLoadRow>& rows);
void WriteDirectionTable(FILE* f, const CPunchWorkspace& w, const PunchSheetData& d, bool pileBeta0 = true);
/// The pile's square, its centre and the critical section (with the side bp on the Chinese-code sheet).
void WritePileGeometry(FILE* f, const CPunchWorkspace& w, bool side);
/// The stirrup notes and row (GB 50010-2010 6.5.3); the ACI sheet names the single-leg area Asv1.
void WriteStirrups(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                   bool aci = false);
/// Header and the row of the governing record (none without one).
void WriteStirrupRow(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w,
                     bool aci = false);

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
/// A column on a rigid upper step, or a rigid lower step: no punching cone forms.
bool RigidEnd(const PunchSheetData& d, int k);

}  // namespace punchsheet
