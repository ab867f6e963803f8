// A condition of an unlock event on the open save slot.
#pragma once

#include <string>

class Condition {
public:
    virtual ~Condition() = default;
    // The condition as a hint text; "" by default.
    virtual std::string GetDescribe() const { return ""; }
    // True when the open slot meets the condition.
    virtual bool IsMeet() const = 0;
};
