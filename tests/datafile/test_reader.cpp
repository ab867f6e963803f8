/*
 * Tests the table reader from the bottom up: splitting text, parsing a line into a record,
 * collecting records in a section, and building a CIni from text or from a file. For a file, CIni
 * adds ".cpt" to the name, reads the bytes, deciphers them with the build's key and parses the
 * result; a failure along the way leaves it without sections. The asset root and the notices
 * belong to one shared FileUtils object, so tests that change them clear or restore them.
 */
#include "datafile/CIni.h"
#include "datafile/Crypt.h"
#include "datafile/TableFile.h"
#include "datafile/TableKey.h"
#include "datafile/TextSplit.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using Pairs = std::map<std::string, std::string>;

// Order and uniqueness are checked on the vector itself, because the returned map would sort the
// pairs and hide duplicates. The search for equal neighbours finds every repeated key only if the
// pairs are sorted.
Pairs PairsOf(const std::string& line) {
    CRecord record(line);
    const auto& pairs = record.GetPairs();
    EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
    EXPECT_EQ(std::adjacent_find(pairs.begin(), pairs.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
              pairs.end())
        << "one pair per key";
    return Pairs(pairs.begin(), pairs.end());
}

// The tests share one directory, so each passes a different name to keep its file apart.
std::string TempBase(const std::string& name) {
    return std::string(TD_BINARY_DIR) + "/test_reader_" + name;
}

// Binary mode keeps the bytes unchanged, and the stream is closed on return, so a reader started
// afterwards sees the whole file.
void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Uses the build's own key, the one CIni deciphers with. Make the buffer from GetEncryptLength
// first, since Encrypt fills memory it is given.
std::vector<unsigned char> Container(const std::string& text) {
    Crypt::bf bf;
    bf.SetKey(TableKey(), kTableKeyLength);
    int n = static_cast<int>(text.size());
    std::vector<unsigned char> out(static_cast<size_t>(bf.GetEncryptLength(n)), 0);
    int length = 0;
    bf.Encrypt(reinterpret_cast<const unsigned char*>(text.data()), n, out.data(), length);
    return out;
}

}  // namespace

