/*
 * Turns a text list of frame groups into one entry per picture to draw. Load skips blank and '#'
 * lines, parses each other line into a group and passes it to Expand, which appends the frames.
 * Nothing is cleared first, and a failed Load keeps the entries of the lines before the bad one.
 */
#include "FrameCatalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

bool FrameCatalogue::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        FrameEntry group;
        std::string count;
        if (!(words >> group.sheet >> group.look >> group.group >> group.width >> group.height >> count) ||
            group.width <= 0 || group.height <= 0) {
            error = path + ":" + std::to_string(number) + ": expected SHEET LOOK NAME WIDTH HEIGHT FRAMES";
            return false;
        }
        Expand(group, count);
    }
    return true;
}

// A count of "-" gives one unnumbered frame, "2" gives NAME1.png and NAME2.png, and "d3" gives
// twelve, from NAME_l_1.png to NAME_d_3.png. Any other text without a leading number makes stoi
// throw.
void FrameCatalogue::Expand(const FrameEntry& group, const std::string& count) {
    if (count == "-") {
        FrameEntry frame = group;
        frame.name = group.group + ".png";
        frames_.push_back(frame);
        return;
    }
    const bool character = count[0] == 'd';
    const int steps = std::stoi(character ? count.substr(1) : count);
    // The single '\0' lets a plain group run the same loop once, with direction 0.
    for (char direction : character ? std::string("lrud") : std::string(1, '\0')) {
        for (int k = 1; k <= steps; ++k) {
            FrameEntry frame = group;
            // Names count from 1, steps from 0.
            frame.step = k - 1;
            frame.steps = steps;
            frame.direction = direction;
            frame.name = group.group + (character ? std::string("_") + direction + "_" : "") + std::to_string(k) + ".png";
            frames_.push_back(frame);
        }
    }
}

std::vector<std::string> FrameCatalogue::Sheets() const {
    std::vector<std::string> sheets;
    // The linear search keeps the sheets in order of first appearance.
    for (const auto& frame : frames_)
        if (std::find(sheets.begin(), sheets.end(), frame.sheet) == sheets.end()) sheets.push_back(frame.sheet);
    return sheets;
}
