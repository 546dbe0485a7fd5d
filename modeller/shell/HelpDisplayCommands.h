#pragma once
// Small commands: the help file and the display settings of the member layers.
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
