#include "model/CBrace.h"

CBrace::~CBrace() = default;
CBraceDef::~CBraceDef() = default;
