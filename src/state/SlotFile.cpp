/*
 * Converts a save slot to and from its file image. The Fields overloads name each record's values
 * once in file order, and passing a Writer or a Reader picks the direction, so both directions
 * share one layout. Encode appends the records one after another; Decode pulls them through a
 * RecordStream, which remembers a failure and ignores later reads. The order of records has to
 * match in Encode and Decode, since nothing in the image marks where a record starts.
 */
#include "state/SlotFile.h"

#include <algorithm>
#include <cstring>

#include "state/CGStorageData.h"
#include "state/CVersion.h"

namespace SlotFile {

namespace {

// Appends numbers little-endian.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : m_out(out) {}
    void operator()(uint8_t v) { m_out.push_back(v); }
    void operator()(uint16_t v) { Put(v, 2); }
    void operator()(int16_t v) { Put(static_cast<uint16_t>(v), 2); }
    void operator()(int32_t v) { Put(static_cast<uint32_t>(v), 4); }
    void operator()(uint32_t v) { Put(v, 4); }
    void operator()(float v) {
        uint32_t bits = 0;
        // Copies the bit pattern, so the fraction is not lost as in a conversion to an integer.
        std::memcpy(&bits, &v, sizeof bits);
        Put(bits, 4);
    }
    // Elements follow each other without a length, so changing an array's size moves everything
    // behind it. The reference is not const because Fields hands over the same members for reading
    // and writing.
    template <typename T, size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& v : values) (*this)(v);
    }

private:
    void Put(uint32_t v, int bytes) {
        // Lowest byte first whatever the machine's byte order: 0x1001 in 4 bytes becomes 01 10 00
        // 00.
        for (int i = 0; i < bytes; ++i) m_out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    std::vector<uint8_t>& m_out;
};

// Takes numbers little-endian from a buffer that holds the whole record.
class Reader {
public:
    explicit Reader(const uint8_t* data) : m_data(data) {}
    void operator()(uint8_t& v) { v = m_data[m_pos++]; }
    void operator()(uint16_t& v) { v = static_cast<uint16_t>(Take(2)); }
    void operator()(int16_t& v) { v = static_cast<int16_t>(static_cast<uint16_t>(Take(2))); }
    void operator()(int32_t& v) { v = static_cast<int32_t>(Take(4)); }
    void operator()(uint32_t& v) { v = Take(4); }
    void operator()(float& v) {
        const uint32_t bits = Take(4);
        std::memcpy(&v, &bits, sizeof v);
    }
    template <typename T, size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& v : values) (*this)(v);
    }

private:
    uint32_t Take(int bytes) {
        uint32_t v = 0;
        // There is no bounds check: the buffer must cover the whole record, which RecordStream
        // ensures by encoding the record first.
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(m_data[m_pos++]) << (8 * i);
        return v;
    }
    const uint8_t* m_data;
    size_t m_pos = 0;
};

// The fields of each record in file order, for both directions.
template <typename V>
void Fields(V& v, CVersion& r) {
    v(r.version);
    v(r.signature);
}
template <typename V>
void Fields(V& v, CMoney& r) {
    v(r.gold);
    v(r.jewel);
}
template <typename V>
void Fields(V& v, CItems& r) {
    for (int i = 0; i < CItems::kCells; ++i) v(r[i]);
}
template <typename V>
void Fields(V& v, std::array<CEquipUnit, CGStorageData::kEquipUnits>& r) {
    for (CEquipUnit& unit : r) {
        v(unit.slots);
        v(unit.item);
    }
}
template <typename V>
void Fields(V& v, CBattleResult& r) {
    for (int i = 0; i < CBattleResult::kRecords; ++i) {
        BattleResult& b = r.At(i);
        v(b.score);
        v(b.lifeLost);
        v(b.endlessScore);
        v(b.endlessWave);
    }
}
template <typename V>
void Fields(V& v, CShopItems& r) {
    for (int i = 0; i < CShopItems::kSlots; ++i) v(r[i]);
}
template <typename V>
void Fields(V& v, CPurchaseData& r) {
    // Written field by field without padding: the tag starts at byte 5, deleted at byte 553, and
    // reserved takes the last 503 of the 1,060 bytes. A new field has to take its bytes from
    // reserved to keep later records in place.
    v(r.freeGoldDay);
    v(r.reviewRewarded);
    v(r.purchased);
    v(r.product);
    v(r.requests.tag);
    for (CPurchaseRequests::Entry& entry : r.requests.entries) {
        v(entry.count);
        v(entry.id);
    }
    v(r.requests.first);
    v(r.deleted);
    v(r.reserved);
}
template <typename V>
void Fields(V& v, CGameData& r) {
    v(r.solider);
    v(r.skill);
    v(r.reserved);
}
template <typename V>
void Fields(V& v, CStatistics2& r) {
    v(r.killed);
    v(r.spawned);
    v(r.goldEarned);
    v(r.jewelEarned);
    v(r.playSeconds);
    v(r.itemsBought);
    v(r.itemsSold);
    v(r.criticalHits);
    v(r.slowed);
    v(r.frozen);
    v(r.burned);
    v(r.reviewPrompt);
    v(r.reserved);
}

