#pragma once
// Text log of one engine run, written as fea-debug.log next to the input.

#include <string>
#include <vector>

namespace qelfea {

class FeaLog {
public:
    void Info(const std::string& line) { m_lines.push_back(line); }
    void Warn(const std::string& line) { m_lines.push_back("warning: " + line); }
    void Error(const std::string& line)
    {
        m_lines.push_back("error: " + line);
        if (m_firstError.empty()) m_firstError = line;
    }
    const std::vector<std::string>& Lines() const { return m_lines; }
    const std::string& FirstError() const { return m_firstError; }
    void Clear()
    {
        m_lines.clear();
        m_firstError.clear();
    }
    /// Writes every line (UTF-8) to the native path, creating its folder; false when it cannot.
    bool WriteTo(const std::string& nativePath) const;

private:
    std::vector<std::string> m_lines;
    std::string m_firstError;
};

}  // namespace qelfea
