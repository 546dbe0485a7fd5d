#pragma once

/// "OutputCommand": writes the list of hidden commands "QEL-F临时命令一览表.out" into the
/// result folder (Chinese in every language) and shows it.
void ShowHiddenCommandList();
