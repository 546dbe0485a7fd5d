#pragma once
// Advanced analysis parameters exchanged with the modelling plug-in's parameter file.
class JCParaModel;

extern "C" {
/// Takes the analysis options over from the parameter model and writes "jcdlg.pre" again: 1 done,
/// 0 when no parameter record can be reached.
int ImportAdvPara(JCParaModel* model);
/// Copies the analysis options into the parameter model: 1 done, 0 as above.
int ExportAdvPara(JCParaModel* model);
}
