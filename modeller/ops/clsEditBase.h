#pragma once
// Base of the operations that change members already placed (extensions, haunches, pile lengths,
// raft edits), and the edit bracket every change of placed members runs in.
#include "ops/clsAppBase.h"

/// An operation that edits placed members rather than placing new ones; it adds nothing to
/// clsAppBase, so that the run-time type tells edits from placements.
class clsEditBase : public clsAppBase {
 public:
  clsEditBase() = default;
  ~clsEditBase() override = default;
};

/// "dravo_dais_parallel": built and destroyed without a pick loop; it changes nothing.
class clsEditDais : public clsEditBase {
 public:
  w3nPoint3d m_pt1{}, m_pt2{}, m_pt3{};
};

/// The host's edit bracket for the life of a scope (BeginEditEntityNested /
/// EndEditEntityNested): the outermost one is one undo step; it is closed on every path,
/// an exception included. End closes it early; a second End does nothing.
class EditBracket {
 public:
  EditBracket();
  ~EditBracket() { End(); }
  EditBracket(const EditBracket&) = delete;
  EditBracket& operator=(const EditBracket&) = delete;
  void End();

 private:
  bool m_open = true;
};
