#include "model/JCData_DataSource.h"

JCData_DataSource::JCData_DataSource() = default;
JCData_DataSource::~JCData_DataSource() = default;
