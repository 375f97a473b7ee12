#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace vosk {

class ClassInfo;
class Component;
class CopyMap;

template <class T>
const ClassInfo& ClassOf();

namespace test {
struct MoveCounts;
}

/// A node of the scene tree. The scene owns it; everyone else holds a `Ref`.
/// It starts on a cache line, so that what a frame reads of it, its first three lines, takes three lines and no more.
class alignas(64) SceneObject final : public Referable {
public:
    /// A new active object below `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The first active object with this name, or this tag, in any scene, in the order of the tree. Names are kept in
    /// an index, so the name's look-up costs no walk of the scene.
    static SceneObject* FindActive(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static const std::vector<SceneObject*>& Roots();
    /// How many objects exist, templates included.
    static size_t Count();

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// 0 to 31; bit `Layer()` of a camera's or ray's mask selects the object.
    int Layer() const { return _layer; }
    /// Tells the object's components when the layer changes. The only writer of the layer, building and copying
    /// included, so that what a component keeps of it cannot fall behind.
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// The names from the top of the scene down, apart by slashes.
    std::string Path() const;

    /// The object's own flag.
    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);
    /// True for a template, and for a layout while it is being built: nothing of it runs.
    bool IsDormant() const { return _isDormant; }

    SceneObject* Parent() const { return _parent; }
    /// Moves the object to the end of `parent`'s children, keeping its local transform unless told otherwise.
    void SetParent(SceneObject* parent, bool keepWorldTransform = false);
    /// Copy the list before a loop that adds, moves or destroys children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    /// Clamped to the valid range.
    void SetSiblingIndex(int index);
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The first descendant with this name, active or not. In "a/b", b is searched anywhere below a.
    /// Parts that a component keeps as data, such as a model's bones, are found too, after the other children.
    SceneObject* Find(std::string_view path) const;
    /// Only among the parts kept as data below this object; the one found becomes an object, if it is not one yet.
    SceneObject* FindPart(std::string_view path) const;
    /// For code that keeps an object that `Find` gave it: tells the part's owner, as `Find` would, so that the object
    /// stands where a search now would find it (a bone of an unseen model takes up its model's pose).
    void AskAgain() const { HandOut(const_cast<SceneObject*>(this)); }
    /// Lets `owner` answer `FindPart` through `Component::FindPart`, with `part` naming this object's own part; for a
    /// part of 0 or more, each change of the local transform is told to `Component::OnPartMoved`.
    void SetPartOwner(Component* owner, int part);

