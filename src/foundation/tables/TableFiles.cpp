/*
 * Builds the catalog of table files from what the game's features declare. `TableFileOf` fills in
 * default element names, `Order` sorts the declarations so that each file follows the one it
 * names, and `TheCatalog` keeps the result from first use onward. Downloaded files come first,
 * which lets `Downloaded` be a prefix of `All`.
 */
#include <map>
#include <set>

#include "foundation/tables/TableDeclaration.h"
#include "platform/Log.h"

namespace vosk {
namespace {

/// Follows each file's `after`, taking the first ready file by name.
void Append(std::vector<TableFile> declared, std::vector<TableFile>& ordered) {
    std::map<std::string, TableFile> files;
    for (TableFile& file : declared) {
        const std::string name = file.name;
        // A failed `try_emplace` leaves the first declaration in place, and the later one is
        // dropped.
        if (!files.try_emplace(name, std::move(file)).second) Debug::LogError("The table {} is declared twice", name);
    }
    std::map<std::string, std::vector<std::string>> followers;
    std::set<std::string> ready, waiting;
    for (const auto& [name, file] : files) {
        if (file.after.empty()) {
            ready.insert(name);
        } else if (!files.contains(file.after)) {
            Debug::LogError("The table {} loads after {}, which no feature declares", name, file.after);
            waiting.insert(name);
        } else {
            followers[file.after].push_back(name);
            waiting.insert(name);
        }
    }
    while (!ready.empty()) {
        // The set is sorted, and followers join it at once: with C and D free and B after C, the
        // order is C, B, D.
        const std::string name = *ready.begin();
        ready.erase(ready.begin());
        for (const std::string& follower : followers[name]) {
            // Each file names at most one predecessor, so a single release makes it ready.
            waiting.erase(follower);
            ready.insert(follower);
        }
        ordered.push_back(std::move(files.at(name)));
    }
    for (const std::string& name : waiting) {
        std::string before = files.at(name).after;
        // The step limit ends walks that enter a circle without belonging to it. With X after Y, Y
        // after Z and Z after Y, the walk from X stops after three steps, and just Y and Z are
        // reported.
        for (size_t step = 0; step < files.size() && files.contains(before) && before != name; ++step)
            before = files.at(before).after;
        if (before == name) Debug::LogError("The table {} is in a circle of tables that load after each other", name);
    }
    // Moved out in a loop of its own, since the walks above still read `after` from these files.
    for (const std::string& name : waiting) ordered.push_back(std::move(files.at(name)));
}

struct Catalog {
    std::vector<TableFile> files;
    size_t downloaded = 0;
};

const Catalog& TheCatalog() {
    static const Catalog catalog = [] {
        Registry registry;
        RegisterGameFeatures(registry);
        Catalog made;
        made.files = TableCatalog::Order(std::move(registry.Declared<TableDeclarations>().files));
        // Serves as the length of the downloaded prefix, which holds because `Order` puts those
        // files first.
        made.downloaded = std::ranges::count_if(made.files, &TableFile::downloaded);
        return made;
    }();
    return catalog;
}

}  // namespace

TableFile TableFileOf(const TableDeclaration& declaration) {
    TableFile file;
    file.name = declaration.file;
    file.row = declaration.row ? declaration.row : file.name + "Data";
    // Derived from the final row name, so an overridden row "Door" gives the list "Doors".
    file.list = declaration.list ? declaration.list : file.row + "s";
    file.root = declaration.root ? declaration.root : file.name;
    file.after = declaration.after ? declaration.after : "";
    file.downloaded = declaration.downloaded;
    file.fetchFor = declaration.fetchFor;
    return file;
}

std::vector<TableFile> TableCatalog::Order(std::vector<TableFile> declared) {
    // The groups are ordered apart, so a file whose `after` names one in the other group is logged
    // as having an undeclared predecessor.
    std::vector<TableFile> downloaded, outside, ordered;
    for (TableFile& file : declared) (file.downloaded ? downloaded : outside).push_back(std::move(file));
    Append(std::move(downloaded), ordered);
    Append(std::move(outside), ordered);
    return ordered;
}

std::span<const TableFile> TableCatalog::All() { return TheCatalog().files; }

std::span<const TableFile> TableCatalog::Downloaded() { return All().first(TheCatalog().downloaded); }

}  // namespace vosk
