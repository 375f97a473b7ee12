#include "widgets/VisibleWidgets.h"

#include <array>
#include <chrono>
#include <numeric>
#include <span>
#include <type_traits>

#include "platform/RunState.h"
#include "widgets/CachedLayer.h"
#include "widgets/Canvas.h"
#include "widgets/ScrollView.h"

namespace vosk {
namespace {

/// Shadows and glows reach this far beyond a widget's box.
constexpr float kOverhang = 32;

/// The entries of the ordered list, each kept where it was put (`visible`), and their order: the places of `listSize`
/// entries from `listHead` on in `listOrder`, with room on either side that a change in place takes from, so that the
/// longest stretch that keeps its order stays where it is. A change in place moves only the order and the keys, and
/// the entries that went leave their places free for those that come.
RunState<std::vector<VisibleWidget>> visible, sorted;
RunState<std::vector<uint32_t>> listOrder, listOrderSpares, freePlaces;
RunState<size_t> listHead, listSize;
/// Where each entry of the last assembly went in the ordered list.
RunState<std::vector<uint32_t>> orderOfAssembly;
RunState<bool> isPassRequested;
RunState<double> collectionSeconds;

/// A stretch of the ordered list that a change in place kept whole: where it was, and where it went.
struct Stretch {
    uint32_t begin, end, to;
};

/// What the list was collected from, besides the widgets, whose changes clear `isListCurrent`.
struct Collected {
    bool isListCurrent = false;
    std::vector<Canvas*> canvases;
    Box bounds;
    /// Marks of one period between passes; see `MarkStale`.
    uint32_t epoch = 1;
    bool isCollecting = false;
    /// The widgets that changed while the pass ran, which the next pass must visit again.
    struct Change {
        Ref<Widget> widget;
        bool moved;
        /// The child of the widget that came, went, showed or hid, if that was the change.
        Ref<const SceneObject> child = nullptr;
    };
    std::vector<Change> changedDuringPass;
    /// What the canvases hold, as each is a piece of it.
    CollectedWidgets top;
    /// The number of the last assembly, and whether its list and order may be brought up to date in place.
    uint32_t assembly = 0;
    bool isOrderKnown = false;
    /// Whether the ordered list knows the tree's place of each of its entries, so that it may be brought up to date
    /// in place; and the number of this pass.
    bool isSpliceKnown = false;
    uint32_t pass = 0;
    /// Whether what changed shape in this pass may be put in the ordered list in place, each alone: collections with
    /// no pieces whose entries changed, pieces that came to a layer and pieces that went, as the stretches of the
    /// tree's order that they held.
    bool mayReshape = false;
    std::vector<CollectedWidgets*> reshaped, arrivedAt;
    /// Where each piece that came in this pass went among its layer's pieces, as the visit of the layer that placed it
    /// left them; a layer that placed pieces twice in one pass is not noted here, and its pieces are looked for.
    struct Arrived {
        const CollectedWidgets* layer;
        uint32_t visit;
        uint32_t place;
    };
    std::vector<Arrived> arrived;
    std::vector<std::pair<uint64_t, uint64_t>> removed;
    /// Where the last change in place moved each stretch of the ordered list that it kept whole.
    std::vector<Stretch> moved;
    /// Whether this pass has found the same widgets in the same order, at the same depths, showing as they did: then
    /// the list is the last one with new states for the collections that this pass visited or moved.
    bool keepsShape = false;
    std::vector<CollectedWidgets*> restated;
    /// Of those, the collections with no pieces that only moved, with the same entries in view: their entries keep
    /// their places in the list, and only their origins change.
    std::vector<CollectedWidgets*> shifted;
    /// The layers that stand for their widgets in the list, as this pass and the one before left them.
    std::vector<Ref<Widget>> folded, wasFolded;
    /// Whether every collection came up to date within its owner's visit this pass, so that what the owners kept of
    /// their last assembly holds for the pieces they did not refresh.
    bool mayTakeAssembled = true;

    /// Empties the lists of what changed in a pass: as a pass begins, and once the ordered list has taken them in.
    void ForgetPassChanges() {
        restated.clear();
        shifted.clear();
        reshaped.clear();
        arrivedAt.clear();
        arrived.clear();
        removed.clear();
    }
};
RunState<Collected> collected;

constexpr size_t kNoPiece = SIZE_MAX;
/// How far ahead of the piece that a refresh brings up to date it asks for the memory of the next.
constexpr size_t kDirtyAhead = 4;
/// From this many pieces on, a collection keeps what an assembly listed below it.
constexpr size_t kLeastAssembledPieces = 32;
/// How far ahead of the collection whose entries in the ordered list take their new origins it asks for the memory of
/// those that follow, in three steps, each as soon as the one before has brought the address: what the collection
/// keeps, its entries, and theirs in the ordered list.
constexpr size_t kKeptAhead = 12, kEntriesAhead = 8, kFoundAhead = 4;
/// The same for those that only moved, which do so little with each that the memory must be asked for further ahead.
constexpr size_t kMovedKeptAhead = 24, kMovedEntriesAhead = 16, kMovedFoundAhead = 8;
/// The least room that the ordered list keeps on either side when it outgrows what it has.
constexpr size_t kLeastListRoom = 64;

/// Whether changes below a collection wait in its notes: pieces to visit again, children to place, leaves to give
/// anew. Their lists are read only while some may.
bool HasNotes(const CollectedWidgets& kept) {
    return kept.mayHaveNotes && (!kept.dirty.empty() || !kept.changedChildren.empty() || !kept.changedLeaves.empty());
}

/// Where `widget`, whose collection is `piece`, is among the pieces of `owner`, if it is one: near the place where it
/// was last found, since pieces that came or went before it shift it by a few. The search starts `shift` places on
/// from there, where the caller expects those to have moved it.
size_t FindPiece(const CollectedWidgets& owner, CollectedWidgets& piece, const Widget& widget, ptrdiff_t shift = 0) {
    if (piece.owner != &owner || piece.ownerVisit != owner.visit || owner.pieces.empty()) return kNoPiece;
    const std::vector<CollectedWidgets::Piece>& pieces = owner.pieces;
    const size_t hint = std::min(
        static_cast<size_t>(std::max<ptrdiff_t>(static_cast<ptrdiff_t>(piece.place) + shift, 0)), pieces.size() - 1);
    for (size_t distance = 0; distance <= hint || hint + distance < pieces.size(); ++distance) {
        if (hint + distance < pieces.size() && pieces[hint + distance].widget == &widget) {
            return piece.place = hint + distance;
        }
        if (distance != 0 && distance <= hint && pieces[hint - distance].widget == &widget) {
            return piece.place = hint - distance;
        }
    }
    return kNoPiece;
}

/// Notes that the entries of a collection changed their shape: with no pieces of its own, now or before, it is put in
/// the ordered list anew alone.
void NoteReshaped(CollectedWidgets& kept, bool hadPieces = false) {
    Collected& pass = *collected;
    pass.keepsShape = false;
    if (!pass.mayReshape) return;
    if (hadPieces || !kept.pieces.empty() || kept.isFolded) {
        pass.mayReshape = false;
    } else {
        pass.reshaped.push_back(&kept);
    }
}

/// Whether a collection may place a child that came, went, showed, hid or moved among its siblings alone, leaving
/// the other pieces as they are: it is current, takes all the widget's children, and lists nothing else of its own.
bool PlacesChildrenAlone(const CollectedWidgets& kept) {
    return kept.isCurrent && kept.takesAllChildren && !kept.isFolded && kept.list.size() == 1;
}

/// Notes a child of the widget whose collection is `kept` to be placed alone. A child that is one of its pieces is
/// found among them now, while the collection still owns it: one that leaves may be taken by the collection that it
/// goes to before this one is brought up to date. However often one changes before the next collection, and however
/// many come and go, the notes stay within a few times the widget's children: past that they are taken once each, all
/// that went as one, and when that leaves too many the widget is visited anew.
void NoteChangedChild(CollectedWidgets& kept, const SceneObject& parent, const SceneObject& child) {
    std::vector<Ref<const SceneObject>>& changed = kept.changedChildren;
    changed.emplace_back(child);
    kept.mayHaveNotes = true;
    std::vector<CollectedWidgets::NotedPiece>& noted = kept.notedPieces;
    if (Widget* widget = Widget::Of(child)) {
        CollectedWidgets* piece = widget->Collection().kept.get();
        if (const size_t at = piece ? FindPiece(kept, *piece, *widget) : kNoPiece; at != kNoPiece) {
            noted.push_back({at, widget});
        } else if (piece && piece->owner && piece->owner != &kept) {
            // One that another collection holds may have been left here by a move that failed.
            kept.mayHoldUnnoted = true;
        }
    }
    const size_t most = 2 * parent.Children().size() + 16;
    if (changed.size() <= most) return;
    std::ranges::sort(changed, {}, &Ref<const SceneObject>::Get);
    changed.erase(std::ranges::unique(changed, {}, &Ref<const SceneObject>::Get).begin(), changed.end());
    std::ranges::sort(noted, {}, &CollectedWidgets::NotedPiece::place);
    noted.erase(std::ranges::unique(noted, {}, &CollectedWidgets::NotedPiece::place).begin(), noted.end());
    if (changed.size() > most / 2) {
        changed.clear();
        noted.clear();
        kept.isCurrent = false;
    }
}

/// Whether `child` is a leaf right below the widget of a collection that may give it its entry anew alone.
bool IsLeafOf(const CollectedWidgets& kept, const Widget& child) {
    return kept.isCurrent && kept.takesAllChildren && !kept.isFolded && child.Object().Children().empty() &&
           child.Object().Parent() == &kept.state.widget->Object();
}

/// Tells `parent` that `child` must be visited again. A child that keeps its own collection, as a piece of the
/// parent's, is visited again alone; so is a child of one that places its children alone, which then places it.
/// Any other change below the parent changes the parent's own list.
void TellParent(Widget& parent, Widget& child, bool moved) {
    CollectedWidgets* kept = parent.Collection().kept.get();
    if (!kept) return;
    CollectedWidgets* piece = child.Collection().kept.get();
    const size_t place = piece ? FindPiece(*kept, *piece, child) : kNoPiece;
    const bool isPiece = place != kNoPiece;
    if (isPiece && kept->takesAllChildren) {
        piece->isMoved |= moved;
        if (!std::exchange(piece->isDirty, true)) {
            kept->dirty.push_back({child, &child, &child.Object(), piece, place});
            kept->mayHaveNotes = true;
        }
        return;
    }
    if (!isPiece && child.Object().Parent() == &parent.Object() && PlacesChildrenAlone(*kept)) {
        return NoteChangedChild(*kept, parent.Object(), child.Object());
    }
    if (!piece && IsLeafOf(*kept, child)) {
        // Once in a period between passes, however often it changes, even while no pass comes.
        if (child.Collection().staleEpoch != collected->epoch) {
            kept->changedLeaves.push_back({child, &child, &child.Object()});
            kept->mayHaveNotes = true;
        }
        return;
    }
    kept->isCurrent = false;
}

/// Marks the widgets above `changed` as having it to visit again. A widget marked in this epoch has had its
/// ancestors marked too, so the walk stops there; one marked in an earlier epoch may have been left out of the pass
/// in between while its ancestors were collected anew, so the walk goes on through it.
void MarkAbove(Widget& changed, bool moved, const SceneObject* child = nullptr) {
    Collected& state = *collected;
    state.isListCurrent = false;
    // One being made has not been collected yet, and may not have its object.
    if (!changed.IsCreated()) return;
    if (state.isCollecting) state.changedDuringPass.push_back({changed, moved, child});
    for (Widget* widget = &changed; widget;) {
        Widget* parent = widget->ParentWidget();
        if (parent) TellParent(*parent, *widget, moved);
        moved = false;
        Widget::CollectionState& collection = widget->Collection();
        if (collection.staleEpoch == state.epoch) return;
        collection.staleEpoch = state.epoch;
        widget = parent;
    }
}

/// Marks the widget's collection as out of date, and the widgets above as having it to visit again.
void MarkStale(Widget& changed) {
    if (changed.IsCreated() && changed.Collection().kept) changed.Collection().kept->isCurrent = false;
    MarkAbove(changed, false);
}

Widget* NearestWidget(SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (Widget* widget = Widget::Of(*object)) return widget;
    }
    return nullptr;
}

bool IsSameState(const VisibleWidget& a, const VisibleWidget& b) {
    return a.toCanvas.xAxis == b.toCanvas.xAxis && a.toCanvas.yAxis == b.toCanvas.yAxis &&
           a.toCanvas.origin == b.toCanvas.origin && a.clip == b.clip && a.alpha == b.alpha &&
           a.panelDepth == b.panelDepth && a.depth == b.depth;
}

/// Beyond this many distinct depths a comparison sort is quicker than counting them.
constexpr size_t kMostCountedDepths = 32;

using DepthKey = std::pair<int, int>;

DepthKey KeyOf(const VisibleWidget& widget) { return {widget.panelDepth, widget.depth}; }

struct DepthRun {
    size_t bucket, begin, end;
};
struct DepthBucket {
    DepthKey key;
    size_t count;
};
RunState<std::vector<DepthRun>> depthRuns;
RunState<std::vector<DepthBucket>> depthBuckets;
RunState<std::vector<size_t>> depthOrder, depthPlaces;

/// Slots that find a depth's bucket, twice as many as the depths that are counted, so that most look-ups hit at once.
constexpr size_t kDepthSlots = 2 * kMostCountedDepths;
static_assert((kDepthSlots & (kDepthSlots - 1)) == 0);

size_t SlotOf(DepthKey key) {
    const uint32_t mixed =
        static_cast<uint32_t>(key.first) * 0x9E3779B1u ^ static_cast<uint32_t>(key.second) * 0x85EBCA77u;
    return (mixed ^ mixed >> 16) & (kDepthSlots - 1);
}

/// Orders the list by panel depth, then depth, keeping tree order among equals, as a stable sort does. A screen has
/// few distinct depths, and neighbours mostly share theirs, so the runs of equal depths are counted and moved whole
/// rather than compared. With `notesOrder`, it notes where each entry went.
void SortBackToFront(std::vector<VisibleWidget>& list, bool notesOrder) {
    std::vector<uint32_t>& order = *orderOfAssembly;
    order.resize(notesOrder ? list.size() : 0);
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    collected->isOrderKnown = notesOrder;
    const auto isBefore = [](const VisibleWidget& a, const VisibleWidget& b) { return KeyOf(a) < KeyOf(b); };
    // Kept from one frame to the next, so that a long list of short runs does not grow them anew each time.
    std::vector<DepthRun>& runs = *depthRuns;
    std::vector<DepthBucket>& buckets = *depthBuckets;
    runs.clear();
    buckets.clear();
    // Each slot holds one more than the index of the bucket that it finds, or 0. A plate's parts cycle through several
    // depths, so that the bucket of a run is seldom one of the last two.
    std::array<uint8_t, kDepthSlots> slots{};
    bool isSorted = true;
    for (size_t begin = 0, end; begin < list.size(); begin = end) {
        const DepthKey key = KeyOf(list[begin]);
        for (end = begin + 1; end < list.size() && KeyOf(list[end]) == key;) ++end;
        if (!runs.empty() && key < buckets[runs.back().bucket].key) isSorted = false;
        size_t slot = SlotOf(key);
        while (slots[slot] != 0 && buckets[slots[slot] - 1u].key != key) slot = (slot + 1) & (kDepthSlots - 1);
        if (slots[slot] == 0) {
            if (buckets.size() == kMostCountedDepths) {
                collected->isOrderKnown = false;
                return std::stable_sort(list.begin(), list.end(), isBefore);
            }
            buckets.push_back({key, 0});
            slots[slot] = static_cast<uint8_t>(buckets.size());
        }
        const size_t found = slots[slot] - 1u;
        buckets[found].count += end - begin;
        runs.push_back({found, begin, end});
    }
    if (isSorted) return;
    // Each bucket's first place in the sorted list, by the order of the keys.
    std::vector<size_t>& keys = *depthOrder;
    std::vector<size_t>& next = *depthPlaces;
    keys.resize(buckets.size());
    next.resize(buckets.size());
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = i;
    std::ranges::sort(keys, [&](size_t a, size_t b) { return buckets[a].key < buckets[b].key; });
    size_t place = 0;
    for (const size_t bucket : keys) {
        next[bucket] = place;
        place += buckets[bucket].count;
    }
    std::vector<VisibleWidget>& out = *sorted;
    out.resize(list.size());
    for (const DepthRun& run : runs) {
        std::copy(list.begin() + run.begin, list.begin() + run.end, out.begin() + next[run.bucket]);
        if (notesOrder) {
            for (size_t i = run.begin; i < run.end; ++i)
                order[i] = static_cast<uint32_t>(next[run.bucket] + i - run.begin);
        }
        next[run.bucket] += run.end - run.begin;
    }
    list.swap(out);
}

/// What a widget adds to the state that it is reached with, once it is laid out: its alpha and depth, and a panel's
/// own depth, under which the depths below count afresh.
void Enter(Widget& widget, VisibleWidget& state) {
    widget.ArrangeIfNeeded();
    state.alpha *= widget.Alpha() * widget.Fade();
    state.depth += widget.Depth();
    if (const std::optional<int> depth = widget.PanelDepth()) {
        state.panelDepth = *depth;
        state.depth = 0;
    }
}

/// The transform of a turned object, apart, so that the upright one that nearly every widget has is worked out where
/// it is asked for.
[[gnu::noinline]] Affine TurnedTransform(const SceneObject& object) {
    const Vec3 scale = object.LocalScale();
    const Quat rotation = object.LocalRotation();
    return {Vec2(rotation * Vec3(scale.x, 0, 0)), Vec2(rotation * Vec3(0, scale.y, 0)), Vec2(object.LocalPosition())};
}

inline Affine LocalTransform(const SceneObject& object) {
    if (object.LocalRotation().w != 1) [[unlikely]]
        return TurnedTransform(object);
    const Vec3 scale = object.LocalScale();
    return {{scale.x, 0}, {0, scale.y}, Vec2(object.LocalPosition())};
}

void VisitObject(const SceneObject& object, VisibleWidget state, CollectedWidgets& into);
/// What a widget's collection held before it is visited again: the pieces that neither changed nor moved are taken
/// as they were, without a visit, as long as the widget gives its children what it gave them before.
struct Earlier {
    std::vector<CollectedWidgets::Piece> pieces;
    VisibleWidget inner;
    bool tookAllChildren;
    size_t next = 0;

