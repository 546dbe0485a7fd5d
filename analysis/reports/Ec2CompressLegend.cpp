#include "reports/Ec2CompressLegend.h"

std::vector<const char*> Ec2CompressLegendCn(const char* heading) {
  const char* const frame = "*--------------------------------------------------------------------------------*";
  return {frame,
          heading,
          "*  依据规范:  EC2 第6.7(2)条                                                     *",
          "*  验算公式:  Nl <= FRdu                                                         *",
          "*             FRdu = Ac0*fcd*sqrt(Ac1/Ac0) <= 3*fcd*Ac0                          *",
          "*             fcd = αcc*fck/γc                                                 *",
          "*  Nl:   压力设计值(kN)                                                          *",
          "*  Ac0:  上面荷载承担的面积(mm*mm)                                               *",
          "*  Ac1:  下面投影出的面积，直到有一边遇到边缘或者投影到基础底面(mm*mm)           *",
          "*  fcd:  混凝土轴心抗压强度设计值(MPa)                                           *",
          "*  fck:  混凝土抗压强度标准值(MPa)                                               *",
          "*  αcc: 计算系数                                                               *",
          "*  γc:  材料分项系数，取1.5                                                     *",
          frame,
          "*  其他符号含义如下                                                              *",
          "*  Comb: 最大压力对应的组合号                                                    *",
          "*  R/S:  局部受压安全系数，小于1.0时不满足要求                                   *",
          "*  当独立基础的混凝土强度等级大于柱的混凝土强度等级，无需验算，R/S取50.0         *",
          frame};
}
