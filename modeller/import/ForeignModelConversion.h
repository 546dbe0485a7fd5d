#pragma once
// Models of other programs brought in through their outside converters: another program's
// foundation input ("\jcsr30.jc" or "\jcsr.jc" of a superstructure project) through the converter
// program "QEL_JKZH.exe" of the data folder, and a SAP2000 text model (".s2k") through the
// library "Sap2qel.dll" with the converted superstructure tables copied into the project.
#include "classlib/CString.h"

/// Command callback of "dravo_transvesk" and "dravo_transvesk2". In a script the line holds the
/// superstructure project file and, optionally, the target model file. Without a chosen project:
/// "您还没有选择工程，请先选择工程！". With an input file above 1000 bytes and the converter
/// program present, the target's model files are deleted and the converter started; without the
/// converter a message says so and nothing is deleted. The superstructure project name is
/// emptied at the end.
void TransForeignModel();

/// Deletes folder\Dravo_0.mdb, Dravo_0.dat, name_F.qlc, name_F.qlcjcbak, name_F.tmp, name_F.vg,
/// name_F.vgjcbak, 中间数据\dsnjcd.data, Dravo_0 (the model's dialog settings) and
/// 基础计算结果\dravo.result with its check file; a file that cannot be deleted is skipped.
void DeleteModelFilesForConversion(const CString& folder, const CString& name);

/// Hands the data source's ".s2k" file to "Sap2qel.dll" (export Trans_SAP2000_dravo). Another
/// extension (the test is case-sensitive): "请选择SAP2000(*.s2k)格式文件"; without the library:
/// "未找到SAP2000接口模块". False when the converter was not called.
bool ImportSap2000Model();

/// Copies the converted superstructure and load tables from the data source folder's model
/// database into the project's (made from the template when missing).
void ReloadConvertedModel();

/// Path of the converter program: the data folder + "QEL_JKZH.exe".
CString ForeignConverterPath();