    /// The piece of `child`, if it may be taken as it was: unchanged, and given the state that it was given.
    const CollectedWidgets::Piece* Take(const SceneObject& child, const VisibleWidget& state) {
        // A child that went leaves a gap of one or two.
        for (size_t at = next; at < pieces.size() && at < next + 3; ++at) {
            if (pieces[at].object != &child) continue;
            // Another object may have come where one that went was.
            if (!pieces[at].alive) return nullptr;
            const CollectedWidgets* kept = pieces[at].kept;
            if (!kept || !kept->isCurrent || kept->isDirty || HasNotes(*kept)) return nullptr;
            // Layout may have moved it during this visit, before it could tell; and a move of the widget that failed
            // below, or a layer that stood for its widgets, may have left it where it was.
            const Affine toCanvas = state.toCanvas * LocalTransform(child);
            if (!(toCanvas.origin == kept->state.toCanvas.origin && toCanvas.xAxis == kept->state.toCanvas.xAxis &&
                  toCanvas.yAxis == kept->state.toCanvas.yAxis)) {
                return nullptr;
            }
            next = at + 1;
            return &pieces[at];
        }
        return nullptr;
    }
};

void VisitContent(Widget& widget, VisibleWidget state, CollectedWidgets& into, CollectedWidgets* self,
                  Earlier* earlier = nullptr);

/// Whether `to` is `from` moved on the canvas, and nothing else.
bool IsMoveOf(const VisibleWidget& from, const VisibleWidget& to) {
    return from.toCanvas.xAxis == to.toCanvas.xAxis && from.toCanvas.yAxis == to.toCanvas.yAxis &&
           from.clip == to.clip && from.alpha == to.alpha && from.panelDepth == to.panelDepth && from.depth == to.depth;
}

/// A reach that also holds `box`. A box with no place, where a part's place is not a number, shows in no clip, yet a
/// union would leave it out and the reach would tell that it shows: then the reach is the whole plane, which neither
/// lies within a clip nor misses it, so that each entry is asked.
Box ReachWith(const Box& reach, const Box& box) {
    if (glm::any(glm::isnan(box.min)) || glm::any(glm::isnan(box.max))) return {Vec2(-INFINITY), Vec2(INFINITY)};
    return reach.Union(box);
}

/// Moves what a widget keeps to `origin`, as a visit there would find it: the same widgets, each showing or not where
/// it went, as long as each widget below still takes all its children. When that fails, the widget's collection and
/// those on the way to the failure are out of date; what was moved before it is consistent and may be taken as it is.
/// Where the widgets that a widget keeps may draw, from its origin.
const Box& ReachOf(CollectedWidgets& kept) {
    if (kept.isReachCurrent) return kept.reach;
    kept.reach = kept.ownReach;
    const DepthKey key = kept.list.empty() ? DepthKey{} : KeyOf(kept.list.front());
    kept.movesWhole = kept.isMovable && !kept.choosesChildren &&
                      std::ranges::all_of(kept.list, [&](const VisibleWidget& entry) { return KeyOf(entry) == key; });
    for (const CollectedWidgets::Piece& piece : kept.pieces) {
        CollectedWidgets& below = *piece.kept;
        const Box& reach = ReachOf(below);
        kept.reach = ReachWith(kept.reach, {reach.min + piece.offset, reach.max + piece.offset});
        kept.movesWhole = kept.movesWhole && below.movesWhole && KeyOf(below.list.front()) == key;
    }
    kept.isReachCurrent = true;
    return kept.reach;
}

using Entry = CollectedWidgets::Entry;

/// Keeps the box of an entry's widget, in its own space, with the axes of `toCanvas`, as `Entry::BoundsAt` gives it
/// back: those are the steps that `Affine::Apply` takes from the origin, so that the bounds at any origin are those
/// that a visit would find there.
void KeepBox(Entry& entry, const Affine& toCanvas, const Box& box) {
    const Vec2 half = box.Size() * 0.5f, centre = box.Center();
    entry.centreX = toCanvas.xAxis * centre.x;
    entry.centreY = toCanvas.yAxis * centre.y;
    entry.halfReach = glm::abs(toCanvas.xAxis * half.x) + glm::abs(toCanvas.yAxis * half.y);
}

/// Lists a widget that a visit came to in the collection that it fills, over what the entry there held before.
void AddEntry(CollectedWidgets& into, const VisibleWidget& state, bool shows) {
    into.list.push_back(state);
    if (into.entries.size() < into.list.size()) into.entries.resize(into.list.size());
    Entry& entry = into.entries[into.list.size() - 1];
    entry.shows = shows;
    entry.widget = state.widget;
}

/// Whether an entry of a collection shows.
bool Shows(const CollectedWidgets& kept, size_t i) {
    return kept.showing == Showing::kSome ? kept.entries[i].shows != 0 : kept.showing == Showing::kAll;
}

/// Notes whether anything that a collection keeps shows, once its entries and its pieces are current, given whether
/// any of its own entries does.
void NoteShowing(CollectedWidgets& kept, bool ownShow) {
    const bool showedAny = kept.showsAny;
    kept.showsAny = ownShow || std::ranges::any_of(kept.pieces, [](const CollectedWidgets::Piece& piece) {
                        return piece.kept->showsAny;
                    });
    // Whether a collection shows at all decides whether the assembly goes into it.
    if (kept.showsAny != showedAny) NoteReshaped(kept);
}

void NoteShowing(CollectedWidgets& kept) {
    NoteShowing(kept, kept.showing == Showing::kSome
                          ? std::ranges::any_of(kept.entries, [](const Entry& entry) { return entry.shows != 0; })
                          : kept.showing == Showing::kAll && !kept.list.empty());
}

/// Whether a visit that gave a widget's collection anew kept its shape: the same widgets in the same order, the same
/// pieces at the same places, at the same depths, showing as before. Only their places, clips and alphas may differ.
bool KeepsShape(const CollectedWidgets& kept, Showing before, const std::vector<CollectedWidgets::Piece>& pieces) {
    if (kept.list.size() != kept.previous.size() || kept.pieces.size() != pieces.size()) return false;
    for (size_t i = 0; i < kept.list.size(); ++i) {
        const VisibleWidget &now = kept.list[i], &then = kept.previous[i];
        const bool showed = before == Showing::kSome ? kept.previousShows[i] != 0 : before == Showing::kAll;
        if (now.widget != then.widget || now.panelDepth != then.panelDepth || now.depth != then.depth ||
            (kept.entries[i].shows != 0) != showed) {
            return false;
        }
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (kept.pieces[i].widget != pieces[i].widget || kept.pieces[i].before != pieces[i].before) return false;
    }
    return true;
}

/// Room for rounding, in canvas units, by which a collection's reach must clear the edges of its clip before all its
/// widgets are known to show, or none, without asking each.
constexpr float kReachSlack = 1;

/// How many of the widgets that a collection keeps show at `origin`, as far as its reach tells, within a clip that
/// nothing below narrows. The reach holds each one's box grown by the overhang, as the test of each one grows it. So
/// none shows while the reach misses the clip; and all do while the reach lies within the clip grown by twice the
/// overhang, since each grown box, at least twice the overhang across, then starts and ends within that and overlaps
/// the clip itself. Widgets near the edges of a small clip, such as the points of a map, are thus not asked one by one.
Showing ShowingAt(CollectedWidgets& kept, Vec2 origin, const Box& clip) {
    const Box& own = kept.isReachCurrent ? kept.reach : ReachOf(kept);
    const Box at = Box{own.min + origin, own.max + origin};
    const Box within = clip.Grown(Vec2(2 * kOverhang - kReachSlack));
    if (at.min.x >= within.min.x && at.min.y >= within.min.y && at.max.x <= within.max.x && at.max.y <= within.max.y) {
        return Showing::kAll;
    }
    return at.Grown(Vec2(kReachSlack)).Overlaps(clip) ? Showing::kSome : Showing::kNone;
}

bool MoveKept(CollectedWidgets& kept, Vec2 origin, Showing showing = Showing::kSome, bool mayFold = true) {
    // Every entry below goes elsewhere.
    kept.isAssembledCurrent = false;
    if (!kept.isMovable || HasNotes(kept)) return kept.isCurrent = false;
    kept.mayHaveNotes = false;
    kept.state.toCanvas.origin = origin;
    kept.inner.toCanvas.origin = origin;
    // Nothing below clips, so every entry has the clip of the state.
    const Box& clip = kept.state.clip;
    if (showing == Showing::kSome) showing = ShowingAt(kept, origin, clip);
    // A widget that chooses its children by the clip is asked again, as a visit would, unless none of them would
    // show: then it is asked once they may. Where it chooses those that it chose, the same widgets show.
    if (showing != Showing::kNone) {
        const Box reach = kept.state.toCanvas.Inverse().Apply(kept.state.clip.Grown(Vec2(kOverhang)));
        const std::span<SceneObject* const> chosen = kept.state.widget->ChildrenWithin(reach);
        if (kept.choosesChildren) {
            if (!std::ranges::equal(chosen, kept.chosen)) return kept.isCurrent = false;
        } else {
            const std::span<SceneObject* const> children = kept.state.widget->Object().Children();
            if (chosen.data() != children.data() || chosen.size() != children.size()) return kept.isCurrent = false;
        }
    }
    // The entries' origins follow from the state's as they are taken; only those that may show or not are asked.
    Collected& pass = *collected;
    const Showing before = kept.showing;
    const size_t count = kept.list.size();
    bool flips = false, ownShow = showing == Showing::kAll && count != 0;
    if (showing == Showing::kSome) {
        Entry* const entries = kept.entries.data();
        const bool showedAll = before == Showing::kAll, askEach = before == Showing::kSome;
        for (size_t i = 0; i < count; ++i) {
            // As a visit does, from the box that it found.
            Entry& entry = entries[i];
            const bool shows = entry.BoundsAt(origin + entry.offset).Grown(Vec2(kOverhang)).Overlaps(clip);
            flips |= shows != (askEach ? entry.shows != 0 : showedAll);
            ownShow |= shows;
            entry.shows = shows;
        }
    } else if (before != showing && count != 0) {
        const bool shows = showing == Showing::kAll;
        for (size_t i = 0; i < count && !flips; ++i) flips = Shows(kept, i) != shows;
    }
    kept.showing = showing;
    kept.isShifted = true;
    if (pass.keepsShape || pass.mayReshape) {
        if (flips) NoteReshaped(kept);
        (kept.pieces.empty() && !flips ? pass.shifted : pass.restated).push_back(&kept);
    }
    // A layer that stands for all below it leaves them where they were; they follow when it unfolds.
    const bool folds = mayFold && showing != Showing::kNone && Shows(kept, 0) &&
                       kept.state.widget->FoldsWhileMoving() && (ReachOf(kept), kept.movesWhole);
    if (folds != kept.isFolded) {
        kept.isFolded = folds;
        kept.list.front().standsForBelow = folds;
        pass.keepsShape = pass.mayReshape = false;
    }
    if (folds) {
        pass.folded.emplace_back(*kept.state.widget);
        NoteShowing(kept, ownShow);
        return true;
    }
    for (const CollectedWidgets::Piece& piece : kept.pieces) {
        if (!MoveKept(*piece.kept, origin + piece.offset, showing)) {
            return kept.isCurrent = false;
        }
    }
    NoteShowing(kept, ownShow);
    return true;
}

void Refresh(Widget& widget, const VisibleWidget& state, CollectedWidgets* known = nullptr);
bool IsPartOfItem(const CollectedWidgets& into, Widget& widget);

/// The objects from a moved piece up to the widget that holds it, kept from one to the next, as many move in a frame.
RunState<std::vector<const SceneObject*>> objectChain;

/// A piece that comes to a collection that places its changed children alone: it goes before piece `before`, and is
/// child `index` of the widget.
struct Arrival {
    size_t before, index;
    CollectedWidgets::Piece piece;
    /// Where it goes among the pieces once all that came and went are in place.
    size_t at = 0;
};
// The pieces move as their bytes do, many at once, touching nothing that they point to.
static_assert(std::is_trivially_copyable_v<CollectedWidgets::Piece>);
/// A run of pieces that stay, from `begin` to before `end`, which moves on by `by` places as pieces come and go.
struct StayingRun {
    size_t begin, end;
    ptrdiff_t by;
};
/// What a placing of changed children works with, kept with its room from one to the next, one for each placing under
/// way, as a placing refreshes the pieces that come, and one of those may place its own.
struct PlacingLists {
    std::vector<size_t> gone;
    std::vector<Arrival> arrivals;
    std::vector<const SceneObject*> objects;
    /// Where each of `objects` is among the widget's children, or past them.
    std::vector<size_t> indices;
    std::vector<StayingRun> runs;
};
RunState<std::vector<std::unique_ptr<PlacingLists>>> placingLists;
RunState<size_t> placingsUnderWay;

/// The lists of the placing under way, empty, which it leaves empty when it ends.
class PlacingRoom {
public:
    PlacingRoom() {
        std::vector<std::unique_ptr<PlacingLists>>& all = *placingLists;
        if (all.size() == *placingsUnderWay) all.push_back(std::make_unique<PlacingLists>());
        _lists = all[(*placingsUnderWay)++].get();
    }
    ~PlacingRoom() {
        // What it held of the widgets goes now.
        _lists->gone.clear();
        _lists->arrivals.clear();
        _lists->objects.clear();
        _lists->indices.clear();
        _lists->runs.clear();
        --*placingsUnderWay;
    }
    PlacingRoom(const PlacingRoom&) = delete;
    PlacingRoom& operator=(const PlacingRoom&) = delete;

