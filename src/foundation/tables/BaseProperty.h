#pragma once

#include <cstdint>
#include <string>

namespace vosk {

class Columns;
class TableSet;

/// The base of every table row. A row type hides the two reading steps with its own as it needs them.
struct BaseProperty {
    int32_t ID = 0;
    std::string Name;
    std::string EnglishName;
    std::string JapaneseName;
    std::string ChineseName;

    /// Lists the attributes that the row type adds to the five above.
    void Describe(Columns&) {}
    /// Derives what depends on several attributes, or on a table that was loaded earlier into the same set.
    void Finish(const TableSet&) {}
};

}  // namespace vosk
