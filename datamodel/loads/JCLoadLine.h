/*
 * Carries no data of its own, so copying or cloning a line yields a fresh default object.
 */
#pragma once
#include "model/JCObject.h"

/// Place-holder of a load line.
class JCLoadLine : public JCObject {
 public:
  JCLoadLine() = default;
  JCLoadLine(const JCLoadLine&) : JCObject() {}
  JCLoadLine& operator=(const JCLoadLine&) { return *this; }
  void* clone() const override { return new JCLoadLine(*this); }
};