    PlacingLists* operator->() const { return _lists; }

private:
    PlacingLists* _lists;
};

/// Places the children of a widget that came, went, showed, hid or moved among their siblings among its pieces, each
/// as a visit would find it, and leaves the other pieces as they are. False when that cannot be done, and the widget
/// must be visited anew.
bool PlaceChangedChildren(Widget& widget, CollectedWidgets& kept) {
    // As a visit does, it lays out first, which places the children that came.
    widget.ArrangeIfNeeded();
    if (!PlacesChildrenAlone(kept)) return false;
    const std::span<SceneObject* const> children = widget.Object().Children();
    const Box reach = kept.inner.toCanvas.Inverse().Apply(kept.inner.clip.Grown(Vec2(kOverhang)));
    const std::span<SceneObject* const> chosen = widget.ChildrenWithin(reach);
    if (chosen.data() != children.data() || chosen.size() != children.size()) return false;
    using Piece = CollectedWidgets::Piece;
    std::vector<Piece>& pieces = kept.pieces;
    // The pieces stay as they are until all is known, so that a visit anew may take them if this fails. One that comes
    // goes in before the piece of the first sibling after it that stays, in the order of the children.
    const PlacingRoom room;
    std::vector<size_t>& gone = room->gone;
    std::vector<Arrival>& arrivals = room->arrivals;
    bool hasGone = false, isChanged = false;
    std::vector<const SceneObject*>& objects = room->objects;
    std::vector<size_t>& indices = room->indices;
    // Where each of the round's objects that may come is among the children, found in one pass over them for all;
    // those that come mostly come last, so it goes from the end, and stops once it has found them all.
    const auto findIndices = [&] {
        indices.assign(objects.size(), children.size());
        size_t left = 0;
        for (const SceneObject* object : objects) left += object->Parent() == &widget.Object() && object->IsActive();
        for (size_t i = children.size(); left != 0 && i-- > 0;) {
            const auto at = std::ranges::lower_bound(objects, children[i]);
            if (at == objects.end() || *at != children[i]) continue;
            indices[static_cast<size_t>(at - objects.begin())] = i;
            left -= children[i]->IsActive();
        }
    };
    while (!kept.changedChildren.empty()) {
        objects.clear();
        // Those that change while these are placed wait for the next round; both lists keep their room.
        std::vector<Ref<const SceneObject>>& round = kept.childrenToPlace;
        round.clear();
        round.swap(kept.changedChildren);
        for (const Ref<const SceneObject>& child : round) {
            if (!child) {
                hasGone = true;
            } else if (std::ranges::find(arrivals, child.Get(), [](const Arrival& a) { return a.piece.object; }) ==
                       arrivals.end()) {
                // One that came in this round was visited just now; what layout changed in it is seen next time.
                objects.push_back(child.Get());
            }
        }
        std::ranges::sort(objects);
        objects.erase(std::ranges::unique(objects).begin(), objects.end());
        findIndices();
        for (size_t o = 0; o < objects.size(); ++o) {
            const SceneObject* object = objects[o];
            Widget* child = Widget::Of(*object);
            if (!child) return false;
            CollectedWidgets* piece = child->Collection().kept.get();
            if (const size_t at = piece ? FindPiece(kept, *piece, *child) : kNoPiece; at != kNoPiece) {
                gone.push_back(at);
                piece->owner = nullptr;
                piece->isDirty = piece->isMoved = false;
                isChanged = true;
            }
            if (object->Parent() != &widget.Object() || !object->IsActive()) continue;
            // A leaf would be an entry of the widget's own list, and so would a widget within an item of a large
            // layer, such as the name of a plate that shows again: the item is visited anew, as it is small.
            if (object->Children().empty() || IsPartOfItem(kept, *child)) return false;
            const size_t index = indices[o];
            size_t before = pieces.size();
            for (size_t i = index + 1; i < children.size(); ++i) {
                const SceneObject* sibling = children[i];
                if (!sibling->IsActive() || std::ranges::binary_search(objects, sibling)) continue;
                Widget* next = Widget::Of(*sibling);
                CollectedWidgets* nextKept = next ? next->Collection().kept.get() : nullptr;
                before = nextKept ? FindPiece(kept, *nextKept, *next) : kNoPiece;
                if (before == kNoPiece) return false;
                break;
            }
            VisibleWidget state = kept.inner;
            state.toCanvas = state.toCanvas * LocalTransform(*object);
            state.widget = child;
            Refresh(*child, state);
            CollectedWidgets& below = *child->Collection().kept;
            below.isDirty = below.isMoved = false;
            below.owner = &kept;
            below.ownerVisit = kept.visit;
            arrivals.push_back({before,
                                index,
                                {.widget = child,
                                 .offset = below.state.toCanvas.origin - kept.state.toCanvas.origin,
                                 .kept = &below,
                                 .object = object,
                                 .alive = Ref<Widget>(*child),
                                 .before = 1}});
            isChanged = true;
        }
    }
    kept.childrenToPlace.clear();
    // Those that were pieces when they changed go, though the collection of one that went over to another layer may
    // be a piece of that one's by now. The pieces are as they were when they were noted.
    for (const CollectedWidgets::NotedPiece& noted : kept.notedPieces) {
        if (noted.place >= pieces.size() || pieces[noted.place].widget != noted.widget) return false;
        gone.push_back(noted.place);
        isChanged = true;
    }
    kept.notedPieces.clear();
    if (!isChanged && !hasGone) return true;
    // The pieces whose widgets were destroyed were noted as they went, unless one may have gone unnoted.
    const bool looksForGone = hasGone && std::exchange(kept.mayHoldUnnoted, false);
    std::ranges::sort(arrivals, [](const Arrival& a, const Arrival& b) {
        return std::pair(a.before, a.index) < std::pair(b.before, b.index);
    });
    std::ranges::sort(gone);
    // The pieces before the first that comes or goes stay where they are; those after it are merged with what comes
    // and goes. Numbers and plates mostly come last and go near the end, so that this costs about what changed.
    size_t first = std::min(arrivals.empty() ? pieces.size() : arrivals.front().before,
                            gone.empty() ? pieces.size() : gone.front());
    if (looksForGone) {
        for (size_t i = 0; i < first; ++i) {
            if (pieces[i].alive) continue;
            first = i;
            break;
        }
    }
    if (looksForGone) {
        for (size_t i = first; i < pieces.size(); ++i) {
            if (!pieces[i].alive) gone.push_back(i);
        }
        std::ranges::sort(gone);
    }
    gone.erase(std::ranges::unique(gone).begin(), gone.end());
    for (const size_t i : gone) {
        // What it listed leaves the ordered list, whether its collection is still there or not.
        // One whose stretch is not known only keeps this pass from doing so when the ordered list knows the places of
        // its entries: when it does not, as after an assembly that did not note them, the pass assembles anew in any
        // case, and notes them for the passes that follow.
        if (pieces[i].rangeIn == collected->assembly) {
            collected->removed.emplace_back(pieces[i].treeBegin, pieces[i].treeEnd);
        } else if (collected->isSpliceKnown) {
            collected->mayReshape = false;
        }
    }
    // In place: the runs of those that stay between the places where pieces come or go are found from those places
    // alone, and each moves once, straight to where it ends up, by the number that came before it less the number
    // that went; a run that ends up where it was, as the last ones do when as many come as go, is not moved at all.
    // Each that comes goes before the first that stays from the piece it came before on.
    std::vector<StayingRun>& runs = room->runs;
    auto nextGone = gone.begin();
    auto arrival = arrivals.begin();
    ptrdiff_t came = 0, went = 0;
    for (size_t i = first;;) {
        for (; arrival != arrivals.end() && arrival->before <= i; ++arrival) {
            arrival->at = static_cast<size_t>(static_cast<ptrdiff_t>(i) - went + came++);
        }
        if (i == pieces.size()) break;
        if (nextGone != gone.end() && *nextGone == i) {
            ++nextGone;
            ++went;
            ++i;
            continue;
        }
        const size_t end = std::min(nextGone == gone.end() ? pieces.size() : *nextGone,
                                    arrival == arrivals.end() ? pieces.size() : arrival->before);
        if (came != went) runs.push_back({i, end, came - went});
        i = end;
    }
    const size_t count = pieces.size() - gone.size() + arrivals.size();
    // All that can fail for want of memory comes before the first piece moves, so that a failure leaves the pieces
    // as they were.
    std::vector<Collected::Arrived>& arrived = collected->arrived;
    const bool placedBefore = std::ranges::find(collected->arrivedAt, &kept) != collected->arrivedAt.end();
    const auto makeRoom = [](auto& notes, size_t more) {
        if (notes.capacity() - notes.size() < more) notes.reserve(std::max(notes.size() + more, 2 * notes.capacity()));
    };
    if (!placedBefore) makeRoom(arrived, arrivals.size());
    if (!arrivals.empty()) makeRoom(collected->arrivedAt, 1);
    if (count > pieces.size()) pieces.resize(count);
    // Those that move back go first, from the front, and then those that move on, from the end, so that none is
    // written over before it has moved.
    const auto at = [&](size_t i) { return pieces.begin() + static_cast<ptrdiff_t>(i); };
    for (const StayingRun& run : runs) {
        if (run.by < 0) std::move(at(run.begin), at(run.end), at(run.begin) + run.by);
    }
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        if (run->by > 0) std::move_backward(at(run->begin), at(run->end), at(run->end) + run->by);
    }
    // The pieces that came before in this pass have moved on by those that came or went since.
    if (placedBefore) std::erase_if(arrived, [&](const Collected::Arrived& noted) { return noted.layer == &kept; });
    for (Arrival& coming : arrivals) {
        coming.piece.kept->place = coming.at;
        coming.piece.kept->arrivedIn = coming.piece.arrivedIn = collected->pass;
        pieces[coming.at] = std::move(coming.piece);
        if (!placedBefore) arrived.push_back({&kept, kept.visit, static_cast<uint32_t>(coming.at)});
    }
    pieces.resize(count);
    kept.isReachCurrent = false;
    collected->keepsShape = false;
    if (!arrivals.empty()) collected->arrivedAt.push_back(&kept);
    return true;
}

