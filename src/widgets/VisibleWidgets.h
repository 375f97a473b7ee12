#pragma once

#include <compare>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "widgets/Geometry.h"

namespace vosk {

class Widget;

/// Where and how one widget shows. Canvas units have their origin at the centre of the screen, y up.
struct VisibleWidget {
    Widget* widget;
    /// From the widget's own space (that of `Widget::LocalBox`) to canvas units.
    Affine toCanvas;
    /// The part of the canvas that it may draw on.
    Box clip;
    /// The product of its own alpha and those of the widgets above it.
    float alpha;
    int panelDepth;
    int depth;
    /// Whether it stands for the widgets below it, which the list then leaves out: a layer that draws them as one
    /// while it moves. `CollectBelow` with its clip gives them, as the list would.
    bool standsForBelow = false;
};

/// How many of the widgets that a collection keeps show in its clip.
enum class Showing : uint8_t { kAll, kNone, kSome };

/// What one collection found below a widget that has children. A widget that only moved, or changed below, is brought
/// up to date from what it kept here, so that what a move reads and writes of it lies together in four lines of
/// memory: the state, the flags and the owner's note first, then the lists that every move asks for and the state
/// given to the children, and what only changes below, a visit anew or the placing of children that came or went ask
/// for last.
struct alignas(64) CollectedWidgets {
    /// The widget's own, as the visit came to it.
    VisibleWidget state{};
    /// Where it is a piece: of which collection, since which of its visits, and at which place it was last found there,
    /// which pieces that came or went before it may have shifted. A visit of the owner that did not take it leaves it
    /// out of the owner's pieces. And how many times this one has been visited.
    const CollectedWidgets* owner = nullptr;
    uint32_t ownerVisit = 0, visit = 0;
    size_t place = 0;
    /// Whether any entry below, its own or a piece's, shows.
    bool showsAny = true;
    bool isCurrent = false;
    /// Whether it has been moved since the visit, so that its entries' origins are the state's plus their offsets.
    bool isShifted = false;
    /// Whether nothing below clipped its children, so that the same widgets moved elsewhere on the canvas may be moved
    /// with them.
    bool isMovable = true;
    /// Whether the widget chose some of its children by the clip, and which (`chosen`): moved, it is movable while it
    /// chooses the same ones there.
    bool choosesChildren = false;
    /// Whether the widget stands for all below it in the list while it moves, as it may when it folds while moving
    /// and all below move as one; then its pieces stay where they were until it unfolds. And whether everything below
    /// keeps the widget's depths and may move with it, known with the reach.
    bool isFolded = false;
    bool movesWhole = false;
    /// Whether this one is among the pieces to visit again in its owner's (`dirty`), and has moved there.
    bool isDirty = false, isMoved = false;
    /// Whether `assembled` holds, and `reach`.
    bool isAssembledCurrent = false;
    bool isReachCurrent = false;
    /// Whether the widget takes all of its children, so that one child may be visited again alone.
    bool takesAllChildren = false;
    /// How many of the entries show in their clip: while it is `kSome`, each entry tells.
    Showing showing = Showing::kSome;
    /// Whether `dirty`, `changedChildren` or `changedLeaves` may hold anything: set whenever one is noted, and cleared
    /// once all three are found empty, so that a move of one in which nothing changed reads none of their lines.
    bool mayHaveNotes = false;
    /// The assembly that last gave the entries their places in the tree's order, and for how many entries it did
    /// (see `Entry::tree`); the assembly of the ordered list in which those that show were last found, and for how many
    /// (see `Entry::foundAt`); the last pass in which it came among the pieces of another, and in which its entries
    /// were put in anew.
    uint32_t treesIn = 0, treeCount = 0;
    uint32_t foundIn = 0, foundCount = 0;
    uint32_t arrivedIn = 0, splicedIn = 0;
    /// In tree order, but for the pieces: each widget that the visit came to, whether it shows or not, so that a move
    /// may take it out of view and bring it back. Their origins are those that the visit found; since a move, each is
    /// the state's origin plus its entry's offset.
    std::vector<VisibleWidget> list;
    /// What a move, a refresh and the ordered list ask of each entry of `list`, side by side, so that one moved entry
    /// is one short record.
    struct Entry {
        /// Where it lies from the state's origin, as the visit found it.
        Vec2 offset{};
        /// Where the ordered list keeps its entry, as it was last found there (while `foundCount` holds it): changes in
        /// place move only the list's order, and leave each entry that stays where it is kept.
        uint32_t foundAt = 0;
        /// Whether it shows within its clip, while `showing` is `kSome`.
        uint8_t shows = 0;
        /// Its place in the tree's order as the ordered list knows it (while `treeCount` holds it).
        uint64_t tree = 0;
        /// Its widget, as in `list`, which tells that the entry where it was last found is still its own.
        const Widget* widget = nullptr;
        /// Its widget's box in canvas units, as the visit found it, but for the origin: the centre's steps along each
        /// axis, and half the upright size, so that a move finds the bounds at a new origin as a visit would.
        Vec2 centreX{}, centreY{}, halfReach{};

