#pragma once
// The pile-group coefficient table of the equivalent settlement and the scope that makes one stand.
#include <cstddef>
#include <memory>


/// Coefficients C0, C1, C2 of the equivalent settlement coefficient of a pile group,
/// ψe = C0 + (nb − 1) / (C1·(nb − 1) + C2) (JGJ 94-2008 5.5.9 and Appendix E), read from the
/// installation's table file "qeljc\code5_5_9.dat": 650 records of three doubles (C0, C1, C2), entry
/// 130·s + 10·l + r for sa/d = 2…6 (s), l/d = 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100 (l)
/// and Lc/Bc = 1…10 (r).
class AlgCode_5_5_9 {
 public:
  static constexpr int kEntries = 650;

  /// Reads the table file next to the program; a missing or short file prints one line and leaves
  /// the instance without tables.
  AlgCode_5_5_9();
  /// Reads the given table file (Windows-form path).
  explicit AlgCode_5_5_9(const wchar_t* path);
  /// A table of zeros that reads no file (filled entry by entry).
  explicit AlgCode_5_5_9(std::nullptr_t);
  virtual ~AlgCode_5_5_9();
  AlgCode_5_5_9(const AlgCode_5_5_9&) = delete;
  AlgCode_5_5_9& operator=(const AlgCode_5_5_9&) = delete;

  /// Coefficients at sa/d, l/d and Lc/Bc, linear between the listed values of each (the ends of the
  /// lists beyond them). Without tables: C0 = 1, C1 = 0, C2 = +∞, so that ψe = 1.
  void GetCoeff(double sad, double ld, double lcbc, double* C0, double* C1, double* C2) const;
  /// Entry 0-649 set or read as C0, C1, C2.
  void SetEntry(int entry, double c0, double c1, double c2);
  void GetEntry(int entry, double& c0, double& c1, double& c2) const;
  /// Whether the table file was read completely.
  bool IsLoaded() const { return m_bLoaded; }

 private:
  void Load(const wchar_t* path);

  double m_C0[kEntries] = {};
  double m_C1[kEntries] = {};
  double m_C2[kEntries] = {};
  bool m_bLoaded = false;
};

/// The instance of the running task; null when none.
extern AlgCode_5_5_9* g_pCode559;
/// Creates a new instance into g_pCode559 (a previous one is not deleted).
void CreateCode559Table();

/// Makes sure g_pCode559 holds a table for a scope: one already installed is used, else the
/// installation's table is read and taken away again at the end of the scope.
class Code559Use {
 public:
  Code559Use();
  ~Code559Use();
  Code559Use(const Code559Use&) = delete;
  Code559Use& operator=(const Code559Use&) = delete;
  /// The table in use for the scope (the installed one or the scope's own).
  const AlgCode_5_5_9* Table() const { return g_pCode559; }

 private:
  std::unique_ptr<AlgCode_5_5_9> m_own;
};
