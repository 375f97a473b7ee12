/*
 * Rewrites a layout's element tree into plain nodes. `Expand` handles repeats, `ExpandOnce`
 * conditions and parameters, and `Resolve` replaces an element by the file it names, through
 * `Include`, which expands that file's root in a new `Scope`. Children are expanded before their
 * parent is resolved, so they see the parameters of the file they were written in. The scope
 * points to the user's leftover attributes and children, and whoever uses some of them takes them
 * out, so that nothing is applied twice.
 */
#include "engine/scene/LayoutExpander.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

#include "engine/scene/Values.h"

namespace vosk {
namespace {

constexpr int kMaxDepth = 200;
constexpr int kMaxElements = 500'000;

using Nodes = std::vector<XmlNode>;

/// What one use of a file sees: its parameters, and the children that the user gave it.
struct Scope {
    std::string file;
    std::map<std::string, std::optional<std::string>, std::less<>> parameters;
    Nodes* content = nullptr;
    /// The file's root, and the user's attributes that are not parameters.
    const XmlNode* root = nullptr;
    std::vector<XmlAttribute>* overrides = nullptr;
};

/// Nothing when the whole text is a parameter that was not given, which drops the attribute.
std::optional<std::string> Substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        if (text[at] != '$') {
            result += text[at++];
            continue;
        }
        // Braces end a name early: with `i` at 2, "${i}_a" gives "2_a", whereas "$i_a" looks for a
        // parameter `i_a`.
        const bool isBraced = text.substr(at + 1).starts_with('{');
        const size_t start = at + 1 + isBraced;
        size_t end = start;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        const auto found = scope.parameters.find(text.substr(start, end - start));
        // A name that is no parameter stays as written, with its dollar sign.
        if (found == scope.parameters.end()) {
            result += text[at++];
            continue;
        }
        end += isBraced;
        // If `title` has no value, "$title" drops the attribute, but "Hi $title" becomes "Hi ", as
        // the parameter starts at 3, not 0.
        if (!found->second && at == 0 && end >= text.size()) return std::nullopt;
        result += found->second.value_or("");
        at = end;
    }
    return result;
}

/// "value" (neither empty nor false), "value==a|b" or "value!=a|b".
bool Holds(std::string_view condition) {
    // `npos` is the largest value, so `min` finds the operator that comes first. "2!=1|2" has the
    // value "2", which is among the choices, so it doesn't hold.
    const size_t sign = std::min(condition.find("=="), condition.find("!="));
    if (sign == condition.npos) return !condition.empty() && condition != "false";
    const std::string_view value = condition.substr(0, sign);
    const std::vector<std::string_view> choices = SplitValues(condition.substr(sign + 2), "|");
    const bool matches = choices.empty() ? value.empty() : std::count(choices.begin(), choices.end(), value) > 0;
    return matches == (condition[sign] == '=');
}

void Override(XmlNode& node, const XmlAttribute& attribute) {
    const std::string* classes = attribute.name == "class" ? node.Find("class") : nullptr;
    // Classes add up, with the user's in front: "Red" over "Button" gives "Red Button". Other
    // attributes are replaced.
    node.Set(attribute.name, classes ? attribute.value + ' ' + *classes : attribute.value);
}

class Expander {
public:
    explicit Expander(const Layouts::Source& source) : _source(source) {}

    /// Replaces `use`, whose attributes and children are expanded already, by the root of `file`.
    void Include(const std::string& file, XmlNode use, Nodes& out) {
        const XmlNode* root = Document(file);
        if (!root) use.Fail("there is no layout " + file);
        Scope scope{.file = file, .content = &use.children};
        // "size=3 title" declares `size` with the default "3" and `title` without a value.
        for (const std::string_view declaration : SplitValues(root->Get("params"), " ")) {
            const size_t equals = declaration.find('=');
            auto& value = scope.parameters[std::string(declaration.substr(0, equals))];
            if (equals != declaration.npos) value = declaration.substr(equals + 1);
        }
        std::vector<XmlAttribute> overrides;
        for (XmlAttribute& attribute : use.attributes) {
            if (const auto found = scope.parameters.find(attribute.name); found != scope.parameters.end()) {
                found->second = std::move(attribute.value);
            } else {
                overrides.push_back(std::move(attribute));
            }
        }

        // Noted before `Expand`, because `PassOn` may empty `overrides`.
        const bool isOverridden = !overrides.empty();
        scope.root = root;
        scope.overrides = &overrides;
        const size_t first = out.size();
        Expand(*root, scope, out);
        for (size_t i = first; i < out.size(); ++i) {
            for (const XmlAttribute& attribute : overrides) Override(out[i], attribute);
        }
        if (out.size() != first + 1) return;
        XmlNode& object = out.back();
        if (!use.file.empty() && isOverridden) {
            object.file = use.file;
            object.line = use.line;
        }
        // Children that no `Content` element took go to the end of the object. This needs a single
        // root, hence the return above.
        std::move(use.children.begin(), use.children.end(), std::back_inserter(object.children));
    }