/// Asks for the memory of changed leaf `j`, if there is one, that giving it its entry anew reads: its handle, its
/// widget and its object, all at once, since the note leads to each.
void FetchLeaf(const std::vector<CollectedWidgets::ChangedLeaf>& leaves, size_t j) {
    if (j >= leaves.size()) return;
    const CollectedWidgets::ChangedLeaf& leaf = leaves[j];
    // Addresses only: nothing is read of one that has gone since.
    leaf.alive.FetchCell();
    for (size_t line = 0; line < sizeof(Widget); line += 64) {
        __builtin_prefetch(reinterpret_cast<const char*>(leaf.widget) + line);
    }
    for (size_t line = 0; line < std::min<size_t>(sizeof(SceneObject), 256); line += 64) {
        __builtin_prefetch(reinterpret_cast<const char*>(leaf.object) + line);
    }
}

/// Gives the leaves right below a widget that moved or changed their look their entries anew, each as a visit would
/// find it, and leaves the others as they are. False when that cannot be done, and the widget must be visited anew.
bool GiveLeaves(Widget& widget, CollectedWidgets& kept) {
    // The first is asked for while it lays out and looks at its children.
    FetchLeaf(kept.changedLeaves, 0);
    // As a visit does, it lays out first, and takes its children as a visit would.
    widget.ArrangeIfNeeded();
    if (!kept.isCurrent || !kept.takesAllChildren || kept.isFolded) return false;
    const std::span<SceneObject* const> children = widget.Object().Children();
    const Box reach = kept.inner.toCanvas.Inverse().Apply(kept.inner.clip.Grown(Vec2(kOverhang)));
    const std::span<SceneObject* const> chosen = widget.ChildrenWithin(reach);
    if (chosen.data() != children.data() || chosen.size() != children.size()) return false;
    if (kept.showing != Showing::kSome) {
        for (Entry& entry : kept.entries) entry.shows = kept.showing == Showing::kAll;
        kept.showing = Showing::kSome;
    }
    Collected& pass = *collected;
    const Vec2 origin = kept.state.toCanvas.origin;
    bool flips = false;
    // Those that change while these are given, as they lay out, are noted after them and wait for the next time.
    std::vector<CollectedWidgets::ChangedLeaf>& leaves = kept.changedLeaves;
    const size_t count = leaves.size();
    FetchLeaf(leaves, 1);
    for (size_t j = 0; j < count; ++j) {
        FetchLeaf(leaves, j + 2);
        // Taken as it is, since more may be noted meanwhile. What the note holds of its leaf holds while the leaf
        // lives.
        const CollectedWidgets::ChangedLeaf note = leaves[j];
        if (!note.alive) return false;
        Widget* const leaf = note.widget;
        const SceneObject& object = *note.object;
        if (object.Parent() != &widget.Object() || !object.Children().empty()) return false;
        const auto entry = std::ranges::find(kept.list, leaf, &VisibleWidget::widget);
        // One that the visit did not come to, as it did not show, still does not.
        if (entry == kept.list.end() && !object.IsActive()) continue;
        if (entry == kept.list.end() || !object.IsActive()) return false;
        const size_t i = static_cast<size_t>(entry - kept.list.begin());
        VisibleWidget state = kept.inner;
        state.widget = leaf;
        state.toCanvas = state.toCanvas * LocalTransform(object);
        Enter(*leaf, state);
        // Another depth puts it elsewhere in the order.
        if (state.panelDepth != entry->panelDepth || state.depth != entry->depth) return false;
        const Box box = leaf->LocalBox();
        const Box bounds = state.toCanvas.Apply(box);
        const bool shows = bounds.Grown(Vec2(kOverhang)).Overlaps(state.clip);
        Entry& record = kept.entries[i];
        flips |= shows != (record.shows != 0);
        *entry = state;
        record.shows = shows;
        record.offset = state.toCanvas.origin - origin;
        KeepBox(record, state.toCanvas, box);
    }
    leaves.erase(leaves.begin(), leaves.begin() + static_cast<ptrdiff_t>(count));
    kept.ownReach = {Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Entry& entry : kept.entries) {
        const Box box = entry.BoundsAt(origin + entry.offset).Grown(Vec2(kOverhang));
        kept.ownReach = ReachWith(kept.ownReach, {box.min - origin, box.max - origin});
    }
    kept.isReachCurrent = false;
    if (flips) NoteReshaped(kept);
    if (pass.keepsShape || pass.mayReshape) pass.restated.push_back(&kept);
    return true;
}

/// Entry `i` of a collection that shows, where it is now.
VisibleWidget EntryNow(const CollectedWidgets& collected, size_t i) {
    VisibleWidget entry = collected.list[i];
    if (collected.isShifted) entry.toCanvas.origin = collected.state.toCanvas.origin + collected.entries[i].offset;
    return entry;
}

/// Gives a piece of a collection that keeps its last assembly, and that has no pieces of its own, its entries anew in
/// that assembly, as an assembly would list them now, so that the next one copies them with their neighbours. False
/// when it lists another number of them now, or keeps pieces: then the next assembly goes into it.
bool Relist(CollectedWidgets& owner, const CollectedWidgets::Piece& piece) {
    const CollectedWidgets& below = *piece.kept;
    if (!owner.isAssembledCurrent || below.isFolded || !below.pieces.empty()) return false;
    size_t at = piece.assembledBegin;
    if (below.showing != Showing::kNone) {
        for (size_t i = 0; i < below.list.size(); ++i) {
            if (!Shows(below, i)) continue;
            if (at == piece.assembledEnd) return false;
            owner.assembled[at++] = EntryNow(below, i);
        }
    }
    return at == piece.assembledEnd;
}

/// Moves piece `at` of a current collection, whose widget `child` on `object` lies right below the collection's and
/// has only moved, where its object now puts it, as a refresh would, when it keeps nothing of its own below it: then
/// what it lists shifts with it, and only what comes into view or leaves it changes. False when it must be refreshed.
bool MovePiece(CollectedWidgets& kept, Widget& child, const SceneObject& object, CollectedWidgets& piece, size_t at) {
    if (!piece.isCurrent || piece.isFolded || !piece.pieces.empty()) return false;
    if (object.Parent() != &kept.state.widget->Object()) return false;
    const Affine toCanvas = kept.inner.toCanvas * LocalTransform(object);
    const VisibleWidget& was = piece.state;
    const VisibleWidget& inner = kept.inner;
    if (!(toCanvas.xAxis == was.toCanvas.xAxis && toCanvas.yAxis == was.toCanvas.yAxis && inner.clip == was.clip &&
          inner.alpha == was.alpha && inner.panelDepth == was.panelDepth && inner.depth == was.depth)) {
        return false;
    }
    if (!MoveKept(piece, toCanvas.origin)) return false;
    piece.isDirty = piece.isMoved = false;
    kept.isReachCurrent = false;
    child.Collection().staleEpoch = 0;
    CollectedWidgets::Piece& moved = kept.pieces[at];
    moved.offset = toCanvas.origin - kept.state.toCanvas.origin;
    // What the last assembly listed of it is given anew by the next assembly that takes the others from there, which
    // most passes do not need, as they put the moved entries in the ordered list in place.
    moved.isFresh = true;
    return true;
}

/// Asks for what giving the changed leaves of a marked piece anew reads first, once what it keeps has come: with
/// `leaves`, the leaves that its first note leads to, and otherwise the notes, and the lines of what it keeps that
/// only giving them reads.
void FetchLeavesOf(const CollectedWidgets::DirtyPiece& ahead, bool leaves) {
    // Its handle and what it keeps were asked for earlier.
    if (!ahead.alive) return;
    const CollectedWidgets& next = *ahead.kept;
    if (!next.mayHaveNotes || next.changedLeaves.empty()) return;
    if (leaves) return FetchLeaf(next.changedLeaves, 0);
    __builtin_prefetch(next.changedLeaves.data());
    __builtin_prefetch(&next.ownReach);
    __builtin_prefetch(next.list.data());
    __builtin_prefetch(next.entries.data());
}

