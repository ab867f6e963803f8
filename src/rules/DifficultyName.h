// Names of the difficulties in texts.
#pragma once

namespace Globaldef {

// "Normal", "Nightmare" or "Hell"; values below read as Normal, above as Hell.
inline const char* DifficultyName(int difficulty) {
    if (difficulty <= 0) return "Normal";
    return difficulty == 1 ? "Nightmare" : "Hell";
}

// "normal mode", "nightmare mode" or "hell mode" for 0, 1, 2; any other value reads as normal.
inline const char* DifficultyModeName(int difficulty) {
    if (difficulty == 1) return "nightmare mode";
    return difficulty == 2 ? "hell mode" : "normal mode";
}

}  // namespace Globaldef
