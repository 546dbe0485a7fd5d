#pragma once
// Numbers of the engine input written without losing digits: the input's short forms where they are
// exact, as many more digits as 15 significant ones need where they are not.

/// Text of one number; lives as long as the expression that formats it.
struct EngineNumber {
  char text[352];  // the largest double in fixed form: sign, 309 digits, point, decimals
  const char* c_str() const { return text; }
};

/// Fixed-point text with at least `decimals` decimals, more where 15 significant digits need them
/// (trailing zeros past `decimals` dropped): 100 → "100.000", 100/3 → "33.3333333333333".
EngineNumber EngineFixed(double v, int decimals);
/// Exponent text with at least `decimals` mantissa decimals, up to 14: 3e7 → "3.0000E+07",
/// 1/24 → "4.16666666666667E-02".
EngineNumber EngineExp(double v, int decimals);
