#pragma once
// The range checks of the placement and parameter windows.
#include "winapi/WinTypes.h"

class CDataExchange;
class CWnd;

/// 1 when value lies between minimum and maximum, either bound passed by at most tolerance;
/// otherwise the message "请输入一个在 %.2f 和 %.2f 之间的数字。" (kind 5, a double) or with "%.0f"
/// (kinds 2 and 3, integers; any other kind an empty text), titled "数据检查" with the exclamation
/// icon, over the window, and 0 (English "Enter a number between %.2f and %.2f.", "Data check").
int CheckInputRange(CWnd* pWnd, double value, double minimum, double maximum, int kind, double tolerance);

/// As CheckInputRange for a value read from the text typed into a field: a refusal names the field
/// and the text as typed.
int CheckTypedRange(CWnd* pWnd, const wchar_t* field, const wchar_t* typed, double value, double minimum,
                    double maximum, int kind, double tolerance);

/// 1 at once for a disabled control; otherwise its text read (kind 5 as a real number, kinds 2
/// and 3 as an integer, any other kind 0) and checked as CheckInputRange does. On failure the
/// control takes the focus with its whole text selected, and 0.
int CheckDlgItemRange(CWnd* pDlg, int controlId, double minimum, double maximum, int kind, double tolerance);

/// 1 when value is above 0; otherwise "FIELD：请输入大于 0 的数（现为 V）。" (English "FIELD: enter a
/// number greater than 0 (not V).") titled "数据检查" with the stop icon, over the window, and 0.
int CheckPositiveSize(CWnd* pWnd, const wchar_t* field, double value);

/// 1 when text is one number as a whole between minimum and maximum; otherwise "FIELD：请输入一个在 LO
/// 和 HI 之间的数（现为 "TEXT"）。" (English "FIELD: enter a number between LO and HI (not "TEXT").")
/// titled "数据检查" with the stop icon, over the window, and 0. For the physical bounds of a value that
/// its window shows no range of.
int CheckFieldText(CWnd* pWnd, const wchar_t* field, const wchar_t* text, double minimum, double maximum);

/// A data exchange that saves: the value checked as CheckInputRange does, the exchange failed
/// when it is out of range. Loading checks nothing.
void CheckRange(CDataExchange* pDX, CWnd* pWnd, double value, double minimum, double maximum, int kind,
                double tolerance = 0);
