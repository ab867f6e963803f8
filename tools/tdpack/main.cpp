// tdpack: packs a data table's text into its enciphered container and back.

#include "PackFiles.h"

#include "datafile/TableKey.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kUsage[] = "usage: tdpack pack|unpack [--key HEX] IN OUT\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned char key[kTableKeyLength];
    // Starts from the built-in key in a local copy, which --key can then overwrite.
    std::memcpy(key, TableKey(), kTableKeyLength);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--key") == 0) {
            // The option may stand before, between or after the other arguments, and its value is
            // skipped below so that it isn't taken for a path.
            if (i + 1 >= argc || !ParseTableKey(argv[i + 1], key)) {
                return Usage();
            }
            ++i;
        } else {
            args.emplace_back(argv[i]);
        }
    }
    // An unknown option lands in args too, so "pack --x a b" makes four and ends in the usage text
    // with code 2, apart from the 1 of a failed conversion.
    if (args.size() != 3 || (args[0] != "pack" && args[0] != "unpack")) {
        return Usage();
    }
    PackResult result = args[0] == "pack" ? PackFile(args[1], args[2], key)
                                          : UnpackFile(args[1], args[2], key);
    if (result.code != 0) {
        std::fprintf(stderr, "tdpack: %s\n", result.error.c_str());
    }
    return result.code;
}
