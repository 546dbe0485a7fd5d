#pragma once
// Small numeric and text helpers of the common library.
#include "classlib/CString.h"
#include "classlib/CArray.h"

/// Numeric helpers, all static.
class ComFunc {
 public:
  /// Solves a·x = b for a row-major 3×3 matrix by Gaussian elimination with partial pivoting.
  /// Returns 1 when solved, 0 when the matrix is singular (x is then zeroed).
  static int MatrixSolver_3x3(const double a[9], double x[3], const double b[3]);

  /// Position of the first element equal to value after position start (-1 searches from 0); -1 when absent.
  static int FindIntArray(const CArray<int, int>& arr, int value, int start = -1);
  static int FindIntArray(const CUIntArray& arr, int value, int start = -1);
  /// Position of value in arr, -1 when absent.
  static int FindIntArrayEx(const CArray<int, int>& arr, int value);
  /// Position of the first entry within tol of value; -1 when none.
  static int FindDoubleVec(const CArray<double, double>& arr, double value, double tol);
  /// Position of the entry nearest to value (the lower position on a tie); -1 for an empty array.
  static int GetNearestIndex(double value, const double* arr, int n);
  /// Largest / smallest of n values (0 for n <= 0).
  static double FindMaxValue(const double* v, int n);
  static double FindMinValue(const double* v, int n);

  /// printf format for one double with the given number of decimals ("%.2f"); negative counts give "%g".
  static void GetFormatBuf(CString& format, int decimals);
  /// 0 when one decimal shows the value exactly, else the count of decimals needed (at most 6).
  static int GetDoublePrecision(double v);
  /// Rounds a value in place to two significant decimals of its magnitude, for display limits.
  static void SetPrecision(double& v);
  /// Values up to 10000 in magnitude unchanged; larger ones compressed logarithmically, sign kept.
  static double GetLogValLarge10000(double v);
  /// (x2 − x1)² + (y2 − y1)².
  static double GetSquareL(double x1, double y1, double x2, double y2);
  /// −1, 0 or 1 by the sign.
  static int GetSgn(double v);
  /// Sorts n ints ascending in place.
  static void IntSorting(int* v, int n);
  static void IntSorting(CArray<int, int>& v);
  /// Non-zero when the whole text (blanks trimmed) is a decimal number.
  static int IsNumeric(const CString& text);
  /// Count of items of text split at sep (an empty text has 0 items).
  static int GetSubNum(const CString& text, wchar_t sep);
};

/// Text reading helpers, all static.
class ReadTxt {
 public:
  /// The integer that starts at or after pos (blanks, commas and tabs skipped); pos moves past it.
  /// Returns 0 and leaves pos at the end when no number is left, 0 for a number beyond the int range.
  static int ReadInt(int& pos, const CString& text);
  /// Same; false (value 0) when no number is left or it lies beyond the int range (fractions are
  /// cut toward zero).
  static bool ReadInt(int& pos, const CString& text, int& value);
  /// True when a number is left at or after pos.
  static bool HasNumber(int pos, const CString& text);
  static double ReadDouble(int& pos, const CString& text);
  /// Splits text at sep into items (empty items kept); returns the count.
  static int GetAllSubString(const CString& text, wchar_t sep, CStringArray& items);
  /// Item index of text split at sep; empty when there is no such item.
  static CString GetSubString(const CString& text, wchar_t sep, int index);
  /// Position of keyword in text at or after start; −1 when absent.
  static int FindKeyWordsPos(const CString& keyword, const CString& text, int start);
};

/// Concrete elastic moduli.
class TableConcrete {
 public:
  /// Elastic modulus Ec in Pa of a concrete grade given as its strength class in Pa (C30 → 30e6);
  /// GB 50010-2010 Table 4.1.5, interpolated between classes, held at C15 and C80 outside.
  static double FindEc(double gradePa);
};
