// The host's script: one command a line, '#' starting a comment.
#pragma once

#include <string>
#include <vector>

struct ScriptCommand {
    enum Kind { Frames, Wait, Tap, Down, Move, Up, Cancel, KeyBack, KeyMenu, Background, Foreground, Surface,
                Purchase, Expect, Shot, Say };
    Kind kind = Frames;
    int line = 0;       // 1-based line in the script
    double number = 0;  // frames or seconds
    float x = 0, y = 0; // a design point
    int id = 0;         // the touch id
    int result = 0;     // a purchase result
    std::string text;   // a product id, the expected start of a line, a picture's name or a remark
};

// Whether a picture name is safe as a file name in the shots directory: letters, digits, '-',
// '_' and '.', not starting with '.', at most 64 characters.
bool IsShotName(const std::string& name);
// Parses a script's text (its first line numbered firstLine); false with error naming the line on a script error.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error, int firstLine = 1);
// Reads and parses a script file of at most 16 MiB; false with error ("cannot read the script
// PATH: why", or "PATH: " and the script error).
bool ReadScriptFile(const std::string& path, std::vector<ScriptCommand>& commands, std::string& error);