/// Brings what a widget with children keeps up to date for `state`. What it keeps may be given, as `known`.
void Refresh(Widget& widget, const VisibleWidget& state, CollectedWidgets* known) {
    Widget::CollectionState& collection = widget.Collection();
    // Each member has its own start, so the storage is not cleared as a whole first.
    if (!known && !collection.kept) collection.kept = std::make_unique_for_overwrite<CollectedWidgets>();
    CollectedWidgets& kept = known ? *known : *collection.kept;
    // A move that fails below leaves the pieces moved so far where they went, so only an unmoved widget takes them.
    const bool isInPlace = IsSameState(kept.state, state);
    // A layer that stood for its widgets and stays where it is brings them where it is first.
    if (kept.isFolded && kept.isCurrent && isInPlace && !MoveKept(kept, state.toCanvas.origin, Showing::kSome, false)) {
        kept.isCurrent = false;
    }
    if (kept.isCurrent && !isInPlace) {
        if (!IsMoveOf(kept.state, state) || !MoveKept(kept, state.toCanvas.origin)) kept.isCurrent = false;
    }
    if (kept.isCurrent && kept.mayHaveNotes && !kept.changedLeaves.empty() && !GiveLeaves(widget, kept)) {
        kept.isCurrent = false;
    }
    // The children that came or went, each alone, and then the pieces that changed, each where it is now.
    const bool placesChildren = kept.isCurrent && kept.mayHaveNotes && !kept.changedChildren.empty();
    if (placesChildren && !PlaceChangedChildren(widget, kept)) kept.isCurrent = false;
    // Pieces that came or went before the ones marked shift them all alike, mostly: each is looked for first where
    // the one before it moved.
    ptrdiff_t shift = 0;
    while (kept.isCurrent && kept.mayHaveNotes && !kept.dirty.empty()) {
        // Those a few places on are asked for now: what a move reads of each lies in a few lines of what it keeps,
        // and in its object and its widget.
        if (kept.dirty.size() > kDirtyAhead) {
            const CollectedWidgets::DirtyPiece& ahead = kept.dirty[kept.dirty.size() - 1 - kDirtyAhead];
            // Addresses only: nothing is read of one that has gone since.
            const CollectedWidgets* const next = ahead.kept;
            const auto fetch = [](const void* line) { __builtin_prefetch(line); };
            // What a move reads and writes of what it keeps lies in these four lines; the notes of changes below are
            // read only when its flags tell that some may wait.
            fetch(&next->state);
            fetch(&next->owner);
            fetch(&next->list);
            fetch(&next->pieces);
            // A move reads the object's place, turn, scale, parent, children and whether it is active.
            for (size_t line = 0; line < std::min<size_t>(sizeof(SceneObject), 256); line += 64) {
                fetch(reinterpret_cast<const char*>(ahead.object) + line);
            }
            fetch(ahead.widget);
            ahead.alive.FetchCell();
            if (!kept.pieces.empty()) {
                const ptrdiff_t guess = std::max<ptrdiff_t>(static_cast<ptrdiff_t>(ahead.place) + shift, 0);
                fetch(&kept.pieces[std::min(static_cast<size_t>(guess), kept.pieces.size() - 1)]);
            }
        }
        // A piece whose leaves changed reads them through its notes, which are asked for three pieces ahead, once
        // what it keeps has come, and the leaves themselves two ahead.
        if (kept.dirty.size() > 3) FetchLeavesOf(kept.dirty[kept.dirty.size() - 4], false);
        if (kept.dirty.size() > 2) FetchLeavesOf(kept.dirty[kept.dirty.size() - 3], true);
        const CollectedWidgets::DirtyPiece dirty = std::move(kept.dirty.back());
        kept.dirty.pop_back();
        // What the entry holds of its widget holds while the widget lives.
        Widget* const child = dirty.alive ? dirty.widget : nullptr;
        CollectedWidgets* piece = child ? dirty.kept : nullptr;
        const size_t was = piece ? piece->place : 0;
        const size_t at = piece ? FindPiece(kept, *piece, *child, shift) : kNoPiece;
        if (at != kNoPiece) shift = static_cast<ptrdiff_t>(at) - static_cast<ptrdiff_t>(was);
        // One that went from among the pieces just now shows no more.
        if (at == kNoPiece && placesChildren && (!piece || !piece->isDirty)) continue;
        if (at == kNoPiece || !dirty.object->IsActive()) {
            kept.isCurrent = false;
            break;
        }
        if (piece->isMoved && MovePiece(kept, *child, *dirty.object, *piece, at)) continue;
        VisibleWidget childState = piece->state;
        if (piece->isMoved) {
            std::vector<const SceneObject*>& chain = *objectChain;
            chain.clear();
            for (const SceneObject* object = dirty.object; object != &widget.Object(); object = object->Parent()) {
                chain.push_back(object);
            }
            childState = kept.inner;
            for (auto object = chain.rbegin(); object != chain.rend(); ++object) {
                childState.toCanvas = childState.toCanvas * LocalTransform(**object);
            }
            childState.widget = child;
        }
        piece->isDirty = piece->isMoved = false;
        kept.isReachCurrent = false;
        Refresh(*child, childState, piece);
        CollectedWidgets::Piece& refreshed = kept.pieces[at];
        refreshed.offset = piece->state.toCanvas.origin - state.toCanvas.origin;
        if (!refreshed.isFresh && !Relist(kept, refreshed)) refreshed.isFresh = true;
    }
    if (!kept.isCurrent) {
        kept.changedChildren.clear();
        kept.notedPieces.clear();
        kept.mayHoldUnnoted = false;
        kept.changedLeaves.clear();
        if (std::exchange(kept.isFolded, false)) collected->keepsShape = collected->mayReshape = false;
        const std::vector<CollectedWidgets::DirtyPiece> dirty = std::exchange(kept.dirty, {});
        // The visit lists the pieces into the storage of the last but one, so that a widget of many pieces does not
        // grow a new list of them, doubling by doubling, each time that it is visited.
        // What it gave its children is read only here, and counts only for a widget in place, whose origin no move
        // on the way has changed.
        Earlier earlier{std::exchange(kept.pieces, std::move(kept.sparePieces)), kept.inner, kept.takesAllChildren};
        kept.pieces.clear();
        const Showing showedBefore = kept.showing;
        kept.state = state;
        kept.previous.swap(kept.list);
        kept.list.clear();
        // The entries stay for the visit to write over, with their places in the tree's order and in the ordered
        // list, which those of the same widgets keep.
        kept.previousShows.resize(kept.entries.size());
        for (size_t i = 0; i < kept.entries.size(); ++i) kept.previousShows[i] = kept.entries[i].shows;
        kept.showing = Showing::kSome;
        kept.isShifted = false;
        kept.isMovable = true;
        kept.choosesChildren = false;
        kept.chosen.clear();
        // Pieces that are taken as they were keep what the last assembly listed of them, if nothing moved.
        if (!isInPlace) kept.isAssembledCurrent = false;
        ++kept.visit;
        VisitContent(widget, state, kept, &kept, isInPlace ? &earlier : nullptr);
        Collected& pass = *collected;
        if (pass.keepsShape || pass.mayReshape) {
            if (KeepsShape(kept, showedBefore, earlier.pieces)) {
                pass.restated.push_back(&kept);
            } else {
                NoteReshaped(kept, !earlier.pieces.empty());
            }
        }
        for (const CollectedWidgets::DirtyPiece& child : dirty) {
            if (child.alive) child.kept->isDirty = false;
        }
        const Vec2 origin = state.toCanvas.origin;
        kept.entries.resize(kept.list.size());
        kept.ownReach = {Vec2(INFINITY), Vec2(-INFINITY)};
        for (size_t i = 0; i < kept.list.size(); ++i) {
            const VisibleWidget& entry = kept.list[i];
            const Box found = entry.widget->LocalBox();
            kept.entries[i].offset = entry.toCanvas.origin - origin;
            KeepBox(kept.entries[i], entry.toCanvas, found);
            const Box box = entry.toCanvas.Apply(found).Grown(Vec2(kOverhang));
            kept.ownReach = ReachWith(kept.ownReach, {box.min - origin, box.max - origin});
        }
        kept.isReachCurrent = false;
        kept.isCurrent = true;
        earlier.pieces.clear();
        kept.sparePieces = std::move(earlier.pieces);
    }
    NoteShowing(kept);
    collection.staleEpoch = 0;
}

/// Whether `widget` lies within an item of a large layer, such as a plate or a minimap point, whose collection lists
/// all below it in its own list: the item changes and moves as one, so the widgets within it keep nothing of their
/// own. A cached layer keeps its own, to stand for its widgets.
bool IsPartOfItem(const CollectedWidgets& into, Widget& widget) {
    const Widget* item = into.state.widget;
    Widget* layer = item && item->Object().Parent() ? Widget::Of(*item->Object().Parent()) : nullptr;
    const CollectedWidgets* pieces = layer && layer->IsCreated() ? layer->Collection().kept.get() : nullptr;
    return pieces && pieces->pieces.size() >= kLeastAssembledPieces && !widget.AsCachedLayer();
}

/// A widget with children keeps what it found below it, and gives it again, unless it has changed or it shows
/// somewhere else; when it has only moved, what it keeps moves with it, and when only some of the widgets below have
/// changed, those are visited again alone. The list it keeps holds its own entries and those of its leaves; the
/// widgets below it that keep theirs are pieces of it.
void VisitWidget(Widget& widget, VisibleWidget state, CollectedWidgets& into) {
    state.widget = &widget;
    if (widget.Object().Children().empty()) return VisitContent(widget, state, into, nullptr);
    if (IsPartOfItem(into, widget)) {
        // What it kept while it stood alone is out of date from now on.
        if (CollectedWidgets* kept = widget.Collection().kept.get()) kept->isCurrent = false;
        return VisitContent(widget, state, into, nullptr);
    }
    Refresh(widget, state);
    CollectedWidgets& kept = *widget.Collection().kept;
    kept.isDirty = kept.isMoved = false;
    kept.owner = &into;
    kept.ownerVisit = into.visit;
    kept.place = into.pieces.size();
    into.pieces.push_back({.widget = &widget,
                           .offset = kept.state.toCanvas.origin - into.state.toCanvas.origin,
                           .kept = &kept,
                           .object = &widget.Object(),
                           .alive = Ref<Widget>(widget),
                           .before = into.list.size()});
    CollectedWidgets::Piece& piece = into.pieces.back();
    piece.treeBegin = kept.treeBegin;
    piece.treeEnd = kept.treeEnd;
    piece.rangeIn = kept.rangeIn;
    piece.arrivedIn = kept.arrivedIn;
}

/// Lists the widget and visits its children. When `self`, the widget's own collection, is given, it learns what the
/// widget gives its children.
void VisitContent(Widget& widget, VisibleWidget state, CollectedWidgets& into, CollectedWidgets* self,
                  Earlier* earlier) {
    Enter(widget, state);
    const Box bounds = state.toCanvas.Apply(widget.LocalBox());
    AddEntry(into, state, bounds.Grown(Vec2(kOverhang)).Overlaps(state.clip));
    const std::span<SceneObject* const> children = widget.Object().Children();
    if (self) self->takesAllChildren = false;
    if (children.empty()) return;
    if (widget.Clips()) {
        state.clip = state.clip.Intersection(bounds);
        into.isMovable = false;
    }
    if (state.clip.IsEmpty()) {
        into.isMovable = false;
        return;
    }
    const Box reach = state.toCanvas.Inverse().Apply(state.clip.Grown(Vec2(kOverhang)));
    const std::span<SceneObject* const> chosen = widget.ChildrenWithin(reach);
    const bool takesAll = chosen.data() == children.data() && chosen.size() == children.size();
    if (!takesAll) {
        if (self) {
            self->choosesChildren = true;
            self->chosen.assign(chosen.begin(), chosen.end());
        } else {
            into.isMovable = false;
        }
    }
    if (self) {
        self->inner = state;
        self->takesAllChildren = takesAll;
    }
    if (earlier && !(earlier->tookAllChildren && takesAll && IsSameState(earlier->inner, state))) earlier = nullptr;
    for (const SceneObject* child : chosen) {
        if (!child->IsActive()) continue;
        if (const CollectedWidgets::Piece* piece = earlier ? earlier->Take(*child, state) : nullptr) {
            CollectedWidgets& kept = *piece->kept;
            kept.owner = &into;
            kept.ownerVisit = into.visit;
            kept.place = into.pieces.size();
            into.pieces.push_back(*piece);
            into.pieces.back().before = into.list.size();
            continue;
        }
        VisitObject(*child, state, into);
    }
}

void VisitObject(const SceneObject& object, VisibleWidget state, CollectedWidgets& into) {
    state.toCanvas = state.toCanvas * LocalTransform(object);
    if (Widget* widget = Widget::Of(object)) return VisitWidget(*widget, state, into);
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) VisitObject(*child, state, into);
    }
}

