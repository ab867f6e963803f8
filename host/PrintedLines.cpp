#include "PrintedLines.h"

#include <utility>

// The oldest half goes once twice the window is held, so a line costs amortised constant time.
void PrintedLines::Add(std::string line) {
    if (m_kept.size() >= 2 * kRecentLines) {
        m_kept.erase(m_kept.begin(), m_kept.begin() + static_cast<std::ptrdiff_t>(kRecentLines));
        m_first += kRecentLines;
    }
    m_kept.push_back(std::move(line));
}

bool PrintedLines::Expect(const std::string& text) {
    for (std::size_t i = 0; i < m_kept.size(); ++i) {
        if (m_kept[i].compare(0, text.size(), text) != 0) continue;
        // The matched line and those before it can never match again.
        m_kept.erase(m_kept.begin(), m_kept.begin() + static_cast<std::ptrdiff_t>(i + 1));
        m_first += i + 1;
        return true;
    }
    return false;
}
