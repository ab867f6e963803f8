// Draws what a frame holds into a picture: the headless engine's window onto the screen.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace eng {

class Node;

/// Renders a node tree into an RGBA picture of the design size (origin bottom left, like the
/// scene): sprites from their textures' pixels (placement, anchor, rotation, scale, flips,
/// opacity, tint), atlas and TrueType labels, colour layers, tile layers, the live particles of
/// emitters (each where a steady emission and its own motion put it) and the circles the last
/// drawn frame recorded, in drawing order (children of z < 0 under their parent) and only
/// where visible. Pictures are read once per shot object and kept.
class FrameShot {
public:
    FrameShot();
    ~FrameShot();
    FrameShot(const FrameShot&) = delete;
    FrameShot& operator=(const FrameShot&) = delete;

    /// Draws `root` (with its ancestors' placement) over a black picture of the given size.
    Image render(const Node& root, int width, int height);
    /// Draws the running scene at the director's design size; an empty picture without a scene.
    Image renderRunningScene();
    /// Renders the running scene and writes it as a PNG; false with the reason on failure.
    bool capture(const std::string& path, std::string& why);

    /// The picture files that could not be read during the last render, each once.
    const std::vector<std::string>& missingPictures() const { return missing_; }

private:
    struct Fonts;
    const Image* picture(const std::string& fileName);
    void drawTree(const Node& node, Image& out);
    void drawSelf(const Node& node, Image& out);

    std::map<std::string, std::unique_ptr<Image>> pictures_;  // null: unreadable
    std::vector<std::string> missing_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace eng
