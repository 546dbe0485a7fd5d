#pragma once
// The model database's engine checked at every activation on a scratch copy.

/// -1 when a scratch copy of the project's model database (or of the empty one delivered with the
/// plug-in), beside work folder\test.mdb under a name of its own and removed afterwards, opens and
/// answers "select * from ver order by ID"; else a box says so and 0 (there is no engine package
/// to reinstall on this platform).
int TestAccessEngine();
