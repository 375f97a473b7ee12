#include "engine/text/ShapedText.h"

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <list>
#include <unordered_map>

namespace vosk {
namespace {

/// What the cached texts may hold together, in bytes: a few screens' worth. The cache fills up to this and then stays
/// there, as each new text pushes out the one asked for longest ago.
constexpr size_t kBytesKept = 384 * 1024;
/// The list's and the index's nodes, the text's own block and its share of the pointer, besides the bytes it counts.
constexpr size_t kBytesPerEntry = 192;

struct Character {
    char32_t code;
    uint32_t byte;
    uint32_t span;
    const Font* font;
    hb_script_t script;
};

bool IsNeutral(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

/// Chooses a font and a script for each character. Marks stay with their base, and neutrals with what precedes them.
std::vector<Character> Itemize(const StyledText& styled, Typeface typeface) {
    std::vector<Character> result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(styled.text.data());
    const auto length = static_cast<int32_t>(styled.text.size());
    uint32_t span = 0;
    for (int32_t next = 0; next < length;) {
        const auto byte = static_cast<uint32_t>(next);
        UChar32 code;
        U8_NEXT_OR_FFFD(bytes, next, length, code);
        if (code == '\t') code = ' ';
        if (code != '\n' && u_charType(code) == U_CONTROL_CHAR) continue;
        while (span + 1 < styled.spans.size() && styled.spans[span + 1].begin <= byte) ++span;

        Character character{static_cast<char32_t>(code), byte, span, nullptr,
                            hb_unicode_script(hb_unicode_funcs_get_default(), code)};
        const Character* previous = result.empty() || !result.back().font ? nullptr : &result.back();
        if (previous && character.script == HB_SCRIPT_INHERITED && previous->font->Has(code)) {
            character.font = previous->font;
        } else if (code != '\n') {
            const bool embolden = styled.spans[span].style.bold && typeface == Typeface::kSans;
            character.font = &Font::For(embolden ? Typeface::kBold : typeface, code);
        }
        if (previous && IsNeutral(character.script)) character.script = previous->script;
        result.push_back(character);
    }
    return result;
}

class Shaper {
public:
    static Shaper& Get() {
        static Shaper shaper;
        return shaper;
    }

    ~Shaper() {
        hb_buffer_destroy(_buffer);
        if (_lineBreaker) ubrk_close(_lineBreaker);
    }

    /// Least recently asked for goes first, once the texts hold more than the budget, so that a stream of texts that
    /// never come back, such as numbers, does not grow it, and what is asked for again stays. The memory it holds
    /// rises to the budget and stays level there, rather than swinging as a whole batch is dropped at once.
    std::shared_ptr<const ShapedText> Cached(std::string_view source, Typeface typeface, bool markup) {
        std::string key(source);
        key += static_cast<char>(static_cast<int>(typeface) * 2 + markup);
        if (const auto found = _index.find(key); found != _index.end()) {
            _recent.splice(_recent.begin(), _recent, found->second);
            return found->second->text;
        }

        auto text = Shape(source, typeface, markup);
        const size_t bytes = BytesOf(key, *text);
        _recent.push_front({std::move(key), text, bytes});
        _index.emplace(_recent.front().key, _recent.begin());
        _bytes += bytes;
        while (_bytes > kBytesKept && _recent.size() > 1) {
            const Entry& oldest = _recent.back();
            _bytes -= oldest.bytes;
            _index.erase(oldest.key);
            _recent.pop_back();
        }
        return text;
    }

    uint64_t Count() const { return _count; }
    size_t Bytes() const { return _bytes; }

private:
    struct Entry {
        std::string key;
        std::shared_ptr<const ShapedText> text;
        size_t bytes;
    };

    static size_t BytesOf(const std::string& key, const ShapedText& text) {
        return kBytesPerEntry + key.capacity() + text.styled.text.capacity() +
               text.styled.spans.capacity() * sizeof(text.styled.spans[0]) +
               text.glyphs.capacity() * sizeof(ShapedGlyph);
    }

    std::shared_ptr<const ShapedText> Shape(std::string_view source, Typeface typeface, bool markup) {
        ++_count;
        auto text = std::make_shared<ShapedText>();
        text->typeface = typeface;
        text->styled = markup ? ParseMarkup(source) : StyledText{std::string(source)};

        const std::vector<Character> characters = Itemize(text->styled, typeface);
        for (auto first = characters.begin(); first != characters.end();) {
            const auto last = std::find_if(first, characters.end(), [&](const Character& other) {
                return other.font != first->font || other.script != first->script || other.span != first->span;
            });
            ShapeRun({first, last}, *text);
            first = last;
        }
        MarkBreaks(*text);
        return text;
    }

    void ShapeRun(std::span<const Character> run, ShapedText& text) {
        const Character& first = run.front();
        if (!first.font) {
            for (const Character& feed : run) text.glyphs.push_back({.byte = feed.byte, .span = feed.span});
            return;
        }
        hb_buffer_clear_contents(_buffer);
        hb_buffer_set_content_type(_buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        for (const Character& character : run) hb_buffer_add(_buffer, character.code, character.byte);
        hb_buffer_set_direction(_buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(_buffer, first.script);
        // The CJK font holds every region's forms of a Han character; the language picks one.
        hb_buffer_set_language(_buffer, hb_language_from_string(first.script == HB_SCRIPT_HAN ? "zh-Hant" : "und", -1));
        hb_shape(first.font->Shaper(), _buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(_buffer, nullptr);
        const float em = first.font->UnitsPerEm();
        for (unsigned i = 0; i < count; ++i) {
            const char lead = text.styled.text[infos[i].cluster];
            text.glyphs.push_back({.font = first.font,
                                   .index = infos[i].codepoint,
                                   .advance = places[i].x_advance / em,
                                   .offset = Vec2(places[i].x_offset, places[i].y_offset) / em,
                                   .byte = infos[i].cluster,
                                   .span = first.span,
                                   .startsCluster = i == 0 || infos[i].cluster != infos[i - 1].cluster,
                                   .isSpace = lead == ' ' || lead == '\t'});
        }
    }

    void MarkBreaks(ShapedText& text) {
        UErrorCode status = U_ZERO_ERROR;
        if (!_lineBreaker) _lineBreaker = ubrk_open(UBRK_LINE, "en", nullptr, 0, &status);
        const std::string& bytes = text.styled.text;
        const icu::LocalUTextPointer source(utext_openUTF8(nullptr, bytes.data(), std::ssize(bytes), &status));
        if (U_FAILURE(status)) return;
        ubrk_setUText(_lineBreaker, source.getAlias(), &status);

        int32_t boundary = ubrk_first(_lineBreaker);
        for (ShapedGlyph& glyph : text.glyphs) {
            const auto byte = static_cast<int32_t>(glyph.byte);
            while (boundary != UBRK_DONE && boundary < byte) boundary = ubrk_next(_lineBreaker);
            glyph.mayBreakBefore = glyph.startsCluster && boundary == byte && !IsInsideKoreanWord(bytes, byte);
        }
    }

    /// Unicode lets Korean break after any syllable, but it reads better broken at its spaces.
    static bool IsInsideKoreanWord(const std::string& text, int32_t byte) {
        const auto isSyllable = [&](int32_t at) {
            UChar32 code;
            U8_GET_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), 0, at, std::ssize(text), code);
            return code >= 0xAC00 && code <= 0xD7A3;
        };
        return byte > 0 && isSyllable(byte - 1) && isSyllable(byte);
    }

    hb_buffer_t* _buffer = hb_buffer_create();
    UBreakIterator* _lineBreaker = nullptr;
    /// Most recently asked for first; the index's keys view the entries' own, which stay where they are.
    std::list<Entry> _recent;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> _index;
    size_t _bytes = 0;
    uint64_t _count = 0;
};

}  // namespace

std::shared_ptr<const ShapedText> ShapedText::Of(std::string_view source, Typeface typeface, bool markup) {
    return Shaper::Get().Cached(source.substr(0, kMaxBytes), typeface, markup);
}

uint64_t ShapedText::ShapeCount() { return Shaper::Get().Count(); }

size_t ShapedText::CachedBytes() { return Shaper::Get().Bytes(); }

}  // namespace vosk
