#include "model/CWall.h"

CWall::~CWall() = default;
CShearWall::~CShearWall() = default;
CFillWall::~CFillWall() = default;
