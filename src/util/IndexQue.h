// A keyed store that hands out the smallest free unsigned key.
#pragma once

#include <cstddef>
#include <map>

template <class T>
class IndexQue {
public:
    virtual ~IndexQue() { m_items.clear(); }

    // Stores a copy under the smallest key not in use (0, 1, 2, ...) and returns that key.
    unsigned int Push(const T& value) {
        unsigned int key = 0;
        for (auto it = m_items.lower_bound(key); it != m_items.end() && it->first == key; ++it) ++key;
        m_items.emplace(key, value);
        return key;
    }
    // Moves the value of key into out and frees the key; false (out untouched) when absent.
    bool Pop(unsigned int key, T& out) {
        auto it = m_items.find(key);
        if (it == m_items.end()) return false;
        out = it->second;
        m_items.erase(it);
        return true;
    }
    // Drops every value; every key is free again.
    void Clear() { m_items.clear(); }
    // The number of values waiting.
    std::size_t Size() const { return m_items.size(); }

private:
    std::map<unsigned int, T> m_items;
};