TEST(Split, PiecesAreTrimmedAndEmptyOnesSkipped) {
    // The old entry shows that Split replaces the contents of parts and does not append to them.
    std::vector<std::string> parts{"stale"};
    EXPECT_EQ(Split("a, b ,,c", ",", parts), 3);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b", "c"}));
    // Emptiness is judged before trimming. The piece made of two blanks is therefore kept and
    // becomes "", while the pieces before the first comma and after the last are skipped.
    EXPECT_EQ(Split(",  ,x,", ",", parts), 2);
    EXPECT_EQ(parts, (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(Split("", ",", parts), 0);
    EXPECT_TRUE(parts.empty());
    // The separator is matched as a whole string, so "::" makes one cut and not two.
    EXPECT_EQ(Split("a::b", "::", parts), 2);
    EXPECT_EQ(Trim(" \t\r\n"), "");
    EXPECT_EQ(Trim("\t x y \r"), "x y");
    // Only blank, tab, newline and carriage return count as space, a smaller set than that of
    // isspace, so vertical tab and form feed stay.
    EXPECT_EQ(Trim("\vx\f"), "\vx\f");
    for (char c : {' ', '\t', '\n', '\r'}) {
        EXPECT_FALSE(fund::IsNotSpace(c));
    }
    EXPECT_TRUE(fund::IsNotSpace('\v'));
    EXPECT_TRUE(fund::IsNotSpace('\0'));
    // Where char is signed this value is negative, and it must still be classed as not a space.
    EXPECT_TRUE(fund::IsNotSpace(static_cast<char>(0xA0)));
}

TEST(Record, LineTable) {
    // A piece gives a pair only if exactly two non-empty parts remain around its equals signs. So
    // "a==1" still gives a and 1, while "a=1=2" has three parts and "a=" has one, and both are
    // dropped. For a repeated key the last value wins.
    const struct {
        const char* line;
        Pairs pairs;
    } cases[] = {
        {"a=1,b=2", {{"a", "1"}, {"b", "2"}}},
        {"a = 1 , b = 2", {{"a", "1"}, {"b", "2"}}},
        {"a=1,,b=2", {{"a", "1"}, {"b", "2"}}},
        {"a==1", {{"a", "1"}}},
        {"a=1=2", {}},
        {"a=", {}},
        {"=1", {}},
        {"a=1,a=2", {{"a", "2"}}},
        {"b=1,a=2,c=0,b=3,a=4,b=5", {{"a", "4"}, {"b", "5"}, {"c", "0"}}},
        {"text without equals sign", {}},
        {"a=x y", {{"a", "x y"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PairsOf(c.line), c.pairs) << c.line;
    }
}

TEST(Record, TypedGetters) {
    CRecord r("n=12abc,w=abc,m=-3,d=0.5,e=1e2,big=99999999999,small=-99999999999,max=2147483647,"
              "min=-2147483648,plus=+7,Money=5");
    // The number ends at the first character that doesn't fit, so "12abc" gives 12. Text with no
    // leading number gives 0, the same as an absent key, so a caller can't tell these apart by the
    // result.
    EXPECT_EQ(r.ToInt("n"), 12);
    EXPECT_EQ(r.ToInt("w"), 0);
    EXPECT_EQ(r.ToInt("m"), -3);
    EXPECT_EQ(r.ToInt("plus"), 7);
    EXPECT_EQ(r.ToInt("absent"), 0);
    // Values outside the int range stop at its limits and don't wrap around.
    EXPECT_EQ(r.ToInt("big"), INT_MAX);
    EXPECT_EQ(r.ToInt("small"), INT_MIN);
    EXPECT_EQ(r.ToInt("max"), INT_MAX);
    EXPECT_EQ(r.ToInt("min"), INT_MIN);
    EXPECT_DOUBLE_EQ(r.ToDouble("d"), 0.5);
    EXPECT_DOUBLE_EQ(r.ToDouble("e"), 100.0);
    EXPECT_DOUBLE_EQ(r.ToDouble("w"), 0.0);
    EXPECT_DOUBLE_EQ(r.ToDouble("absent"), 0.0);
    EXPECT_EQ(r.ToString("d"), "0.5");
    // Keys are matched with their case, so "money" does not find "Money".
    EXPECT_EQ(r.ToString("money"), "");
    EXPECT_EQ(r.ToInt("Money"), 5);
}

TEST(Record, PairForms) {
    CRecord r("p=3|4,q=3,s=|4,t=3|4|5,u=abc|2,v=abc,w=|");
    const struct {
        // The value is split at "|" and empty pieces are skipped, so "|4" puts 4 in the first
        // place, not the second. Pieces after the second are ignored, and a missing one gives 0.
        const char* key;
        int first, second;
    } ints[] = {{"p", 3, 4}, {"q", 3, 0}, {"s", 4, 0}, {"t", 3, 4}, {"x", 0, 0}, {"w", 0, 0}};
    for (const auto& c : ints) {
        // Starting from 99 shows that both outputs are written even when the key is absent.
        int a = 99, b = 99;
        r.ToInt(c.key, a, b);
        EXPECT_EQ(a, c.first) << c.key;
        EXPECT_EQ(b, c.second) << c.key;
    }
    const struct {
        const char* key;
        const char* text;
        int number;
    } texts[] = {{"u", "abc", 2}, {"v", "abc", 0}, {"x", "", 0}, {"p", "3", 4}};
    for (const auto& c : texts) {
        // As with the numbers, old contents must be replaced: an absent key gives an empty text
        // and 0.
        std::string text = "stale";
        int n = 99;
        r.ToStringAndInt(c.key, text, n);
        EXPECT_EQ(text, c.text) << c.key;
        EXPECT_EQ(n, c.number) << c.key;
    }
}

TEST(Section, CursorWalk) {
    CIni ini = CIni::FromText("s{\na=1\nb=2\n}\nempty{\n}\n");
    CSection* s = ini.GetSection("s");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetRecords().size(), 2u);
    // First moves the cursor back to the start and Next advances it. Past the end Next keeps
    // returning null, and First can start the walk again.
    EXPECT_EQ(s->First()->ToInt("a"), 1);
    EXPECT_EQ(s->Next()->ToInt("b"), 2);
    EXPECT_EQ(s->Next(), nullptr);
    EXPECT_EQ(s->Next(), nullptr);
    EXPECT_EQ(s->First()->ToInt("a"), 1);
    CSection* empty = ini.GetSection("empty");
    ASSERT_NE(empty, nullptr);
    // A section without records gives null at once, so callers must test the result of First
    // before using it.
    EXPECT_EQ(empty->First(), nullptr);
}

TEST(Section, AddLineSteps) {
    CSection s;
    // AddLine returns 1 while the section wants more lines and 0 once "}" closes it. Until a name
    // is set, lines that don't open the section are dropped.
    EXPECT_EQ(s.AddLine("k=v"), 1);
    EXPECT_TRUE(s.GetRecords().empty());
    // A brace with nothing before it leaves the name empty, so the section still waits for a name
    // and takes the next one.
    EXPECT_EQ(s.AddLine("{"), 1);
    EXPECT_EQ(s.GetName(), "");
    EXPECT_EQ(s.AddLine("name {"), 1);
    EXPECT_EQ(s.GetName(), "name");
    // Once the section has a name, a line ending in a brace is an ordinary record. Together with
    // "plain" that makes two records.
    EXPECT_EQ(s.AddLine("inner{"), 1);
    EXPECT_EQ(s.AddLine("plain"), 1);
    EXPECT_EQ(s.GetRecords().size(), 2u);
    EXPECT_EQ(s.AddLine("}"), 0);
}

TEST(Ini, TextStructure) {
    // The stray line is dropped and the first "}" closes a section without a name, stored under
    // "". Inside first, "nested{" is just a record, so the next "}" ends first, with three
    // records. The second dup replaces the earlier one, and open has no closing brace and is not
    // kept. That leaves "", first, dup and Case.
    const std::string text =
        "stray=1\r\n"
        "}\r\n"
        "\r\n"
        "  first   {\r\n"
        "  a = 1 \r\n"
        "\r\n"
        "noequals\r\n"
        "nested{\r\n"
        "}\r\n"
        "dup{\n"
        "x=1\n"
        "}\n"
        "dup{\n"
        "x=2\n"
        "y=3\n"
        "}\n"
        "Case{\n"
        "}\n"
        "open{\n"
        "z=9\n";
    CIni ini = CIni::FromText(text);
    EXPECT_EQ(ini.GetSections().size(), 4u);
    const CSection* anon = ini.GetSection("");
    ASSERT_NE(anon, nullptr);
    EXPECT_TRUE(anon->GetRecords().empty());
    const CSection* first = ini.GetSection("first");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetRecords().size(), 3u);
    EXPECT_EQ(first->GetRecords()[0].ToInt("a"), 1);
    EXPECT_TRUE(first->GetRecords()[1].GetPairs().empty());
    EXPECT_EQ(ini.GetSection("nested"), nullptr);
    const CSection* dup = ini.GetSection("dup");
    ASSERT_NE(dup, nullptr);
    ASSERT_EQ(dup->GetRecords().size(), 2u);
    EXPECT_EQ(dup->GetRecords()[0].ToInt("x"), 2);
    EXPECT_NE(ini.GetSection("Case"), nullptr);
    EXPECT_EQ(ini.GetSection("case"), nullptr);
    EXPECT_EQ(ini.GetSection("open"), nullptr);
}

TEST(Ini, ContainerFileByPath) {
    const std::string base = TempBase("good.txt");
    WriteFile(base + ".cpt", Container("money{\nvalue=250\n}\n"));
    CIni ini(base.c_str());
    CSection* s = ini.GetSection("money");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->First()->ToInt("value"), 250);
    std::remove((base + ".cpt").c_str());
}

TEST(Ini, BackslashNameIsAPath) {
    // On POSIX systems a backslash is an ordinary character in a file name, so no directory has to
    // be created for this file.
    const std::string base = TempBase("dir\\back.txt");
    WriteFile(base + ".cpt", Container("b{\nk=1\n}\n"));
    CIni ini(base.c_str());
    EXPECT_NE(ini.GetSection("b"), nullptr);
    std::remove((base + ".cpt").c_str());
}

TEST(Ini, DamagedOrMissingFilesGiveNoSections) {
    const std::string base = TempBase("damaged.txt");
    std::vector<unsigned char> damaged = Container("s{\nk=1\n}\n");
    // The text has 9 bytes, so byte 3 garbles only its first block. The length byte in the second
    // block is intact, and the CRC catches the damage.
    damaged[3] ^= 0x40;
    WriteFile(base + ".cpt", damaged);
    EXPECT_TRUE(CIni(base.c_str()).GetSections().empty());

    WriteFile(base + ".cpt", {});
    EXPECT_TRUE(CIni(base.c_str()).GetSections().empty());

    // This container is valid, but its text is empty, so there is nothing to make a section from.
    WriteFile(base + ".cpt", Container(""));
    EXPECT_TRUE(CIni(base.c_str()).GetSections().empty());

    std::remove((base + ".cpt").c_str());
    EXPECT_TRUE(CIni(base.c_str()).GetSections().empty());
    EXPECT_TRUE(CIni(nullptr).GetSections().empty());
}

TEST(Ini, OnlyRegularFilesWithinTheLimitAreRead) {
    const std::string base = TempBase("special.txt");
    std::vector<unsigned char> data;
    // Opening a pipe for reading normally waits for a writer, and there is none here. The reader
    // must refuse it without such a wait, or the test would hang.
    ASSERT_EQ(mkfifo((base + ".cpt").c_str(), 0600), 0);
    EXPECT_FALSE(ReadTableFile(base + ".cpt", data)) << "a pipe";
    EXPECT_TRUE(CIni(base.c_str()).GetSections().empty());
    // The pipe has to go before WriteFile uses the same path, since opening it for writing would
    // wait for a reader.
    std::remove((base + ".cpt").c_str());
    EXPECT_FALSE(ReadTableFile("/dev/zero", data)) << "a device";

    WriteFile(base + ".cpt", Container("s{\nk=1\n}\n"));
    // Resizing fills the file with zeros up to one byte past the limit. The later resize removes
    // that byte, so the two checks meet exactly at the boundary.
    std::filesystem::resize_file(base + ".cpt", kMaxTableFileBytes + 1);
    EXPECT_FALSE(ReadTableFile(base + ".cpt", data)) << "above the limit";
    // A refusal must also clear data, so a caller doesn't mistake earlier bytes for the file's
    // contents.
    EXPECT_TRUE(data.empty());
    std::filesystem::resize_file(base + ".cpt", kMaxTableFileBytes);
    EXPECT_TRUE(ReadTableFile(base + ".cpt", data)) << "at the limit";
    std::remove((base + ".cpt").c_str());
}

// A missing table is told as missing; one that exists but is refused as refused, with the reason.
TEST(Ini, RefusedTablesAreToldWithTheReason) {
    const std::string base = TempBase("told.txt");
    const std::string path = base + ".cpt";
    std::vector<unsigned char> corrupt = Container("s{\nk=1\n}\n");
    ASSERT_GT(corrupt.size(), 8u);
    corrupt[0] ^= 0xff;  // the text's first block: the check sum no longer matches
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        std::string notice;
    } cases[] = {
        {"empty", {}, "refused file: " + path + " (empty)"},
        {"damaged", corrupt, "refused file: " + path + " (CRC mismatch)"},
        {"good", Container("s{\nk=1\n}\n"), ""},
    };
    eng::FileUtils& files = eng::FileUtils::shared();
    for (const auto& c : cases) {
        WriteFile(path, c.bytes);
        // Notices add up in the shared object, so they are cleared before each table to leave only
        // its own.
        files.clearNotices();
        const CIni table(base.c_str());
        // A table counts as read exactly when no notice is expected for it.
        EXPECT_EQ(table.IsRead(), c.notice.empty()) << c.what;
        EXPECT_EQ(files.notices(), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
            << c.what;
    }
    std::remove(path.c_str());
    files.clearNotices();
    EXPECT_FALSE(CIni(base.c_str()).IsRead());
    EXPECT_EQ(files.notices(), (std::vector<std::string>{"missing file: " + path}));
    // The switch is shared by the whole process, so it is turned on again at the end for the tests
    // that follow.
    files.setMissingFileNotice(false);
    files.clearNotices();
    CIni quiet(base.c_str());
    EXPECT_TRUE(files.notices().empty()) << "the switch keeps a missing table quiet";
    files.setMissingFileNotice(true);
    files.clearNotices();
}

TEST(Ini, SizeNotMultipleOfEightIsPlainText) {
    const std::string base = TempBase("plain.txt");
    std::string text = "p{\nk=7\n}\n";
    // A size that is a multiple of 8 would be taken for a container. The text here has 9 bytes and
    // stays as it is; the extra newline matters only if it is edited to such a size.
    text.resize(text.size() % 8 == 0 ? text.size() + 1 : text.size(), '\n');
    std::vector<unsigned char> bytes(text.begin(), text.end());
    // The two added bytes come after the closing brace, so p is complete before them. They make 11
    // bytes, and the check below adds a third only if the total became a multiple of 8.
    bytes.push_back(0);
    bytes.push_back('x');
    if (bytes.size() % 8 == 0) {
        bytes.push_back('y');
    }
    WriteFile(base + ".cpt", bytes);
    CIni ini(base.c_str());
    CSection* s = ini.GetSection("p");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->First()->ToInt("k"), 7);
    std::remove((base + ".cpt").c_str());
}

