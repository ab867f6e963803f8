/*
 * Finds a table container by name and reads it through the engine's file utilities, either as raw
 * bytes or as deciphered text. Both entry points resolve the name with TablePath and load with
 * ReadBytes; ReadTableText then hands the bytes to TableText and reports a refusal.
 */
#include "datafile/TableFile.h"

#include "datafile/TableText.h"
#include "engine/FileUtils.h"

#include <utility>

namespace {

bool IsPath(const std::string& name) {
    return name.find_first_of("/\\") != std::string::npos;
}

std::string TablePath(const std::string& fileName) {
    return IsPath(fileName) ? fileName : eng::FileUtils::shared().fullPath(eng::FileUtils::removeHdSuffix(fileName));
}

// The file's bytes; what is missing or refused is noted by the engine's read.
bool ReadBytes(const std::string& path, std::vector<unsigned char>& data) {
    data.clear();
    std::optional<std::vector<std::uint8_t>> bytes = eng::FileUtils::shared().readFile(path, "rb", kMaxTableFileBytes);
    if (!bytes) return false;
    data.assign(bytes->begin(), bytes->end());
    return true;
}

}  // namespace

bool ReadTableFile(const std::string& fileName, std::vector<unsigned char>& data) {
    // An empty file counts as a failure here, whereas ReadTableText passes it on so that TableText
    // can name the reason.
    return ReadBytes(TablePath(fileName), data) && !data.empty();
}

bool ReadTableText(const std::string& fileName, std::string& text) {
    text.clear();
    const std::string path = TablePath(fileName);
    std::vector<unsigned char> data;
    if (!ReadBytes(path, data)) return false;
    std::string why;
    text = TableText(data, &why);
    if (!why.empty()) eng::FileUtils::shared().noteRefused(path, why);
    // Success rests on the reason, not on the text: a valid container of 0 text bytes returns true
    // with text empty.
    return why.empty();
}
