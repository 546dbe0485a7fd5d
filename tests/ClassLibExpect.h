#pragma once
// Expectations on class-library exceptions, which are thrown by pointer and must be deleted.

/// Expects stmt to throw a class-library exception of type E (by pointer) and deletes it.
#define EXPECT_THROWS_CLASSLIB(stmt, E)    \
  do {                                     \
    bool thrown_ = false;                  \
    try {                                  \
      stmt;                                \
    } catch (E * e_) {                     \
      thrown_ = true;                      \
      e_->Delete();                        \
    }                                      \
    EXPECT_TRUE(thrown_) << #stmt;         \
  } while (0)
