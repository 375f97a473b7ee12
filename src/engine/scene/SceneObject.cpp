#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/Lanes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Stage.h"

namespace vosk {
namespace {

template <class Matches>
SceneObject* FindActiveIn(const std::vector<SceneObject*>& objects, const Matches& matches) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveInHierarchy()) continue;
        if (matches(*object)) return object;
        if (SceneObject* found = FindActiveIn(object->Children(), matches)) return found;
    }
    return nullptr;
}

#if defined(VOSK_LANES)
using namespace lanes;

/// Unturned and unscaled, with each number as the defaults have it, so that the own matrix is a translation alone.
[[gnu::always_inline]] inline bool IsUnturned(const Quat& rotation, const Vec3& scale) {
    static const Vec3 kNoScale{1};
    static const Quat kNoTurn{1, 0, 0, 0};
    return std::memcmp(&rotation, &kNoTurn, sizeof kNoTurn) == 0 &&
           std::memcmp(&scale, &kNoScale, sizeof kNoScale) == 0;
}

/// Whether every lane of the columns is finite.
[[gnu::always_inline]] inline bool AreFinite(const Lanes (&a)[4]) {
    constexpr uint32_t kExponent = 0x7f800000u;
    const auto isAll = [](const Lanes& lanes) {
        return reinterpret_cast<Words>((reinterpret_cast<Words>(lanes) & kExponent) == kExponent);
    };
    const Words endless = (isAll(a[0]) | isAll(a[1])) | (isAll(a[2]) | isAll(a[3]));
    return (endless[0] | endless[1] | endless[2] | endless[3]) == 0;
}

/// Gives the columns of `parent * TransformMatrix(offset, no turn, no scale)` bit for bit, for a parent of finite
/// numbers, without building the local matrix or multiplying by its first three columns, which are the identity's:
/// each element of those columns of the product is the parent's element plus zeros, which leaves it as it is unless
/// it is a zero itself; then it is a negative zero only where all four of its row are negative or negative zeros, as a
/// sum of zeros of those signs is. The last column is the parent's columns weighed by the offset, as in the product.
[[gnu::always_inline]] inline void TimesShift(const Lanes (&a)[4], const Vec3& offset, Lanes (&out)[4]) {
    constexpr uint32_t kSign = 0x80000000u;
    const Words rowSigns = reinterpret_cast<Words>(a[0]) & reinterpret_cast<Words>(a[1]) &
                           reinterpret_cast<Words>(a[2]) & reinterpret_cast<Words>(a[3]) & kSign;
    const auto signed0 = [&](const Lanes& column) {
        const Words bits = reinterpret_cast<Words>(column);
        const Words isZero = reinterpret_cast<Words>((bits & ~kSign) == 0);
        return reinterpret_cast<Lanes>((isZero & rowSigns) | (~isZero & bits));
    };
    out[0] = signed0(a[0]);
    out[1] = signed0(a[1]);
    out[2] = signed0(a[2]);
    out[3] = PointColumn(a, offset);
}

#endif

/// `parent * TransformMatrix(position, rotation, scale)`, or the local matrix alone at the top, bit for bit. Where the
/// compiler offers vector registers the matrix is made in them; an object that is only moved from its parent's origin
/// takes the shift alone.
[[gnu::always_inline]] inline void PlaceMatrix(const Mat4* parent, const Vec3& position, const Quat& rotation,
                                               const Vec3& scale, Mat4& world) {
#if defined(VOSK_LANES)
    Lanes out[4];
    if (!parent) {
        Lanes l[3];
        TurnColumns<FourthRow::kZero>(Load(&rotation.x), scale, l);
        out[0] = l[0];
        out[1] = l[1];
        out[2] = l[2];
        out[3] = Lanes{position.x, position.y, position.z, 1};
    } else {
        Lanes a[4];
        LoadColumns(*parent, a);
        if (IsUnturned(rotation, scale) && AreFinite(a)) {
            TimesShift(a, position, out);
        } else {
            Place<FourthRow::kZero>(a, position, rotation, scale, out);
        }
    }
    StoreColumns(out, world);
#else
    const Mat4 local = TransformMatrix(position, rotation, scale);
    world = parent ? *parent * local : local;
#endif
}

}  // namespace

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    ++Stage::Get().objectCount;
    IndexName();
}