TEST(TableKey, ParsesSixteenHexDigits) {
    unsigned char key[8] = {};
    // Upper and lower case digits are mixed on purpose, as both must be accepted.
    ASSERT_TRUE(ParseTableKey("74642d72756C6573", key));
    const unsigned char expected[8] = {0x74, 0x64, 0x2d, 0x72, 0x75, 0x6c, 0x65, 0x73};
    EXPECT_EQ(std::vector<unsigned char>(key, key + 8), std::vector<unsigned char>(expected, expected + 8));
    // These are no digits, one too few, one too many, and the right count with a letter that isn't
    // a hex digit.
    for (const char* bad : {"", "74642d72756c657", "74642d72756c65733", "74642d72756c65g3"}) {
        EXPECT_FALSE(ParseTableKey(bad, key)) << bad;
    }
    EXPECT_FALSE(ParseTableKey(nullptr, key));
    unsigned char built[8] = {};
    ASSERT_TRUE(ParseTableKey(TD_TABLE_KEY, built));
    EXPECT_EQ(std::vector<unsigned char>(TableKey(), TableKey() + 8), std::vector<unsigned char>(built, built + 8));
}

TEST(Ini, BareNameIsAnAssetWithoutItsHighResolutionSuffix) {
    eng::FileUtils& files = eng::FileUtils::shared();
    // The root is kept so it can be put back. All three files are loaded before that, and the
    // assertions come after it, so a failed ASSERT can't leave the temporary root set for other
    // tests.
    const std::string root = files.assetRoot();
    const std::string dir = std::string(TD_BINARY_DIR) + "/test_reader_assets";
    std::filesystem::create_directories(dir);
    WriteFile(dir + "/asset.txt.cpt", Container("a{\nk=5\n}\n"));
    files.setAssetRoot(dir);
    CIni plain("asset.txt");
    // The "-hd" ending is removed before ".cpt" is added, so this name leads to the same file as
    // the one above.
    CIni hd("asset.txt-hd");
    CIni missing("other.txt");
    files.setAssetRoot(root);
    ASSERT_NE(plain.GetSection("a"), nullptr);
    EXPECT_EQ(plain.GetSection("a")->First()->ToInt("k"), 5);
    EXPECT_NE(hd.GetSection("a"), nullptr);
    EXPECT_TRUE(missing.GetSections().empty());
}

TEST(Ini, ReadsEveryBuiltTable) {
    for (const char* name : {"level.txt", "item.txt", "stage1.txt"}) {
        std::string source = std::string(TD_SOURCE_DIR) + "/assets/tables/" + name;
        // A table whose source is absent is skipped. For the others the built name is passed
        // without ".cpt", which CIni adds.
        if (!std::ifstream(source)) {
            continue;
        }
        std::string built = std::string(TD_TEST_ASSET_DIR) + "/" + name;
        EXPECT_FALSE(CIni(built.c_str()).GetSections().empty()) << name;
    }
}
