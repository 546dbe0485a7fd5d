#pragma once
// Pile reports: the listings of every pile's settlement parameters and of its reaction and stiffness.

/// Chinese pile report class (no data; lives on the caller's stack).
class CPileTxt {
 public:
  virtual ~CPileTxt() = default;
  /// "各桩计算参数.out": end-resistance ratio α and uniform side-resistance ratio β of each pile.
  void WritePileParaList();
  /// "桩反力和刚度.out": pile-top load and vertical stiffness of each pile.
  void WritePileReactionList();
};

/// English pile report class.
class CPileTxt_EN {
 public:
  virtual ~CPileTxt_EN() = default;
  /// "Parameter.out".
  void WritePileParaList();
  /// "Pile Reaction and Stiffness.out".
  void WritePileReactionList();
};

/// α of a pile: its own ratio when computed automatically ("JS_ALF"), else "S_ALF"; β = (1 − α) × "S_BETA".
void GetPileSettleRatios(double ownAlpha, int automatic, double alpha, double beta, double& a, double& b);

/// Commands "OutputPileParas" and "OutputPileQKS": the language chooses the class.
void Cmd_OutputPileParas();
void Cmd_OutputPileQKS();
