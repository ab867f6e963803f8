/*
 * Picks the metrics source for labels and measures text by splitting it at line breaks and asking
 * that source about each line.
 */
#include "engine/TextMetrics.h"

#include <algorithm>
#include <cmath>

#include "engine/FreeTypeMetrics.h"

namespace eng {

namespace {
// Not owned, so the object must stay alive until setShared replaces it.
TextMetrics* injected = nullptr;
}

TextMetrics& TextMetrics::shared() { return injected ? *injected : FreeTypeMetrics::standard(); }

void TextMetrics::setShared(TextMetrics* metrics) { injected = metrics; }

Size measureText(TextMetrics& metrics, const std::string& fontName, float size, const std::string& text) {
    if (text.empty()) return {};
    float widest = 0;
    int lines = 0;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        widest = std::max(widest, metrics.lineWidth(fontName, size, line));
        ++lines;
        // Stopping after the last piece counts the empty line behind a final break: "ab\n" has two
        // lines.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Rounding comes after the multiplication: two lines of 14.3 give 29, not 30.
    return {std::ceil(widest), std::ceil(lines * metrics.lineHeight(fontName, size))};
}

}  // namespace eng
