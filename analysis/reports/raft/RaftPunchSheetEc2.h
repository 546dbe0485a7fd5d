#pragma once
// Parts the Eurocode 2 punching sheets of a member and of a pile share (EN 1992-1-1 6.4): the check by its
// selector, the β notes, the drawn ratio, the notes and result sections, the English banners.
#include <cstdio>

#include "reports/raft/RaftPunchSheetParts.h"

struct RunContext;
struct SheetPen;
struct CPunchWorkspace;
class CPunchMember;
class CBaseModel;

namespace punchsheet {

/// Words of a body kind in the EC2 titles and file names: "单柱" …
inline constexpr const char* kEc2Words[] = {"单柱", "柱墩", "单墙", "短肢墙", "长肢墙", "单桩", "独基", "承台", "加厚区"};
inline constexpr const char* kEc2BetaLines[] = {"β:     考虑不平衡力矩时的剪应力提高系数", "        按单向受弯模式，β = 1 + k*MEd*Pcr/W1",
                                                "        本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y"};
inline constexpr const char* kEc2ShearBetaLines[] = {"β:      考虑不平衡力矩时的剪应力提高系数", "         按单向受弯模式，β = 1 + k*MEd*Pcr/W1",
                                                     "         本程序扩充为双向受弯模式，β=1+kx*MEd,x*Pcr/W1x+ky*MEd,y*Pcr/W1y"};
inline constexpr const char* kEc2VrdMax = "vRd,max: 直剪承载力设计值(MPa)，vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]";

/// The Chinese result key of the punching check at 2d, of a member and of a pile.
inline constexpr NoteBox kEc2PunchKeyCn = {
    {"以下输出剪应力验算结果", "Comb:      最不利组合号", "VEd2:      相应于最不利组合的冲切力(kN)", "MEd,x:     绕x轴不平衡弯矩设计值(kN-m)",
     "MEd,y:     绕y轴不平衡弯矩设计值(kN-m)", "Pcr:       冲切临界截面周长(mm)，距柱边缘2d", "d:         冲切锥体的有效高度(mm)",
     "β:        考虑不平衡力矩时的剪应力提高系数", "k:         计算系数，=1+sqrt(200/d)<=2.0",
     "ρ1:       底部受拉钢筋的配筋率(<=0.02)，双向板按ρ1=sqrt(ρ1x*ρ1y)计算", "fck:       混凝土抗压强度标准值(MPa)",
     "a:         柱边缘到冲切临界截面距离(mm)", "R/S:       冲切安全系数，小于1.0时不满足要求"}};

/// The direct-shear check of a sheet (selector 0), else punching (−1).
bool DirectShear(double selector);
void DrawEc2Ratio(const SheetPen& pen, const CPunchWorkspace& w, const char* format, bool shear);

/// Section one's notes after its heading: the Chinese box, or the English notes of a member (their Pcr line
/// narrower off a pile raft) or of a pile.
void WriteEc2Notes(FILE* f, const CPunchWorkspace& w, bool shear, bool pile, bool english, const NoteBox& notes);
/// Section four: the key (the Chinese box under its heading, or the English one) and the result rows; the
/// English member sheet lists its points with a at 2d, every record on a pile raft.
void WriteEc2Results(const RunContext& run, FILE* f, const CPunchMember& body, const CPunchWorkspace& w, bool shear,
                     bool pile, bool english, const char* heading, const NoteBox& key);

/// The boxed banner line of an English EC2 sheet by body kind and check; null for another kind.
const char* Ec2EnTitle(int kind, bool shear);

}  // namespace punchsheet
