// The game's geometry: the map cell and the design screen every position is given in.
#pragma once

// The side of a map cell, in design pixels.
constexpr int kCellSize = 40;
// The offset of a cell's centre from its corner (half a cell).
constexpr float kCellCentre = 20.0f;
// The design screen's size.
constexpr float kDesignWidth = 480.0f, kDesignHeight = 320.0f;
// The design screen's centre.
constexpr float kDesignCentreX = 240.0f, kDesignCentreY = 160.0f;
// Cells on either side of the largest map the engine loads; cells read from tables lie on such a
// map, and cells under points lie at most this far from the origin.
constexpr int kMaxMapSide = 4096;
