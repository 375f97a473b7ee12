/*
 * Reads "Key = text" files language by language and turns them into message tables. Each
 * language's files are sorted into game and system messages, and the keys it lacks are filled in
 * from English. Game messages become one table per language, while system messages are gathered
 * into a single packaged table with one attribute per language on each row. Row IDs are positions
 * in key order, so adding a key moves the IDs of the keys sorted after it.
 */
#include "content/packer/Texts.h"

#include <fmt/format.h>

#include <sstream>

#include "content/packer/XmlText.h"

namespace vosk::content {
namespace {

namespace fs = std::filesystem;

using Messages = std::map<std::string, std::string>;

struct LanguageTexts {
    Messages game, system;
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // In a blank text the search gives npos, so the minimum removes everything, and the npos + 1
    // below wraps to 0 and yields an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string Unescaped(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // The position in "ns\" picks the replacement: `\n` is a line break, `\s` a space and `\\`
        // a backslash. As texts are trimmed before this, `\s` is the way to keep a space at either
        // end. Other pairs, and a backslash at the very end, stay as written.
        const size_t escape = text[i] == '\\' && i + 1 < text.size() ? std::string_view("ns\\").find(text[i + 1]) : 3;
        plain += escape < 3 ? "\n \\"[escape] : text[i];
        if (escape < 3) ++i;
    }
    return plain;
}

/// Features may repeat a key that they share, with the same text.
void ReadMessages(const Pack& pack, const fs::path& path, Messages& messages) {
    std::istringstream lines(pack.ReadText(path));
    int number = 0;
    for (std::string whole; std::getline(lines, whole);) {
        ++number;
        const std::string_view line = Trimmed(whole);
        if (line.empty() || line.starts_with('#')) continue;
        // The first equals sign splits the line, so a text may contain more of them.
        const size_t equals = line.find('=');
        if (equals == line.npos || equals == 0) {
            throw std::runtime_error(fmt::format("{}:{}: expected \"Key = text\"", path.string(), number));
        }
        const std::string_view key = Trimmed(line.substr(0, equals));
        const auto [entry, isNew] = messages.emplace(key, Unescaped(Trimmed(line.substr(equals + 1))));
        if (!isNew && entry->second != Unescaped(Trimmed(line.substr(equals + 1)))) {
            throw std::runtime_error(
                fmt::format("{}:{}: \"{}\" has another text in an earlier file", path.string(), number, key));
        }
    }
}

LanguageTexts ReadLanguage(const Pack& pack, std::string_view language) {
    LanguageTexts texts;
    for (const fs::path& path : pack.List(fs::path("content/texts") / language, ".txt")) {
        ReadMessages(pack, path, path.filename().string().starts_with("system") ? texts.system : texts.game);
    }
    return texts;
}

std::string GameTable(const Messages& messages) {
    std::string rows;
    int id = 0;
    // The map is ordered by key, which makes the IDs independent of the order of files and lines.
    for (const auto& [key, text] : messages) {
        rows += fmt::format("<GameMessage ID=\"{}\"{}{}/>\n", ++id, AttributeText("Name", key),
                            AttributeText("text", text));
    }
    return TableXml("InGameMessageTable", "InGameMessage", rows);
}

}  // namespace

void PackTexts(Pack& pack) {
    const LanguageTexts english = ReadLanguage(pack, "English");
    Messages systemColumns;
    for (const std::string_view language : kLanguages) {
        LanguageTexts texts = ReadLanguage(pack, language);
        // insert leaves existing keys alone, so a translation wins over the English text.
        texts.game.insert(english.game.begin(), english.game.end());
        texts.system.insert(english.system.begin(), english.system.end());
        pack.Add(fmt::format("BundleData/XML/{}/InGameMessageTable.xml", language), GameTable(texts.game));

        const std::string_view column = language == "Indonesian" ? "Indonesia" : language;
        // The attributes for a key pile up here in the order of kLanguages, ready to be pasted
        // into its row.
        for (const auto& [key, text] : texts.system) systemColumns[key] += AttributeText(column, text);
    }

    std::string rows;
    int id = 0;
    for (const auto& [key, columns] : systemColumns) {
        rows += fmt::format("<InGameSystemMessageData ID=\"{}\"{}{}/>\n", ++id, AttributeText("Name", key), columns);
    }
    pack.AddToPackage("XMLInPackage/InGameSystemMessageTable.xml",
                      TableXml("InGameSystemMessageTable", "InGameSystemMessageDatas", rows));
}

}  // namespace vosk::content
