// Legend boxes of the check chapters of the isolated-footing reports, by code edition and language.
#include "reports/duji/DujiCheckLegends.h"

#include <string>
#include <vector>

#include "common/ReportText.h"
#include "reports/Ec2CompressLegend.h"

namespace {

// These rows carry their own frame and padding because RawBox prints them untouched, so after an
// edit the closing star has to be lined up by hand. The padding counts a Chinese or Greek
// character as two columns: "β:" is followed by six spaces and "fck:" by five, and both
// descriptions start at the same column. Forces are in kN and lengths in mm: 1200 kN on Pcr = 4000
// and d = 500 is 1,200,000 N / 2,000,000 mm2 = 0.6 MPa before β.
const char* const kEcPunchCn[] = {
    "*--------------------------------------------------------------------------------*",
    "*  以下输出柱下独立基础冲切验算结果                                              *",
    "*  依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条                            *",
    "*  验算公式: β*VEd2/(Pcr*d) <= max(vRd,c2,vmin)                                 *",
    "*  VEd2:    冲切力设计值(kN)                                                     *",
    "*  Pcr:     临界截面周长(mm)                                                     *",
    "*  d  :     有效高度(mm)                                                         *",
    "*  β:      考虑不平衡弯矩的剪应力提高系数                                       *",
    "*           按单向受弯模式，β = 1 + k*MEd*Pcr/(W1*VEd2)                         *",
    "*           程序扩充为双向受弯:                                                  *",
    "*           β=1+kx*MEd,x*Pcr/(W1x*VEd2)+ky*MEd,y*Pcr/(W1y*VEd2)                 *",
    "*  vRd,c2:  抗冲切承载力设计值(MPa)，按下式计算                                  *",
    "*           vRd,c2 = CRd,c*k*pow(100*ρ1*fck,1/3)*(2d/a)                         *",
    "*  vmin:    抗冲切承载力最小值，按下式计算                                       *",
    "*           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)*(2d/a)                          *",
    "*  fck:     混凝土抗压强度标准值(MPa)                                            *",
    "*  ρ1:     配筋率，按下式计算                                                   *",
    "*           ρ1 = sqrt(ρ1x*ρ1y),ρ1x、ρ1y分别为两个方向配筋率                 *",
    "*  a:       柱边缘到冲切临界面的距离(mm)                                         *",
    "*  CRd,c:   计算系数，=0.18/γc，γc取1.5                                        *",
    "*  k:       计算系数，k = min(1+sqrt(200/d),2)                                   *",
    "*--------------------------------------------------------------------------------*",
    "*  其他符号含义如下                                                              *",
    "*  Type:    Column表示柱(墙)冲切独基，Step表示上阶冲切下阶，数字为上阶编号       *",
    "*  Comb:    控制组合号                                                           *",
    "*  MEd,x:   绕x轴的不平衡力矩设计值(kN*m)                                        *",
    "*  MEd,y:   绕y轴的不平衡力矩设计值(kN*m)                                        *",
    "*  Ap:      临界截面底面积(m*m)                                                  *",
    "*  R/S:     冲切安全系数，小于1.0时不满足要求                                    *",
    "*--------------------------------------------------------------------------------*",
};

// Holds the same formulas as the Chinese box, so a changed formula has to be edited in both
// arrays. The factor 2d/a raises both resistances as the perimeter moves towards the column: it is
// 1 at a = 2d and 2 at a = d. The coefficient k is capped at 2, which it reaches at d = 200 mm;
// for d = 800 mm it is 1 + sqrt(0.25) = 1.5.
const char* const kEcPunchEn[] = {
    "*----------------------------------------------------------------------------------*",
    "*  Punching shear check results of footing under column is output as follows.      *",
    "*  Code: According to Europe code EC2, 6.2.2(1),6.2.2(6),6.4.3(3)                  *",
    "*  Formula: β*VEd2/(Pcr*d) <= max(vRd,c2,vmin)                                    *",
    "*  VEd2:    Design value of punching shear force(KN)                               *",
    "*  Pcr:     Critical section perimeter(mm)                                         *",
    "*  d:       Effective depth of cross section(mm)                                  *",
    "*  β:      Shear stress enhancement factor considering unbalanced bending moment  *",
    "*           According to one-way bending mode, β = 1 + k*MEd*Pcr/(W1*VEd2)        *",
    "*           This program is extended to two-way bending mode                       *",
    "*           β=1+kx*MEd,x*Pcr/(W1x*VEd2)+ky*MEd,y*Pcr/(W1y*VEd2)                   *",
    "*  vRd,c2:  Design value of punching shear capacity(MPa), Calculate by the         *",
    "*           following formula                                                      *",
    "*           vRd,c2 = CRd,c*k*pow(100*ρ1*fck,1/3)*(2d/a)                           *",
    "*  vmin:    Minimum punching shear capacity(MPa), calculated by the following      *",
    "*           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)*(2d/a)                            *",
    "*  fck:     Standard value of compressive strength of concrete(MPa)                *",
    "*  ρ1:     Reinforcement ratio, Calculate by the following                        *",
    "*           ρ1 = sqrt(ρ1x*ρ1y),ρ1x, ρ1y Reinforcement ratio in two directions *",
    "*  a:       Distance from the periphery of the column to the control perimeter(mm) *",
    "*  CRd,c:   Calculating coefficient,=0.18/γc,γc general take 1.5                 *",
    "*  k:       Calculating coefficient,k = min(1+sqrt(200/d),2)                       *",
    "*----------------------------------------------------------------------------------*",
    "*  Other symbols have the following meanings:                                      *",
    "*  Type:    Column express column (wall)punching independent foundation            *",
    "            Step express upper order punching and cutting lower order, the number is the upper order number *",
    "*  Comb:    Control Combination Number                                             *",
    "*  MEd,x:   Unbalanced moment design value around the x-axis(kN*m)                 *",
    "*  MEd,y:   Unbalanced moment design value around the y-axis(kN*m)                 *",
    "*  Ap:      Critical section base area(m*m)                                        *",
    "*  R/S:     Punching safety factor, less than 1.0 means not OK                     *",
    "*----------------------------------------------------------------------------------*",
};

// Here the perimeter is that of the column face, u0, and the limit vRd,max depends on the concrete
// alone, not on reinforcement or on a distance a. With αcc = 1 and fck = 25 it is 0.5 * 16.67 *
// 0.6 * 0.9 = 4.5 MPa, far above the values of the punching box.
const char* const kEcDirectCn[] = {
    "*--------------------------------------------------------------------------------*",
    "*  以下输出柱面直剪验算结果                                                      *",
    "*  依据规范: EC2 第6.2.2(1)条、6.2.2(6)条、6.4.3(3)条                            *",
    "*  验算公式: β*VEd/(u0*d) <= vRd,max                                            *",
    "*  VEd:     柱轴力设计值(kN)                                                     *",
    "*  u0:      柱面周长(mm)                                                         *",
    "*  d:       有效高度(mm)                                                         *",
    "*  β:      考虑不平衡弯矩的剪应力提高系数                                       *",
    "*           按单向受弯模式，β = 1 + k*MEd*Pcr/(W1*VEd)                          *",
    "*           程序扩充为双向受弯:                                                  *",
    "*           β=1+kx*MEd,x*Pcr/(VEd*W1x)+ky*MEd,y*Pcr/(VEd*W1y)                   *",
    "*  vRd,max: 直剪承载力设计值(MPa)，vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]*",
    "*  fck:     混凝土抗压强度标准值(MPa)                                            *",
    "*--------------------------------------------------------------------------------*",
    "*  其他符号含义如下                                                              *",
    "*  Type:    Column表示柱(墙)冲切独基，Step表示上阶冲切下阶，数字为上阶编号       *",
    "*  STEP:    剪切面包含的台阶数目                                                 *",
    "*  Comb:    控制组合号                                                           *",
    "*  MEd,x:   绕x轴的不平衡力矩设计值(kN*m)                                        *",
    "*  MEd,y:   绕y轴的不平衡力矩设计值(kN*m)                                        *",
    "*  R/S:     冲切安全系数，小于1.0时不满足要求                                    *",
    "*--------------------------------------------------------------------------------*",
};

// Each axis adds its own term to β, and without moments β is 1. For one axis with k = 0.6, MEd =
// 100 kN*m, Pcr = 4 m, W1 = 2 m2 and VEd = 1000 kN the term is 0.6*100*4/(2*1000) = 0.12, so β =
// 1.12 and the stress to be checked rises by 12%.
const char* const kEcDirectEn[] = {
    "*---------------------------------------------------------------------------------*",
    "*  The following output cylinder direct shear check results                       *",
    "*  Code: According to Europe code EC2, 6.2.2(1),6.2.2(6),6.4.3(3)                 *",
    "*  Formula: β*VEd/(u0*d) <= vRd,max                                              *",
    "*  VEd:     Design value of column axial force(kN)                                *",
    "*  u0:      Cylindrical circumference(mm)                                         *",
    "*  d:       Effective depth(mm)                                                   *",
    "*  β:      Shear stress enhancement factor considering unbalanced bending moment *",
    "*           According to one-way bending mode, β = 1 + k*MEd*Pcr/(W1*VEd)        *",
    "*           This program is extended to two-way bending mode                      *",
    "*           β=1+kx*MEd,x*Pcr/(W1x*VEd)+ky*MEd,y*Pcr/(W1y*VEd)                    *",
    "*  vRd,max: Design value of direct shear capacity(MPa)                            *",
    "*           vRd,max = 0.5*(αcc*fck/1.5)*[0.6*(1-fck/250)]                        *",
    "*  fck:     Standard value of compressive strength of concrete(MPa)               *",
    "*---------------------------------------------------------------------------------*",
    "*  Other symbols have the following meanings:                                     *",
    "*  Type:    Column express column (wall)punching independent foundation           *",
    "*           Step express upper order punching and cutting lower order, the number *",
    "*           is the upper order number                                             *",
    "*  STEP:    Number of step                                                        *",
    "*  Comb:    Control Combination Number                                            *",
    "*  MEd,x:   Unbalanced moment design value around the x-axis(kN*m)                *",
    "*  MEd,y:   Unbalanced moment design value around the y-axis(kN*m)                *",
    "*  R/S:     Punching safety factor?less than 1.0 means not OK                     *",
    "*---------------------------------------------------------------------------------*",
};

// The larger of the two resistances counts, and neither has the factor 2d/a of the punching box.
// With k = 1.5 and fck = 25, vmin is 0.035 * 1.84 * 5 = 0.32 MPa. A ratio ρ1 = 0.005 gives 0.12 *
// 1.5 * 12.5^(1/3) = 0.42 MPa and governs; ρ1 = 0.002 gives only 0.31 MPa, and vmin takes over.
const char* const kEcShearCn[] = {
    "*--------------------------------------------------------------------------------*",
    "*  以下输出距离柱或台阶边缘h0处的受剪验算结果                                    *",
    "*  依据规范: EC2 第6.2.2(1)条                                                    *",
    "*  验算公式: VEd1/(B*d) <= max(vEd,c1,vmin)                                      *",
    "*  VEd1:    距离柱或台阶边缘h0处的剪力设计值(kN)                                 *",
    "*  B:       计算宽度(mm)                                                         *",
    "*  d:       有效高度(mm)                                                         *",
    "*  vEd,c1:  抗剪承载力设计值(MPa)，按下式计算                                    *",
    "*           vEd,c1 = CRd,c*k*pow(100*ρ1*fck,1/3)                                *",
    "*  vmin:    抗剪承载力最小值，按下式计算                                         *",
    "*           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)                                 *",
    "*  fck:     混凝土抗压强度标准值(MPa)                                            *",
    "*  ρ1:     与剪切面垂直方向的配筋率                                             *",
    "*  CRd,c:   计算系数，=0.18/γc，γc取1.5                                        *",
    "*  k:       计算系数，k = min(1+sqrt(200/d),2)                                   *",
    "*--------------------------------------------------------------------------------*",
    "*  其他符号含义如下                                                              *",
    "*  STEP:    剪切面包含的台阶数目                                                 *",
    "*  Direct:  受剪截面的法线方向(X+,X-,Y+,Y-)                                      *",
    "*  Comb:    最大剪力对应的组合号                                                 *",
    "*  R/S:     受剪安全系数，小于1.0时不满足要求                                    *",
    "*--------------------------------------------------------------------------------*",
};

// ρ1 is a plain ratio, and the 100 in the formula turns it into per cent: 0.005 enters as 0.5. As
// an example of the check, 600 kN on B = 3000 mm and d = 500 mm is 0.4 MPa; against a resistance
// of 0.42 MPa that passes with R/S about 1.05.
const char* const kEcShearEn[] = {
    "*---------------------------------------------------------------------------------*",
    "*  Following output shear check results of h0 from the edge of the column or step *",
    "*  Code : According to Europe code EC2, 6.2.2(1).                                 *",
    "*  Formula: VEd1/(B*d) <= max(vEd,c1,vmin)                                        *",
    "*  VEd1:    Design value of shear of h0 from the edge of the column or step       *",
    "*  B:       Calculation width(mm)                                                 *",
    "*  d:       Effective depth(mm)                                                   *",
    "*  vEd,c1:  Design value of punching shear capacity(MPa), calculated by the       *",
    "*           following formula                                                     *",
    "*           vEd,c1 = CRd,c*k*pow(100*ρ1*fck,1/3)                                 *",
    "*  vmin:    Minimum punching shear capacity(MPa), Calculated by the following     *",
    "*           vmin = 0.035*pow(k,1.5)*pow(fck,1/2)                                  *",
    "*  fck:     Standard value of compressive strength of concrete(MPa)               *",
    "*  ρ1:     Reinforcement ratio perpendicular to shear plane                      *",
    "*  CRd,c:   Calculating coefficient, =0.18/γc, γc general take 1.5              *",
    "*  k:       Calculating coefficient, k = min(1+sqrt(200/d),2)                     *",
    "*---------------------------------------------------------------------------------*",
    "*  Other symbols have the following meanings:                                     *",
    "*  STEP:    Number of step                                                        *",
    "*  Direct:  Normal direction of the shear section(X+,X-,Y+,Y-)                    *",
    "*  Comb:    Combination No.                                                       *",
    "*  R/S:     Punching safety factor, Less than 1.0 meas not OK                     *",
    "*---------------------------------------------------------------------------------*",
};

// Has no Chinese twin among these arrays; WriteDujiCompressLegendOf gets the Chinese rows from
// Ec2CompressLegendCn. The root raises the resistance with the spread of the load until the cap of
// 3 is reached: Ac1 = 4*Ac0 doubles it, Ac1 = 9*Ac0 triples it, and a larger Ac1 adds nothing. The
// R/S of 50.0 in the last rows marks a check that was not needed and is not a computed ratio.
const char* const kEcCompEn[] = {
    "*---------------------------------------------------------------------------------*",
    "*  Following  output local compression of footing calculation results             *",
    "*  Code:  According to Europe code EC2,6.7(2)                                     *",
    "*  Formula:  Nl <= FRdu                                                           *",
    "*            FRdu = Ac0*fcd*sqrt(Ac1/Ac0) <= 3*fcd*Ac0                            *",
    "*            fcd = αcc*fck/γc                                                   *",
    "*  Nl:   Pressure design value(kN)                                                *",
    "*  Ac0:  The loaded area(mm*mm)                                                   *",
    "*  Ac1:  The maximum design distribution area with a similar shape to Ac0 (mm*mm) *",
    "*  fcd:  Design Value of Axial Compressive Strength of Concrete(MPa)              *",
    "*  αcc: Coefficient                                                              *",
    "*  γc:  Material coefficient, equal to 1.5                                       *",
    "*---------------------------------------------------------------------------------*",
    "*  Other symbols have the following meanings:                                     *",
    "*  Comb: The maximum pressure corresponds to the combination number               *",
    "*  R/S:  Compression safety factor, Less than 1.0 means not OK                    *",
    "*  It do not need checking when the independent basis of the concrete strength    *",
    "*  grade is greater than the column of concrete strength grade,and show R/S=50.0  *",
    "*---------------------------------------------------------------------------------*",
};

// These rows are text only: FramedBox adds the frame, and a lone "-" stands for a frame line. The
// smallest of the three values counts. Leaving φ and sqrt(fc') aside, (1) gives 0.33; (2) drops
// below it once β passes about 2.1 and is 0.17*1.5 = 0.255 at β = 4; (3) drops below it once Pcr
// is more than about 20 times d. With fc' = 25 and β = 4, (2) gives 0.75*0.255*5 = 0.96 MPa.
const char* const kAciPunchCn[] = {
    "-",
    "以下输出柱下独立基础冲切验算结果",
    "依据规范: ACI318M-14第22.6.5.2条，第8.4.4.2.3条",
    "不考虑不平衡力矩时，验算公式: VEd2/(Pcr*d) <= φ*vc",
    "VEd2: 冲切力设计值(kN)",
    "Pcr:  临界截面周长(mm)",
    "d  :  有效高度(mm)",
    "φ*vc按以下3个公式的较不利值计算",
    "(1) φ*vc = φ*0.33*sqrt(fc')，式中φ=0.75",
    "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc')，式中β为等效矩形柱长边与短边的比值",
    "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc')，式中αs=40",
    "考虑不平衡力矩时，验算公式: τmax <= φ*vc",
    "τmax = VEd2/(Pcr*d) + γvx*Munb,x*cABx/Jsx +  γvy*Munb,y*cABy/Jsy",
    "γvx = 1-1/[1+2/3*sqrt((c1+d)/(c2+d)]",
    "γvy = 1-1/[1+2/3*sqrt((c2+d)/(c1+d)]",
    "式中x和y是指冲切临界截面的主形心轴",
    "-",
    "其他符号含义如下",
    "Type:          Column表示柱(墙)冲切独基，Step表示上阶冲切下阶，数字为上阶编号",
    "Comb:          控制组合号",
    "VEd2:          冲切力(kN)",
    "Munb,x,Munb,y: 不平衡力矩(kN*m)",
    "Pcr:           临界截面周长(mm)",
    "d:             有效高度(mm)",
    "Ap:            临界截面包围面积(m*m)",
    "γvx,γvy:     不平衡力矩传递系数",
    "cABx,cABy:     冲切控制位置距离临界截面重心的距离(mm)",
    "Jcx,Jcy:       绕x,y轴惯性矩(m4)",
    "β:            等效矩形柱长边与短边的比值",
    "fc':           混凝土抗压强度(MPa)",
    "R/S:           冲切安全系数，小于1.0时不满足要求",
    "注: 对于不对称冲切破坏锥，按各方向分别计算um，d",
    "-",
};

// Each entry is one printed row, so a long meaning is split by hand and its second row indented.
// The coefficients γvx and γvy are the shares of the unbalanced moments that enter τmax as shear:
// with c1 = c2 both are 1 - 1/(1 + 2/3) = 0.4. When c1+d is four times c2+d, the roots are 2 and
// 0.5, which gives 0.57 for γvx and 0.25 for γvy.
const char* const kAciPunchEn[] = {
    "-",
    "The following output is the result of the punching check of the isolate footing under the column",
    "Code:  Articles 22.6.5.2 and 8.4.4.2.3 of ACI318M-14",
    "When the unbalanced moment is not considered, Check formula: VEd2/(Pcr*d) <= φ*vc",
    "VEd2: Design value of the punching force(kN)",
    "Pcr:  The perimeter of the critical section(mm)",
    "d  :  Effective height(mm)",
    "φ*vc is calculated according to the less favorable values of the following three formulas",
    "(1) φ*vc = φ*0.33*sqrt(fc'),where φ=0.75",
    "(2) φ*vc = φ*0.17*(1+2/β)*sqrt(fc'),Where β is the ratio of the long side to the short side",
    "    of the equivalent rectangular column",
    "(3) φ*vc = φ*0.083*(2+αs*d/Pcr)*sqrt(fc'),where αs=40",
    "When the unbalanced moment is considered, Check formula:τmax <= φ*vc",
    "τmax = VEd2/(Pcr*d) + γvx*Munb,x*cABx/Jsx +  γvy*Munb,y*cABy/Jsy",
    "γvx = 1-1/[1+2/3*sqrt((c1+d)/(c2+d)]",
    "γvy = 1-1/[1+2/3*sqrt((c2+d)/(c1+d)]",
    "Where x and y refer to the main mandrel of the critical section",
    "-",
    "Other symbols have the following meanings:",
    "Type:  Column indicates the column (wall) punching isolate footing, Step indicates the upper step",
    "       punching lower order, the number is the upper order number",
    "Comb:         Control combination number",
    "VEd2:         Punching force(kN)",
    "Munb,x,Munb,y:Unbalanced moment(kN*m)",
    "Pcr:          The perimeter of the critical section(mm)",
    "d:            Effective height(mm)",
    "Ap:           Envelope area of critical section(m*m)",
    "γvx,γvy:    Transfer coefficient of unbalanced moment",
    "cABx,cABy:    The distance from the punching control position to the center of gravity of the",
    "              critical section(mm)",
    "Jcx,Jcy:      Moment of inertia around the x, y axis(m4)",
    "β:           The ratio of the long side to the short side of the equivalent rectangular column",
    "fc':          Concrete compressive strength(MPa)",
    "R/S:          Punching safety factor,not satisfied when R/S is less than 1.0",
    "Note: For asymmetric punching failure cones, calculate um, d for each direction.",
    "-",
};

// A single formula without reinforcement or a lower bound, unlike the EC2 box. With fc' = 25 the
// limit is 0.75*0.17*5 = 0.64 MPa, so 600 kN on B = 3000 mm and d = 500 mm, which is 0.4 MPa,
// passes with R/S about 1.6.
const char* const kAciShearCn[] = {
    "-",
    "以下输出距离柱或台阶边缘d处的受剪验算结果",
    "依据规范: ACI318M-14第22.5.5.1条",
    "验算公式: VEd1/(B*d) <= φ*0.17*sqrt(fc')",
    "式中: φ为混凝土强度折减系数，受剪验算取0.75",
    "-",
    "其他符号含义如下",
    "STEP:    剪切面包含的台阶数目",
    "Direct:  受剪截面的法线方向(X+,X-,Y+,Y-)",
    "Comb:    最大剪力对应的组合号",
    "VEd1:    相应于作用的基本组合时，距离柱或台阶边缘d处的剪力设计值(kN)",
    "A0:      受剪截面的有效截面面积(mm*mm)，A0=B*d",
    "d:       受剪截面的有效高度(mm)",
    "fc':     混凝土抗压强度(MPa)",
    "-",
};

// A0 in the symbol list is the divisor B*d of the formula: 3000 mm by 500 mm is 1,500,000 mm2. The
// limit is the same as in the Chinese box, so a change to the coefficient has to be made in both.
const char* const kAciShearEn[] = {
    "-",
    "The following output is the result of the punching test at 'd' millimeter from the",
    "edge of the column or step",
    "Code:  Article 22.5.5.1 of ACI318M-14",
    "formula: VEd1/(B*d) <= φ*0.17*sqrt(fc')",
    "Where φ is the concrete strength reduction factor, which is 0.75 when checking shear",
    "-",
    "Other symbols have the following meanings:",
    "STEP:    Number of steps included in the surface of shear",
    "Direct:  Normal direction of the sheared section(X+,X-,Y+,Y-)",
    "Comb:    Combination number corresponding to maximum shear force",
    "VEd1:    Corresponding to the basic combination of action, the shear design value at",
    "         the distance d from the column or step edge(kN)",
    "A0:      Effective area of shear section(mm*mm),A0=B*d",
    "d:       Effective height of shear section(mm)",
    "fc':     concrete compressive strength(MPa)",
    "-",
};

// The lesser value counts, so formula (2) acts as a cap that takes over once A2 exceeds 4*A1. For
// A1 = 400*400 and A2 = 1000*1000 the root is 2.5 and (2) governs: with fc' = 25 and Ag = 160,000
// mm2, φ*Bn is 0.65*2*0.85*25*160,000 N = 4420 kN.
const char* const kAciCompCn[] = {
    "-",
    "以下输出独立基础局部受压验算结果",
    "依据规范:  ACI318M-14第22.8.3.2条",
    "验算公式:  Nl <= φ*Bn",
    "           R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等",
    "φ*Bn按以下2个公式的较不利值计算",
    "(1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag)，式中φ=0.65",
    "(2) φ*Bn = φ*2*(0.85*fc'*Ag)",
    "-",
    "其他符号含义如下",
    "Comb:      最大压力对应的组合号",
    "Nl:        压力设计值(kN)",
    "Ag:        承载面积的净面积(mm*mm)",
    "A1:        承担上部荷载的面积(mm*mm)",
    "A2:        按1:2比例向下投影出的面积(mm*mm)",
    "fc':       混凝土轴心抗压强度设计值(MPa)",
    "当独立基础的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0",
    "-",
};

const char* const kGbCompCn[] = {
    "*--------------------------------------------------------------------------------*",
    "*  以下输出独立基础局部受压验算结果                                              *",
    "*  依据规范:  混凝土结构设计规范GB500010-2010第6.6.1条                           *",
    "*  验算公式:  Fl <= 1.35 * βc * βl * fc * Aln                                  *",
    "*             R/S<1.0时需修改模型，例如提高混凝土强度等级，增加局部承压面积等    *",
    "*             1.0<=R/S<1.6时需配间接钢筋                                         *",
    "*             R/S>=1.6表示按素混凝土验算就可以满足规范要求                       *",
    "*             βl = sqrt(Ab/Al)                                                  *",
    "*  Comb:      最大压力对应的组合号                                               *",
    "*  Fl:        压力设计值(kN)                                                     *",
    "*  βc:       混凝土强度影响系数                                                 *",
    "*  βl:       混凝土局部受压时的强度提高系数                                     *",
    "*  fc:        混凝土轴心抗压强度设计值(MPa)                                      *",
    "*  Aln:       局部受压净面积(mm*mm)                                              *",
    "*  Ab:        局部受压计算底面积(mm*mm)                                          *",
    "*  Al:        局部受压面积(mm*mm)                                                *",
    "*  当独立基础的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0         *",
    "*--------------------------------------------------------------------------------*",
};


// Takes a pointer and a count so that it serves both the arrays, through RawBox, and rows
// collected in a vector. Each row goes out exactly as stored; with n = 0 only the blank line is
// written.
void RawLines(FILE* f, const char* const* lines, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) WriteReportLine(f, lines[i]);
  // The blank line sets the box apart from the table or text that follows.
  std::fputc('\n', f);
}
// Taking the array by reference lets the compiler deduce N from its declaration, so a row added to
// a legend is printed with no count to update. A plain pointer does not fit this parameter; use
// RawLines for that.
template <std::size_t N>
void RawBox(FILE* f, const char* const (&lines)[N]) {
  RawLines(f, lines, N);
}

