#pragma once
// Binding of the finite-element engine library qelfea64 ("qelfea64.dll").
// The caller loads the library by name, gets an engine with GetQELFeaInterfaceEx and gives it
// back with ReleaseQELFeaInterface. Run order: SetStartTick / SetRunMode, SetInputFile, Run,
// ExtractResults, GetResults, read, Close, release.
//
// Units of every result: m, rad, kN, kN·m, kN/m, kN·m/m. Signs:
//  - GetNodeDisp: ux uy uz rx ry rz in global axes (z up).
//  - GetSpringForce: the force the spring exerts on its node; for a vertical spring it is the
//    upward support force (positive when the spring is compressed).
//  - GetSupportReaction: Fx Fy Fz Mx My Mz that the support exerts on the structure.
//  - GetFrameForces: N Vy Vz T My Mz in the element's local axes at 9 equally spaced sections,
//    the forces that the part before a section exerts on the part after it (sagging: Mz < 0).
//  - GetFrameReaction: soil reaction per unit length at the 9 sections, positive in compression.
//  - GetNodeValues: Mx My Mxy Qx Qy of the plates averaged at the node (Mx = ∫σx·z dz, z up,
//    so a sagging moment is negative). Where frames along plate edges part a node's plates into
//    sides, its moments are the mean of the sides, each fitted to its own plates' centre values.
// Case ids are the numbers of the *STATIC_LDCASE lines. An unknown case or entity gives zeros
// and false (or a negative int), never a failure of the engine.

#include <cstdint>

/// Progress callback: (total-time text or null, stage text or null, unused, position 0..100).
typedef std::int64_t (*QelFeaProgressFn)(const wchar_t* totalTime, const wchar_t* stageText, void* reserved,
                                         int position);

/// Result object of one engine; valid until the engine is closed or released.
class FeaResults {
public:
    virtual bool GetNodeDisp(int node, int caseId, double* disp6) = 0;
    virtual bool GetSpringForce(int spring, int caseId, double* force) = 0;
    /// sections: on entry the number of inner sections asked for (7), on return the number of
    /// sections delivered (9); forces: 6 values per section.
    virtual bool GetFrameForces(int frame, int caseId, int& sections, double* forces) = 0;
    virtual bool GetFrameReaction(int frame, int caseId, int& sections, double* reaction) = 0;
    /// Writes every case id (GetCaseCount of them); returns the count.
    virtual int GetCaseIds(int* ids) = 0;
    virtual bool GetNodeValues(int node, int caseId, double* values5) = 0;
    virtual int GetCaseCount() = 0;
    virtual bool GetSupportReaction(int node, int caseId, double* reaction6) = 0;
    /// name: buffer of 256 wide characters; level: 2 for a case of the partial (first-stage)
    /// analysis, else 1.
    virtual bool GetCaseName(int caseId, int* level, wchar_t* name) = 0;
    /// On entry id holds the number written for the case, on return the engine's case id (0 when
    /// the case is unknown).
    virtual bool FindCase(const wchar_t* name, int& id) = 0;
    /// kind 2800: the five node values of an *INT_LINE column (count = 1 set of 5 values).
    /// Returns 0 on success, negative on failure.
    virtual int GetNodeResult(int kind, int item, int caseId, int reserved, int& count, double* values) = 0;

protected:
    ~FeaResults() = default;
};

/// One engine: reads one keyword input file, analyses it, holds its results.
class FeaEngine {
public:
    /// Recovers the element results of every case; negative on failure.
    virtual int ExtractResults(int reserved) = 0;
    /// Frees the model and results (the engine may be given another input afterwards).
    virtual void Close() = 0;
    virtual FeaResults* GetResults(int reserved1, int reserved2) = 0;
    /// 1: full analysis (staged cases and the nonlinear iteration when the file asks for them);
    /// 2: linear analysis of every case.
    virtual void SetRunMode(int mode) = 0;
    /// Tick count (ms) of the start of the whole analysis, for the elapsed-time text.
    virtual void SetStartTick(unsigned int tick) = 0;
    /// Reads and analyses the input file; negative on failure (see the debug log).
    virtual int Run(int reserved, QelFeaProgressFn callback) = 0;
    virtual void SetInputFile(const wchar_t* path) = 0;
    /// As FeaResults::FindCase.
    virtual bool FindLoadCase(const wchar_t* name, int& id) = 0;

protected:
    ~FeaEngine() = default;
};

#if defined(__GNUC__)
#define QELFEA_EXPORT __attribute__((visibility("default")))
#else
#define QELFEA_EXPORT
#endif

extern "C" {
/// Engine names: "Zorozari_FeaSolver", "Zorozari_FeaSolver_Fix", "Zorozari_FeaSolver_Hinge".
/// Null for an unknown name.
QELFEA_EXPORT FeaEngine* GetQELFeaInterfaceEx(const char* engineName);
QELFEA_EXPORT void ReleaseQELFeaInterface(FeaEngine* engine);
}

typedef FeaEngine* (*PFN_GetQELFeaInterfaceEx)(const char* engineName);
typedef void (*PFN_ReleaseQELFeaInterface)(FeaEngine* engine);