// Takes the record by value because Fields needs a modifiable one, while Encode has a const slot.
template <typename R>
void Append(std::vector<uint8_t>& out, R record) {
    Writer writer(out);
    Fields(writer, record);
}

// Reads one record from a stream of bytes; a short read keeps the bytes that arrived and fails.
class RecordStream {
public:
    RecordStream(const uint8_t* data, size_t size) : m_data(data), m_left(size) {}
    bool failed() const { return m_failed; }

    template <typename R>
    void Read(R& record) {
        if (m_failed) return;
        std::vector<uint8_t> image;
        // Encoding the current values gives the record's length and the fallback for missing
        // bytes. With 6 bytes left for CMoney, gold is read whole and jewel gets its two low bytes
        // from the file, keeping its two high ones.
        Append(image, record);
        const size_t got = std::min(m_left, image.size());
        if (got > 0) std::memcpy(image.data(), m_data, got);
        m_data += got;
        m_left -= got;
        Reader reader(image.data());
        Fields(reader, record);
        m_failed = got < image.size();
    }
    void Fail() { m_failed = true; }

private:
    const uint8_t* m_data;
    size_t m_left;
    bool m_failed = false;
};

}  // namespace

std::string FileName(int slot) { return "Save" + std::to_string(slot) + ".dat"; }

std::vector<uint8_t> Encode(const CGStorageData& slot) {
    std::vector<uint8_t> out;
    out.reserve(kSize);
    Append(out, CVersion());
    Append(out, slot.money);
    Append(out, slot.items);
    Append(out, slot.equip);
    Append(out, slot.battleResult);
    Append(out, slot.shopItems);
    Append(out, slot.purchase);
    Append(out, slot.gameData);
    Append(out, slot.statistics);
    return out;
}

bool Decode(const uint8_t* data, size_t size, CGStorageData& slot) {
    RecordStream in(data, size);
    CVersion header;
    in.Read(header);
    // An empty image leaves the header at its defaults, which pass Check; the short read has
    // already failed it. After a failure the later reads change nothing.
    if (!header.Check()) in.Fail();
    in.Read(slot.money);
    in.Read(slot.items);
    if (header.version == CVersion::kVersion) {
        in.Read(slot.equip);
        in.Read(slot.battleResult);
        in.Read(slot.shopItems);
        in.Read(slot.purchase);
        in.Read(slot.gameData);
        in.Read(slot.statistics);
    } else if (!in.failed()) {
        // Reached only when money and items were read whole, so a cut-off file of another version
        // does not touch these records.
        const CGStorageData fresh;
        slot.equip = fresh.equip;
        slot.battleResult = fresh.battleResult;
        slot.shopItems = fresh.shopItems;
        slot.purchase = fresh.purchase;
        slot.gameData = fresh.gameData;
        slot.statistics = fresh.statistics;
    }
    // Bytes left over after the last record are not an error.
    return !in.failed();
}

}  // namespace SlotFile
