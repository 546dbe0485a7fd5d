#include "members/laliang/CLaliang.h"

CLaliangResult::~CLaliangResult() = default;

CLaliang::~CLaliang() { m_aResult.DeepRemoveAll(); }

CLaliangDef::~CLaliangDef() = default;
CLaliangMacro::~CLaliangMacro() = default;