/// As `VisitContent` and `VisitObject` do, with nothing kept.
void ListBelow(const SceneObject& object, VisibleWidget state, std::vector<VisibleWidget>& list) {
    state.toCanvas = state.toCanvas * LocalTransform(object);
    Widget* widget = Widget::Of(object);
    if (widget) {
        state.widget = widget;
        Enter(*widget, state);
        const Box bounds = state.toCanvas.Apply(widget->LocalBox());
        if (bounds.Grown(Vec2(kOverhang)).Overlaps(state.clip)) list.push_back(state);
        if (object.Children().empty()) return;
        if (widget->Clips()) state.clip = state.clip.Intersection(bounds);
        if (state.clip.IsEmpty()) return;
    }
    const std::span<SceneObject* const> children =
        widget ? widget->ChildrenWithin(state.toCanvas.Inverse().Apply(state.clip.Grown(Vec2(kOverhang))))
               : object.Children();
    for (const SceneObject* child : children) {
        if (child->IsActive()) ListBelow(*child, state, list);
    }
}

/// Places in the tree's order are counted in steps this wide, so that what comes later fits between them.
constexpr int kTreeShift = 24;
/// A piece that comes after the last of a layer takes at most this many places, so that many may follow it.
constexpr uint64_t kMostAppendedPlaces = uint64_t{1} << 14;
/// A collection of many pieces, such as a layer of plates or points that come and go all the time, ends its stretch
/// with this many steps free, so that a great many may come after its last before it must be assembled anew.
constexpr uint64_t kStepsForArrivals = uint64_t{1} << 10;

/// The next place in the tree's order of the assembly under way, and where each entry of its list lies there.
RunState<uint64_t> treeCount;
RunState<std::vector<uint64_t>> assembledTrees;

uint64_t NextTree() { return (*treeCount)++ << kTreeShift; }
uint64_t TreeNow() { return *treeCount << kTreeShift; }

/// Adds the entries `from` to `to` of `collected` that show, and with `notesPlaces`, the place of each in the tree's
/// order.
void TakeShown(CollectedWidgets& collected, size_t from, size_t to, std::vector<VisibleWidget>& list,
               bool notesPlaces) {
    if (notesPlaces) {
        std::vector<uint64_t>& trees = *assembledTrees;
        for (size_t i = from; i < to; ++i) {
            collected.entries[i].tree = NextTree();
            if (!Shows(collected, i)) continue;
            trees.push_back(collected.entries[i].tree);
            list.push_back(EntryNow(collected, i));
        }
        return;
    }
    if (collected.showing == Showing::kNone) return;
    for (size_t i = from; i < to; ++i) {
        if (Shows(collected, i)) list.push_back(EntryNow(collected, i));
    }
}

/// Gives a collection that the assembly does not go into, as nothing below it shows, its stretch of the tree's order.
void GiveRange(CollectedWidgets& kept, uint32_t assembly) {
    kept.treeBegin = NextTree();
    NextTree();
    kept.treeEnd = TreeNow();
    kept.rangeIn = assembly;
}

bool MayTakeAssembled() { return collected->mayTakeAssembled; }

/// The stretches of the assemblies under way, from their starts, that differ from what each collection kept of its last
/// one and must be written back to it, nested assemblies above those that hold them.
RunState<std::vector<std::pair<uint32_t, uint32_t>>> stretchesToKeep;

/// Puts the pieces together in tree order, with the widgets that show. One of many pieces takes those of its pieces
/// that have not changed since the last assembly from what that listed, unless the places of the entries are noted.
/// What it keeps of the assembly is then brought up to date only where the new one differs from it.
void Assemble(CollectedWidgets& collected, std::vector<VisibleWidget>& list, uint32_t assembly, bool notesPlaces) {
    if (notesPlaces) {
        collected.treeBegin = TreeNow();
        collected.rangeIn = collected.treesIn = assembly;
        collected.entries.resize(collected.list.size());
        collected.treeCount = static_cast<uint32_t>(collected.list.size());
    }
    // Each stretch ends with a free place, where pieces that come after its last may go.
    const auto endRange = [&] {
        if (!notesPlaces) return;
        *treeCount += collected.pieces.size() >= kLeastAssembledPieces ? kStepsForArrivals : 1;
        collected.treeEnd = TreeNow();
    };
    if (collected.isFolded) {
        TakeShown(collected, 0, 1, list, notesPlaces);
        return endRange();
    }
    const bool keepsAssembly = collected.pieces.size() >= kLeastAssembledPieces;
    const bool takesAssembled = keepsAssembly && collected.isAssembledCurrent && !notesPlaces && MayTakeAssembled();
    const size_t start = list.size();
    std::vector<std::pair<uint32_t, uint32_t>>& toKeep = *stretchesToKeep;
    const size_t firstToKeep = toKeep.size();
    // Notes that the entries from `begin` on, up to the end of the list, are not where the last assembly had them.
    const auto noteChanged = [&](size_t begin) {
        const auto from = static_cast<uint32_t>(begin - start), to = static_cast<uint32_t>(list.size() - start);
        if (from == to || !takesAssembled) return;
        if (toKeep.size() > firstToKeep && toKeep.back().second == from) {
            toKeep.back().second = to;
        } else {
            toKeep.emplace_back(from, to);
        }
    };
    size_t taken = 0;
    // Neighbouring pieces that are taken as the last assembly listed them are copied together: the stretch of that
    // listing from `stretchBegin` to `stretchEnd`, which goes in after what the list holds.
    uint32_t stretchBegin = 0, stretchEnd = 0;
    const auto takeStretch = [&] {
        const size_t begin = list.size();
        list.insert(list.end(), collected.assembled.begin() + stretchBegin, collected.assembled.begin() + stretchEnd);
        // One that stays where it was is kept as it is.
        if (begin - start != stretchBegin) noteChanged(begin);
        stretchBegin = stretchEnd = 0;
    };
    const auto takeShown = [&](size_t from, size_t to) {
        const size_t begin = list.size();
        TakeShown(collected, from, to, list, notesPlaces);
        noteChanged(begin);
    };
    for (CollectedWidgets::Piece& piece : collected.pieces) {
        if (piece.before != taken) {
            takeStretch();
            takeShown(taken, piece.before);
            taken = piece.before;
        }
        if (takesAssembled && !piece.isFresh) {
            const uint32_t begin = static_cast<uint32_t>(list.size() - start) + (stretchEnd - stretchBegin);
            if (piece.assembledBegin != stretchEnd) {
                takeStretch();
                stretchBegin = stretchEnd = piece.assembledBegin;
            }
            stretchEnd = piece.assembledEnd;
            piece.assembledEnd = begin + (piece.assembledEnd - piece.assembledBegin);
            piece.assembledBegin = begin;
            continue;
        }
        takeStretch();
        const size_t begin = list.size();
        if (piece.kept->showsAny) {
            Assemble(*piece.kept, list, assembly, notesPlaces);
        } else if (notesPlaces) {
            GiveRange(*piece.kept, assembly);
        }
        if (notesPlaces) {
            piece.treeBegin = piece.kept->treeBegin;
            piece.treeEnd = piece.kept->treeEnd;
            piece.rangeIn = assembly;
            // A free place after each, where pieces that come beside it may go.
            NextTree();
        }
        noteChanged(begin);
        piece.assembledBegin = static_cast<uint32_t>(begin - start);
        piece.assembledEnd = static_cast<uint32_t>(list.size() - start);
        piece.isFresh = false;
    }
    takeStretch();
    takeShown(taken, collected.list.size());
    if (takesAssembled) {
        collected.assembled.resize(list.size() - start);
        for (size_t i = firstToKeep; i < toKeep.size(); ++i) {
            const auto [from, to] = toKeep[i];
            std::copy(list.begin() + static_cast<ptrdiff_t>(start + from),
                      list.begin() + static_cast<ptrdiff_t>(start + to), collected.assembled.begin() + from);
        }
        toKeep.resize(firstToKeep);
    } else if (keepsAssembly) {
        collected.assembled.assign(list.begin() + static_cast<ptrdiff_t>(start), list.end());
    }
    collected.isAssembledCurrent = keepsAssembly;
    endRange();
}

/// An entry's place in the ordered list: by panel depth, depth, and its place in the tree's order.
struct OrderKey {
    int panelDepth, depth;
    uint64_t tree;

    auto operator<=>(const OrderKey&) const = default;
};
/// The key of each entry of the ordered list, side by side with its place in `listOrder`, and what a pass puts in. The
/// spare is where the keys go when the list outgrows its room.
RunState<std::vector<OrderKey>> orderKeys, orderKeySpares;
struct Insertion {
    OrderKey key;
    VisibleWidget entry;
    /// Whose entry it is, and where it goes in the list before the change.
    CollectedWidgets* kept;
    uint32_t index, before = 0;
};
RunState<std::vector<Insertion>> insertions;
RunState<std::vector<std::pair<uint32_t, uint32_t>>> droppedEntries;
/// How far each stretch that keeps its order moves in the list, and how many entries it holds.
RunState<std::vector<std::pair<ptrdiff_t, size_t>>> stretchShifts;
/// The places among a layer's pieces of those that came in a pass, and the runs that they make.
RunState<std::vector<uint32_t>> arrivedPlaces;
RunState<std::vector<std::pair<size_t, size_t>>> arrivedRuns;

/// The first key from `begin` on, up to `end`, that is not below `key`, found by steps that double from `begin`, for
/// one that lies near it.
const OrderKey* GallopTo(const OrderKey* begin, const OrderKey* end, const OrderKey& key) {
    size_t step = 1;
    const OrderKey* below = begin;
    for (;;) {
        if (static_cast<size_t>(end - below) <= step) return std::lower_bound(below, end, key);
        if (!(below[step - 1] < key)) return std::lower_bound(below, below + step - 1, key);
        below += step;
        step *= 2;
    }
}

/// Notes the key of each entry of the list that an assembly has just ordered, its entries' places in the tree's order
/// having been noted: from then on the list may be brought up to date in place.
void NoteOrderKeys(const std::vector<VisibleWidget>& list) {
    const std::vector<uint32_t>& order = *orderOfAssembly;
    const std::vector<uint64_t>& trees = *assembledTrees;
    std::vector<OrderKey>& keys = *orderKeys;
    keys.resize(list.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const VisibleWidget& entry = list[order[i]];
        keys[order[i]] = {entry.panelDepth, entry.depth, trees[i]};
    }
}

/// The runs of a layer's pieces that came in this pass, as pairs of the first and the one beyond the last, from where
/// their placing noted them. False when it did not note them all, as the layer placed pieces twice or was visited anew
/// since, or when a piece beside a run came too or does not know its stretch: then the pieces are looked through.
template <typename HasArrived>
bool FindArrivedRuns(const Collected& from, const CollectedWidgets& layer, const HasArrived& hasArrived,
                     std::vector<std::pair<size_t, size_t>>& runs) {
    std::vector<uint32_t>& places = *arrivedPlaces;
    places.clear();
    for (const Collected::Arrived& noted : from.arrived) {
        if (noted.layer != &layer) continue;
        if (noted.visit != layer.visit) return false;
        places.push_back(noted.place);
    }
    if (places.empty()) return false;
    std::ranges::sort(places);
    const std::vector<CollectedWidgets::Piece>& pieces = layer.pieces;
    const uint32_t assembly = from.assembly;
    for (size_t at = 0; at < places.size();) {
        const size_t first = places[at];
        size_t beyond = first;
        for (; at < places.size() && places[at] == beyond; ++at, ++beyond) {
            if (beyond >= pieces.size() || !hasArrived(beyond) || pieces[beyond].kept->owner != &layer) return false;
        }
        if (at < places.size() && places[at] < beyond) return false;
        for (const size_t side : {first - 1, beyond}) {
            if (side >= pieces.size()) continue;
            if (hasArrived(side) || pieces[side].rangeIn != assembly) return false;
        }
        runs.emplace_back(first, beyond);
    }
    return true;
}

