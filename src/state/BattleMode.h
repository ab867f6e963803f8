// The two battle modes.
#pragma once

namespace Globaldef {

// Classic plays the battle data file's waves, endless makes random waves.
enum BATTLEMODE { BATTLEMODE_CLASSIC = 0, BATTLEMODE_ENDLESS = 1 };

}  // namespace Globaldef
