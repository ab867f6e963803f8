/*
 * Runs the tdpack program as a separate process and checks its exit codes, its messages and the
 * files it leaves. Exit code 0 means success, 1 a failure over the input or output, and 2 bad
 * usage. Files pass between test and tool through Write, Read and Temp, whose names hold the
 * running test's name. Where a test must look inside a container or forge a damaged one, it uses
 * the Crypt cipher directly with the build's key.
 */
#include "datafile/Crypt.h"
#include "datafile/TableKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

// A scratch path of its own for every test, since CTest runs tests in parallel.
std::string Temp(const std::string& name) {
    // The test's name comes from GoogleTest and is null outside a running test, so Temp may be
    // called only from within one.
    const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return std::string(TD_BINARY_DIR) + "/test_tdpack_" + test + "_" + name;
}

void Write(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // the tool starts. Binary mode keeps \r\n and zero bytes as they are.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool Exists(const std::string& path) {
    return static_cast<bool>(std::ifstream(path));
}

std::string Read(const std::string& path) {
    // A file that cannot be opened reads as an empty string; use Exists where that difference
    // matters.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ToolRun {
    int code;
    std::string err;
};

// Runs tdpack with args; its exit code and standard error.
ToolRun Tdpack(const std::string& args) {
    const std::string err = Temp("stderr");
    std::string command = std::string(TD_BINARY_DIR) + "/tdpack " + args + " 2>" + err;
    int status = std::system(command.c_str());
    // The code is -1 when the command did not exit normally, which matches none of the codes the
    // tests expect.
    return ToolRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(err)};
}

// A container with the given plain bytes (a multiple of 8) under the build's key.
std::string Enciphered(std::string plain) {
    Crypt::bf bf;
    bf.SetKey(TableKey(), kTableKeyLength);
    // Enciphers in place and adds nothing: the caller supplies the padding and the length byte
    // too, which allows blocks that unpack must refuse.
    bf.EncryptData(reinterpret_cast<unsigned char*>(&plain[0]), static_cast<unsigned>(plain.size()));
    return plain;
}

}  // namespace

TEST(Tdpack, PackThenUnpackGivesTheSameBytes) {
    // The last text is built with an explicit length, as the zero byte inside it would otherwise
    // end it after "a".
    const std::string texts[] = {"", "abcde", "item1{\r\nid=1,name=x\r\n}\r\n", std::string("a\0b\xff", 4)};
    for (const std::string& keyArg : {std::string(), std::string("--key 0123456789abcdef ")}) {
        for (const std::string& text : texts) {
            Write(Temp("in.txt"), text);
            // Removes the result of the previous round, so that it cannot be taken for this one's.
            std::remove(Temp("back.txt").c_str());
            ASSERT_EQ(Tdpack("pack " + keyArg + Temp("in.txt") + " " + Temp("c.cpt")).code, 0);
            std::string container = Read(Temp("c.cpt"));
            Crypt::bf bf;
            EXPECT_EQ(container.size(), static_cast<size_t>(bf.GetEncryptLength(static_cast<int>(text.size()))));
            ASSERT_EQ(Tdpack("unpack " + keyArg + Temp("c.cpt") + " " + Temp("back.txt")).code, 0);
            EXPECT_EQ(Read(Temp("back.txt")), text);
        }
    }
}

TEST(Tdpack, PackUsesTheBuildKeyAndZeroPadding) {
    Write(Temp("in.txt"), "k=v");
    ASSERT_EQ(Tdpack("pack " + Temp("in.txt") + " " + Temp("c.cpt")).code, 0);
    std::string container = Read(Temp("c.cpt"));
    ASSERT_EQ(container.size(), 8u);
    Crypt::bf bf;
    bf.SetKey(TableKey(), kTableKeyLength);
    bf.DecryptData(reinterpret_cast<unsigned char*>(&container[0]), 8);
    EXPECT_EQ(container.substr(0, 3), "k=v");
    // The 3 bytes of text fill positions 0 to 2 of the block. Its end holds two zero bytes of
    // padding and then the length byte, 3.
    EXPECT_EQ(container.substr(5, 3), std::string("\0\0\3", 3));
}

TEST(Tdpack, UnpackFailuresSayWhyAndWriteNothing) {
    // The cases follow the order in which a container can go wrong. An empty one gets the same
    // message as one of 12 bytes, although 0 is a multiple of 8. A length byte of 9 is out of
    // range, while 6 is in range but does not fit into a single block. The last block has a
    // fitting length, but its check value does not match "ab".
    const struct {
        std::string bytes;
        const char* why;
    } cases[] = {
        {std::string(12, 'x'), "length not a multiple of 8"},
        {"", "length not a multiple of 8"},
        {Enciphered(std::string("\0\0\0\0\0\0\0\x09", 8)), "length byte above 7"},
        {Enciphered(std::string("\0\0\0\0\0\0\0\x06", 8)), "no room for the text"},
        {Enciphered(std::string("ab\0\0\0\0\0\x02", 8)), "CRC mismatch"},
    };
    for (const auto& c : cases) {
        Write(Temp("bad.cpt"), c.bytes);
        std::remove(Temp("out.txt").c_str());
        ToolRun run = Tdpack("unpack " + Temp("bad.cpt") + " " + Temp("out.txt"));
        EXPECT_EQ(run.code, 1) << c.why;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
        // One line only: a damaged container gets a reason and no usage text.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(Exists(Temp("out.txt"))) << c.why;
    }
    ToolRun wrongKey = Tdpack("unpack --key ffffffffffffffff " + Temp("c.cpt") + " " + Temp("out.txt"));
    EXPECT_EQ(wrongKey.code, 1);
}

