#include "state/StorePackage.h"

#include "state/CPurchaseRequests.h"

#ifndef TD_PACKAGE_ID
#error "TD_PACKAGE_ID names the application's package (a build setting)"
#endif

// The build refuses longer identifiers; this keeps its limit and the record's in step.
static_assert(sizeof(TD_PACKAGE_ID) - 1 + 2 <= CPurchaseRequests::kIdBytes, "pack ids must fit a waiting request");

namespace {
std::string& PackageId() {
    static std::string id = TD_PACKAGE_ID;
    return id;
}
}  // namespace

const std::string& GetPackageId() { return PackageId(); }

void SetPackageId(const std::string& id) { PackageId() = id; }

std::string PackId(int n) { return GetPackageId() + "." + std::to_string(n); }

bool IsPackId(const std::string& id) {
    for (int n = 1; n <= kPacks; ++n)
        if (id == PackId(n)) return true;
    return false;
}
