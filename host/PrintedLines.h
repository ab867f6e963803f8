// The lines the host has printed, as far as a script's `expect` can still match them: the lines after
// the last match, at most a recent window of them, and a count of all.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

class PrintedLines {
public:
    // At least this many of the latest lines after the last match are kept (at most twice as many).
    static constexpr std::size_t kRecentLines = 1024;

    // Notes one printed line.
    void Add(std::string line);
    // Whether a kept line after the last match starts with text; the first such line becomes the
    // last match.
    bool Expect(const std::string& text);
    // The lines printed so far, kept or not.
    std::size_t Count() const { return m_first + m_kept.size(); }
    // The lines still kept.
    std::size_t Kept() const { return m_kept.size(); }

private:
    std::deque<std::string> m_kept;  // the latest lines after the last match, oldest first
    std::size_t m_first = 0;         // the lines printed before the oldest kept one
};
