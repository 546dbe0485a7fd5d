#pragma once
// The geology a calculation reads.

class CSoilModel;
class CSoilData;

/// The soil model (null without one) and the column of the project's layers that a column at a point
/// starts from (null without one).
struct SoilState {
  CSoilModel* model = nullptr;
  const CSoilData* column = nullptr;
};
