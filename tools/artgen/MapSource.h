#pragma once
#include <string>
#include <utility>
#include <vector>

// One battle map as authored: its size, its map properties and its cells, top row first.
struct MapSource {
    int width = 0;
    int height = 0;
    std::vector<std::pair<std::string, std::string>> properties;
    std::vector<std::string> rows;

    bool Load(const std::string& path, std::string& error);
};
