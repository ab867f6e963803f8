// One attribute of the attribute model: a value added to a base number and a percentage.
#pragma once

#include <string>

#include "util/Truncate.h"

class CRecord;

struct Unit {
    float value = 0;
    float percent = 0;

    Unit() = default;
    // An attribute of the given value and percentage.
    Unit(float v, float p) : value(v), percent(p) {}

    // Reads value under key and percent under key + "_pc"; missing keys read as 0.
    void Load(const CRecord& record, const std::string& key);

    // Adds value and percent of the other attribute.
    Unit& operator+=(const Unit& o) {
        value += o.value;
        percent += o.percent;
        return *this;
    }
    // A copy with the other attribute added.
    Unit operator+(const Unit& o) const { return Unit(*this) += o; }

    // Applies the attribute to x: (x + value) then x * (percent + 100) / 100, truncating each step.
    template <typename T>
    T GetResult(T x) const;

    // Up to two text lines describing the attribute under label; raises *counter once when non-zero.
    std::string GetDescribe(const std::string& label, int* counter = nullptr) const;
};

template <>
inline int Unit::GetResult<int>(int x) const {
    if (value != 0) x = Globaldef::TruncToInt(static_cast<float>(x + value));
    if (percent != 0) x = Globaldef::TruncToInt(static_cast<float>(x * (percent + 100) / 100));
    return x;
}

template <>
inline float Unit::GetResult<float>(float x) const {
    if (value != 0) x = x + value;
    if (percent != 0) x = x * (percent + 100) / 100;
    return x;
}
