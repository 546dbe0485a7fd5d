#pragma once
// The pile-group coefficient file of the installation, made from its editable text form.

/// Command "GenCode559Table": "qeljc\code5_5_9.txt" (1,950 lines: C0, C1, C2 of each of the 650
/// cells of JGJ 94-2008 Appendix E in cell order) written as "qeljc\code5_5_9.dat" (650 × 3
/// little-endian doubles); the next user of the coefficients loads the new file.
void Cmd_GenCode559Table();
