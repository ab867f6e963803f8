// The frame names of the sprite sheets, as the generator made them from assets/source/frames.txt
// (FRAMES "-": NAME.png; N: NAME1.png .. NAMEN.png; dN: NAME_l_1.png .. for l, r, u and d).
#pragma once

#include <set>
#include <string>

class SheetFrames {
public:
    // The frames of one sheet ("char", "magic", "shop", "intro"), or of all when sheet is empty.
    explicit SheetFrames(const std::string& sheet = "");
    bool Has(const std::string& frameName) const { return m_frames.count(frameName) != 0; }
    size_t Size() const { return m_frames.size(); }

private:
    std::set<std::string> m_frames;
};
