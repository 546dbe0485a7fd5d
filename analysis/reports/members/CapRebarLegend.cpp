/*
 * Prints a fixed legend box: a border, ready-framed lines that carry their own asterisks and
 * padding, the border again and an empty line. The 4% limit is plain text here, tied to no
 * constant.
 */
#include "reports/members/CapRebarLegend.h"

#include "common/ReportText.h"

void WriteDaisRebarLegend(FILE* f) {
  const std::string frame = BoxBorder();
  WriteReportLine(f, frame);
  for (const char* l : {
       "*  以下输出按计算、构造取大的配筋量                                              *",
       "*  As:     每延米的底筋面积(mm*mm/m)，按控制截面确定，As=max(As',Asmin)/b0       *",
       "*  Rs:     配筋率(%)，按控制截面确定，Rs=max(As',Asmin)/(b0*h)                   *",
       "*  Rs1:    一阶配筋率(%)，用于验算是否超筋                                       *",
       "*  Rs,max: 最大配筋率(取4%)，当 Rs1>Rs,max时，截面超筋，尺寸太小，不符合要求     *",
       })
    WriteReportLine(f, l);
  WriteReportLine(f, frame);
  std::fputc('\n', f);
}
