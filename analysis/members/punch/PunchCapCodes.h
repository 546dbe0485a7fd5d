#pragma once
// Check records shared by the EC2 and ACI punching of pile caps and isolated footings.

struct CPunchWorkspace;

/// Moments of the body's load about the axes of the workspace's critical section: Mx, My (kN·m) about the
/// body centroid turned by the section angle, with V (kN) moved to the section centroid.
void PunchSectionMoments(double V, double Mx, double My, double& M1, double& M2);
/// The same about the critical section of the workspace w.
void PunchSectionMoments(const CPunchWorkspace& w, double V, double Mx, double My, double& M1, double& M2);
/// The EC2 ratio vRd / vEd of the critical section of w under V (kN) and the moments M1, M2 about its axes
/// (kN·m) at depth d (mm), at most 50 (50 also for a ratio below 1e-6).
double PunchRatio_EC2(const CPunchWorkspace& w, double V, double M1, double M2, double vRd, double d);
/// EC2 records of the workspace for one combination: V (kN) and its moments about the body centroid
/// against vRd (N/mm²) at depth d (mm); a record keeps its smallest ratio.
void ApplyPunchRecords_EC2(int comb, double V, double Mx, double My, double vRd, double d);
