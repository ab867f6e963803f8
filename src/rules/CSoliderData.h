// The soldier tables "solider.txt": base levels per kind and the current levels with every bonus applied.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/SoliderInfo.h"
#include "rules/SoliderType.h"
#include "state/CGDataCallBack.h"

class CIni;

class CSoliderData : public CGDataCallBack {
public:
    using Levels = std::vector<Globaldef::SoliderInfo>;

    // The tables of the process, read from "solider.txt" on first use.
    static CSoliderData& Instance();

    // Reads the named table, computes the current tables and joins the live values.
    explicit CSoliderData(const char* tableName);
    // Reads a table, computes the current tables and joins the live values.
    explicit CSoliderData(CIni& table);
    // Leaves the live values.
    ~CSoliderData() override;
    CSoliderData(const CSoliderData&) = delete;
    CSoliderData& operator=(const CSoliderData&) = delete;

    // Replaces the base tables with those of a table and recomputes the current ones.
    void Load(CIni& table);
    // The current table of a kind 0..3 (level i is element i - 1); an empty table for other values.
    Levels& GetSoliderInfo(int type);
    // The base table of a kind 0..3 as read; an empty table for other values.
    const Levels& GetBaseInfo(int type) const;
    // Rebuilds the four current tables from the skills' bonus, the equipment and each level's item.
    void UpdateSoliderInfo();
    // A new skills' bonus: rebuilds the current tables.
    void OnItemUpdateChanged(int) override { UpdateSoliderInfo(); }
    // Fills list with the levels of a section, level 1 first; empty when the section is missing.
    static void ReadInfo(CIni& table, const std::string& section, Levels& list);

private:
    // Joins the live values for as long as the tables live, which may outlast every scene.
    void JoinLiveValues();
    void UpdateKind(int type);

    std::array<Levels, Globaldef::kSoliderKinds> m_base;
    std::array<Levels, Globaldef::kSoliderKinds> m_current;
    Levels m_none;
};
