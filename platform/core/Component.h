#pragma once
// Components: named persistent objects owned by another component and destroyed with it,
// which tell interested components when they go away.
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Object.h"
#include "core/Set.h"

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateFlag>;

enum TComponentStyleFlag { csInheritable, csCheckPropAvail };
using TComponentStyle = TSet<TComponentStyleFlag>;

class TComponent : public TPersistent {
    OI_DECLARE_CLASS(TComponent)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // The owned component at `index`; raises EListError outside the list.
    TComponent* Components(int index) const;
    TComponent* FindComponent(const std::string& name) const;

    const std::string& GetName() const { return FName; }
    // Raises EComponentError for a name that is not an identifier or that another
    // component of the same owner has.
    virtual void SetName(const std::string& name);
    int32_t GetTag() const { return FTag; }
    void SetTag(int32_t tag) { FTag = tag; }

    TComponentState ComponentState() const { return FState; }
    TComponentStyle ComponentStyle() const { return FStyle; }

    // `component` receives Notification(this, opRemove) when this component goes away,
    // and this one when `component` goes away.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Called by the layout reader for a component nested inside another in a layout;
    // controls take it as their parent.
    virtual void SetParentComponent(TComponent* parent);
    // Called once the layout reader has set every value of the component.
    virtual void Loaded();

    // Destroys every owned component, last first.
    void DestroyComponents();
    // Marks the component as being destroyed and tells every component that asked for it.
    // Runs once; a descendant may call it at the start of its destructor so that
    // receivers see the component before its own parts are gone.
    void Destroying();

protected:
    // Tells this component that `component` is inserted or removed; the base passes
    // removals of owned components on to every owned component.
    virtual void Notification(TComponent* component, TOperation operation);
    TComponentStyle& Style() { return FStyle; }
    TComponentState& State() { return FState; }

private:
    friend class TLayoutReader;
    void SendFreeNotifications();

    TComponent* FOwner = nullptr;
    std::string FName;
    int32_t FTag = 0;
    std::vector<TComponent*> FComponents;  // owned
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FState;
    TComponentStyle FStyle;
};

class EComponentError : public Exception {
public:
    using Exception::Exception;
};
