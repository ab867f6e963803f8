// The application's package identifier, of which the store's pack ids are made.
#pragma once

#include <string>

// The identifier: the build's setting until SetPackageId replaces it.
const std::string& GetPackageId();
// Replaces the identifier (tests); proxies built afterwards name their packs after it.
void SetPackageId(const std::string& id);
