#include "checks/clsVerifyFBeam.h"

#include "data/MemberGroups.h"
#include "entities/GridServices.h"
#include "entities/V_qelAppFBeam.h"
#include "entities/V_qelAppNet.h"

BOOL clsVerifyFBeam::CanRun() { return GetGroupCount(kKindFBeam) > 0 ? TRUE : FALSE; }

BOOL clsVerifyFBeam::CheckOverlaps() {
  WriteReport(L"----------------------------------------\r\n地基梁较验：\r\n");
  std::vector<std::vector<V_qelAppNet*>> axes;
  GroupGridLinesByAxis(axes);
  BOOL any = FALSE;
  for (const std::vector<V_qelAppNet*>& axis : axes)
    if (CheckAxis(axis)) any = TRUE;
  if (!any) WriteReport(L"没有找到地基延伸长度与其它地基梁有重合部分的地基梁！\r\n");
  return any;
}

BOOL clsVerifyFBeam::CheckAxis(const std::vector<V_qelAppNet*>& axis) {
  if (axis.size() < 2) return FALSE;
  std::vector<V_qelAppFBeam*> beams;
  for (const V_qelAppNet* grid : axis) {
    if (grid == nullptr || grid->HasLinkedId()) continue;
    if (auto* beam = dynamic_cast<V_qelAppFBeam*>(grid->FindLinkedMember(kKindFBeam))) beams.push_back(beam);
  }
  return beams.size() >= 2 ? CheckBeamPairs(beams) : FALSE;
}

BOOL clsVerifyFBeam::CheckBeamPairs(const std::vector<V_qelAppFBeam*>& beams) {
  BOOL reported = FALSE;
  for (std::size_t i = 0; i < beams.size(); ++i) {
    zorLine2D a;
    if (!beams[i]->GetExtendedAxis(a)) continue;
    for (std::size_t j = i + 1; j < beams.size(); ++j) {
      zorLine2D b;
      if (!beams[j]->GetExtendedAxis(b)) continue;
      if (a.PtOn(b.start, 50.0) != 3 && a.PtOn(b.end, 50.0) != 3) continue;
      Highlight(beams[i], kVerifyHighlightStyle);
      Highlight(beams[j], kVerifyHighlightStyle);
      CString line;
      line.Format(L"地基梁%3u 与地基梁　%3u  有在同一轴线上有重叠部分，请检查延伸长度！\r\n", MemberNumber(beams[i]),
                  MemberNumber(beams[j]));
      if (m_report != nullptr) {
        WriteReport(line);
        reported = TRUE;
      }
      AddIssue(beams[i], beams[j], 2, L"地基梁延伸", line);
    }
  }
  return reported;
}
