#pragma once

#include <cstddef>

// Length in bytes of the data tables' key.
constexpr size_t kTableKeyLength = 8;

// Parses exactly 16 hexadecimal digits into key; false (key untouched) for anything else.
bool ParseTableKey(const char* hex, unsigned char key[kTableKeyLength]);

// The build's table key (TD_TABLE_KEY), parsed once.
const unsigned char* TableKey();
