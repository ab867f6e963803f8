#include "SheetFrames.h"

#include <fstream>
#include <sstream>

#include "AssetAudit.h"

SheetFrames::SheetFrames(const std::string& sheet) {
    std::ifstream in(audit::SourcePath("frames.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string frameSheet, look, name, width, height, count;
        if (line.empty() || line[0] == '#' || !(words >> frameSheet >> look >> name >> width >> height >> count)) continue;
        if (!sheet.empty() && frameSheet != sheet) continue;
        if (count == "-") {
            m_frames.insert(name + ".png");
            continue;
        }
        const bool character = count[0] == 'd';
        const int steps = std::stoi(character ? count.substr(1) : count);
        for (const std::string& direction : character ? std::set<std::string>{"_l_", "_r_", "_u_", "_d_"}
                                                      : std::set<std::string>{""})
            for (int k = 1; k <= steps; ++k) m_frames.insert(name + direction + std::to_string(k) + ".png");
    }
}
