/*
 * Splits the seconds by remainders: 3725 % 3600 leaves 125, which is 2 minutes, and 3725 % 60
 * leaves 5.
 */
#include "screens/PlayTime.h"

#include <cstdio>

std::string FormatPlayTime(long long seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}
