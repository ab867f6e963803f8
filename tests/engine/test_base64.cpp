/*
 * Runs a table of texts through the base64 decoder and checks which are accepted and what bytes
 * those give.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Base64.h"

TEST(Base64, DecodesPaddingAndRejectsMalformedText) {
    // Blanks and line breaks are skipped, while an incomplete group or text after the padding is
    // refused.
    const struct {
        const char* text;
        bool ok;
        std::string bytes;
    } cases[] = {
        {"", true, ""},          {"QQ==", true, "A"},  {"QUI=", true, "AB"},   {" QU\nJD ", true, "ABC"},
        {"Q", false, ""},        {"QQ=", false, ""},   {"QQ==QQ==", false, ""}, {"QUJD=", false, ""},
        {"QU*D", false, ""},     {"QQ===", false, ""},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out;
        EXPECT_EQ(eng::decodeBase64(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(std::string(out.begin(), out.end()), c.bytes) << c.text;
        }
    }
}
