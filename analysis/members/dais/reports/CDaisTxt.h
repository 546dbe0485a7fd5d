#pragma once
// Calculation reports of one pile cap, by language, code edition and two-pile form. The classes hold no
// data and live on the caller's stack; each writes its file into the result folder and shows it.
class CDais;

/// Chinese report "QEL-F承台N.out"; edition 1 hands the cap to CDaisTxtEU, edition 2 to CDaisTxtUS.
class CDaisTxt {
 public:
  virtual ~CDaisTxt() = default;
  void WriteReport(CDais& cap);
};
class CDaisTxtEU {
 public:
  virtual ~CDaisTxtEU() = default;
  void WriteReport(CDais& cap);
};
class CDaisTxtUS {
 public:
  virtual ~CDaisTxtUS() = default;
  void WriteReport(CDais& cap);
};

/// Chinese report of a two-pile cap (the cap as a beam on two piles), same file name.
class CDaisTxtTowPile : public CDaisTxt {
 public:
  void WriteReport(CDais& cap);
};
class CDaisTxtTowPileEU {
 public:
  virtual ~CDaisTxtTowPileEU() = default;
  void WriteReport(CDais& cap);
};
class CDaisTxtTowPileUS {
 public:
  virtual ~CDaisTxtTowPileUS() = default;
  void WriteReport(CDais& cap);
};

/// English reports "QEL-F PlatformN.out" ("QEL-F Platform N.out" for the Chinese-code two-pile form).
class CDaisTxt_EN {
 public:
  virtual ~CDaisTxt_EN() = default;
  void WriteReport(CDais& cap);
};
class CDaisTxtEU_EN : public CDaisTxt_EN {
 public:
  void WriteReport(CDais& cap);
};
class CDaisTxtUS_EN : public CDaisTxt_EN {
 public:
  void WriteReport(CDais& cap);
};
class CDaisTxtTowPile_EN : public CDaisTxt_EN {
 public:
  void WriteReport(CDais& cap);
};
class CDaisTxtTowPileEU_EN : public CDaisTxtEU_EN {
 public:
  void WriteReport(CDais& cap);
};
class CDaisTxtTowPileUS_EN : public CDaisTxtUS_EN {
 public:
  void WriteReport(CDais& cap);
};
