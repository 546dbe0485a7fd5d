#pragma once

/// Side-length tolerance within which a three-pile cap counts as equilateral or isosceles.
extern double g_dThreePileTolerance;
