#pragma once
// The quantity dialog "工程量显示设置" of "dravo_calVolume": nine member-kind switches kept in the
// dialogs' settings file (section "ShowVol", key "data"), and the report "volume.txt" of the concrete
// quantities of the whole foundation by member kind and concrete grade.
#include "classlib/CString.h"
#include "ui/CDialog.h"

#include <string>
#include <vector>

class V_Dlg_ShowVolume : public CDialog {
 public:
  static constexpr UINT IDD = 3027;
  /// Check boxes in the order of the switches: isolated footings, foundation beams, rafts, pile caps,
  /// piles not in caps, column extensions, tie beams, strip footings, wall extensions.
  static constexpr int kBoxes[9] = {3106, 3005, 3006, 3007, 3008, 3009, 3010, 3011, 3014};
  static constexpr int kSelectAll = 3046, kInvert = 3047, kReport = 3089;

  explicit V_Dlg_ShowVolume(CWnd* pParent = nullptr, int nameWidth = 22, int countWidth = 16, int valueWidth = 16);

  int m_switch[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  /// Report column widths (characters; a Chinese character fills two).
  int m_nameWidth, m_countWidth, m_valueWidth;

  /// Writes "volume.txt" in the project work folder and shows it; the dialog stays open. False (one
  /// message, no Notepad) when the file could not be written.
  bool WriteVolumeReport();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnSelectAll();
  afx_msg void OnInvert();
  afx_msg void OnReport();
  DECLARE_MESSAGE_MAP()
};

/// The stored value as nine switches: cut at the first comma nine times, the rest repeating its last
/// number when fewer are given; a field that is no number gives 0.
void ParseVolumeSwitches(const CString& value, int switches[9]);
/// Runs the dialog with the stored switches; on "确定" copies them to out, stores them and returns
/// true; otherwise false with out and the settings untouched.
bool ShowVolumeDialog(int out[9]);

/// One group of equal piles of a pile table.
struct PileVolumeGroup {
  int type = 0;         ///< pile type code (magnitude)
  double length = 0.0;  ///< m, the length of the group's last member
  double volume = 0.0;  ///< m³
  int count = 0;
};
/// Adds n piles of type T, length L (m) and volume v (m³) to the first group of that type whose
/// length differs from L by less than 0.1 m, else to a new group; steel pipe piles (6) are skipped.
void AddPileVolume(std::vector<PileVolumeGroup>& groups, int type, double length, int count, double volume);
/// The groups of the piles of caps (kind 3) or of the piles not in caps (kind 16), in group order.
std::vector<PileVolumeGroup> CollectPileVolumes(int kind);

/// The whole report text (UTF-8, "\n" line ends), widths name/count/value.
std::string VolumeReportText(int nameWidth = 22, int countWidth = 16, int valueWidth = 16);
/// Writes the report to path; false (one message, nothing shown) when it could not be written.
bool WriteVolumeReportFile(const CString& path, int nameWidth = 22, int countWidth = 16, int valueWidth = 16);