void SceneObject::SetName(std::string name) {
    if (name == _name) return;
    const bool isIndexed = _nameSlot != kUnindexed;
    if (isIndexed) UnindexName();
    _name = std::move(name);
    if (isIndexed) IndexName();
}

void SceneObject::IndexName() {
    std::vector<SceneObject*>& named = Stage::Get().objectsByName[_name];
    _nameSlot = named.size();
    named.push_back(this);
}

void SceneObject::UnindexName() {
    if (_nameSlot == kUnindexed) return;
    auto& index = Stage::Get().objectsByName;
    const auto found = index.find(_name);
    std::vector<SceneObject*>& named = found->second;
    named[_nameSlot] = named.back();
    named[_nameSlot]->_nameSlot = _nameSlot;
    named.pop_back();
    if (named.empty()) index.erase(found);
    _nameSlot = kUnindexed;
}

bool SceneObject::Precedes(const SceneObject& other) const {
    // The two chains from the top down part below their last shared object; siblings keep the order of the tree.
    std::vector<const SceneObject*> mine, theirs;
    for (const SceneObject* object = this; object; object = object->_parent) mine.push_back(object);
    for (const SceneObject* object = &other; object; object = object->_parent) theirs.push_back(object);
    auto a = mine.rbegin(), b = theirs.rbegin();
    while (a != mine.rend() && b != theirs.rend() && *a == *b) ++a, ++b;
    if (a == mine.rend()) return true;
    if (b == theirs.rend()) return false;
    const std::vector<SceneObject*>& siblings = (*a)->Siblings();
    return std::find(siblings.begin(), siblings.end(), *a) < std::find(siblings.begin(), siblings.end(), *b);
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    object->Attach(parent);
    return *object;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateDormant(std::move(name), nullptr);
    object.Awaken(parent);
    return object;
}

SceneObject* SceneObject::FindActive(std::string_view name) {
    const auto& index = Stage::Get().objectsByName;
    const auto found = index.find(name);
    if (found == index.end()) return nullptr;
    // Active in the hierarchy is what a walk from the top through active objects reaches.
    SceneObject* first = nullptr;
    for (SceneObject* object : found->second) {
        if (object->_isActiveInHierarchy && (!first || object->Precedes(*first))) first = object;
    }
    return first;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    return FindActiveIn(Roots(), [&](const SceneObject& object) { return object._tag == tag; });
}

const std::vector<SceneObject*>& SceneObject::Roots() { return Stage::Get().roots; }

size_t SceneObject::Count() { return Stage::Get().objectCount; }

void SceneObject::SetLayer(int layer) {
    if (std::exchange(_layer, layer & 31) == (layer & 31)) return;
    for (Component* component : _components) component->OnLayerChanged();
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (SceneObject* child : _children) child->SetLayerRecursively(layer);
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (_parent) return _parent->_children;
    return _isDormant ? Stage::Get().dormantRoots : Stage::Get().roots;
}

void SceneObject::Attach(SceneObject* parent) {
    CloseOwnTree();
    _parent = parent;
    _scene = parent ? std::string() : Stage::Get().activeScene;
    Siblings().push_back(this);
    EnterTree(parent ? parent->_tree : OpenTree());
    MarkMoved();
    if (parent && parent->_reportsChanges) {
        ReportChanges();
        ReportParentChange();
    }
}