// A box of `width` columns; "-" is a frame line, other texts go in after "*  ".
template <std::size_t N>
void FramedBox(FILE* f, const char* const (&lines)[N], int width) {
  // The row is turned into a std::string because == on two char pointers would compare addresses
  // instead of text. Only a row that is exactly "-" becomes a frame line: kAciShearCn has three of
  // them, for the top, the divider and the bottom.
  for (const char* l : lines) WriteReportLine(f, std::string(l) == "-" ? BoxBorder(width) : BoxLine(l, width));
  std::fputc('\n', f);
}

// May stand below the helpers since they get their rows as an argument; it only has to precede
// WriteDujiCompressLegendOf, which names it.
const char* const kAciCompEn[] = {
    "-",
    "The following output is the result of the local pressure check of the isolate footing",
    "Code:  Article 22.8.3.2 of ACI318M-14",
    "Formula:Nl <= φ*Bn",
    "        The model needs to be modified when R/S<1.0, such as increasing the concrete",
    "        strength grade, increasing the partial pressure area, etc.",
    "φ*Bn is calculated according to the less favorable values of the following two formulas",
    "(1) φ*Bn = φ*sqrt(A2/A1)*(0.85*fc'*Ag),where φ=0.65",
    "(2) φ*Bn = φ*2*(0.85*fc'*Ag)",
    "-",
    "Other symbols have the following meanings:",
    "Comb:      Combination number of the largest pressure",
    "Nl:        Design value of the pressure(kN)",
    "Ag:        Net bearing area(mm*mm)",
    "A1:        Loaded area(mm*mm)",
    "A2:        Area projected downwards at 1:2(mm*mm)",
    "fc':       Concrete compressive strength(MPa)",
    "R/S takes 50.0 when the footing concrete is stronger than the column concrete",
    "-",
};

}  // namespace

