#pragma once

// Outcome of checking a container's length and deciphered trailer.
enum class ContainerStatus {
    Ok,
    BadLength,      // length negative or not a multiple of 8
    BadLengthByte,  // the last byte is above 7
    NoRoom,         // the length byte leaves no room for the text and its CRC
    CrcMismatch,    // the stored CRC differs from the text's
};

// Checks an already deciphered container; sets n to the text length when Ok.
ContainerStatus CheckContainer(const unsigned char* deciphered, int length, int& n);

// One line saying what is wrong, "" for Ok.
const char* ContainerStatusText(ContainerStatus status);
