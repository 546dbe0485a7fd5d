#pragma once
// Small commands: the help file, the display settings of the member layers and the raft display bar.
#include "shell/CommandObjects.h"

/// "dravo_FAQ": the data folder's "VAROZ.chm" in the help viewer, when it is there.
class cmdVAROZ : public cmdBase {
 public:
  void Do() override;
};

/// "dravo_show_setting": the display dialog, with an open model only.
class cmdShowSetting : public cmdBase {
 public:
  void Do() override;
};

/// "dravo_raft_show": the raft display bar.
class cmdShowRaft : public w3nBaseCmd {
 public:
  void Do() override;
};
