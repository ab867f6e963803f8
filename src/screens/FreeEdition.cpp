/*
 * Keeps the directory in a function-local static, set up on first use and shared by getter and
 * setter.
 */
#include "screens/FreeEdition.h"

namespace {
std::string& Dir() {
    static std::string dir = TD_FREE_EDITION_DIR;
    return dir;
}
}  // namespace

const std::string& GetFreeEditionDir() { return Dir(); }

void SetFreeEditionDir(const std::string& dir) {
    Dir() = dir;
    if (!dir.empty() && dir.back() != '/') Dir() += '/';
}
