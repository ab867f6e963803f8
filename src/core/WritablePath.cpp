#include "core/WritablePath.h"

#include "engine/FileUtils.h"

std::string GetWritableFilePath(const std::string& name) {
    return eng::FileUtils::shared().writableDirectory() + name;
}