uint32_t SceneObject::OpenTree() {
    if (sFreeTrees.empty()) {
        sTreeMoves.push_back(0);
        sTreeTops.push_back(this);
        return static_cast<uint32_t>(sTreeTops.size() - 1);
    }
    const uint32_t tree = sFreeTrees.back();
    sFreeTrees.pop_back();
    sTreeTops[tree] = this;
    return tree;
}

void SceneObject::CloseOwnTree() {
    if (_tree >= sTreeTops.size() || sTreeTops[_tree] != this) return;
    sTreeTops[_tree] = nullptr;
    sFreeTrees.push_back(_tree);
}

void SceneObject::EnterTree(uint32_t tree) {
    SetTree(tree);
    // The objects that come in bring the counts of the trees they were in; a new count matches none of them.
    sTreeMoves[tree] = NextMove();
}

void SceneObject::SetTree(uint32_t tree) {
    _tree = tree;
    for (SceneObject* child : _children) child->SetTree(tree);
}

uint32_t SceneObject::NextMove() {
    if (++sMoves == kLongAgo) ForgetAllChecks();
    return sMoves;
}

void SceneObject::ForgetAllChecks() {
    // An old count could come again and match an object that has not looked since it was given; so after the last
    // count every object that looked at all looks up its parents again, as after a move in its tree, and the counts
    // start over. What did not move since is not made again.
    struct Forget {
        static void One(const SceneObject& object) {
            if (object._checkedAt != 0) object._checkedAt = kLongAgo;
        }
        static void Below(const SceneObject& object) {
            One(object);
            for (const SceneObject* child : object._children) Below(*child);
        }
    };
    for (const SceneObject* top : sTreeTops) {
        if (top) Forget::Below(*top);
    }
    // Those destroyed in this frame are out of every tree and may still be read until it ends.
    for (const std::unique_ptr<Referable>& buried : Stage::Get().graveyard) {
        if (const auto* object = dynamic_cast<const SceneObject*>(buried.get())) Forget::One(*object);
    }
    sMoves = 1;
    std::fill(sTreeMoves.begin(), sTreeMoves.end(), sMoves);
}

void SceneObject::Detach() {
    // At the top the matrix stays out of date, or current, as it is now.
    if (_parent && IsStale()) _checkedAt = 0;
    std::vector<SceneObject*>& siblings = Siblings();
    const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
    if (found != siblings.rend()) siblings.erase(std::next(found).base());
    NotifyParent();
    ReportParentChange();
    _parent = nullptr;
}

void SceneObject::ReportChanges() {
    if (_reportsChanges) return;
    _reportsChanges = true;
    for (SceneObject* child : _children) child->ReportChanges();
}

void SceneObject::ListenForChanges(ChangeListener listener) { Stage::Get().changeListener = listener; }

void SceneObject::ReportChange(Change change, const SceneObject* child) {
    if (const auto listener = Stage::Get().changeListener) listener(*this, change, child);
}

void SceneObject::ReportParentChange() const {
    if (_parent && _parent->_reportsChanges) _parent->ReportChange(Change::kChildren, this);
}