/// Brings the ordered list of the last assembly up to date in place: the collections that changed their shape, and
/// the pieces that came to a layer, are put in anew within their stretches of the tree's order, what the pieces that
/// went listed is taken out, and the collections that kept their shape are given their new states where they are.
/// False when that cannot be done, and the widgets must be assembled anew.
bool Splice(Collected& from) {
    std::vector<VisibleWidget>& entries = *visible;
    std::vector<uint32_t>& room = *listOrder;
    std::vector<OrderKey>& keyRoom = *orderKeys;
    size_t& head = *listHead;
    if (keyRoom.size() != room.size() || head + *listSize > room.size()) return false;
    std::span<uint32_t> order(room.data() + head, *listSize);
    std::span<OrderKey> keys(keyRoom.data() + head, *listSize);
    // The entry at a place in the order.
    const auto entryAt = [&](size_t at) -> VisibleWidget& { return entries[order[at]]; };
    const uint32_t assembly = from.assembly, pass = from.pass;
    std::vector<Insertion>& added = *insertions;
    added.clear();
    std::vector<std::pair<uint64_t, uint64_t>>& gone = from.removed;
    // Spreads the entries of a collection with no pieces over the stretch from `begin` to `end`, and puts those that
    // show in.
    const auto place = [&](CollectedWidgets& kept, uint64_t begin, uint64_t end) {
        const size_t count = kept.list.size();
        if (!kept.pieces.empty() || kept.isFolded || end <= begin || end - begin < count + 2) return false;
        const uint64_t step = (end - begin) / (count + 1);
        kept.treeBegin = begin;
        kept.treeEnd = end;
        kept.rangeIn = kept.treesIn = assembly;
        kept.splicedIn = pass;
        kept.treeCount = kept.foundCount = static_cast<uint32_t>(count);
        for (size_t i = 0; i < count; ++i) {
            kept.entries[i].tree = begin + (i + 1) * step;
            if (!Shows(kept, i)) continue;
            const VisibleWidget entry = EntryNow(kept, i);
            added.push_back(
                {{entry.panelDepth, entry.depth, kept.entries[i].tree}, entry, &kept, static_cast<uint32_t>(i)});
        }
        return true;
    };
    // What lies within a piece that went has gone with it.
    const size_t piecesGone = gone.size();
    const auto isWithinGone = [&](uint64_t tree) {
        return std::any_of(
            gone.begin(), gone.begin() + static_cast<ptrdiff_t>(piecesGone),
            [&](const std::pair<uint64_t, uint64_t>& range) { return range.first <= tree && tree < range.second; });
    };
    // The pieces that came go in the free stretches between their neighbours that stayed.
    std::vector<CollectedWidgets*>& layers = from.arrivedAt;
    std::ranges::sort(layers);
    layers.erase(std::ranges::unique(layers).begin(), layers.end());
    std::vector<std::pair<size_t, size_t>>& runs = *arrivedRuns;
    for (CollectedWidgets* layer : layers) {
        if (layer->treesIn != assembly || layer->rangeIn != assembly || layer->list.size() != 1) return false;
        if (isWithinGone(layer->treeBegin)) continue;
        std::vector<CollectedWidgets::Piece>& pieces = layer->pieces;
        // Whether a piece came in this pass: the entry tells for one whose stretch is of this assembly, so that the
        // pass does not go into each piece.
        const auto hasArrived = [&](size_t i) {
            return pieces[i].rangeIn == assembly ? pieces[i].arrivedIn == pass : pieces[i].kept->arrivedIn == pass;
        };
        // The runs of pieces that came, each with the pieces that stayed on either side, which know their stretches:
        // from where the placing noted them when it did so for all, or else from all the pieces.
        runs.clear();
        if (!FindArrivedRuns(from, *layer, hasArrived, runs)) {
            runs.clear();
            size_t first = 0;
            bool isComing = false;
            for (size_t i = 0; i <= pieces.size(); ++i) {
                const bool isLast = i == pieces.size();
                if (!isLast && hasArrived(i)) {
                    if (pieces[i].kept->owner != layer) return false;
                    if (!std::exchange(isComing, true)) first = i;
                    continue;
                }
                if (!isLast && pieces[i].rangeIn != assembly) return false;
                if (std::exchange(isComing, false)) runs.emplace_back(first, i);
            }
        }
        for (const auto& [first, beyond] : runs) {
            const bool isLast = beyond == pieces.size();
            uint64_t free = first == 0 ? layer->entries[0].tree + 1 : pieces[first - 1].treeEnd;
            const uint64_t end = isLast ? layer->treeEnd : pieces[beyond].treeBegin;
            if (end <= free) return false;
            uint64_t width = (end - free) / (beyond - first + 1);
            if (isLast) width = std::min(width, kMostAppendedPlaces);
            for (size_t j = first; j < beyond; ++j, free += width) {
                if (!place(*pieces[j].kept, free, free + width)) return false;
                pieces[j].treeBegin = free;
                pieces[j].treeEnd = free + width;
                pieces[j].rangeIn = assembly;
            }
        }
    }
    for (CollectedWidgets* kept : from.reshaped) {
        // One that went from among its owner's pieces has gone with its stretch.
        if (kept->splicedIn == pass || !kept->owner || isWithinGone(kept->treeBegin)) continue;
        if (kept->ownerVisit != kept->owner->visit || kept->rangeIn != assembly) return false;
        gone.emplace_back(kept->treeBegin, kept->treeEnd);
        if (!place(*kept, kept->treeBegin, kept->treeEnd)) return false;
    }
    if (!gone.empty() || !added.empty()) {
        // Stretches within others are taken out with them.
        std::ranges::sort(gone);
        size_t merged = 0;
        for (const std::pair<uint64_t, uint64_t>& range : gone) {
            if (merged != 0 && range.first < gone[merged - 1].second) {
                gone[merged - 1].second = std::max(gone[merged - 1].second, range.second);
            } else {
                gone[merged++] = range;
            }
        }
        gone.resize(merged);
        std::ranges::sort(added, {}, &Insertion::key);
        // What the pieces that went and the collections put in anew listed leaves: within each depth, the entries of
        // one stretch of the tree's order lie together.
        std::vector<std::pair<uint32_t, uint32_t>>& dropped = *droppedEntries;
        dropped.clear();
        const OrderKey* const first = keys.data();
        const OrderKey* const last = first + keys.size();
        for (const OrderKey* begin = first; !gone.empty() && begin != last;) {
            const int panelDepth = begin->panelDepth, depth = begin->depth;
            // Most depths hold a few entries, so that their end lies near their start.
            const OrderKey* const end = GallopTo(begin, last, OrderKey{panelDepth, depth, UINT64_MAX});
            // The stretches go up the tree's order, and each holds few entries of one depth: each is looked for
            // beyond the last, and its end stepping on from its start. Those that lie wholly before the first entry
            // of the depth or after its last hold none of them, as the stretches of a layer of plates hold none of
            // the minimap's or the interface's, and are not looked for.
            const uint64_t firstTree = begin->tree, lastTree = (end - 1)->tree;
            const OrderKey* after = begin;
            for (auto range = std::ranges::upper_bound(gone, firstTree, {}, &std::pair<uint64_t, uint64_t>::second);
                 range != gone.end() && range->first <= lastTree; ++range) {
                const auto& [low, high] = *range;
                const OrderKey* const lowest = std::lower_bound(after, end, OrderKey{panelDepth, depth, low});
                const OrderKey* const beyond = GallopTo(lowest, end, OrderKey{panelDepth, depth, high});
                if (lowest != beyond) dropped.emplace_back(lowest - first, beyond - first);
                after = beyond;
            }
            begin = end;
        }
        // The insertions come in the order of their keys, and those of one pass mostly lie together, as the damage
        // numbers of a fight do: each is looked for on from where the one before it goes.
        for (const OrderKey* after = first; Insertion & insertion : added) {
            after = GallopTo(after, last, insertion.key);
            insertion.before = static_cast<uint32_t>(after - first);
        }
        // The stretches between the places that change keep their order: each is noted with where it goes, and those
        // that move are shifted there in the list itself, so that a few entries that come or go cost only the moves of
        // what lies beyond them.
        std::vector<Stretch>& moved = from.moved;
        moved.clear();
        size_t taken = 0, size = 0;
        const auto takeTo = [&](size_t end) {
            if (end <= taken) return;
            moved.push_back({static_cast<uint32_t>(taken), static_cast<uint32_t>(end), static_cast<uint32_t>(size)});
            size += end - taken;
            taken = end;
        };
        auto drop = dropped.begin();
        for (Insertion& insertion : added) {
            for (; drop != dropped.end() && drop->first < insertion.before; ++drop) {
                takeTo(drop->first);
                taken = std::max<size_t>(taken, drop->second);
            }
            takeTo(insertion.before);
            insertion.before = static_cast<uint32_t>(size++);
        }
        for (; drop != dropped.end(); ++drop) {
            takeTo(drop->first);
            taken = std::max<size_t>(taken, drop->second);
        }
        takeTo(keys.size());
        // What is not kept leaves its place free, with no widget, so that no collection takes it for its own.
        std::vector<uint32_t>& free = *freePlaces;
        for (size_t i = 0, at = 0; i <= moved.size(); ++i) {
            const size_t end = i < moved.size() ? moved[i].begin : keys.size();
            for (; at < end; ++at) {
                free.push_back(order[at]);
                entryAt(at).widget = nullptr;
            }
            if (i < moved.size()) at = moved[i].end;
        }
        // The stretches that move together by the most entries stay where they are, the list's head moving by as
        // much the other way, so that what comes or goes in the plates low in the order moves the plates before it
        // rather than all of the interface after it, as far as the room on either side allows; beyond that, the list
        // goes to new room with as much on either side.
        std::vector<std::pair<ptrdiff_t, size_t>>& shifts = *stretchShifts;
        shifts.clear();
        for (const Stretch& stretch : moved) {
            shifts.emplace_back(static_cast<ptrdiff_t>(stretch.to) - stretch.begin, stretch.end - stretch.begin);
        }
        std::ranges::sort(shifts);
        ptrdiff_t stays = 0;
        for (size_t i = 0, most = 0; i < shifts.size();) {
            const ptrdiff_t by = shifts[i].first;
            size_t length = 0;
            for (; i < shifts.size() && shifts[i].first == by; ++i) length += shifts[i].second;
            if (length > most) {
                most = length;
                stays = by;
            }
        }
        const auto fits = [&](ptrdiff_t by) {
            return by <= static_cast<ptrdiff_t>(head) && head - by + size <= room.size();
        };
        if (fits(stays)) {
            const size_t newHead = head - stays;
            // A stretch that moves back goes after the one before it has gone, and one that moves on after the one
            // beyond it: those that move on are held until the next that does not, then shifted from the last.
            size_t held = 0;
            const auto shiftHeld = [&](size_t end) {
                for (size_t i = end; i-- > held;) {
                    const Stretch& stretch = moved[i];
                    const size_t from = head + stretch.begin, length = stretch.end - stretch.begin;
                    const size_t to = newHead + stretch.to;
                    std::copy_backward(room.begin() + from, room.begin() + (from + length),
                                       room.begin() + (to + length));
                    std::copy_backward(keyRoom.begin() + from, keyRoom.begin() + (from + length),
                                       keyRoom.begin() + (to + length));
                }
                held = end;
            };
            for (size_t i = 0; i < moved.size(); ++i) {
                const Stretch& stretch = moved[i];
                const size_t from = head + stretch.begin, to = newHead + stretch.to;
                if (to > from) continue;
                shiftHeld(i);
                held = i + 1;
                if (to == from) continue;
                const size_t length = stretch.end - stretch.begin;
                std::copy(room.begin() + from, room.begin() + (from + length), room.begin() + to);
                std::copy(keyRoom.begin() + from, keyRoom.begin() + (from + length), keyRoom.begin() + to);
            }
            shiftHeld(moved.size());
            head = newHead;
        } else {
            std::vector<uint32_t>& grown = *listOrderSpares;
            std::vector<OrderKey>& grownKeys = *orderKeySpares;
            const size_t spare = std::max(size / 4, kLeastListRoom);
            grown.resize(size + 2 * spare);
            grownKeys.resize(grown.size());
            for (const Stretch& stretch : moved) {
                const size_t from = head + stretch.begin, length = stretch.end - stretch.begin;
                std::copy(room.begin() + from, room.begin() + (from + length), grown.begin() + (spare + stretch.to));
                std::copy(keyRoom.begin() + from, keyRoom.begin() + (from + length),
                          grownKeys.begin() + (spare + stretch.to));
            }
            room.swap(grown);
            keyRoom.swap(grownKeys);
            head = spare;
        }
        *listSize = size;
        order = {room.data() + head, size};
        keys = {keyRoom.data() + head, size};
        for (const Insertion& insertion : added) {
            uint32_t place;
            if (free.empty()) {
                place = static_cast<uint32_t>(entries.size());
                entries.push_back(insertion.entry);
            } else {
                place = free.back();
                free.pop_back();
                entries[place] = insertion.entry;
            }
            order[insertion.before] = place;
            keys[insertion.before] = insertion.key;
            insertion.kept->entries[insertion.index].foundAt = place;
            insertion.kept->foundIn = assembly;
        }
    }
    // The others that the pass gave new states keep their entries where they were put, which changes in place do not
    // move: each is looked for there first. Each widget is listed once, and a place that went free lists none, so the
    // widget there tells that the entry is still its own; one that is not there is looked for by its key.
    const auto isFoundAt = [&](const CollectedWidgets& kept, size_t i) {
        const size_t at = kept.entries[i].foundAt;
        return at < entries.size() && entries[at].widget == kept.entries[i].widget;
    };
    const auto find = [&](const CollectedWidgets& kept, size_t i, const OrderKey& key) -> VisibleWidget* {
        if (kept.foundCount == kept.treeCount && kept.foundIn == assembly && isFoundAt(kept, i)) {
            VisibleWidget& found = entries[kept.entries[i].foundAt];
            // Its key holds the depths that its entry holds, and its place in the tree's order, which it keeps.
            return found.panelDepth == key.panelDepth && found.depth == key.depth ? &found : nullptr;
        }
        const size_t at = static_cast<size_t>(std::ranges::lower_bound(keys, key) - keys.begin());
        return at < keys.size() && keys[at] == key ? &entryAt(at) : nullptr;
    };
    // Those that only moved, with the same entries in view, take their new origins where their entries are, as long as
    // those are still their own; the others are given their states anew, as follows.
    // What each reads lies in a few lines of what it keeps, in its entries and in the list where they are: those of
    // the ones a few on are asked for ahead, each as soon as its address is known.
    const std::vector<CollectedWidgets*>& shifted = from.shifted;
    const auto fetchEntries = [&](const CollectedWidgets& kept) {
        const char* const first = reinterpret_cast<const char*>(kept.entries.data());
        const size_t bytes = std::min(kept.entries.size(), kept.list.size()) * sizeof(Entry);
        for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(first + line);
    };
    const auto fetchFound = [&](const CollectedWidgets& kept) {
        if (kept.showing == Showing::kNone || kept.foundCount != kept.treeCount || kept.foundIn != assembly) return;
        const size_t count = std::min(kept.entries.size(), kept.isFolded ? size_t{1} : kept.list.size());
        for (size_t i = 0; i < count; ++i) {
            const size_t at = kept.entries[i].foundAt;
            if (at < entries.size()) __builtin_prefetch(&entries[at], 1);
        }
    };
    for (size_t k = 0; k < shifted.size(); ++k) {
        if (k + kMovedKeptAhead < shifted.size()) {
            const char* const next = reinterpret_cast<const char*>(shifted[k + kMovedKeptAhead]);
            for (size_t line = 0; line < 256; line += 64) __builtin_prefetch(next + line);
        }
        if (k + kMovedEntriesAhead < shifted.size()) fetchEntries(*shifted[k + kMovedEntriesAhead]);
        if (k + kMovedFoundAhead < shifted.size()) fetchFound(*shifted[k + kMovedFoundAhead]);
        CollectedWidgets* const kept = shifted[k];
        if (kept->splicedIn == pass || !kept->owner || kept->treesIn != assembly) continue;
        if (kept->treeCount != kept->list.size()) return false;
        bool isFound = kept->foundCount == kept->treeCount && kept->foundIn == assembly;
        const Vec2 origin = kept->state.toCanvas.origin;
        for (size_t i = 0; isFound && i < (kept->isFolded ? 1 : kept->list.size()); ++i) {
            if (!Shows(*kept, i)) continue;
            // What changes in the entry is its origin, on the line of memory that is written anyway.
            isFound = isFoundAt(*kept, i);
            if (!isFound) break;
            entries[kept->entries[i].foundAt].toCanvas.origin =
                kept->isShifted ? origin + kept->entries[i].offset : kept->list[i].toCanvas.origin;
        }
        if (!isFound) {
            // Searched for as the others are, from scratch.
            kept->foundCount = 0;
            from.restated.push_back(kept);
        }
    }
    // Those given their states anew read what they keep, their entries and their lists, and the places in the ordered
    // list where they were found: the memory of the ones a few on is asked for ahead, as for those that only moved.
    const std::vector<CollectedWidgets*>& restated = from.restated;
    const auto fetchList = [](const CollectedWidgets& kept) {
        const char* const first = reinterpret_cast<const char*>(kept.list.data());
        const size_t bytes =
            (kept.isFolded ? std::min<size_t>(kept.list.size(), 1) : kept.list.size()) * sizeof(VisibleWidget);
        for (size_t line = 0; line < bytes; line += 64) __builtin_prefetch(first + line);
    };
    for (size_t k = 0; k < restated.size(); ++k) {
        if (k + kKeptAhead < restated.size()) {
            const char* const next = reinterpret_cast<const char*>(restated[k + kKeptAhead]);
            for (size_t line = 0; line < 256; line += 64) __builtin_prefetch(next + line);
        }
        if (k + kEntriesAhead < restated.size()) {
            fetchEntries(*restated[k + kEntriesAhead]);
            fetchList(*restated[k + kEntriesAhead]);
        }
        if (k + kFoundAhead < restated.size()) fetchFound(*restated[k + kFoundAhead]);
        CollectedWidgets* const kept = restated[k];
        // One that the ordered list does not hold shows nothing, then as now.
        if (kept->splicedIn == pass || !kept->owner || kept->treesIn != assembly) continue;
        if (kept->treeCount != kept->list.size()) return false;
        for (size_t i = 0; i < (kept->isFolded ? 1 : kept->list.size()); ++i) {
            if (!Shows(*kept, i)) continue;
            const VisibleWidget entry = EntryNow(*kept, i);
            VisibleWidget* const found = find(*kept, i, {entry.panelDepth, entry.depth, kept->entries[i].tree});
            if (!found) return false;
            *found = entry;
            kept->entries[i].foundAt = static_cast<uint32_t>(found - entries.data());
        }
        kept->foundCount = kept->treeCount;
        kept->foundIn = assembly;
    }
    return true;
}

}  // namespace

