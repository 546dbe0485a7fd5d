#pragma once
// Audit settings of a project ("JcAuditSetting.dat" in the audit folder) and the name tables
// of design codes and check codes.
#include "JcAuditFile.h"

#include <map>
#include <string>
#include <vector>

class JcAuditSetting {
 public:
  /// Defaults: checks 1-909 on, design codes 1-16 on but 5, clause classes off/on/on,
  /// parameters -1, 1, 1 and deformation limits -1, 200, 0.003 x3, 150, 0.002 x3.
  JcAuditSetting();
  /// Writes the settings file when a folder is set.
  ~JcAuditSetting();
  JcAuditSetting(const JcAuditSetting&) = delete;
  JcAuditSetting& operator=(const JcAuditSetting&) = delete;

  static JcStampSet& AcceptedStamps();

  bool IsCheckOn(int code) const;
  void SetCheckOn(int code, bool on);
  bool IsCodeOn(int index) const;
  /// Design-code switches, edited directly by the parameter pages.
  std::map<int32_t, bool>& CodeSwitches() { return m_codeOn; }
  bool GetSwitch(int index) const;
  void SetSwitch(int index, bool on);
  int GetIntParam(int index) const;
  void SetIntParam(int index, int value);
  double GetRealParam(int index) const;
  void SetRealParam(int index, double value);
  /// True when one check code of the range that the code stands for is on (101: 102-104 ...).
  bool IsAnyCheckOn(int code) const;

  void SetFolder(const std::string& folder) { m_folder = folder; }
  const std::string& GetFolder() const { return m_folder; }
  /// A missing file keeps the defaults (true); a file with a stamp that is not accepted gives
  /// the defaults back, is logged once and reads false. A file of the accepted stamp that does
  /// not read whole (short, bytes after the last field, a real parameter that is not finite) is
  /// refused: false, the defaults stand and the file is never written over (Refused).
  bool ReadAuditSettingFile();
  /// Writes the file whole or not at all; nothing (false) while the file read was refused.
  bool WriteAuditSettingFile();
  /// True after a refused read of the settings file.
  bool Refused() const { return m_refused; }
  std::string FilePath() const { return m_folder + "\\JcAuditSetting.dat"; }

  /// Design-code titles 1-16, "未知规范" outside (UTF-8).
  static std::string GetCodeName(int index);
  /// Check and group names by check code, "未知校审项目" for an unknown code (UTF-8).
  static std::string GetItemName(int code);
  /// The English name of a member kind or check, for the process log of an English session.
  static std::string GetItemNameEn(int code);

 private:
  void SetDefaults();

  std::map<int32_t, bool> m_checkOn;
  std::map<int32_t, bool> m_codeOn;
  std::string m_folder;
  std::vector<bool> m_switches;
  std::vector<int32_t> m_intParams;
  std::vector<double> m_realParams;
  bool m_refused = false;
};