void SceneObject::NotifyParent() const {
    if (!_parent || _parent->_isDormant || _parent->_isDoomed) return;
    for (Component* component : _parent->_components) component->OnChildrenChanged(*this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldTransform) {
    if (_isDoomed || parent == _parent) return;
    if (parent && (parent->_isDoomed || parent->IsWithin(*this) || parent->_isDormant != _isDormant)) {
        throw std::logic_error("cannot put " + _name + " below " + parent->_name);
    }
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Detach();
    Attach(parent);
    if (keepWorldTransform) {
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        if (outer.x * outer.y * outer.z != 0) SetLocalScale(scale / outer);
        SetPosition(position);
        SetRotation(rotation);
    }
    if (_isDormant) return;
    NotifyParent();
    for (Component* component : ComponentsInTree()) component->OnAncestryChanged();
    RefreshActive();
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (_isDoomed) return;
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NotifyParent();
    ReportParentChange();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const { return HandOut(Search(path)); }

SceneObject* SceneObject::Search(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : _children) {
        SceneObject* found = nullptr;
        if (child->_name == path.substr(0, slash)) {
            found = slash == path.npos ? child : child->Search(path.substr(slash + 1));
        }
        if (found || (found = child->Search(path))) return found;
    }
    return SearchParts(path);
}

SceneObject* SceneObject::FindPart(std::string_view path) const { return HandOut(SearchParts(path)); }

SceneObject* SceneObject::SearchParts(std::string_view path) const {
    Component* owner = _partOwner.Get();
    return owner ? owner->FindPart(_part, path) : nullptr;
}

SceneObject* SceneObject::HandOut(SceneObject* found) {
    if (found && found->_part >= 0) {
        if (Component* owner = found->_partOwner.Get()) owner->OnPartAskedFor();
    }
    return found;
}

void SceneObject::SetPartOwner(Component* owner, int part) {
    _partOwner = owner;
    _part = part;
    _tellsPartOwner = owner && part >= 0;
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    components.insert(components.end(), _components.begin(), _components.end());
    for (const SceneObject* child : _children) child->CollectComponents(components);
}

std::vector<Component*> SceneObject::ComponentsInTree() const {
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void SceneObject::MarkMoved() {
    // Nothing below an object that is out of date has looked since it became so, for a look would have brought the
    // object up to date; nor has anything below an object without children, which a child that comes later starts
    // out of date itself. Else the objects below must look again.
    if (_checkedAt != 0 && !_children.empty()) sTreeMoves[_tree] = NextMove();
    _checkedAt = 0;
}

void SceneObject::SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == _position && rotation == _rotation && scale == _scale) return;
    _position = position;
    _rotation = rotation;
    _scale = scale;
    MarkMoved();
    if (_reportsChanges) ReportChange(Change::kMoved);
    if (_tellsPartOwner) TellPartOwnerOfMove();
}

void SceneObject::TellPartOwnerOfMove() const {
    if (Component* owner = _partOwner.Get()) owner->OnPartMoved(_part, *this);
}

bool SceneObject::IsStale() const {
    if (_checkedAt == sTreeMoves[_tree]) return false;
    if (_checkedAt == 0) return true;
    return _parent && (_parent->IsStale() || _parent->_transformVersion != _madeFrom);
}

void SceneObject::CatchUp() const {
    // The parent is current first, so that its version tells whether its matrix was made again since this one was.
    bool isStale = _checkedAt == 0;
    uint32_t parentVersion = 0;
    if (_parent) {
        parentVersion = _parent->TransformVersion();
        isStale = isStale || parentVersion != _madeFrom;
    }
    if (isStale) ComputeWorldMatrix(parentVersion);
    _checkedAt = sTreeMoves[_tree];
}

void SceneObject::ComputeWorldMatrix(uint32_t parentVersion) const {
    _madeFrom = parentVersion;
    ++_transformVersion;
    // Effects and marks sit unturned below an object that walks, most at its origin or a step above it: their matrix
    // is the parent's, shifted, without the product.
    PlaceMatrix(_parent ? &_parent->_worldMatrix : nullptr, _position, _rotation, _scale, _worldMatrix);
}

Quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Name plates, minimap points and actors are placed under a few parents, many times a frame: the last inverse
    // serves while the matrix has the same bits.
    struct Inverse {
        Mat4 of{0};
        Mat4 inverse{0};
        bool isSingular = true;
    };
    static Inverse last;
    const Mat4& world = WorldMatrix();
    if (std::memcmp(&world, &last.of, sizeof world) != 0) {
        const bool isSingular = glm::determinant(world) == 0;
        last = {world, isSingular ? Mat4(0) : glm::inverse(world), isSingular};
    }
    return last.isSingular ? Vec3(0) : Vec3(last.inverse * Vec4(worldPoint, 1));
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 target) {
    if (target != Position()) SetRotation(LookRotation(target - Position()));
}

}  // namespace vosk
