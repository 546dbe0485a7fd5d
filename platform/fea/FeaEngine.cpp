// The exported engine object and its result object over FeaAnalysis.

#include "QelFeaInterface.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "FeaAnalysis.h"
#include "FeaSystem.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>

namespace qelfea {

// Returns true only once the complete log stands under its final name. Until the rename, an
// earlier log at nativePath stays untouched, so a failed write loses the new text but not the old
// file.
bool FeaLog::WriteTo(const std::string& nativePath) const
{
    std::error_code ec;
    // An error left in ec is ignored here: if the folder cannot be made, the open below fails and
    // gives the false.
    std::filesystem::create_directories(std::filesystem::path(nativePath).parent_path(), ec);
    // Written beside and renamed over the name: a link planted there (or a second name of another
    // file) is replaced, never written through or left as it was.
    const std::string temp = nativePath + "." + std::to_string(::getpid()) + ".~new";
    // O_EXCL makes the open fail if the temporary name already exists. The process id in that name
    // keeps two processes logging to the same path from sharing it, e.g. process 123 writes
    // "fea-debug.log.123.~new".
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    std::FILE* f = ::fdopen(fd, "wb");
    // Without a stream the descriptor is still owned here and must be closed by hand; after a
    // successful fdopen, fclose closes it.
    if (!f) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    for (const std::string& line : m_lines) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fputs("\r\n", f);
    }
    // The error flag has to be read before fclose ends the stream. fclose comes first in the
    // condition so that it runs even after a failed write, and its own result counts because
    // buffered text may reach the disk only then. The rename is tried only if both succeeded.
    const bool written = std::ferror(f) == 0;
    if (std::fclose(f) != 0 || !written || ::rename(temp.c_str(), nativePath.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

namespace {

const wchar_t* const kEngineNames[] = {L"Zorozari_FeaSolver", L"Zorozari_FeaSolver_Fix", L"Zorozari_FeaSolver_Hinge"};

// Reads go from a case id to its results and from an input number to a list position. The position
// lookup is skipped when there is no case, which also keeps Model() from being called without an
// analysis. Most outputs are zeroed before the lookup, so a failed read leaves zeros rather than
// old values.
class Results final : public FeaResults {
public:
    explicit Results(const FeaAnalysis*& analysis) : m_analysis(analysis) {}

    // Needs only a solved case, not a recovered one, so displacements can be read between Run and
    // ExtractResults.
    bool GetNodeDisp(int node, int caseId, double* disp6) override
    {
        Zero(disp6, 6);
        const FeaCaseResults* r = CaseOf(caseId);
        int n = r ? Model().nodeIndex.Find(node) : -1;
        if (n < 0) return false;
        return r->NodeDisp(n, disp6);
    }
    bool GetSpringForce(int spring, int caseId, double* force) override
    {
        Zero(force, 1);
        const FeaCaseResults* r = Recovered(caseId);
        int s = r ? Model().springIndex.Find(spring) : -1;
        if (s < 0 || !force) return false;
        *force = r->springForce[s];
        // The stored force is handed out even for a spring that is not active in the case's
        // system; only the return value tells the two apart.
        return r->system->SpringActive(s);
    }
    bool GetFrameForces(int frame, int caseId, int& sections, double* forces) override
    {
        // sections is both input and output: the caller must pass 7 and receives 9, with six
        // values for each, 54 in all. Any other request leaves forces untouched and sections at 0.
        // The frame at list position 2 starts at value 108.
        const int asked = sections;
        sections = 0;
        if (asked != 7 || !forces) return false;
        Zero(forces, 54);
        const FeaCaseResults* r = Recovered(caseId);
        int f = r ? Model().frameIndex.Find(frame) : -1;
        if (f < 0 || !r->system->FrameActive(f)) return false;
        std::memcpy(forces, r->frameForces.data() + static_cast<size_t>(f) * 54, 54 * sizeof(double));
        sections = 9;
        return true;
    }
    bool GetFrameReaction(int frame, int caseId, int& sections, double* reaction) override
    {
        const int asked = sections;
        sections = 0;
        if (asked != 7 || !reaction) return false;
        Zero(reaction, 9);
        const FeaCaseResults* r = Recovered(caseId);
        int f = r ? Model().frameIndex.Find(frame) : -1;
        if (f < 0 || !r->system->FrameActive(f)) return false;
        std::memcpy(reaction, r->frameReaction.data() + static_cast<size_t>(f) * 9, 9 * sizeof(double));
        sections = 9;
        return true;
    }
    // With a null ids only the count comes back, so a caller can size its array first. The ids are
    // in the order of the model's cases.
    int GetCaseIds(int* ids) override
    {
        if (!m_analysis) return 0;
        const auto& cases = Model().cases;
        if (ids)
            for (size_t i = 0; i < cases.size(); ++i) ids[i] = cases[i].number;
        return static_cast<int>(cases.size());
    }
    bool GetNodeValues(int node, int caseId, double* values5) override
    {
        Zero(values5, 5);
        const FeaCaseResults* r = Recovered(caseId);
        int n = r ? Model().nodeIndex.Find(node) : -1;
        if (n < 0 || r->nodeValues.empty()) return false;
        std::memcpy(values5, r->nodeValues.data() + static_cast<size_t>(n) * 5, 5 * sizeof(double));
        return true;
    }
    int GetCaseCount() override { return m_analysis ? static_cast<int>(Model().cases.size()) : 0; }
    bool GetSupportReaction(int node, int caseId, double* reaction6) override
    {
        Zero(reaction6, 6);
        const FeaCaseResults* r = Recovered(caseId);
        int n = r ? Model().nodeIndex.Find(node) : -1;
        if (n < 0) return false;
        // Must come before the copy: the reactions array is empty in a model without supports, and
        // Supported is then false for every node.
        if (!m_analysis->Supported(n)) return false;
        std::memcpy(reaction6, r->reactions.data() + static_cast<size_t>(n) * 6, 6 * sizeof(double));
        return true;
    }
    bool GetCaseName(int caseId, int* level, wchar_t* name) override
    {
        if (name) name[0] = 0;
        if (level) *level = 0;
        int c = m_analysis ? m_analysis->CaseOfId(caseId) : -1;
        if (c < 0) return false;
        const FeaLoadCase& lc = Model().cases[c];
        if (name) {
            // The caller's buffer must hold 256 characters: a name of 300 is cut to 255 and the
            // terminator goes to name[255].
            size_t n = std::min<size_t>(lc.wideName.size(), 255);
            std::wmemcpy(name, lc.wideName.data(), n);
            name[n] = 0;
        }
        if (level) *level = lc.partial ? 2 : 1;
        return true;
    }
    // The id passed in is a hint. A case with that id and name wins, then the first case with the
    // name, then the id alone although its name differs. With cases 1 "A", 2 "B" and 3 "B": id 3
    // with "B" stays 3, id 1 with "B" becomes 2, id 1 with "C" stays 1 and succeeds, id 9 with "C"
    // gives 0 and false.
    bool FindCase(const wchar_t* name, int& id) override
    {
        if (!m_analysis) {
            id = 0;
            return false;
        }
        const auto& cases = Model().cases;
        std::wstring wanted = name ? std::wstring(name) : std::wstring();
        int c = m_analysis->CaseOfId(id);
        if (c >= 0 && cases[c].wideName == wanted) return true;
        for (const FeaLoadCase& lc : cases) {
            if (lc.wideName == wanted) {
                id = lc.number;
                return true;
            }
        }
        if (c >= 0) return true;
        id = 0;
        return false;
    }
    // Unlike the other reads, success is 0 and failure -1; count is 1 only when values were
    // filled.
    int GetNodeResult(int kind, int item, int caseId, int, int& count, double* values) override
    {
        count = 0;
        if (kind != 2800 || !values) return -1;
        Zero(values, 5);
        const FeaCaseResults* r = Recovered(caseId);
        int l = r ? Model().intLineIndex.Find(item) : -1;
        if (l < 0 || !r->intLineOk[l]) return -1;
        std::memcpy(values, r->intLine.data() + static_cast<size_t>(l) * 5, 5 * sizeof(double));
        count = 1;
        return 0;
    }

private:
    static void Zero(double* p, int n)
    {
        if (p) std::memset(p, 0, sizeof(double) * static_cast<size_t>(n));
    }
    const FeaModel& Model() const { return m_analysis->Model(); }
    const FeaCaseResults* CaseOf(int caseId) const
    {
        if (!m_analysis || !m_analysis->Solved()) return nullptr;
        int c = m_analysis->CaseOfId(caseId);
        if (c < 0) return nullptr;
        const FeaCaseResults& r = m_analysis->Case(c);
        // A case without a system has not been solved, so it counts as absent.
        return r.system ? &r : nullptr;
    }
    const FeaCaseResults* Recovered(int caseId) const
    {
        const FeaCaseResults* r = CaseOf(caseId);
        return r && r->recovered ? r : nullptr;
    }

    // A reference to the engine's own pointer, so that Run and Close take effect here at once.
    // This object must not outlive the engine.
    const FeaAnalysis*& m_analysis;
};

class Engine final : public FeaEngine {
public:
    // m_resultsView must be declared before m_results, whose constructor binds to the pointer it
    // refers to.
    Engine() : m_resultsView(m_view), m_results(m_resultsView) {}

    /// An analysis of at least this many bytes (its model, lists and results) is large.
    static constexpr size_t kTrimOnClose = size_t{128} << 20;

    int ExtractResults(int) override
    {
        if (!m_analysis || !m_analysis->Solved()) return -1;
        bool ok = Guarded([&] { return m_analysis->Extract(m_log); });
        // The results' reads need neither the elements nor the loads: they go before the caller's
        // records of the results come.
        if (ok) m_analysis->ReleaseInputs();
        WriteLog();
        return ok ? 0 : -1;
    }
    // The size is taken before the analysis goes. Afterwards the results object stays valid but
    // finds no case.
    void Close() override
    {
        // A large analysis's pages lie in the heaps of the engine's threads, which the caller's
        // later memory seldom takes from: their free pages go back once it has gone.
        const bool large = m_analysis && m_analysis->Bytes() >= kTrimOnClose;
        m_analysis.reset();
        m_view = nullptr;
        if (large) malloc_trim(0);
    }
    FeaResults* GetResults(int, int) override { return &m_results; }
    void SetRunMode(int mode) override { m_mode = mode; }
    void SetStartTick(unsigned int tick) override { m_startTick = tick; }
    int Run(int, QelFeaProgressFn callback) override
    {
        Close();
        m_log.Clear();
        // An empty native path keeps WriteLog from writing beside the previous run's input if this
        // run stops early.
        m_native.clear();
        m_callback = callback;
        if (m_input.empty()) {
            m_log.Error("no input file set");
            return -1;
        }
        bool ok = Guarded([&] {
            m_native = ToNativePath(m_input);
            m_log.Info("input: " + WideToUtf8(m_input) + " (" + m_native + "), run mode " + std::to_string(m_mode));
            m_analysis = std::make_unique<FeaAnalysis>();
            m_view = m_analysis.get();
            FeaAnalysis::Progress progress = [this](const wchar_t* stage, int pos) { Report(stage, pos); };
            return m_analysis->Run(m_native, m_mode, m_log, progress);
        });
        // Guarded separately, so an exception from the caller's callback is logged but does not
        // change the outcome of the run.
        Guarded([&] {
            Report(ok ? L"计算完成" : L"计算失败", ok ? 100 : 0);
            return true;
        });
        WriteLog();
        if (!ok) {
            // The view is cleared before its analysis is destroyed, so the results object never
            // holds a dangling pointer.
            m_view = nullptr;
            m_analysis.reset();
            return -1;
        }
        return 0;
    }
    void SetInputFile(const wchar_t* path) override { m_input = path ? path : L""; }
    bool FindLoadCase(const wchar_t* name, int& id) override { return m_results.FindCase(name, id); }

private:
    /// Runs work; any error escaping it is logged and gives false.
    template <class Work>
    bool Guarded(Work&& work)
    {
        // bad_alloc derives from std::exception, so its handler has to come first to be reached.
        try {
            return work();
        } catch (const std::bad_alloc&) {
            m_log.Error("out of memory");
        } catch (const std::exception& e) {
            m_log.Error(std::string("internal error: ") + e.what());
        } catch (...) {
            m_log.Error("internal error");
        }
        return false;
    }
    void Report(const wchar_t* stage, int pos)
    {
        if (!m_callback) return;
        wchar_t total[64];
        unsigned int now = static_cast<unsigned int>(GetTickCount());
        // The unsigned difference stays right when the tick counter wraps: start 4294967000 and
        // now 704 give 1000 ms, shown as 1.0. A start tick of 0 counts as not set and shows 0.0.
        double seconds = m_startTick ? static_cast<double>(now - m_startTick) / 1000.0 : 0.0;
        std::swprintf(total, 64, L"总计用时 %.1f 秒", seconds);
        m_callback(total, stage, nullptr, pos);
    }
    // Writes all lines since the last Run began, so the call after extraction replaces the file
    // with a longer one. For /work/a/model.txt it is /work/a/QELCAL_MID/fea-debug.log.
    void WriteLog()
    {
        if (m_native.empty()) return;
        try {
            std::filesystem::path p(m_native);
            std::string logPath = (p.parent_path() / "QELCAL_MID" / "fea-debug.log").string();
            m_log.WriteTo(logPath);
        } catch (...) {
            // the log is a convenience: a run's value never depends on writing it
        }
    }

    std::wstring m_input;
    std::string m_native;
    int m_mode = 1;
    unsigned int m_startTick = 0;
    QelFeaProgressFn m_callback = nullptr;
    FeaLog m_log;
    std::unique_ptr<FeaAnalysis> m_analysis;
    const FeaAnalysis* m_view = nullptr;
    const FeaAnalysis*& m_resultsView;
    Results m_results;
};

}  // namespace
}  // namespace qelfea

// The name must match a known one exactly; null or an unknown name gives null. The caller owns the
// engine and hands it back through ReleaseQELFeaInterface.
extern "C" QELFEA_EXPORT FeaEngine* GetQELFeaInterfaceEx(const char* engineName)
{
    if (!engineName) return nullptr;
    std::wstring name = Utf8ToWide(engineName);
    for (const wchar_t* known : qelfea::kEngineNames)
        if (name == known) return new qelfea::Engine;
    return nullptr;
}

extern "C" QELFEA_EXPORT void ReleaseQELFeaInterface(FeaEngine* engine)
{
    // Deleting through the concrete type runs Engine's destructor whatever the interface declares;
    // null is allowed.
    delete static_cast<qelfea::Engine*>(engine);
}
