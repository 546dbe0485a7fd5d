#pragma once
// Saving result pictures: the host's own save and the batch export of the chosen pictures as
// drawing files of the result folder (optionally DWG copies and one PDF of all of them).

/// Command "SaveDwv": the host's save of the current drawing.
void Cmd_SaveDwv();
/// Command "SaveDwvMulti": the chosen result pictures (all of them under a script) drawn from their
/// presets and saved in the result folder one after the other.
void Cmd_SaveDwvMulti();
