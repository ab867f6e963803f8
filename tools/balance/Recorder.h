// Plays battles of the campaign in the desktop host after a script and writes the touches down as
// the host's script lines, so that td-host, run with the same clock on the script and the lines,
// plays them again frame for frame.
#pragma once

#include <string>

struct RecordRequest {
    std::string script;  // played first, from a fresh data directory; it ends on the world map
    long time = 1000;    // the host's fixed clock
    int first = 3, last = 7;  // the battles to win at Normal, in order
    std::string out;     // where the lines go
};

// Plays the script and the battles; 0 when every battle was won and the lines written, else 1
// with the reason on stderr and the output file left as it was.
int RecordCampaign(const RecordRequest& request);
