#pragma once

#include <cstddef>
#include <cstdint>

// CRC-16/XMODEM (polynomial 0x1021, initial 0, not reflected, no final XOR) of length bytes.
uint16_t Crc16Xmodem(const unsigned char* data, size_t length);