// Writes a legend for EC2 and ACI only; with any other edition, 0 included, it returns without
// output. punchCount matters for ACI alone, and the EC2 box is printed whatever its value.
void WriteDujiPunchLegendOf(FILE* f, int edition, bool en, int punchCount) {
  // Must come first, as the helpers write to f without testing it.
  if (f == nullptr) return;
  // The arrays differ in length, so the two arms call different instances of RawBox. Both yield
  // void, which is why the choice can be returned directly.
  if (edition == 1) return en ? RawBox(f, kEcPunchEn) : RawBox(f, kEcPunchCn);
  if (edition == 2) {
    // With a count of zero or less there are no rows to explain, so a single line break replaces
    // the box. The else belongs to this inner if, not to the edition test. The English box is
    // framed wider, 102 columns against 82, to hold its longer rows.
    if (punchCount > 0) en ? FramedBox(f, kAciPunchEn, 102) : FramedBox(f, kAciPunchCn, 82);
    else std::fputc('\n', f);
  }
}

// Has no edition argument because kEcDirectCn and kEcDirectEn are the only boxes for the check at
// the column face.
void WriteDujiDirectShearLegendEU(FILE* f, bool en) {
  if (f != nullptr) en ? RawBox(f, kEcDirectEn) : RawBox(f, kEcDirectCn);
}

