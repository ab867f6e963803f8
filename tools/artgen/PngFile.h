#pragma once
#include <string>

#include "Canvas.h"

// Writes the canvas as an 8-bit RGBA PNG file.
bool WritePng(const std::string& path, const Canvas& canvas);
