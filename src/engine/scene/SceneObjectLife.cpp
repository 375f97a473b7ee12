// How objects come to life, change activity, are copied and end.

#include <algorithm>
#include <stdexcept>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"

namespace vosk {

// Only constructs and links the component: no build or create callback runs here, which lets
// `CopyStructure` fill a copy with components whose fields are set later. The stamp must move with
// each change of the list.
Component& SceneObject::AddBare(const ClassInfo& type) {
    if (_isDoomed) throw std::logic_error("cannot add a component to the destroyed " + _name);
    Component* component = type.Construct();
    component->_object = this;
    component->_class = &type;
    _components.push_back(component);
    ++_componentsStamp;
    return *component;
}

void SceneObject::AddRequired(const ClassInfo& type) {
    // Goes through `Add`, so a requirement's own requirements are met first, and all of them stand
    // before the component that needs them. A component of a derived type counts as a fit.
    for (const ClassInfo* required : type.Required()) {
        const auto fits = [&](const Component* component) { return component->Class().IsA(*required); };
        if (std::none_of(_components.begin(), _components.end(), fits)) Add(*required);
    }
}

Component& SceneObject::Add(const ClassInfo& type) {
    AddRequired(type);
    Component& component = AddBare(type);
    component.OnBuild();
    if (!_isDormant) {
        type.OfferInstance(component);
        component.Create();
    }
    return component;
}

void SceneObject::BecomeTemplate(SceneObject* owner) {
    Detach();
    Attach(nullptr);
    // The owner's list is what ends the template: `Bury` destroys each one still alive in it.
    if (owner) owner->_templates.emplace_back(this);
}

void SceneObject::MarkAwake(bool isDeferred, std::vector<Component*>& components) {
    _isDormant = false;
    // The parent's flag is already settled here, because the walk marks an object before its
    // children.
    _isActiveInHierarchy = _isActive && (!_parent || _parent->_isActiveInHierarchy);
    // Deferral is inherited: below a hidden object with `_createsWhenShown`, even components of
    // objects without that flag are offered but left out of `components`, so `Awaken` does not
    // create them.
    isDeferred = isDeferred || (_createsWhenShown && !_isActiveInHierarchy);
    for (Component* component : _components) {
        component->_createsWhenShown = isDeferred;
        component->Class().OfferInstance(*component);
        if (!isDeferred) components.push_back(component);
    }
    for (SceneObject* child : _children) child->MarkAwake(isDeferred, components);
}

void SceneObject::Awaken(SceneObject* parent) {
    if (parent && parent->_isDoomed) {
        // The memory outlasts this call, so `_name` can still be read for the message.
        DestroyNow();
        throw std::logic_error("cannot put " + _name + " below the destroyed " + parent->_name);
    }
    Detach();
    _isDormant = parent && parent->_isDormant;
    Attach(parent);
    if (_isDormant) return;
    std::vector<Component*> components;
    // The whole subtree is marked and its instances offered before the first `Create`, so a
    // component can meet the others there whatever their order.
    MarkAwake(false, components);
    NotifyParent();
    for (Component* component : components) component->Create();
}

void SceneObject::SetActive(bool active) {
    // A dormant object still records the new flag; `MarkActive` keeps it inactive in the hierarchy
    // until it awakens.
    if (_isActive == active || _isDoomed) return;
    _isActive = active;
    NotifyParent();
    if (_parent) {
        ReportParentChange();
    } else if (_reportsChanges) {
        ReportChange(Change::kChildren);
    }
    RefreshActive();
}

void SceneObject::MarkActive(std::vector<Component*>& affected) {
    const bool active = _isActive && !_isDormant && !_isDoomed && (!_parent || _parent->_isActiveInHierarchy);
    // The walk can stop here, as nothing changes for the objects below. When a parent is shown, a
    // child whose own flag is off stays false, and its subtree is skipped.
    if (active == _isActiveInHierarchy) return;
    _isActiveInHierarchy = active;
    for (Component* component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component);
    }
    for (SceneObject* child : _children) child->MarkActive(affected);
}

