/*
 * Holds the identifier in one static text, filled from the build setting on first use; without
 * that setting compilation stops.
 */
#include "screens/StorePackage.h"

#ifndef TD_PACKAGE_ID
#error "TD_PACKAGE_ID names the application's package (a build setting)"
#endif

namespace {
std::string& PackageId() {
    static std::string id = TD_PACKAGE_ID;
    return id;
}
}  // namespace

const std::string& GetPackageId() { return PackageId(); }

void SetPackageId(const std::string& id) { PackageId() = id; }