        /// The upright bounds of its box with its origin at `origin`.
        Box BoundsAt(Vec2 origin) const {
            const Vec2 centre = origin + centreX + centreY;
            return {centre - halfReach, centre + halfReach};
        }
    };
    std::vector<Entry> entries;
    /// What the entries of `list` may draw on, and with those of the pieces, from the state's origin.
    Box reach;
    /// The widgets below that keep their own, each in its place: before entry `before` of `list`. What finding one
    /// and a move or a refresh of it read and write, its widget, offset, freshness and place in `assembled`, come
    /// first, within 32 bytes, which lie in one line of memory wherever in a line the piece starts; then what a pass
    /// over all of them reads.
    struct Piece {
        Widget* widget;
        /// Where the piece's own state lies from that of this one.
        Vec2 offset{};
        /// Where its entries lie in `assembled`, and whether it may have changed since that assembly.
        uint32_t assembledBegin = 0, assembledEnd = 0;
        bool isFresh = true;
        /// The stretch of the tree's order that its collection held when it was placed here, and the assembly that
        /// gave it, so that its entries may be taken out of the ordered list once it has gone.
        uint32_t rangeIn = 0;
        /// The pass in which its collection last came among the pieces of another, as that collection notes it, kept
        /// here so that a pass over the pieces need not go into each.
        uint32_t arrivedIn = 0;
        uint64_t treeBegin = 0, treeEnd = 0;
        /// What the widget keeps, while it is alive.
        CollectedWidgets* kept;
        /// Its object, and the widget itself as it may have gone since.
        const SceneObject* object;
        Ref<Widget> alive;
        size_t before;
    };
    std::vector<Piece> pieces;
    /// The state that it gives its children, whose origin a move writes as it writes the state's, in the line of
    /// memory of the pieces, which a move reads too; the lists of changes below come after it.
    VisibleWidget inner{};
    /// Where it lies in the tree's order as the ordered list knows it, so that what comes, goes or changes below it is
    /// put in or taken out of that list in place: a stretch of that order for all below it, and the assembly that gave
    /// it; each entry's place within it is its entry's `tree`. A visit of its owner copies these into its piece.
    uint64_t treeBegin = 0, treeEnd = 0;
    uint32_t rangeIn = 0;
    /// The pieces to visit again, the rest being as they were: each widget with what a visit of it reads first, its
    /// object and what it keeps, which live as long as it does, so that a pass over many that only moved asks for
    /// each one's memory at once and ahead, rather than one after the other.
    struct DirtyPiece {
        Ref<Widget> alive;
        Widget* widget;
        const SceneObject* object;
        CollectedWidgets* kept;
        /// Where it was among the pieces when it was marked, which those that came or went since may have shifted.
        size_t place;
    };
    std::vector<DirtyPiece> dirty;
    /// Children that came, went, showed, hid or moved among their siblings since the visit, which the next one places
    /// among the pieces alone while the others stay as they are.
    std::vector<Ref<const SceneObject>> changedChildren;
    /// Leaves right below the widget, entries of `list`, that moved or changed their look since the visit: the next
    /// one gives each its entry anew alone, as long as each keeps its depth. Each comes with its widget and object,
    /// which live as long as it does, so that what giving it anew reads of them is asked for at once, while the handle
    /// is still being tested, rather than one after the other.
    struct ChangedLeaf {
        Ref<Widget> alive;
        Widget* widget;
        const SceneObject* object;
    };
    std::vector<ChangedLeaf> changedLeaves;
    /// What the entries of `list` may draw on, from the state's origin, which a move asks for only once `reach` is
    /// out of date.
    Box ownReach;
    /// The children that the widget chose by the clip.
    std::vector<const SceneObject*> chosen;
    /// For one of many pieces: what the last assembly listed below it, in tree order, and whether that holds for the
    /// pieces that are not fresh, so that the next assembly takes theirs from here without going into them.
    std::vector<VisibleWidget> assembled;
    /// The round of the changed children that the placing takes at once, kept with its room so that neither list
    /// grows anew each time.
    std::vector<Ref<const SceneObject>> childrenToPlace;
    /// Of the changed children, the ones that were pieces when they changed, and where: the next placing takes these
    /// pieces out, whichever collection the widget's own has become a piece of since, as it does when it went over to
    /// another layer that was collected first.
    struct NotedPiece {
        size_t place;
        const Widget* widget;
    };
    std::vector<NotedPiece> notedPieces;
    /// Whether a child whose collection another one holds changed, so that a piece that went unnoted may lie among
    /// the pieces, to be looked for among them all when a child has gone.
    bool mayHoldUnnoted = false;
    /// Empty: the storage that the next visit lists the pieces into.
    std::vector<Piece> sparePieces;
    /// The list before the last visit, with what showed of it.
    std::vector<VisibleWidget> previous;
    std::vector<uint8_t> previousShows;
};

/// The entries of a collection in their order, back to front, each read where the collection keeps it: as the list
/// changes from one frame to the next the entries stay where they are and only their order moves. A list of entries
/// side by side is one too.
class VisibleList {
public:
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = VisibleWidget;
        using difference_type = std::ptrdiff_t;
        using pointer = const VisibleWidget*;
        using reference = const VisibleWidget&;

