/*
 * Describes the tables that lay out the restore tabs and price a restore. The tab rows share their
 * columns through a chain of base structs, and one table template adds the lookup of sub tabs by
 * main tab. Cost rows are found by group, one row for each item grade.
 */
#pragma once

#include "foundation/tables/Table.h"
#include "items/data/ItemEnums.h"

namespace vosk {

struct RestoreTabData : BaseProperty {
    /// For a sub tab, the index of its main tab.
    int32_t MainGroup = 0;
    int32_t SubGroup = 0;
    ItemSubTypeEnum ItemSubType{};

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, MainGroup, SubGroup);
        columns.Add("SubType", ItemSubType);
    }
};

struct RestoreTicketTabData : RestoreTabData {
    bool IsShow = false;

    // The base columns have to be described explicitly; without this call, MainGroup, SubGroup and
    // SubType wouldn't be read for ticket tabs.
    void Describe(Columns& columns) {
        RestoreTabData::Describe(columns);
        VOSK_COLUMNS(columns, IsShow);
    }
};

// These structs add no fields, but as distinct types each gets a Table of its own.
struct EventRestoreItemSubTabTableData : RestoreTabData {};
struct RestoreTicketMainTabTableData : RestoreTicketTabData {};
/// `ID` is the sub tab's cost group.
struct RestoreTicketSubTabTableData : RestoreTicketTabData {};

template <class Tab>
struct RestoreTabTable : Table<Tab> {
    static std::vector<const Tab*> SubTabList(int32_t mainGroup) {
        return Table<Tab>::AllWith(&Tab::MainGroup, mainGroup);
    }
};

using EventRestoreItemSubTabTable = RestoreTabTable<EventRestoreItemSubTabTableData>;
using RestoreTicketMainTabTable = RestoreTabTable<RestoreTicketMainTabTableData>;
using RestoreTicketSubTabTable = RestoreTabTable<RestoreTicketSubTabTableData>;

/// The tickets that restoring one item of a grade costs.
struct RestoreTicketCostTableData : BaseProperty {
    int32_t GroupID = 0;
    int32_t ItemGrade = 0;
    int32_t MaterialItem = 0;
    int32_t MaterialCount = 0;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, GroupID);
        columns.Add("Grade", ItemGrade);
        columns.Add("MaterialItemID_1", MaterialItem);
        columns.Add("MaterialItemCount_1", MaterialCount);
    }
};

struct RestoreTicketCostTable : Table<RestoreTicketCostTableData> {
    static List SubDataList(int32_t group) { return AllWith(&Row::GroupID, group); }
    // Gives the group's first row whatever its grade; SubDataList gives the rows of all grades.
    static const Row* SubGroupData(int32_t group) { return FirstWith(&Row::GroupID, group); }
};

}  // namespace vosk
