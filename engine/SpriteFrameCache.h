// Sprite frames by name, added from property-list sprite sheets.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

namespace eng {

/// Frames of the loaded sheets by full frame name.
class SpriteFrameCache {
public:
    /// The engine's cache; it lives for the whole process.
    static SpriteFrameCache& shared();

    /// Adds the frames of a property-list sheet (asset name); its image comes from the
    /// metadata's texture file name, else the sheet's name with ".png". False with `error` set
    /// when the sheet or its image is unreadable; nothing is added then, and a sheet that was read
    /// but not understood is noted as refused.
    bool addSheet(const std::string& plistName, std::string* error = nullptr);
    /// Adds the frames of sheet text already read, on a given texture.
    bool addSheetText(const std::string& plistName, const std::string& text, Texture* texture, std::string* error = nullptr);
    /// Adds (or replaces) one frame under a name.
    void addFrame(const std::string& name, SpriteFrame* frame);
    /// Receives the frames a removal takes out of the cache (a sheet's, the unused ones, all of
    /// them, or one replaced under its name) while they are still alive.
    using RemoveListener = std::function<void(const std::vector<SpriteFrame*>& removed)>;
    /// Adds a listener (kept across clear); returns its id.
    int addRemoveListener(RemoveListener listener);
    /// Drops a listener; unknown ids are ignored.
    void removeRemoveListener(int id);
    /// Whether the frames of a sheet are held.
    bool hasSheet(const std::string& plistName) const { return sheets_.count(plistName) != 0; }
    /// The frame of a full name, or null.
    SpriteFrame* find(const std::string& name) const;
    /// Removes the frames that came from one sheet.
    void removeSheet(const std::string& plistName);
    /// Removes the frames nobody else holds.
    void removeUnusedFrames();
    /// Removes every frame.
    void clear();
    /// The number of frames held.
    std::size_t size() const { return frames_.size(); }
    /// The image file named by a sheet's metadata (empty when there is none).
    static std::string textureFileOf(const std::string& text);

private:
    // addSheetText with the bare reason of a failure.
    bool addFrames(const std::string& plistName, const std::string& text, Texture* texture, std::string& reason);
    // Tells the listeners of frames about to leave.
    void notifyRemoved(const std::vector<SpriteFrame*>& removed);

    std::map<std::string, Ref<SpriteFrame>> frames_;
    std::map<int, RemoveListener> listeners_;
    int nextListener_ = 1;
    std::map<std::string, std::vector<std::string>> sheets_;
};

}  // namespace eng
