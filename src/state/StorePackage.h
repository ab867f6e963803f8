// The application's package identifier, of which the store's pack ids are made.
#pragma once

#include <string>

// The packs sold through the platform: the identifier followed by "." and 1 to kPacks.
constexpr int kPacks = 5;

// The identifier: the build's setting until SetPackageId replaces it.
const std::string& GetPackageId();
// Replaces the identifier (tests); proxies built afterwards name their packs after it.
void SetPackageId(const std::string& id);
// The id of pack n (1..kPacks).
std::string PackId(int n);
// Whether the id names one of the packs of the identifier.
bool IsPackId(const std::string& id);
