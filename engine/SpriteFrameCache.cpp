/*
 * Loads property-list sheets into a map from name to frame and remembers which names each sheet
 * brought, so that a sheet can be removed as a whole. addSheet reads the file, finds and loads its
 * image, and passes the text to addFrames, where addSheetText joins with a texture from its
 * caller. Functions that take frames out or replace them follow one order: hold the old frames,
 * change the maps, then tell the listeners, which thus receive live frames and see the new state.
 */
#include "engine/SpriteFrameCache.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

#include "engine/FileUtils.h"
#include "engine/TextureCache.h"

namespace eng {

namespace {

// The value element that follows `<key>name</key>` in a property-list dictionary.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    // Keys and values are siblings, so the value is whatever node comes right after the key. A
    // null dictionary or an absent name gives a null node, which lets lookups be chained without
    // checks.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
        if (std::strcmp(key.child_value(), name) == 0) return key.next_sibling();
    return {};
}

// Every number in a text such as "{{1,2},{3,4}}", in order.
std::vector<float> numbersIn(const char* text) {
    std::vector<float> out;
    while (*text) {
        char* end = nullptr;
        const float v = std::strtof(text, &end);
        // strtof leaves end at text when no number starts there, so one character such as a brace
        // or comma is skipped. Each round moves forward, so the loop ends.
        if (end != text) {
            out.push_back(v);
            text = end;
        } else {
            ++text;
        }
    }
    return out;
}

float numberOf(pugi::xml_node dict, const char* name) {
    pugi::xml_node v = valueOf(dict, name);
    return v ? std::strtof(v.child_value(), nullptr) : 0;
}

// A flag is an element named true, not a text; a missing key gives an empty element name and so
// counts as false.
bool flagOf(pugi::xml_node dict, const char* name) { return std::strcmp(valueOf(dict, name).name(), "true") == 0; }

// One frame's rectangle, original size and rotation, from any of the common sheet layouts.
bool readFrame(pugi::xml_node dict, Rect& rect, Size& original, bool& rotated) {
    pugi::xml_node frame = valueOf(dict, "frame");
    if (!frame) frame = valueOf(dict, "textureRect");
    if (frame) {
        const std::vector<float> r = numbersIn(frame.child_value());
        if (r.size() < 4) return false;
        rect = Rect(r[0], r[1], r[2], r[3]);
        pugi::xml_node source = valueOf(dict, "sourceSize");
        if (!source) source = valueOf(dict, "spriteSourceSize");
        const std::vector<float> s = source ? numbersIn(source.child_value()) : std::vector<float>{};
        // Without two readable numbers for the size, the picture counts as untrimmed.
        original = s.size() >= 2 ? Size(s[0], s[1]) : rect.size;
        rotated = flagOf(dict, "rotated") || flagOf(dict, "textureRotated");
        return true;
    }
    // The flat layout has separate numbers instead of one rectangle text; width marks it, and the
    // other numbers become 0 when absent.
    if (!valueOf(dict, "width")) return false;
    rect = Rect(numberOf(dict, "x"), numberOf(dict, "y"), numberOf(dict, "width"), numberOf(dict, "height"));
    original = Size(numberOf(dict, "originalWidth"), numberOf(dict, "originalHeight"));
    if (original == Size()) original = rect.size;
    rotated = false;
    return true;
}

std::string withPngExtension(const std::string& plistName) {
    const std::size_t dot = plistName.find_last_of('.');
    return (dot == std::string::npos ? plistName : plistName.substr(0, dot)) + ".png";
}

// The frames of held references, in order.
std::vector<SpriteFrame*> rawFrames(const std::vector<Ref<SpriteFrame>>& frames) {
    std::vector<SpriteFrame*> out;
    out.reserve(frames.size());
    for (const auto& frame : frames) out.push_back(frame.get());
    return out;
}

// Returns nothing, so callers join it to their false result with a comma; a null error means the
// caller wants no reason.
void fail(std::string* error, const std::string& why) {
    if (error) *error = why;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

std::string SpriteFrameCache::textureFileOf(const std::string& text) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) return {};
    pugi::xml_node meta = valueOf(doc.child("plist").child("dict"), "metadata");
    pugi::xml_node name = valueOf(meta, "textureFileName");
    if (!name) name = valueOf(meta, "realTextureFileName");
    return name.child_value();
}

