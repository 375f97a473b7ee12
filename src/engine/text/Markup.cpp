/*
 * Turns bracket tags into plain text plus style spans. MarkupReader alternates between Append,
 * which adds text under the current style, and ApplyTag, which only changes that style or the
 * links. A reader serves one text, as Read moves its result out. Stripping is the same parse with
 * the styles thrown away.
 */
#include "engine/text/Markup.h"

#include <charconv>

namespace vosk {
namespace {

std::optional<uint32_t> ParseColorTag(std::string_view tag) {
    if (tag.size() != 6 && tag.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const char* end = tag.data() + tag.size();
    // The whole tag must be hex digits, so "[facade]" is a colour too. Six digits get full
    // opacity: ff8000 becomes 0xff8000ff.
    if (std::from_chars(tag.data(), end, value, 16).ptr != end) return std::nullopt;
    return tag.size() == 6 ? value << 8 | 0xff : value;
}

class MarkupReader {
public:
    StyledText Read(std::string_view source) {
        while (!source.empty()) {
            const size_t open = std::min(source.find('['), source.size());
            Append(source.substr(0, open));
            source.remove_prefix(open);
            if (source.empty()) break;

            const size_t close = source.find_first_of("[]", 1);
            if (close != source.npos && source[close] == ']' && ApplyTag(source.substr(1, close - 1))) {
                source.remove_prefix(close + 1);
            } else {
                // Only the bracket becomes text and reading resumes behind it, so "[[b]" gives "["
                // and then a bold tag.
                Append("[");
                source.remove_prefix(1);
            }
        }
        return std::move(_result);
    }

private:
    void Append(std::string_view text) {
        if (text.empty()) return;
        // Spans arise only with text, so "[b][/b]x" keeps a single plain span.
        if (_result.text.empty()) {
            _result.spans.front().style = _style;
        } else if (_result.spans.back().style != _style) {
            _result.spans.push_back({_result.text.size(), _style});
        }
        _result.text += text;
    }

    bool ApplyTag(std::string_view tag) {
        if (tag == "-") {
            // A surplus `[-]` vanishes without effect.
            if (_outerColors.empty()) return true;
            _style.color = _outerColors.back();
            _outerColors.pop_back();
        } else if (tag == "b" || tag == "/b") {
            _style.bold = tag == "b";
        } else if (tag == "u" || tag == "/u") {
            _style.underline = tag == "u";
        } else if (tag == "s" || tag == "/s") {
            _style.strike = tag == "s";
        } else if (tag.starts_with("url=")) {
            _style.link = static_cast<int>(_result.links.size());
            _result.links.emplace_back(tag.substr(4));
        } else if (tag == "/url") {
            _style.link = -1;
        } else if (const auto color = ParseColorTag(tag)) {
            // Saves the colour being replaced, which is empty at the outermost level, for `[-]` to
            // restore.
            _outerColors.push_back(std::exchange(_style.color, color));
        } else {
            return false;
        }
        return true;
    }

    StyledText _result;
    TextStyle _style;
    std::vector<std::optional<uint32_t>> _outerColors;
};

}  // namespace

StyledText ParseMarkup(std::string_view source) { return MarkupReader().Read(source); }

std::string StripMarkup(std::string_view source) { return ParseMarkup(source).text; }

std::string StripAllMarkup(std::string_view source) {
    std::string stripped(source);
    // "[[b]b]x" becomes "[b]x", then "x". Each pass that changes the text shortens it, so the loop
    // ends.
    for (std::string next = StripMarkup(stripped); next != stripped; next = StripMarkup(stripped)) {
        stripped = std::move(next);
    }
    return stripped;
}

}  // namespace vosk
