/*
 * Validates a deciphered container laid out as text, two CRC bytes with the high byte first,
 * padding, and a last byte holding the text length modulo 8. CheckContainer tests size, last byte,
 * room and CRC in that order, since the later steps rely on the earlier ones; n stays -1 unless
 * all pass.
 */
#include "datafile/ContainerCheck.h"

#include "datafile/Crc16.h"

#include <cstddef>

namespace {

// Length of the text a container of length bytes carries for its last byte; < 0 when none.
int TextLength(int length, unsigned lastByte) {
    // Takes off the CRC, the last byte and the padding: length 16 with last byte 6 gives 16 - 3 -
    // 7 = 6, while length 8 with last byte 6 gives -2.
    return length - 3 - static_cast<int>((13 - lastByte) & 7);
}

}  // namespace

ContainerStatus CheckContainer(const unsigned char* deciphered, int length, int& n) {
    n = -1;
    if (length <= 0 || length % 8 != 0 || deciphered == nullptr) {
        return ContainerStatus::BadLength;
    }
    unsigned lastByte = deciphered[length - 1];
    if (lastByte > 7) {
        return ContainerStatus::BadLengthByte;
    }
    int textLength = TextLength(length, lastByte);
    if (textLength < 0) {
        return ContainerStatus::NoRoom;
    }
    // A text length of 0 or more puts both CRC bytes ahead of the last byte, so these reads stay
    // inside the buffer.
    unsigned stored = (unsigned(deciphered[textLength]) << 8) | deciphered[textLength + 1];
    if (Crc16Xmodem(deciphered, static_cast<size_t>(textLength)) != stored) {
        return ContainerStatus::CrcMismatch;
    }
    n = textLength;
    return ContainerStatus::Ok;
}

const char* ContainerStatusText(ContainerStatus status) {
    switch (status) {
        case ContainerStatus::Ok: return "";
        case ContainerStatus::BadLength: return "length not a multiple of 8";
        case ContainerStatus::BadLengthByte: return "length byte above 7";
        case ContainerStatus::NoRoom: return "no room for the text";
        case ContainerStatus::CrcMismatch: return "CRC mismatch";
    }
    return "";
}
