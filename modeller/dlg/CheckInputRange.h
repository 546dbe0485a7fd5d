#pragma once
// The range check of the placement and parameter windows.
class CWnd;

/// 1 when value lies between minimum and maximum, either bound passed by at most tolerance;
/// otherwise the message "请输入一个在 %.2f 和 %.2f 之间的数字。" (kind 5) or with "%.0f" (kinds 2
/// and 3), titled "数据检查" with the exclamation icon, over the window, and 0.
int CheckInputRange(CWnd* pWnd, double value, double minimum, double maximum, int kind, double tolerance);