    const std::vector<Component*>& Components() const { return _components; }
    /// Changes whenever a component joins or leaves `Components()`.
    uint32_t ComponentsStamp() const { return _componentsStamp; }
    Component& Add(const ClassInfo& type);
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(ClassOf<T>()));
    }
    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }
    /// On this object or its first descendant, active or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetInChildren<T>();
        return match;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree()) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    /// Those of this object and all descendants, in document order.
    std::vector<Component*> ComponentsInTree() const;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position) { SetLocalTransform(position, _rotation, _scale); }
    void SetLocalRotation(Quat rotation) { SetLocalTransform(_position, rotation, _scale); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocalTransform(_position, _rotation, scale); }
    void SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Does nothing when `target` is the object's own position.
    void LookAt(Vec3 target);
    const Mat4& WorldMatrix() const {
        if (_checkedAt != sTreeMoves[_tree]) CatchUp();
        return _worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever `WorldMatrix` does.
    uint32_t TransformVersion() const {
        if (_checkedAt != sTreeMoves[_tree]) CatchUp();
        return _transformVersion;
    }

    enum class Change {
        /// The object's own transform.
        kMoved,
        /// A child came, went, moved among its siblings, was shown or hidden, and the report names it; or the object
        /// itself, at the top, and the report names no child.
        kChildren,
        /// Something that the object cannot see, such as a component's field set by name.
        kOther,
    };
    /// From now on, the changes to this object and to those below it that can alter how an interface shows are told
    /// to the listener. The objects that join the subtree later report too.
    void ReportChanges();
    /// The one listener of the run. It must only take note. `child` is the child that a change of `kChildren` is
    /// about, if any.
    using ChangeListener = void (*)(SceneObject& changed, Change change, const SceneObject* child);
    static void ListenForChanges(ChangeListener listener);
    void NoteChange() {
        if (_reportsChanges) ReportChange(Change::kOther);
    }

    /// Copies a template or a live subtree below `parent`; references into the subtree point into the copy.
    SceneObject& Copy(SceneObject* parent = nullptr) const;

    /// At the end of the frame.
    void Destroy();
    /// Detaches the object and empties references to it at once; the memory lasts until the end of the frame.
    void DestroyNow();
    /// After that much game time.
    void DestroyAfter(double seconds);
    void DestroyChildrenNow();
    /// Lets the top-level object that holds this one survive scene loads.
    void KeepAcrossScenes();

private:
    friend class Component;
    friend class LayoutBuilder;
    friend class Layouts;
    friend class Scenes;
    friend class Engine;
    friend struct test::MoveCounts;

    explicit SceneObject(std::string name);
    static SceneObject& CreateDormant(std::string name, SceneObject* parent);
    void Attach(SceneObject* parent);
    void Detach();
    /// Takes a dormant object out of the tree, to live as long as `owner`, or as the run.
    void BecomeTemplate(SceneObject* owner);
    Component& AddBare(const ClassInfo& type);
    void AddRequired(const ClassInfo& type);
    /// Brings a dormant subtree to life below `parent`.
    void Awaken(SceneObject* parent);
    void MarkAwake(bool isDeferred, std::vector<Component*>& components);
    void MarkActive(std::vector<Component*>& affected);
    void RefreshActive();
    /// After a change of the object's own transform, or of its place in the tree: its matrix, and those of all below
    /// it, are made again when next read.
    void MarkMoved();
    /// Whether a read would make the matrix again, found without making any.
    bool IsStale() const;
    /// Makes again the matrices, from the top down to this object, that moves since the last look have left behind.
    void CatchUp() const;
    /// Puts the object and all below it in `tree`, which is given a new count, so that none of them takes its matrix
    /// for current before it has looked up the tree again.
    void EnterTree(uint32_t tree);
    void SetTree(uint32_t tree);
    /// A tree for this object at the top, and its end, when the object is buried or goes below another.
    uint32_t OpenTree();
    void CloseOwnTree();
    /// The next count of moves. Once the counts have gone all the way round, every object looks up its parents again.
    static uint32_t NextMove();
    static void ForgetAllChecks();
    void ComputeWorldMatrix(uint32_t parentVersion) const;
    SceneObject* Search(std::string_view path) const;
    SceneObject* SearchParts(std::string_view path) const;
    /// Tells the owner of a part that code has asked for it.
    static SceneObject* HandOut(SceneObject* found);
    void MarkDoomed();
    void Bury();
    void NotifyParent() const;
    void ReportChange(Change change, const SceneObject* child = nullptr);
    void ReportParentChange() const;
    void TellPartOwnerOfMove() const;
    /// Enters the object in the index of names, and takes it out.
    void IndexName();
    void UnindexName();
    /// Comes before `other` in the order of the tree, where an object precedes what lies below it.
    bool Precedes(const SceneObject& other) const;
    void CollectComponents(std::vector<Component*>& components) const;
    SceneObject& CopyStructure(SceneObject* parent, CopyMap& copies) const;
    std::vector<SceneObject*>& Siblings() const;

    /// A move leaves the objects below the moved one as they are: each finds, when read, that its parent's matrix
    /// was made again since its own was, so that a move costs nothing for the children that nobody reads. Each tree,
    /// an object at the top with all below it, keeps the count of the last move in it, so that a read that finds its
    /// tree's count where it was at the last look need look no further, whatever moved in the other trees. The counts
    /// come from one sequence, so that no two trees share one, and an object that changes trees looks again.
    static inline uint32_t sMoves = 1;
    /// The mark of a look made before the counts last started again; no tree's count is ever this.
    static constexpr uint32_t kLongAgo = UINT32_MAX;
    /// By tree: the count of its last move, and the object at its top (null for a tree that is free for reuse).
    static inline std::vector<uint32_t> sTreeMoves;
    static inline std::vector<const SceneObject*> sTreeTops;
    static inline std::vector<uint32_t> sFreeTrees;

    // What every frame reads and writes comes first, in three cache lines: the place in the tree, the local position
    // and rotation and what a look at the matrix reads, so that a look up the tree reads one line of each object; the
    // world matrix; the children, the scale, the flags and the rest of what a move and a making of the matrix read, so
    // that a move reads no fourth line to learn whom to tell, and the components, which a search by type reads, so
    // that an interface that looks for a widget on each of a crowd's name plates reads no fourth line either.
    /// The parent's version that the matrix was made from. It fills the four bytes after the base's, which leaves the
    /// third line room for the components.
    mutable uint32_t _madeFrom = 0;
    SceneObject* _parent = nullptr;
    Vec3 _position{0};
    Quat _rotation{1, 0, 0, 0};
    mutable uint32_t _transformVersion = 0;
    /// The tree's count of moves when the matrix was last found current, or 0 while the object's own transform, or
    /// its place in the tree, has changed since the matrix was made; `kLongAgo` when it was found current before the
    /// counts last started again.
    mutable uint32_t _checkedAt = 0;
    /// The tree that the object is in, by its place among the trees' counts.
    uint32_t _tree = 0;
    mutable Mat4 _worldMatrix{1};
    std::vector<SceneObject*> _children;
    Vec3 _scale{1};
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _reportsChanges = false;
    /// Whether `_partOwner` hears of each move, so that a move of any other object looks no further.
    bool _tellsPartOwner = false;
    std::vector<Component*> _components;

    int _layer = 0;
    bool _isDormant = true;
    bool _isDoomed = false;
    bool _createsWhenShown = false;
    uint32_t _componentsStamp = 0;
    /// The object's place among those of its name in the index; `kUnindexed` once it is buried.
    static constexpr size_t kUnindexed = SIZE_MAX;
    size_t _nameSlot = kUnindexed;
    std::string _name;
    std::string _tag;
    Ref<Component> _partOwner;
    int _part = -1;
    /// Only meaningful at the top; empty for an object that survives scene loads.
    std::string _scene;
    std::vector<Ref<SceneObject>> _templates;
};

}  // namespace vosk