bool SpriteFrameCache::addSheet(const std::string& plistName, std::string* error) {
    std::string why;
    auto bytes = FileUtils::shared().readFile(FileUtils::shared().fullPath(plistName), "rb", FileUtils::kMaxFileBytes, &why);
    if (!bytes) return fail(error, "cannot read " + plistName + ": " + why), false;
    const std::string text(bytes->begin(), bytes->end());
    std::string image = textureFileOf(text);
    if (image.empty()) image = withPngExtension(plistName);
    // The image sits next to the sheet.
    const std::size_t slash = plistName.find_last_of('/');
    // A bare menu.png named by ui/menu.plist becomes ui/menu.png. A name that already has a slash
    // stays as it is, which also covers the fallback above: it is built from the sheet's own path,
    // so the folder is not added twice.
    if (slash != std::string::npos && image.find('/') == std::string::npos) image = plistName.substr(0, slash + 1) + image;
    Texture* texture = TextureCache::shared().addImage(image);
    if (!texture) return fail(error, "cannot read the image " + image + " of " + plistName), false;
    if (addFrames(plistName, text, texture, why)) return true;
    FileUtils::shared().noteRefused(FileUtils::shared().fullPath(plistName), why);
    return fail(error, plistName + ": " + why), false;
}

bool SpriteFrameCache::addSheetText(const std::string& plistName, const std::string& text, Texture* texture, std::string* error) {
    std::string why;
    if (addFrames(plistName, text, texture, why)) return true;
    return fail(error, plistName + ": " + why), false;
}

bool SpriteFrameCache::addFrames(const std::string& plistName, const std::string& text, Texture* texture,
                                 std::string& reason) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return reason = parsed.description(), false;
    pugi::xml_node frames = valueOf(doc.child("plist").child("dict"), "frames");
    if (std::strcmp(frames.name(), "dict") != 0) return reason = "no frames dictionary", false;
    // Frames are gathered here first and the maps are touched only after the last one has been
    // read, so a bad entry rejects the sheet without leaving part of it behind.
    std::vector<std::pair<std::string, Ref<SpriteFrame>>> found;
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        Rect rect;
        Size original;
        bool rotated = false;
        const pugi::xml_node entry = key.next_sibling();
        if (std::strcmp(entry.name(), "dict") != 0 || !readFrame(entry, rect, original, rotated))
            return reason = std::string("bad frame ") + key.child_value(), false;
        found.emplace_back(key.child_value(), Ref<SpriteFrame>::adopt(new SpriteFrame(texture, rect, original, rotated)));
    }
    std::vector<Ref<SpriteFrame>> replaced;
    auto& names = sheets_[plistName];
    for (auto& [name, frame] : found) {
        Ref<SpriteFrame>& slot = frames_[name];
        // The old frame is held until the listeners have run. A name that occurs twice in one
        // sheet lands here too: the later frame wins and the earlier one is reported as removed.
        if (slot) replaced.push_back(slot);
        slot = frame;
        names.push_back(name);
    }
    notifyRemoved(rawFrames(replaced));
    return true;
}

void SpriteFrameCache::addFrame(const std::string& name, SpriteFrame* frame) {
    if (!frame) return;
    Ref<SpriteFrame>& slot = frames_[name];
    const Ref<SpriteFrame> old = slot;
    slot = frame;
    // Adding the same frame again replaces nothing, so no removal is reported.
    if (old && old.get() != frame) notifyRemoved({old.get()});
}

int SpriteFrameCache::addRemoveListener(RemoveListener listener) {
    const int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void SpriteFrameCache::removeRemoveListener(int id) { listeners_.erase(id); }

void SpriteFrameCache::notifyRemoved(const std::vector<SpriteFrame*>& removed) {
    if (removed.empty()) return;
    // A listener may drop itself or another one.
    const auto listeners = listeners_;
    // The loop runs over a copy, so erasing from listeners_ cannot break it; the count check skips
    // a listener that an earlier one removed. Listeners added meanwhile first hear of the next
    // removal.
    for (const auto& [id, listener] : listeners)
        if (listeners_.count(id)) listener(removed);
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    auto at = frames_.find(name);
    return at == frames_.end() ? nullptr : at->second.get();
}

void SpriteFrameCache::removeSheet(const std::string& plistName) {
    auto sheet = sheets_.find(plistName);
    if (sheet == sheets_.end()) return;
    std::vector<Ref<SpriteFrame>> leaving;
    for (const std::string& name : sheet->second) {
        auto at = frames_.find(name);
        // A name may be gone already, through removeUnusedFrames or the removal of another sheet
        // that shared it.
        if (at == frames_.end()) continue;
        leaving.push_back(at->second);
        frames_.erase(at);
    }
    sheets_.erase(sheet);
    notifyRemoved(rawFrames(leaving));
}

void SpriteFrameCache::removeUnusedFrames() {
    std::vector<Ref<SpriteFrame>> leaving;
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 is the map's own reference, so nothing else holds the frame. The test must
        // come before the copy into leaving, which raises the count.
        if (it->second->refCount() != 1) {
            ++it;
            continue;
        }
        leaving.push_back(it->second);
        it = frames_.erase(it);
    }
    notifyRemoved(rawFrames(leaving));
}

void SpriteFrameCache::clear() {
    std::vector<Ref<SpriteFrame>> leaving;
    for (auto& [name, frame] : frames_) leaving.push_back(frame);
    frames_.clear();
    sheets_.clear();
    notifyRemoved(rawFrames(leaving));
}

}  // namespace eng