VisibleList CollectVisibleWidgets() {
    std::vector<VisibleWidget>& list = *visible;
    const auto listed = [&] { return VisibleList(list.data(), listOrder->data() + *listHead, *listSize); };
    Canvas::FitToScreen();
    for (Canvas* canvas : Canvas::All()) canvas->UpdateLayout();
    *isPassRequested = false;
    Collected& from = *collected;
    const bool isSameScreen = from.canvases == Canvas::All() && from.bounds == Canvas::Bounds();
    if (from.isListCurrent && isSameScreen) return listed();

    const auto begun = std::chrono::steady_clock::now();
    from.isListCurrent = true;
    from.canvases = Canvas::All();
    from.bounds = Canvas::Bounds();
    ++from.epoch;
    from.isCollecting = true;
    // The canvases' own entries and pieces are as they were when the canvases and the screen are.
    from.keepsShape = from.mayReshape = isSameScreen && from.assembly != 0;
    ++from.pass;
    from.ForgetPassChanges();
    from.wasFolded = std::exchange(from.folded, {});
    from.mayTakeAssembled = true;
    from.top.list.clear();
    from.top.pieces.clear();
    ++from.top.visit;
    for (Canvas* canvas : Canvas::All()) VisitWidget(*canvas, {.clip = Canvas::Bounds(), .alpha = 1}, from.top);
    from.top.entries.resize(from.top.list.size());
    from.isCollecting = false;
    // A layer that stood for its widgets and has not moved on brings them where it is.
    for (const Ref<Widget>& layer : from.wasFolded) {
        CollectedWidgets* kept = layer ? layer->Collection().kept.get() : nullptr;
        const bool isFoldedStill = std::ranges::find(from.folded, layer.Get(), &Ref<Widget>::Get) != from.folded.end();
        if (!kept || !kept->isFolded || isFoldedStill) continue;
        // Its widgets come back outside the visit of what holds it.
        from.mayTakeAssembled = from.mayReshape = false;
        if (kept->isCurrent && MoveKept(*kept, kept->state.toCanvas.origin, Showing::kSome, false)) continue;
        const VisibleWidget state = kept->state;
        Refresh(*layer, state);
        MarkStale(*layer);
    }
    from.wasFolded.clear();
    if (!(from.keepsShape || from.mayReshape) || !from.isSpliceKnown || !Splice(from)) {
        // The places of the entries in the tree's order are noted only after a pass whose changes could have been
        // put in place, so that those like it that follow do so: a screen whose shape changes in other ways every
        // frame does not pay for it.
        const bool notesPlaces = from.keepsShape || from.mayReshape;
        const size_t before = *listSize;
        list.clear();
        list.reserve(before);
        *treeCount = 1;
        assembledTrees->clear();
        Assemble(from.top, list, ++from.assembly, notesPlaces);
        SortBackToFront(list, notesPlaces);
        listOrder->resize(list.size());
        std::iota(listOrder->begin(), listOrder->end(), 0u);
        freePlaces->clear();
        *listHead = 0;
        *listSize = list.size();
        from.isSpliceKnown = from.isOrderKnown;
        if (from.isSpliceKnown) NoteOrderKeys(list);
    }
    from.ForgetPassChanges();

    // What changed while the widgets were visited, as they laid out, is visited again next time.
    if (!from.changedDuringPass.empty()) {
        ++from.epoch;
        for (const Collected::Change& changed : std::exchange(from.changedDuringPass, {})) {
            if (!changed.widget) continue;
            if (changed.child) {
                NoteChildShowing(*changed.widget, *changed.child);
            } else if (changed.moved) {
                MarkAbove(*changed.widget, true);
            } else {
                MarkStale(*changed.widget);
            }
        }
    }
    *collectionSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    return listed();
}

double CollectionSeconds() { return *collectionSeconds; }

void CollectBelow(const VisibleWidget& shown, const Box& clip, std::vector<VisibleWidget>& list) {
    VisibleWidget state = shown;
    state.clip = clip;
    state.standsForBelow = false;
    Widget& widget = *shown.widget;
    if (widget.Clips()) state.clip = state.clip.Intersection(state.toCanvas.Apply(widget.LocalBox()));
    if (state.clip.IsEmpty()) return;
    const Box reach = state.toCanvas.Inverse().Apply(state.clip.Grown(Vec2(kOverhang)));
    for (const SceneObject* child : widget.ChildrenWithin(reach)) {
        if (child->IsActive()) ListBelow(*child, state, list);
    }
}

void NoteWidgetChange(Widget& changed) {
    NoteDrawingChange(changed);
    MarkStale(changed);
}

void NoteChildShowing(Widget& parent, const SceneObject& child) {
    NoteDrawingChange(parent);
    CollectedWidgets* kept = parent.IsCreated() ? parent.Collection().kept.get() : nullptr;
    if (kept && child.Parent() == &parent.Object() && PlacesChildrenAlone(*kept)) {
        NoteChangedChild(*kept, parent.Object(), child);
        return MarkAbove(parent, false, &child);
    }
    MarkStale(parent);
}

void NoteObjectChange(SceneObject& changed, SceneObject::Change change, const SceneObject* child) {
    // A move shows in the state that the widget above gives it; the widget itself may stay as it is.
    // One that keeps its own collection is visited again alone, where it went; one right below a widget that has
    // not been collected is placed there as one that came.
    if (change == SceneObject::Change::kMoved) {
        Widget* moved = Widget::Of(changed);
        if (moved && moved->IsCreated() && moved->Collection().kept) return MarkAbove(*moved, true);
        Widget* parent = moved && changed.Parent() ? Widget::Of(*changed.Parent()) : nullptr;
        // A leaf is given its entry anew where it went, and the widgets beside it are taken as they were.
        if (parent && moved->IsCreated() && changed.Children().empty()) {
            NoteDrawingChange(*parent);
            return MarkAbove(*moved, true);
        }
        if (parent) return NoteChildShowing(*parent, changed);
    }
    if (change == SceneObject::Change::kChildren && child) {
        if (Widget* parent = Widget::Of(changed)) return NoteChildShowing(*parent, *child);
    }
    SceneObject* from = change == SceneObject::Change::kMoved ? changed.Parent() : &changed;
    if (Widget* widget = NearestWidget(from)) {
        NoteDrawingChange(*widget);
        MarkStale(*widget);
    } else {
        collected->isListCurrent = false;
    }
}

void NoteWidgetGone() {
    collected->isListCurrent = false;
    // What this pass restated may have gone with it.
    collected->keepsShape = collected->mayReshape = false;
}

void RequestLayoutPass() {
    *isPassRequested = true;
    ScrollView::WakeResting();
}

bool IsLayoutPassRequested() { return *isPassRequested; }

void RunLayoutPass() {
    Canvas::FitToScreen();
    // Layers that stand for their widgets do so for one frame: they fold again if they move on.
    if (!collected->folded.empty()) collected->isListCurrent = false;
    if (*isPassRequested || !collected->folded.empty()) CollectVisibleWidgets();
}

}  // namespace vosk
