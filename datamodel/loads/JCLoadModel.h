#pragma once

/// Load model: load cases, foundation-design combinations, load ranges and loads.
class JCLoadModel {
 public:
};
