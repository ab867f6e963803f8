// Feeds arbitrary bytes to the sprite-sheet property-list loader of the frame cache.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::shared();
    auto* texture = new eng::Texture("fuzz.png", {256, 256});
    std::string error;
    // addSheetText and removeSheet must use the same sheet name. The cache is shared by all runs
    // in the process, so clear() has to empty it before the next input arrives.
    if (cache.addSheetText("fuzz.plist", text, texture, &error)) cache.removeSheet("fuzz.plist");
    eng::SpriteFrameCache::textureFileOf(text);
    cache.clear();
    texture->release();
    return 0;
}
