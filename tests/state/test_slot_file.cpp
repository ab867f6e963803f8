/*
 * Checks how a CGStorageData slot travels between memory and its file. Byte images are built at
 * fixed offsets, written into a temporary directory, loaded, changed, saved and compared byte for
 * byte, so a moved field or a lost spare byte shows up. A slot needs its path set before Load or a
 * save can succeed, and SetDirty(true) both marks the slot and saves it. Further tests cover
 * purchase requests kept in the store record's spare bytes, partly on CPurchaseRequests alone, and
 * the failures of reading and writing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/WritablePath.h"
#include "state/CGData.h"
#include "state/CGStorageData.h"
#include "state/SlotBytes.h"
#include "state/StorePackage.h"
#include "support/TempDir.h"

using slotbytes::Put;

namespace {

// Lets this process write files of at most `bytes` bytes while it lives (also for the superuser).
class FileSizeLimit {
public:
    // Going over the limit raises SIGXFSZ, which ends the process by default, so the signal is
    // ignored before the limit is set; the write then just fails with an error. Only the soft
    // limit is lowered: the hard limit is kept so that the destructor can raise the soft one again
    // without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the signal handler is put back, so the default action is not
        // in force while the low limit still holds.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    // The destructor of a copy would lift the limit while the first object still needs it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_signal)(int) = nullptr;
};

// A slot image with one recognisable value in every record, placed at the file format's offsets.
std::vector<uint8_t> MarkedImage() {
    // Starting from a new game keeps the header and every unmarked field valid, so only the values
    // below differ.
    std::vector<uint8_t> b = slotbytes::NewGame();
    Put(b, 8, 1234);                 // gold
    Put(b, 12, 56);                  // jewel
    Put(b, 16 + 3 * 2, 77, 2);       // inventory cell 3
    // An equipment kind takes 12 bytes: a 2-byte count of open slots, then 2-byte items. Slot 0 of
    // kind 2 is therefore at 216 + 24 + 2 = 242 and slot 1 at 244.
    Put(b, 216 + 2 * 12, 4, 2);      // kind 2: open slots
    Put(b, 216 + 2 * 12 + 4, 9, 2);  // kind 2: slot 1
    // Results lie by battle, then by difficulty, 16 bytes each, with three difficulties to a
    // battle. Battle 7 at difficulty 2 is entry 6 * 3 + 2 = 20, at byte 600 + 320 = 920.
    const size_t result = 600 + ((7 - 1) * 3 + 2) * 16;  // battle 7 at Hell
    Put(b, result, 500);
    Put(b, result + 4, 3);
    Put(b, result + 8, 900);
    Put(b, result + 12, 41);
    Put(b, 2136 + 1 * 2, 5, 2);  // shop slot 1
    Put(b, 2136, 6, 2);          // shop slot 0
    // The day is a signed 16-bit field, so 0xFFFE must read back as -2 and not as 65534.
    Put(b, 2648, 0xFFFE, 2);     // free-gold day -2
    b[2650] = 1;                 // review rewarded
    b[2651] = 1;
    b[2652] = 7;
    // This is byte 3707, the last one before the next record at 3708. The marks at 3708 + 1119 and
    // 4828 + 1071 end their records in the same way, which shows that a load and save carries the
    // bytes no field uses.
    b[2648 + 1059] = 0xAB;  // carried byte
    // A new game has these entries at 1, so 0 is the value that can be recognised here.
    b[3708 + 3] = 0;        // ml disabled
    b[3708 + 32 + 6] = 255;  // flame unlocked
    b[3708 + 1119] = 0xCD;
    Put(b, 4828, 11);                      // killed
    slotbytes::PutFloat(b, 4828 + 8, 2.5f);  // gold earned
    Put(b, 4828 + 16, 3600);               // play seconds
    Put(b, 4828 + 44, 2);                  // review prompt
    b[4828 + 1071] = 0xEF;
    return b;
}

class SlotFileTest : public ::testing::Test {
protected:
    // GetBattleResult and GetEndlessWaveCount read at the current difficulty, so level 2 is needed
    // to find the battle 7 result that MarkedImage stores.
    void SetUp() override { CGData::Instance().SetLevel(2); }
    void TearDown() override { CGData::Instance().Reset(); }
    std::string Path(const char* name = "Save1.dat") const { return dir.File(name); }
    TempDir dir;
};

TEST_F(SlotFileTest, RecordsLoadFromTheirOffsetsAndSaveBackByteForByte) {
    const std::vector<uint8_t> image = MarkedImage();
    slotbytes::WriteFile(Path(), image);
    CGStorageData slot;
    slot.SetFullFileName(Path().c_str());
    ASSERT_TRUE(slot.Load());
    EXPECT_EQ(slot.money.gold, 1234);
    EXPECT_EQ(slot.money.jewel, 56);
    EXPECT_EQ(slot.items[3], 77);
    EXPECT_EQ(slot.equip[2].slots, 4);
    EXPECT_EQ(slot.equip[2].item[1], 9);
    // Kind 1 was not marked, so it must still show the 3 open slots of a new game; a wrong record
    // size would shift its neighbour's values into it.
    EXPECT_EQ(slot.equip[1].slots, 3);
    EXPECT_EQ(slot.battleResult.GetBattleResult(7).score, 500);
    EXPECT_EQ(slot.battleResult.GetBattleResult(7).lifeLost, 3);
    EXPECT_EQ(slot.battleResult.GetBattleResult(7).endlessScore, 900);
    EXPECT_EQ(slot.battleResult.GetEndlessWaveCount(7), 41);
    EXPECT_EQ(slot.shopItems.ToItems(), (std::vector<uint16_t>{6, 5}));
    EXPECT_EQ(slot.purchase.freeGoldDay, -2);
    EXPECT_EQ(slot.purchase.reviewRewarded, 1);
    EXPECT_EQ(slot.purchase.product, 7);
    EXPECT_EQ(slot.gameData.solider[3], 0);
    EXPECT_EQ(slot.gameData.solider[4], 1);
    EXPECT_EQ(slot.gameData.skill[6], 255);
    EXPECT_EQ(slot.statistics.killed, 11);
    EXPECT_EQ(slot.statistics.goldEarned, 2.5f);
    EXPECT_EQ(slot.statistics.playSeconds, 3600);
    EXPECT_EQ(slot.statistics.reviewPrompt, 2);

    // Saving under a second name makes sure the comparison sees bytes written by this slot and not
    // the file the test itself put down.
    slot.SetFullFileName(Path("Save2.dat").c_str());
    ASSERT_TRUE(slot.SetDirty(true));
    EXPECT_EQ(slotbytes::ReadFile(Path("Save2.dat")), image);
}

TEST_F(SlotFileTest, ANewGameWritesTheNewGameImage) {
    CGStorageData slot;
    slot.SetFullFileName(Path().c_str());
    // Nothing was loaded, so this ties the values of a freshly constructed slot to the new game
    // image.
    ASSERT_TRUE(slot.SetDirty(true));
    EXPECT_EQ(slotbytes::ReadFile(Path()), slotbytes::NewGame());
}

TEST_F(SlotFileTest, LoadEdgeCases) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool loads;
    };
    std::vector<uint8_t> shortByOne = MarkedImage();
    shortByOne.pop_back();
    std::vector<uint8_t> longer = MarkedImage();
    longer.insert(longer.end(), 100, 0x5A);
    std::vector<uint8_t> headerOnly = MarkedImage();
    // Eight bytes hold just the version at 0 and the signature at 4; gold would start at byte 8.
    headerOnly.resize(8);
    std::vector<uint8_t> badSignature = MarkedImage();
    Put(badSignature, 4, 0x43D67F93);
    const Case cases[] = {
        {"exact size", MarkedImage(), true},
        {"one byte short", shortByOne, false},
        {"extra bytes", longer, true},
        {"wrong signature", badSignature, false},
        {"header only", headerOnly, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        slotbytes::WriteFile(Path(), c.bytes);
        CGStorageData slot;
        // 99 is neither the file's 1234 nor the new game's 0, so a value left over from before the
        // load cannot pass for either result.
        slot.money.gold = 99;
        slot.SetFullFileName(Path().c_str());
        EXPECT_EQ(slot.Load(), c.loads) << c.name;
        EXPECT_EQ(slot.money.gold, c.loads ? 1234 : 0) << c.name;
        EXPECT_EQ(slot.battleResult.IsComplete(7, 2), c.loads) << c.name;
    }
}

TEST_F(SlotFileTest, FailedLoadResetsButKeepsStoreStateAndReviewCounter) {
    // The values set here all differ from those of a new game, so a record that the reset skips
    // shows up below.
    CGStorageData slot;
    slot.money.jewel = 5;
    slot.items[0] = 3;
    slot.equip[0].slots = 5;
    slot.gameData.skill[0] = 4;
    slot.statistics.killed = 8;
    slot.statistics.reviewPrompt = 255;
    slot.purchase.reviewRewarded = 1;
    EXPECT_FALSE(slot.Load());  // no path
    slot.SetFullFileName(Path("missing.dat").c_str());
    EXPECT_FALSE(slot.Load());
    EXPECT_EQ(slot.money.jewel, 0);
    EXPECT_EQ(slot.items[0], 0);
    EXPECT_EQ(slot.equip[0].slots, 3);
    EXPECT_EQ(slot.gameData.skill[0], 0);
    EXPECT_EQ(slot.gameData.solider[0], 1);
    EXPECT_EQ(slot.statistics.killed, 0);
    EXPECT_EQ(slot.statistics.reviewPrompt, 255);
    EXPECT_EQ(slot.purchase.reviewRewarded, 1);
    // The slot stays bound to the path it was given even though nothing could be read from it.
    EXPECT_EQ(slot.GetPath(), Path("missing.dat"));
}

TEST_F(SlotFileTest, AFileCutInsideTheStoreStateLeavesTheOldStoreState) {
    std::vector<uint8_t> cut = MarkedImage();
    // The cut leaves the free-gold day and the review byte in the file but drops the product byte
    // at 2652. The slot must not take the two fields that are there: the day stays 0 instead of
    // becoming -2, and the product stays 4, so the store state is read whole or not at all.
    cut.resize(2648 + 3);
    slotbytes::WriteFile(Path(), cut);
    CGStorageData slot;
    slot.purchase.product = 4;
    slot.statistics.reviewPrompt = 1;
    slot.SetFullFileName(Path().c_str());
    EXPECT_FALSE(slot.Load());
    EXPECT_EQ(slot.purchase.freeGoldDay, 0);
    EXPECT_EQ(slot.purchase.reviewRewarded, 0);
    EXPECT_EQ(slot.purchase.product, 4);
    EXPECT_EQ(slot.statistics.reviewPrompt, 1);
}

TEST_F(SlotFileTest, AnotherVersionLoadsMoneyAndInventoryAndNothingBleedsFromTheOpenSlot) {
    std::vector<uint8_t> old = MarkedImage();
    // With another version number only the header, money and inventory are needed, and these end
    // at byte 216, where equipment begins.
    Put(old, 0, 0x1000);
    old.resize(216);
    slotbytes::WriteFile(Path(), old);
    CGStorageData slot;
    slot.battleResult.At(0).score = 10;
    slot.equip[0].item[0] = 4;
    slot.shopItems.AddItem(2);
    slot.gameData.skill[1] = 3;
    slot.statistics.reviewPrompt = 1;
    slot.purchase.purchased = 1;
    slot.SetFullFileName(Path().c_str());
    ASSERT_TRUE(slot.Load());
    EXPECT_EQ(slot.money.gold, 1234);
    EXPECT_EQ(slot.items[3], 77);
    EXPECT_EQ(slot.battleResult.At(0).score, 0);
    EXPECT_EQ(slot.equip[0].item[0], 0);
    EXPECT_EQ(slot.shopItems.GetTotalCount(), 0);
    EXPECT_EQ(slot.gameData.skill[1], 0);
    EXPECT_EQ(slot.gameData.solider[0], 1);
    // This load succeeds, so unlike after a failed one the review counter and the store state are
    // reset too; keeping them would carry the open slot's values over into a different save.
    EXPECT_EQ(slot.statistics.reviewPrompt, 0);
    EXPECT_EQ(slot.purchase.purchased, 0);

    old.resize(215);  // short even for an old file
    slotbytes::WriteFile(Path(), old);
    EXPECT_FALSE(slot.Load());
}

// Waiting purchase requests live in the store record's spare bytes, read only under their tag: a
// file without it waits for nothing and is written back byte for byte, and a slot whose last
// request is answered writes those bytes as zero again.
TEST_F(SlotFileTest, PurchaseRequestsAreKeptInTheStoreRecordUnderTheirTag) {
    // The store record's own fields take bytes 2648 to 2652, so its spare bytes begin at 2653.
    // They hold a 4-byte tag, then entries that start with a one-byte count followed by the
    // product id.
    constexpr size_t kRequests = 2648 + 5;
    const std::string id = GetPackageId() + ".1";
    std::vector<uint8_t> image = MarkedImage();
    image[kRequests + 4] = 3;  // a count, and an id, but no tag
    std::copy(id.begin(), id.end(), image.begin() + kRequests + 5);
    slotbytes::WriteFile(Path(), image);
    CGStorageData slot;
    slot.SetFullFileName(Path().c_str());
    ASSERT_TRUE(slot.Load());
    EXPECT_EQ(slot.purchase.requests.Count(id), 0);
    // The refused Take must leave the untagged bytes alone, or the save below would no longer
    // match the image.
    EXPECT_FALSE(slot.purchase.requests.Take(id));
    ASSERT_TRUE(slot.SetDirty(true));
    EXPECT_EQ(slotbytes::ReadFile(Path()), image) << "carried unchanged";

    ASSERT_TRUE(slot.purchase.requests.Add(id));
    // The second request for the same product raises the count of its entry to 2 instead of using
    // another entry.
    ASSERT_TRUE(slot.purchase.requests.Add(id));
    ASSERT_TRUE(slot.SetDirty(true));
    const std::vector<uint8_t> waiting = slotbytes::ReadFile(Path());
    EXPECT_EQ(std::string(waiting.begin() + kRequests, waiting.begin() + kRequests + 4), "WAIT");
    EXPECT_EQ(waiting[kRequests + 4], 2);
    EXPECT_EQ(std::string(waiting.begin() + kRequests + 5, waiting.begin() + kRequests + 5 + id.size()), id);
    CGStorageData reread;
    reread.SetFullFileName(Path().c_str());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.purchase.requests.Count(id), 2);
    EXPECT_TRUE(reread.purchase.requests.Take(id));
    EXPECT_TRUE(reread.purchase.requests.Take(id));
    EXPECT_FALSE(reread.purchase.requests.Take(id));
    ASSERT_TRUE(reread.SetDirty(true));
    // The result is not the first image again: the stray count and id in it gave way to real
    // requests, so after the last Take the whole block of kSize bytes is zero, while the marks
    // outside it stay.
    std::vector<uint8_t> answered = image;
    std::fill(answered.begin() + kRequests, answered.begin() + kRequests + CPurchaseRequests::kSize, 0);
    EXPECT_EQ(slotbytes::ReadFile(Path()), answered);

    // A failed load leaves no request of the slot read before.
    ASSERT_TRUE(reread.purchase.requests.Add(id));
    reread.SetFullFileName(Path("Save2.dat").c_str());
    EXPECT_FALSE(reread.Load());
    EXPECT_EQ(reread.purchase.requests.Count(id), 0);
}

TEST(CPurchaseRequests, IdsThatCannotBeKeptAreRefused) {
    CPurchaseRequests requests;
    EXPECT_FALSE(requests.Add(""));
    EXPECT_FALSE(requests.Add(std::string(CPurchaseRequests::kIdBytes + 1, 'a')));
    // The explicit length keeps the zero byte inside the string; without it the constructor would
    // stop after the a.
    EXPECT_FALSE(requests.Add(std::string("a\0b", 3)));
    EXPECT_TRUE(requests.Add(std::string(CPurchaseRequests::kIdBytes, 'a')));
    EXPECT_EQ(requests.Count(std::string(CPurchaseRequests::kIdBytes, 'a')), 1);
    EXPECT_EQ(requests.Count(std::string(CPurchaseRequests::kIdBytes - 1, 'a')), 0) << "a prefix is another id";
    // One entry is already taken by the long id, so kEntries - 1 further products fill the table
    // exactly.
    for (int n = 1; n < CPurchaseRequests::kEntries; ++n) EXPECT_TRUE(requests.Add("p." + std::to_string(n)));
    EXPECT_FALSE(requests.Add("p.new")) << "every entry holds another product";
    EXPECT_TRUE(requests.Add("p.1")) << "a product already waiting counts on";
    // p.1 already counts 2, one from the loop that filled the table and one from the line above.
    // These 253 additions bring it to 255, the most its one-byte count can hold.
    for (int n = 2; n < 255; ++n) ASSERT_TRUE(requests.Add("p.1"));
    EXPECT_EQ(requests.Count("p.1"), 255);
    EXPECT_FALSE(requests.Add("p.1")) << "the count is at its maximum";
}

// The requests of a product are taken oldest first, in the order they were numbered across the
// slots; a request that follows on from a run of the product joins it.
TEST(CPurchaseRequests, TheOldestRequestIsTakenFirst) {
    CPurchaseRequests requests;
    // Requests 1 and 2 of p.1 form one run. Number 5 does not follow on from 2, so it starts a
    // second run of the same product, and Oldest has to step from one run to the other as skip
    // grows.
    for (const auto& [id, seq] : {std::pair<const char*, uint32_t>{"p.1", 1}, {"p.1", 2}, {"p.2", 3}, {"p.1", 5}})
        ASSERT_TRUE(requests.Add(id, seq)) << seq;
    EXPECT_EQ(requests.Count("p.1"), 3);
    EXPECT_EQ(requests.Newest(), 5u);
    const struct {
        int skip;
        std::optional<uint32_t> seq;
    } oldest[] = {{0, 1}, {1, 2}, {2, 5}, {3, std::nullopt}};
    for (const auto& c : oldest) EXPECT_EQ(requests.Oldest("p.1", c.skip), c.seq) << c.skip;
    ASSERT_TRUE(requests.Take("p.1"));
    ASSERT_TRUE(requests.Take("p.1"));
    EXPECT_EQ(requests.Oldest("p.1"), 5u) << "the run of 1 and 2 is answered";
    EXPECT_EQ(requests.Oldest("p.2"), 3u);
    // Number 6 follows directly on 5, so it joins that run and is found by skipping one request.
    ASSERT_TRUE(requests.Add("p.1", 6));
    EXPECT_EQ(requests.Oldest("p.1", 1), 6u);
    for (const char* id : {"p.1", "p.1", "p.2"}) ASSERT_TRUE(requests.Take(id));
    EXPECT_FALSE(requests.Take("p.1"));
    EXPECT_EQ(requests.Newest(), 0u);
    EXPECT_EQ(requests.tag, 0) << "nothing waits: the record is zero again";
}

// The order sits in the spare bytes after the entries; a file without it (an older build's) reads
// its requests as the oldest.
TEST_F(SlotFileTest, TheOrderOfRequestsIsKeptAfterTheEntries) {
    constexpr size_t kRequests = 2648 + 5;
    CGStorageData slot;
    slot.SetFullFileName(Path().c_str());
    const std::string pack = GetPackageId() + ".1";
    ASSERT_TRUE(slot.purchase.requests.Add(pack, 7));
    ASSERT_TRUE(slot.purchase.requests.Add(GetPackageId() + ".2", 0x01020304));
    ASSERT_TRUE(slot.SetDirty(true));
    std::vector<uint8_t> image = slotbytes::ReadFile(Path());
    // The order block holds one 4-byte number per entry, lowest byte first, in the order of the
    // entries: 7 becomes 7, 0, 0, 0 and 0x01020304 becomes 4, 3, 2, 1. kEntriesSize is counted
    // from the tag, not from the first entry.
    const size_t order = kRequests + CPurchaseRequests::kEntriesSize;
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + order, image.begin() + order + 8),
              (std::vector<uint8_t>{7, 0, 0, 0, 4, 3, 2, 1}));
    // Zeroing the numbers imitates a file without the order. The request then reads as number 0,
    // ahead of any numbered one, and its count is not affected.
    std::fill(image.begin() + order, image.begin() + order + 8, 0);
    slotbytes::WriteFile(Path(), image);
    CGStorageData older;
    older.SetFullFileName(Path().c_str());
    ASSERT_TRUE(older.Load());
    EXPECT_EQ(older.purchase.requests.Oldest(pack), 0u);
    EXPECT_EQ(older.purchase.requests.Count(pack), 1);
}

// Requests of products that are not this build's packs (another edition's, stray bytes under the
// tag) are dropped at load and leave their room to real ones; a slot left with nothing waiting is
// written back as an older build wrote it.
TEST_F(SlotFileTest, RequestsForOtherProductsAreDroppedAtLoad) {
    CGStorageData slot;
    slot.SetFullFileName(Path().c_str());
    // The foreign ids take all entries but one and the real pack takes the last, so the saved
    // table is full.
    for (int n = 1; n < CPurchaseRequests::kEntries; ++n)
        ASSERT_TRUE(slot.purchase.requests.Add("org.td.defence.free." + std::to_string(n)));
    ASSERT_TRUE(slot.purchase.requests.Add(PackId(2)));
    ASSERT_TRUE(slot.SetDirty(true));
    CGStorageData reread;
    reread.SetFullFileName(Path().c_str());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.purchase.requests.Count(PackId(2)), 1);
    EXPECT_EQ(reread.purchase.requests.Count("org.td.defence.free.1"), 0);
    // These additions fit only because the load freed the foreign entries; in a table that was
    // still full, a new product would be refused.
    for (int n = 1; n <= kPacks; ++n) EXPECT_TRUE(reread.purchase.requests.Add(PackId(n))) << n;

    constexpr size_t kRequests = 2648 + 5;
    const std::vector<uint8_t> image = MarkedImage();
    std::vector<uint8_t> junk = image;
    const char tag[] = "WAIT";
    // The array also holds the terminating zero, so just its first four bytes are copied.
    std::copy(tag, tag + 4, junk.begin() + kRequests);
    // The pattern covers the counts, the ids and the order numbers alike, so the load meets a
    // valid tag with nothing usable behind it.
    for (size_t i = kRequests + 4; i < kRequests + CPurchaseRequests::kSize; ++i) junk[i] = static_cast<uint8_t>(i * 7);
    slotbytes::WriteFile(Path(), junk);
    ASSERT_TRUE(reread.Load());
    ASSERT_TRUE(reread.SetDirty(true));
    EXPECT_EQ(slotbytes::ReadFile(Path()), image) << "nothing waits: the old format";
}

// A deleted slot is marked in the spare bytes after the requests' order; every older file reads as
// a slot that was not deleted.
TEST_F(SlotFileTest, ADeletedSlotIsMarkedAfterTheRequests) {
    // kSize spans the tag, the entries and their order numbers, so the 4-byte mark comes directly
    // after the whole request block.
    const size_t mark = 2648 + 5 + CPurchaseRequests::kSize;
    slotbytes::WriteFile(Path(), MarkedImage());
    CGStorageData slot;
    slot.SetFullFileName(Path().c_str());
    ASSERT_TRUE(slot.Load());
    EXPECT_FALSE(slot.IsDeleted());
    slot.purchase.deleted = CPurchaseData::kDeleted;
    ASSERT_TRUE(slot.SetDirty(true));
    const std::vector<uint8_t> image = slotbytes::ReadFile(Path());
    EXPECT_EQ(std::string(image.begin() + mark, image.begin() + mark + 4), "GONE");
    // A deleted slot still loads successfully, so a caller has to ask IsDeleted and cannot go by
    // the result of Load.
    ASSERT_TRUE(slot.Load());
    EXPECT_TRUE(slot.IsDeleted());
}

TEST_F(SlotFileTest, FileNamesLieInTheWritableDirectory) {
    CGStorageData slot;
    // SetFileName places a bare name in the writable directory, while SetFullFileName takes the
    // path as it is given.
    slot.SetFileName("Save2.dat");
    EXPECT_EQ(slot.GetPath(), GetWritableFilePath("Save2.dat"));
    slot.SetFullFileName("/some/where/Save3.dat");
    EXPECT_EQ(slot.GetPath(), "/some/where/Save3.dat");
}

TEST_F(SlotFileTest, SaveNeedsDirtyAndAPath) {
    CGStorageData slot;
    EXPECT_FALSE(slot.SetDirty(true));  // no path: nothing written
    // The failed save leaves the flag set, so the change still counts as unsaved.
    EXPECT_TRUE(slot.IsDirty());
    slot.SetFullFileName(Path().c_str());
    EXPECT_FALSE(slot.SetDirty(false));
    EXPECT_FALSE(std::filesystem::exists(Path()));
    EXPECT_TRUE(slot.SetDirty(true));
    EXPECT_FALSE(slot.IsDirty());
    // Save writes only while the slot is dirty, and false here means there was nothing to do.
    EXPECT_FALSE(slot.Save());  // not dirty any more
    EXPECT_EQ(std::filesystem::file_size(Path()), 5900u);
}

TEST_F(SlotFileTest, LoadRefusesWhatIsNotARegularFile) {
    // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a Load
    // that simply opened and read its path could hang on the one and would find no end of file on
    // the other.
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder"));
    for (const std::string& path : {Path("pipe"), Path("folder"), std::string("/dev/zero")}) {
        CGStorageData slot;
        slot.money.gold = 7;
        slot.SetFullFileName(path.c_str());
        EXPECT_FALSE(slot.Load()) << path;
        EXPECT_EQ(slot.money.gold, 0) << path << ": a new game";
    }
}

TEST_F(SlotFileTest, AFailedWriteKeepsTheOldFileAndTheDirtyFlag) {
    CGStorageData slot;
    slot.SetFullFileName(Path().c_str());
    slot.money.gold = 1;
    ASSERT_TRUE(slot.SetDirty(true));
    const std::vector<uint8_t> before = slotbytes::ReadFile(Path());
    slot.money.gold = 2;
    {
        // 100 bytes are far fewer than the 5900 of a slot, so the write has to fail. The scope
        // ends before the later Save, which needs the limit lifted.
        const FileSizeLimit full(100);  // the disk fills up during the write
        EXPECT_FALSE(slot.SetDirty(true));
    }
    EXPECT_TRUE(slot.IsDirty());
    EXPECT_EQ(slotbytes::ReadFile(Path()), before);
    // The slot's own file must be the only entry in the directory after the failure.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file is left";
    // No field is marked again before this call: it is the dirty flag kept from the failed write
    // that lets the retry go ahead.
    EXPECT_TRUE(slot.Save());
    CGStorageData reread;
    reread.SetFullFileName(Path().c_str());
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.money.gold, 2);
}

TEST_F(SlotFileTest, AReadOnlyDirectoryKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    CGStorageData slot;
    slot.SetFullFileName(Path().c_str());
    ASSERT_TRUE(slot.SetDirty(true));
    const std::vector<uint8_t> before = slotbytes::ReadFile(Path());
    // Without write permission on the directory no file can be created or renamed in it, although
    // the existing slot file could still be opened for writing. The save must fail here and not
    // fall back to overwriting that file in place.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    slot.money.gold = 7;
    EXPECT_FALSE(slot.SetDirty(true));
    EXPECT_TRUE(slot.IsDirty());
    EXPECT_EQ(slotbytes::ReadFile(Path()), before);
}

}  // namespace
