#pragma once

/// Design compressive strength fc of a concrete grade (30 for C30), N/mm² (GB 50010-2010 Table 4.1.4-1).
float GetConcreteFc(int grade);
