#pragma once
// Tooltip texts of the audit drawing, one per member kind, from the audit model's objects.
#include "classlib/CString.h"

class JCBaseModel;
class JCColumn;
class JCDais;
class JCDiliang;
class JCDuji;
class JCFeaPlate;
class JCPile;
class JCRaft;
class JCTiaoji;

CString ColumnHoverText(const JCBaseModel& model, const JCColumn& column);
/// Empty without a pier definition.
CString PierHoverText(const JCBaseModel& model, const JCColumn& column);
CString DaisHoverText(const JCBaseModel& model, JCDais& cap);
CString DiliangHoverText(const JCBaseModel& model, JCDiliang& beam);
/// Kinds 8 and 9; empty for another kind.
CString BeamFootingHoverText(const JCBaseModel& model, JCDuji& footing);
CString DujiHoverText(const JCBaseModel& model, JCDuji& footing);
CString FeaPlateHoverText(const JCFeaPlate& plate);
CString FsbPlateHoverText(const JCFeaPlate& plate);
/// Bottom elevation = top elevation − length.
CString PileHoverText(const JCBaseModel& model, const JCPile& pile);
CString RaftHoverText(const JCRaft& raft, int number);
CString TiaojiHoverText(const JCBaseModel& model, JCTiaoji& strip);