// Like the punching legend it is silent for editions other than 1 and 2, so a caller with the
// Chinese codes gets no box and no blank line from it.
void WriteDujiShearLegendOf(FILE* f, int edition, bool en) {
  if (f == nullptr) return;
  if (edition == 1) return en ? RawBox(f, kEcShearEn) : RawBox(f, kEcShearCn);
  // The width belongs to the text and not to the edition: 90 columns suit the longest English rows
  // here, while the Chinese boxes of this edition use 82. A longer row needs a larger number.
  if (edition == 2) return en ? FramedBox(f, kAciShearEn, 90) : FramedBox(f, kAciShearCn, 82);
}

// Unlike the punching and shear legends, this one covers the Chinese codes as well, so with a
// valid file it always writes something.
void WriteDujiCompressLegendOf(FILE* f, int edition, bool en) {
  if (f == nullptr) return;
  // Handled before the general test for edition 1, which leaves only the Chinese text to the block
  // below.
  if (edition == 1 && en) return RawBox(f, kEcCompEn);
  if (edition == 1) {
    // The caller supplies the title row, already padded and starred, because RawLines will not
    // frame it.
    const std::vector<const char*> lines =
        Ec2CompressLegendCn("*  以下输出独立基础局部受压验算结果                                              *");
    // The vector is a local and has to live until the rows are printed; it does, since RawLines
    // finishes before the return destroys it.
    return RawLines(f, lines.data(), lines.size());
  }
  // Once past this line the edition is neither 1 nor 2, so everything below is the Chinese-code
  // text, for unknown editions too.
  if (edition == 2) return en ? FramedBox(f, kAciCompEn, 93) : FramedBox(f, kAciCompCn, 82);
  if (en) {
    // Shorter than kGbCompCn: it gives the formula and the meaning of 50.0 but not the R/S bands,
    // which appear only in the Chinese box.
    WriteLegendBox(f, {"Local compression of the footing under the column", "Code: According to China code GB50010-2010, 6.6.1.",
                       "Formula: Fl <= 1.35 * βc * βl * fc * Aln, βl = sqrt(Ab/Al)",
                       "R/S takes 50.0 when the footing concrete is stronger than the column concrete"});
    return;
  }
  // Reached only for Chinese text; the English branch above has already returned, so the two boxes
  // cannot both be printed.
  RawBox(f, kGbCompCn);
}
