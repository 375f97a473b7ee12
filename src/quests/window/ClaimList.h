#pragma once

#include <span>

#include "engine/text/Format.h"
#include "network/Network.h"
#include "ui/shared/RowList.h"

namespace vosk {

/// The missions' and the achievements' lists, whose rows each hold a reward: claimed by the row, or all that wait at
/// once, one request each, queued behind one another so that every one gets its own reply.
///
/// A row gives `SlotState()` (the order of its state), `ClaimID()` (the id that a claim names, also the order of
/// rows of one state) and `IsClaimable()`.
namespace ClaimList {

/// Sorts the rows by the rank that `rank` gives each state, then by id, and names them "`prefix`_000"... in that
/// order, so that a table that orders by name lays them out so.
template <class Row, class Rank>
void Arrange(RowList<Row>& rows, Rank rank, std::string_view prefix) {
    rows.Sort([&](const Row& x, const Row& y) {
        const int rankX = rank(x.SlotState()), rankY = rank(y.SlotState());
        return rankX != rankY ? rankX < rankY : x.ClaimID() < y.ClaimID();
    });
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].Object().SetName(Format("{0}_{1}", prefix, FormatNumber(static_cast<int>(i), "000")));
    }
}

/// The ids of the shown rows whose reward waits, in the order shown.
template <class Row>
std::vector<int32_t> Waiting(const RowList<Row>& rows) {
    std::vector<int32_t> ids;
    for (const Ref<Row>& row : rows) {
        if (row->IsActive() && row->IsClaimable()) ids.push_back(row->ClaimID());
    }
    return ids;
}

template <class Row>
bool AnyWaiting(const RowList<Row>& rows) {
    return std::ranges::any_of(rows, [](const Ref<Row>& row) { return row->IsActive() && row->IsClaimable(); });
}

/// One claim for each id, in order.
template <class Message>
void ClaimEach(Message claim, std::span<const int32_t> ids) {
    for (const int32_t id : ids) Network::Request(claim, id);
}

}  // namespace ClaimList

}  // namespace vosk
