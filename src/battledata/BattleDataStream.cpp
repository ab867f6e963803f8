#include "battledata/CBattleData.h"

#include <istream>
#include <ostream>

namespace {

// Writes the field's four bytes as they lie in memory.
template <typename T>
void PutWord(std::ostream& out, const T& field) {
    static_assert(sizeof(T) == 4, "stream words are 32 bits");
    out.write(reinterpret_cast<const char*>(&field), 4);
}

// Reads four bytes straight into the field; a short read keeps the bytes that arrived and marks the stream bad.
template <typename T>
void GetWord(std::istream& in, T& field) {
    static_assert(sizeof(T) == 4, "stream words are 32 bits");
    in.read(reinterpret_cast<char*>(&field), 4);
    if (in.gcount() < 4) in.setstate(std::ios::badbit);
}

}  // namespace

void CBattleData::Write(std::ostream& out) const {
    PutWord(out, m_life);
    PutWord(out, m_money);
    PutWord(out, m_moneyTotal);
    PutWord(out, m_difficulty);
    PutWord(out, m_difficult);
    PutWord(out, m_flyInterval);
    PutWord(out, m_wavesSinceFly);
    PutWord(out, m_incDifficult);
    PutWord(out, m_endlessScale);
    PutWord(out, m_mode);
}

void CBattleData::Read(std::istream& in) {
    GetWord(in, m_life);
    GetWord(in, m_money);
    GetWord(in, m_moneyTotal);
    GetWord(in, m_difficulty);
    GetWord(in, m_difficult);
    GetWord(in, m_flyInterval);
    GetWord(in, m_wavesSinceFly);
    GetWord(in, m_incDifficult);
    GetWord(in, m_endlessScale);
    GetWord(in, m_mode);
}

std::ostream& operator<<(std::ostream& out, const CBattleData& data) {
    data.Write(out);
    return out;
}

std::istream& operator>>(std::istream& in, CBattleData& data) {
    data.Read(in);
    return in;
}
