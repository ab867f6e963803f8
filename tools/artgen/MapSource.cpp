/*
 * Reads a battle map from text: keyword lines first, then the grid, whose rows are checked against
 * the declared size. Rows and properties are added to what is there, so Load needs a fresh object.
 */
#include "MapSource.h"

#include <fstream>
#include <sstream>

bool MapSource::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    bool inGrid = false;
    while (std::getline(in, line)) {
        if (inGrid) {
            // After "grid" every line that is not blank is a row, even one that starts with a
            // keyword.
            if (!line.empty()) rows.push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "size") {
            words >> width >> height;
        } else if (kind == "property") {
            std::string name, value;
            words >> name >> value;
            properties.emplace_back(name, value);
        } else if (kind == "grid") {
            inGrid = true;
        }
    }
    // A missing "size" line leaves both at 0 and is caught here too.
    if (width <= 0 || height <= 0 || static_cast<int>(rows.size()) != height) {
        error = path + ": the grid does not have the declared height";
        return false;
    }
    for (const auto& row : rows) {
        if (static_cast<int>(row.size()) != width) {
            error = path + ": a grid row does not have the declared width";
            return false;
        }
    }
    return true;
}
