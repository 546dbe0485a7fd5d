#pragma once
// Calculation reports of one isolated footing and of a beam-type footing, by language and code edition.
// The classes hold no data and live on the caller's stack; each writes its file into the result folder
// and shows it.
class CDuji;

/// "QEL-F独立基础N.out"; edition 1 hands the footing to CDujiTxtEU, edition 2 to CDujiTxtUS.
class CDujiTxt {
 public:
  virtual ~CDujiTxt() = default;
  void WriteReport(const CDuji& footing);
  /// One report "QEL-F独立基础N.out" per footing of the model (not opened).
  void WriteAllDujiReports();
  /// Pick loop of the footing base-pressure log "独立基础基底压力迭代计算.out", opened after each pick.
  void ShowPickedDujiPressure();
};
class CDujiTxtEU {
 public:
  virtual ~CDujiTxtEU() = default;
  void WriteReport(const CDuji& footing);
};
class CDujiTxtUS {
 public:
  virtual ~CDujiTxtUS() = default;
  void WriteReport(const CDuji& footing);
};

/// "QEL-F梁式独基N.out"; edition 1 hands the footing to CDujiLiangTxtEU, edition 2 to CDujiLiangTxtUS.
class CDujiLiangTxt : public CDujiTxt {
 public:
  void WriteReport(const CDuji& footing);
};
class CDujiLiangTxtEU {
 public:
  virtual ~CDujiLiangTxtEU() = default;
  void WriteReport(const CDuji& footing);
};
class CDujiLiangTxtUS {
 public:
  virtual ~CDujiLiangTxtUS() = default;
  void WriteReport(const CDuji& footing);
};

/// English reports "QEL-F Footing N.out".
class CDujiTxt_EN {
 public:
  virtual ~CDujiTxt_EN() = default;
  void WriteReport(const CDuji& footing);
};
class CDujiTxtEU_EN : public CDujiTxt_EN {
 public:
  void WriteReport(const CDuji& footing);
};
class CDujiTxtUS_EN : public CDujiTxt_EN {
 public:
  void WriteReport(const CDuji& footing);
};
/// "QEL-F Beam Independent Foundation N.out" (Chinese codes and EC2).
class CDujiLiangTxt_EN : public CDujiTxt_EN {
 public:
  void WriteReport(const CDuji& footing);
};
/// "QEL-F Beam Isolate Footing N.out" (ACI).
class CDujiLiangTxtUS_EN : public CDujiTxtUS_EN {
 public:
  void WriteReport(const CDuji& footing);
};
