/*
 * Keeps a tree of owned components and a separate web of notification links between any two of
 * them. An owner lists its children and each child points back at it, so insertion, removal and
 * destruction update both ends. Notification links are also stored on both sides, and whichever
 * end goes first clears both entries before telling the other. Destruction sends notices first,
 * then deletes the children, then leaves the owner.
 */
#include "core/Component.h"

#include <algorithm>

#include "core/ClassBuilder.h"
#include "core/TextCase.h"

namespace {
bool IsIdentifier(const std::string& s) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (s.empty() || !letter(s[0])) return false;
    return std::all_of(s.begin(), s.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

void Erase(std::vector<TComponent*>& list, TComponent* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

// Name goes through SetName, so a name set as a published property meets the same checks as one
// set in code.
const TClass& TComponent::StaticClass() {
    static const TClass& cls =
        TClassBuilder<TComponent, TPersistent>("TComponent")
            .Property("Name", TypeInfo_TComponentName(), &TComponent::GetName, &TComponent::SetName)
            .Property("Tag", TypeInfo_Integer(), &TComponent::GetTag, &TComponent::SetTag)
            .Build();
    return cls;
}

// The owner's Notification runs from here with opInsert, while the derived parts of this object
// are not built yet.
TComponent::TComponent(TComponent* owner) {
    if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Does nothing if a descendant's destructor has already called it; the next call then serves
    // links added since.
    Destroying();
    SendFreeNotifications();
    // Children go while FComponents still exists, because each child's destructor calls back into
    // RemoveComponent here.
    DestroyComponents();
    if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FComponents[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, name)) return c;
    return nullptr;
}

void TComponent::SetName(const std::string& name) {
    if (name == FName) return;
    if (!name.empty() && !IsIdentifier(name)) throw EComponentError("'" + name + "' is not a valid component name");
    if (FOwner != nullptr) {
        // An empty name finds nothing, so several unnamed siblings can coexist. Finding this
        // component itself is no clash.
        TComponent* other = FOwner->FindComponent(name);
        if (other != nullptr && other != this) throw EComponentError("A component named " + name + " already exists");
    }
    FName = name;
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Loaded() { FState.Exclude(csLoading); }

void TComponent::FreeNotification(TComponent* component) {
    if (component == nullptr || component == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
        // Recording the link before calling the other side ends the mutual recursion: the call
        // that comes back finds the entry and stops.
        FFreeNotifies.push_back(component);
        component->FreeNotification(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) return;
    Erase(FFreeNotifies, component);
    component->RemoveFreeNotification(this);
}

void TComponent::InsertComponent(TComponent* component) {
    // Leaving the old owner first keeps a component in one list only; inserting it again under the
    // same owner moves it to the end.
    if (component->FOwner != nullptr) component->FOwner->RemoveComponent(component);
    FComponents.push_back(component);
    component->FOwner = this;
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    Notification(component, opRemove);
    Erase(FComponents, component);
    component->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* last = FComponents.back();
        // The child removes itself from this list as it goes.
        delete last;
    }
}

void TComponent::Destroying() {
    if (FState.Contains(csDestroying)) return;
    FState.Include(csDestroying);
    SendFreeNotifications();
    for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove && component != nullptr) RemoveFreeNotification(component);
    // Iterates over a copy, since a handler may insert or remove components and so invalidate
    // iterators into FComponents.
    for (TComponent* c : std::vector<TComponent*>(FComponents))
        if (c != component) c->Notification(component, operation);
}

void TComponent::SendFreeNotifications() {
    while (!FFreeNotifies.empty()) {
        // Both entries are gone before the call, so the receiver's own RemoveFreeNotification
        // finds nothing to undo. The list is read afresh each round because handlers may change
        // it.
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        Erase(other->FFreeNotifies, this);
        other->Notification(this, opRemove);
    }
}