TEST(Tdpack, BadInputSaysWhyAndKeepsTheOldOutput) {
    const std::string huge = Temp("huge.txt");
    { std::ofstream touch(huge); }
    // 2^31 is 2147483648, just above both limits named below, so one file serves for packing and
    // unpacking.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 31);  // sparse: nothing is stored
    const struct {
        const char* what;
        std::string args;
        const char* why;
    } cases[] = {
        {"a directory", "pack " + std::string(TD_BINARY_DIR) + " " + Temp("out.cpt"), "not a regular file"},
        {"a directory to unpack", "unpack " + std::string(TD_BINARY_DIR) + " " + Temp("out.cpt"), "not a regular file"},
        {"a missing file", "pack " + Temp("missing.txt") + " " + Temp("out.cpt"), "No such file or directory"},
        {"a huge input", "pack " + huge + " " + Temp("out.cpt"), "larger than the limit of 2147483631 bytes"},
        {"a huge container", "unpack " + huge + " " + Temp("out.cpt"), "larger than the limit of 2147483640 bytes"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, so that one case's damage cannot hide in the next.
        Write(Temp("out.cpt"), "old");
        ToolRun run = Tdpack(c.args);
        EXPECT_EQ(run.code, 1) << c.what;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(Read(Temp("out.cpt")), "old") << c.what;
    }
    std::remove(huge.c_str());

    // A write that fails part way (the disk full) leaves the old output whole and no partial file.
    Write(Temp("in.txt"), std::string(4096, 'x'));
    // The limit of 2 blocks is below the 4096 bytes of input, so the write fails part way. Going
    // over it normally raises XFSZ, which would kill the tool; an ignored signal stays ignored
    // across exec, so the tool sees a failed write instead and can report it.
    const std::string command = "trap '' XFSZ; ulimit -f 2; exec " + std::string(TD_BINARY_DIR) + "/tdpack pack " +
                                Temp("in.txt") + " " + Temp("out.cpt") + " 2>" + Temp("stderr");
    const int status = std::system(("sh -c \"" + command + "\"").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(Read(Temp("stderr")).find("cannot write"), std::string::npos);
    EXPECT_EQ(Read(Temp("out.cpt")), "old");
    // Looks for leftovers named after the output plus a dot and a suffix.
    for (const auto& entry : std::filesystem::directory_iterator(TD_BINARY_DIR))
        EXPECT_EQ(entry.path().string().find(Temp("out.cpt") + "."), std::string::npos) << entry.path();
}

TEST(Tdpack, UsageErrors) {
    Write(Temp("in.txt"), "x");
    // The files a and b need not exist, because the arguments are judged before any file is
    // opened. The last two cases are a key of the wrong length and a --key without its value.
    for (const std::string& args : {std::string(), std::string("pack"), std::string("pack a"),
                                    std::string("zip a b"), std::string("pack a b c"),
                                    std::string("pack --key 123 a b"), std::string("pack a b --key")}) {
        ToolRun run = Tdpack(args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << args;
    }
    // A well-formed command with a missing input is a failure of the run, hence 1 and not 2.
    EXPECT_EQ(Tdpack("pack " + Temp("missing.txt") + " " + Temp("c2.cpt")).code, 1);
}

// Packed and unpacked files are readable as any file the user makes is, not private: the
// file-creation mask decides, as for a plain write.
TEST(Tdpack, OutputsGetTheModeOfANewFileUnderTheUmask) {
    Write(Temp("in.txt"), "k=v");
    // The mask belongs to the whole process and is inherited by the tool, so the old one is kept
    // and put back at the end.
    const mode_t before = ::umask(022);
    for (const mode_t mask : {022, 027}) {
        ::umask(mask);
        // Both outputs already exist with mode 0600, which must not carry over to the new files.
        for (const std::string& out : {Temp("c.cpt"), Temp("back.txt")}) {
            std::remove(out.c_str());
            Write(out, "old");
            ::chmod(out.c_str(), 0600);
        }
        ASSERT_EQ(Tdpack("pack " + Temp("in.txt") + " " + Temp("c.cpt")).code, 0);
        ASSERT_EQ(Tdpack("unpack " + Temp("c.cpt") + " " + Temp("back.txt")).code, 0);
        for (const std::string& out : {Temp("c.cpt"), Temp("back.txt")}) {
            struct stat st {};
            ASSERT_EQ(::stat(out.c_str(), &st), 0);
            // Mask 022 gives 0644 and mask 027 gives 0640.
            EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << out << " under " << std::oct << mask;
        }
    }
    ::umask(before);
}
