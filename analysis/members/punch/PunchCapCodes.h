#pragma once
// Check records shared by the EC2 and ACI punching of pile caps and isolated footings.

/// Moments of the body's load about the axes of the workspace's critical section: Mx, My (kN·m) about the
/// body centroid turned by the section angle, with V (kN) moved to the section centroid.
void PunchSectionMoments(double V, double Mx, double My, double& M1, double& M2);
/// EC2 records of the workspace for one combination: V (kN) and its moments about the body centroid
/// against vRd (N/mm²) at depth d (mm); a record keeps its smallest ratio.
void ApplyPunchRecords_EC2(int comb, double V, double Mx, double My, double vRd, double d);
