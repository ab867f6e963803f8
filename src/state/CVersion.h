// The header of a slot file: format version and the save-slot signature.
#pragma once

#include <cstdint>

struct CVersion {
    static constexpr int32_t kVersion = 0x1001;
    static constexpr int32_t kSignature = 0x43D67F92;

    int32_t version = kVersion;
    int32_t signature = kSignature;

    // True when the signature marks a save slot.
    bool Check() const { return signature == kSignature; }
};
