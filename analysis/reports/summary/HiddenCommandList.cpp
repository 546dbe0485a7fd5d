/*
 * Prints a fixed table of command descriptions and names into a text report, one line per row in
 * table order, then closes the report and shows it. The rows are constants held here, so a command
 * added or renamed elsewhere changes nothing in the list until its row is edited by hand.
 */
#include "reports/summary/HiddenCommandList.h"

#include "reports/ReportFile.h"
#include "common/ReportText.h"

namespace {

struct HiddenCommand {
  // Narrow text, because it goes through the %s of a narrow format; the report's file name is
  // wide.
  const char* description;
  const char* name;
};

// Fixed text, not the command table: line 19 is printed as it stands.
constexpr HiddenCommand kHiddenCommands[] = {
    {"关闭工程", "ZoroZari_CloseBaseFile"},
    {"画Mesh前的图", "ZoroZari_DrawMeshPre"},
    {"画多边形", "ZoroZari_DrawZivPoly"},
    {"画房间", "ZoroZari_DrawZivRoom"},
    {"画柱底应力忽略范围", "ZoroZari_Range"},
    {"画板带配筋范围", "ZoroZari_PJRg"},
    {"画筏板外轮廓网格线", "ZoroZari_DrawRaftBoundGrid"},
    {"画刚性连接线", "ZoroZari_DrawRigidLink"},
    {"画结点弹簧刚度", "ZoroZari_DrawFeaPointK"},
    {"画结点反力", "ZoroZari_DrawFeaPointR"},
    {"画结点位移", "ZoroZari_DrawFeaPointDisp"},
    {"脚本状态下生成数据", "ZoroZari_GenData_script"},
    {"脚本状态下设置考虑上部刚度", "ZoroZari_SetUpStiff_script"},
    {"脚本状态下设置网格划分尺寸", "ZoroZari_SetMeshSize_script"},
    {"脚本状态下设置计算方法", "ZoroZari_SetMethod_script"},
    {"脚本状态下输出文本结果", "ZoroZari_OutputResult_script"},
    {"生成桩基规范附录E的表格文件", "ZoroZari_GenCode559Table"},
    {"打开线宽", "ZoroZari_OpenLineWidth"},
    {"关闭线宽", "CloseLineWidth"},
    {"将各桩的Q,K输出到同一文件中", "ZoroZari_OutputPileQKRelation"},
    {"输出各桩的桩端阻力比和均匀分布侧阻力比", "ZoroZari_OutputPileParas"},
    {"设置显示归并后的地基梁", "ZoroZari_DLGB"},
    {"施工图中画筏板Asux等值线图", "ZoroZari_SGTDrawAsux"},
    {"标记处理过的结点", "ZoroZari_MarkIgnoreNode"},
    {"设置弯矩折减系数", "ZoroZari_SetMomentCoff"},
    {"打开版本更新说明", "ZoroZari_CheckVersion"},
    {"调用等值线绘图接口", "ZoroZari_RunZudInterface"},
    {"设置桩沉降计算时是否考虑其他桩的影响(仅文本输出)", "ZoroZari_SetInfluence"},
    {"设置最小沉降计算深度", "ZoroZari_SetDepth"},
    {"画单工况位移图", "ZoroZari_DrawDisplaceGK"},
    {"画组合位移图", "ZoroZari_DrawDisplaceZH"},
    {"所有独立基础的计算书", "ZoroZari_AllDujiTxt"},
    {"墙的面外面内弯矩如何考虑", "ZoroZari_WallMoment"},
    {"影响筏板配筋的几个参数", "ZoroZari_RaftPeijinPara"},
    {"墙荷载显示方式", "ZoroZari_WallLoadDrawOption"},
    {"复杂承台的受剪验算方法", "ZoroZari_DaisShearMethod"},
    {"是否按45度扩散荷载", "ZoroZari_SetLoad45"},
    {"设置地基梁抗震设计等级", "ZoroZari_SetDiliangSeismicGrade"},
};

}  // namespace

void ShowHiddenCommandList() {
  CReportFile file;
  // When the report cannot be opened, the command ends without a message and shows nothing.
  if (!file.Open(L"QEL-F临时命令一览表.out")) return;
  // Both texts are passed as arguments, so a percent sign in a row would print as it stands. The
  // first row gives "  关闭工程: ZoroZari_CloseBaseFile".
  for (const HiddenCommand& c : kHiddenCommands) ReportPrintf(file, "  %s: %s\n", c.description, c.name);
  file.CloseAndShow();
}
