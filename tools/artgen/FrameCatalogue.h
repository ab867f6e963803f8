#pragma once
#include <string>
#include <vector>

// One frame to draw: its full frame name, its sheet and look, and which variant of its
// group it is (a button state or animation step, or a walking direction and step).
struct FrameEntry {
    std::string sheet;
    std::string look;
    std::string group;  // the group's name, the base of the frame name
    std::string name;   // the frame name, ".png" included
    int width = 0;
    int height = 0;
    int step = 0;         // 0-based state or animation step
    int steps = 1;        // number of steps in the group
    char direction = 0;   // 'l', 'r', 'u', 'd' for characters, 0 otherwise
};

// The frame list of assets/source/frames.txt, expanded into frame names by the
// naming schemes: NAME.png, NAME1.png .. NAMEn.png, NAME_d_k.png for characters.
class FrameCatalogue {
public:
    bool Load(const std::string& path, std::string& error);
    const std::vector<FrameEntry>& Frames() const { return frames_; }
    std::vector<std::string> Sheets() const;

private:
    void Expand(const FrameEntry& group, const std::string& count);
    std::vector<FrameEntry> frames_;
};