void SceneObject::RefreshActive() {
    // All flags settle before any callback runs, and a callback may change them again.
    std::vector<Component*> affected;
    MarkActive(affected);
    for (Component* component : affected) component->RefreshRunning();
}

SceneObject& SceneObject::CopyStructure(SceneObject* parent, CopyMap& copies) const {
    SceneObject& copy = CreateDormant(_name, parent);
    copy._tag = _tag;
    copy.SetLayer(_layer);
    copy._isActive = _isActive;
    copy._createsWhenShown = _createsWhenShown;
    copy.SetLocalTransform(_position, _rotation, _scale);
    // Entered before the children are visited, so that a part further down finds the copy of an
    // owner above it.
    copies.Add(*this, copy);
    for (const Component* component : _components) copies.AddComponent(*component, copy.AddBare(component->Class()));
    // A part belongs to the copy of its owner; copied without it, it is a plain object.
    if (Referable* owner = copies.Find(_partOwner.Get())) {
        copy.SetPartOwner(static_cast<Component*>(owner), _part);
    }
    for (const SceneObject* child : _children) child->CopyStructure(&copy, copies);
    for (const Ref<SceneObject>& inner : _templates) {
        // Templates are not among the children, so they are copied apart, without a parent but
        // with the same map.
        if (inner) copy._templates.emplace_back(inner->CopyStructure(nullptr, copies));
    }
    return copy;
}

SceneObject& SceneObject::Copy(SceneObject* parent) const {
    CopyMap copies;
    SceneObject& copy = CopyStructure(nullptr, copies);
    // Fields wait until the whole structure exists, since a reference may point to an object
    // copied later; `Awaken` comes last, so that callbacks see the copied values.
    copies.CopyFields();
    copy.Awaken(parent);
    return copy;
}

void SceneObject::Destroy() { DestroyAfter(0); }

// The object stays alive and active until its entry comes due.
void SceneObject::DestroyAfter(double seconds) { Stage::Get().condemned.push_back({this, Time::Now() + seconds}); }

void SceneObject::MarkDoomed() {
    _isDoomed = true;
    for (SceneObject* child : _children) child->MarkDoomed();
}

void SceneObject::DestroyNow() {
    if (_isDoomed) return;
    // Doom comes first: it makes `MarkActive` count the subtree as inactive, and turns a repeated
    // call from a callback into a no-op.
    MarkDoomed();
    RefreshActive();
    for (Component* component : ComponentsInTree()) component->RunDestroy();
    // A callback above may have destroyed an ancestor, and this object with it.
    if (IsDestroyed()) return;
    Detach();
    Bury();
}

void SceneObject::Bury() {
    Stage& stage = Stage::Get();
    for (Component* component : _components) {
        component->EmptyReferences();
        stage.graveyard.emplace_back(component);
    }
    for (SceneObject* child : _children) child->Bury();
    for (const Ref<SceneObject>& inner : _templates) {
        // A template is the top of its own tree, so it needs the full `DestroyNow`, callbacks
        // included, where a child only needs `Bury`.
        if (inner) inner->DestroyNow();
    }
    UnindexName();
    CloseOwnTree();
    EmptyReferences();
    --stage.objectCount;
    stage.graveyard.emplace_back(this);
}

void SceneObject::DestroyChildrenNow() {
    // A copy, because destroying a child changes `_children`. The last goes first: A, B, C end as
    // C, B, A.
    const std::vector<SceneObject*> children(_children.rbegin(), _children.rend());
    for (SceneObject* child : children) child->DestroyNow();
}

void SceneObject::KeepAcrossScenes() {
    if (_parent) return _parent->KeepAcrossScenes();
    _scene.clear();
}

}  // namespace vosk
