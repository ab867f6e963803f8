#pragma once
#include <string>

#include "FrameCatalogue.h"
#include "FramePainter.h"

// Paints every frame of one sheet, packs them and writes SHEET.png with SHEET.plist.
bool BuildSheet(const FrameCatalogue& catalogue, const std::string& sheet, FramePainter& painter,
                const std::string& outDir);
