#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>

#include "engine/text/Xml.h"
#include "foundation/tables/TableSet.h"

namespace vosk::sandbox {

/// The tables and places of the packed site, apart from those of a client in the same process.
class GameData {
public:
    /// Throws when the site lacks them.
    explicit GameData(const std::filesystem::path& site);

    template <class Row>
    const Row* Find(int32_t id) const {
        return _tables.Get<Row>().Find(id);
    }

    /// For an id that the content or the sandbox itself gave out; throws when there is no such row.
    template <class Row>
    const Row& Get(int32_t id) const {
        if (const Row* row = Find<Row>(id)) return *row;
        throw std::out_of_range("a table lacks the row " + std::to_string(id));
    }

    template <class Row>
    std::span<const Row> Rows() const {
        return _tables.Get<Row>().Rows();
    }

    /// A number of the global table; throws when it is missing.
    int32_t Note(std::string_view name) const;
    /// A text of the global table; empty when it is missing.
    std::string StringNote(std::string_view name) const;

    /// The root of `Places.xml`.
    const XmlNode& Places() const { return _places; }

private:
    TableSet _tables;
    XmlNode _places;
};

}  // namespace vosk::sandbox
