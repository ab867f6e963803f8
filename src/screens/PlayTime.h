// Play time as the screens show it.
#pragma once

#include <string>

// h:mm:ss with the hours unpadded (3725 reads 1:02:05); a negative count reads as 0.
std::string FormatPlayTime(long long seconds);