        Iterator() = default;
        Iterator(const VisibleWidget* entries, const uint32_t* order, size_t at)
            : _entries(entries), _order(order), _at(at) {}
        reference operator*() const { return _order ? _entries[_order[_at]] : _entries[_at]; }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type n) const { return *(*this + n); }
        Iterator& operator++() { return ++_at, *this; }
        Iterator operator++(int) { return {_entries, _order, _at++}; }
        Iterator& operator--() { return --_at, *this; }
        Iterator operator--(int) { return {_entries, _order, _at--}; }
        Iterator& operator+=(difference_type n) { return _at += n, *this; }
        Iterator& operator-=(difference_type n) { return _at -= n, *this; }
        friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
        friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
        friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const Iterator& a, const Iterator& b) {
            return static_cast<difference_type>(a._at) - static_cast<difference_type>(b._at);
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._at == b._at; }
        friend auto operator<=>(const Iterator& a, const Iterator& b) { return a._at <=> b._at; }

    private:
        const VisibleWidget* _entries = nullptr;
        const uint32_t* _order = nullptr;
        size_t _at = 0;
    };

    VisibleList() = default;
    /// The entries at `order[0]`, `order[1]`... of `entries`.
    VisibleList(const VisibleWidget* entries, const uint32_t* order, size_t size)
        : _entries(entries), _order(order), _size(size) {}
    VisibleList(std::span<const VisibleWidget> entries) : _entries(entries.data()), _size(entries.size()) {}
    VisibleList(const std::vector<VisibleWidget>& entries) : VisibleList(std::span<const VisibleWidget>(entries)) {}

    size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const VisibleWidget& operator[](size_t at) const { return _order ? _entries[_order[at]] : _entries[at]; }
    Iterator begin() const { return {_entries, _order, 0}; }
    Iterator end() const { return {_entries, _order, _size}; }
    std::reverse_iterator<Iterator> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<Iterator> rend() const { return std::reverse_iterator(begin()); }

private:
    const VisibleWidget* _entries = nullptr;
    const uint32_t* _order = nullptr;
    size_t _size = 0;
};

/// Brings layout up to date and lists the active widgets of every canvas that are not clipped away, back to front.
/// Fully transparent ones are listed too, since they still take touches. The list holds until the next call. On an
/// unchanged screen it is the list of the last call, so that layout, drawing and touches share one collection a frame.
VisibleList CollectVisibleWidgets();

/// The time that the collections themselves have taken in this run, in seconds: visiting the widgets, arranging
/// those that ask for it on the way, and ordering the list, but not the canvases' own layout.
double CollectionSeconds();

/// What a visit would list below `shown`, an entry of the list, if nothing above it clipped: each with its own clip
/// within `clip`. It leaves what the collection keeps alone.
void CollectBelow(const VisibleWidget& shown, const Box& clip, std::vector<VisibleWidget>& list);

/// A widget has changed in a way that its objects do not report: its alpha, depth, clipping or arrangement.
void NoteWidgetChange(Widget& changed);
/// A widget is being destroyed.
void NoteWidgetGone();
/// A child of `parent` came, went, showed, hid or moved among its siblings.
void NoteChildShowing(Widget& parent, const SceneObject& child);
/// What the canvases' objects report; see `SceneObject::ReportChanges`.
void NoteObjectChange(SceneObject& changed, SceneObject::Change change, const SceneObject* child);

/// Something has changed that the frame's layout step must look at.
void RequestLayoutPass();
/// Whether anything has asked for layout since the widgets were last all laid out.
bool IsLayoutPassRequested();
/// The frame's layout step. It does nothing on an unchanged screen.
void RunLayoutPass();

}  // namespace vosk