    const XmlNode* Document(const std::string& file) {
        // A file that isn't found is remembered as well, so the source is asked once per name.
        const auto [entry, isNew] = _documents.try_emplace(file);
        if (isNew && _source) {
            if (const std::optional<std::string> text = _source(file)) entry->second = ParseXml(*text, file);
        }
        return entry->second ? &*entry->second : nullptr;
    }

private:
    void Expand(const XmlNode& element, const Scope& scope, Nodes& out) {
        // Counts nesting across files, so a file that includes itself ends here rather than in a
        // stack overflow.
        if (++_depth > kMaxDepth) element.Fail("a layout includes itself or is nested too deeply");
        if (const std::string* repeat = element.Find("repeat")) {
            const int count = RepeatCount(element, Substitute(*repeat, scope).value_or("1"));
            // Copies the parameters, but shares the content: a `Content` element inside a repeat
            // is filled in the first round only.
            Scope numbered = scope;
            for (int i = 0; i < count; ++i) {
                numbered.parameters["i"] = std::to_string(i);
                numbered.parameters["n"] = std::to_string(i + 1);
                ExpandOnce(element, numbered, out);
            }
        } else {
            ExpandOnce(element, scope, out);
        }
        --_depth;
    }

    static int RepeatCount(const XmlNode& element, const std::string& text) {
        try {
            return Parsed<int>(text);
        } catch (const std::invalid_argument& error) {
            element.Fail(error.what());
        }
    }

    void ExpandOnce(const XmlNode& element, const Scope& scope, Nodes& out) {
        // Counts each repetition, and also elements whose condition then fails, which bounds the
        // work as well as the result.
        if (++_elementCount > kMaxElements) element.Fail("the layout is too large");
        const std::string* condition = element.Find("if");
        if (condition && !Holds(Substitute(*condition, scope).value_or(""))) return;

        XmlNode node{.tag = element.tag, .file = element.file, .line = element.line};
        for (const auto& [name, text] : element.attributes) {
            if (name == "if" || name == "repeat" || name == "params") continue;
            if (auto value = Substitute(text, scope)) node.attributes.push_back({name, std::move(*value)});
        }
        if (node.tag == "Content") return PlaceContent(node.Get("name"), *scope.content, out);
        const bool isGroup = node.tag == "Group" || node.tag == "Scene";
        // The children of a group go straight into the surrounding list, and the group itself
        // leaves no node.
        for (const XmlNode& child : element.children) Expand(child, scope, isGroup ? out : node.children);
        if (!isGroup) Resolve(std::move(node), scope, &element == scope.root, out);
    }

    /// A root that is itself a piece takes the user's attributes and children, since they may be its parameters and
    /// its content.
    static void PassOn(const Scope& scope, XmlNode& piece) {
        // `exchange` empties the lists, or `Include` would apply them again on its return and
        // double the classes.
        for (const XmlAttribute& attribute : std::exchange(*scope.overrides, {})) Override(piece, attribute);
        for (XmlNode& child : std::exchange(*scope.content, {})) piece.children.push_back(std::move(child));
    }

    void Resolve(XmlNode node, const Scope& scope, bool isRoot, Nodes& out) {
        if (node.tag == "Template") {
            XmlNode wrapper{.tag = node.tag, .file = node.file, .line = node.line};
            if (node.Find("file")) {
                IncludeNamedFile(std::move(node), wrapper.children);
            } else {
                wrapper.children = std::move(node.children);
                for (XmlNode& object : wrapper.children) {
                    for (const XmlAttribute& attribute : node.attributes) Override(object, attribute);
                }
            }
            if (wrapper.children.size() != 1) wrapper.Fail("a template holds exactly one object");
            out.push_back(std::move(wrapper));
        } else if (node.tag == "Include") {
            IncludeNamedFile(std::move(node), out);
        } else if (const std::string piece = node.tag + ".xml"; piece != scope.file && Document(piece)) {
            if (isRoot) PassOn(scope, node);
            Include(piece, std::move(node), out);
        } else {
            out.push_back(std::move(node));
        }
    }

    void IncludeNamedFile(XmlNode use, Nodes& out) {
        const std::string file(use.Get("file"));
        std::erase_if(use.attributes, [](const XmlAttribute& attribute) { return attribute.name == "file"; });
        Include(file, std::move(use), out);
    }

    static void PlaceContent(std::string_view slot, Nodes& content, Nodes& out) {
        // Moves the matching nodes to the back, keeping the order within both parts, so they can
        // be moved out and cut off together.
        const auto placed = std::stable_partition(content.begin(), content.end(),
                                                  [&](const XmlNode& node) { return node.Get("slot") != slot; });
        for (auto node = placed; node != content.end(); ++node) {
            std::erase_if(node->attributes, [](const XmlAttribute& attribute) { return attribute.name == "slot"; });
            out.push_back(std::move(*node));
        }
        content.erase(placed, content.end());
    }

    const Layouts::Source& _source;
    // Scopes and callers keep pointers to these nodes while more files are loaded; growth of an
    // `unordered_map` doesn't move its elements.
    std::unordered_map<std::string, std::optional<XmlNode>> _documents;
    int _depth = 0;
    int _elementCount = 0;
};

}  // namespace

std::vector<XmlNode> ExpandLayout(const std::string& file, const Layouts::Source& source) {
    Expander expander(source);
    // Checked here because `Include` would report the failure at its `use` node, which is blank
    // for the outermost file.
    if (!expander.Document(file)) throw XmlError("there is no layout " + file);
    Nodes nodes;
    expander.Include(file, {}, nodes);
    return nodes;
}

}  // namespace vosk
