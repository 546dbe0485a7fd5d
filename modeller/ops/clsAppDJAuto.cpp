// Automatic isolated-footing layout of clsAppDJ: placeholders until the layout is built.
#include "ops/clsAppDJ.h"

int clsAppDJ::GetAutoParameters(int&) { return 0; }
void clsAppDJ::OpenAutoFootingWindow() {}
void clsAppDJ::CloseAutoFootingWindow() {}
void clsAppDJ::OnPickAutoFootings(const std::vector<w3nDbBlock*>&) {}
void clsAppDJ::CollectAutoFootingNodes(const std::vector<w3nDbBlock*>&, std::vector<std::int32_t>&) {}
void clsAppDJ::AutoPlaceFootings(const std::vector<std::int32_t>&) {}
int clsAppDJ::GetWallPolygonCount() const { return static_cast<int>(m_wallPolygon.size()); }
void clsAppDJ::GetWallPolygonXY(float* x, float* y) const {
  for (std::size_t i = 0; i < m_wallPolygon.size(); ++i) {
    x[i] = static_cast<float>(m_wallPolygon[i].x);
    y[i] = static_cast<float>(m_wallPolygon[i].y);
  }
}
bool clsAppDJ::ReadFootingResults() { return false; }
bool clsAppDJ::CreateAutoFootings(const std::vector<std::int32_t>&) { return false; }
void clsAppDJ::AddComputedDefinitions() {}
bool clsAppDJ::CreateComputedFootings(const std::vector<std::int32_t>&) { return false; }
