#pragma once
// The object model: the root class, class references and persistent objects.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TypInfo.h"

class TObject;
class TComponent;

// A published method of a class, found by name (as form layouts bind events by name).
struct TMethodEntry {
    std::string Name;
    void* Code = nullptr;
    const void* Signature = nullptr;
};

// A published field of a class: a reference to a component of the same form, set by name
// when the form's layout is read. Assign answers false for a component of the wrong class.
struct TFieldEntry {
    std::string Name;
    bool (*Assign)(TObject* instance, TObject* component) = nullptr;
};

// A class reference: name, parent, optional type information and optional factory.
class TClass {
public:
    using TFactory = TObject* (*)(TComponent* owner);

    TClass(std::string name, const TClass* parent, bool hasTypeInfo);
    ~TClass();
    TClass(const TClass&) = delete;
    TClass& operator=(const TClass&) = delete;

    const std::string& ClassName() const { return FName; }
    const TClass* ClassParent() const { return FParent; }
    // A class inherits from itself.
    bool InheritsFrom(const TClass* other) const {
        return other != nullptr && other->FDepth < FAncestors.size() && FAncestors[other->FDepth] == other;
    }
    // The type description of the class; null for a class without type information.
    PTypeInfo ClassInfo() const { return FTypeInfo.get(); }
    // Creates an instance (owned by `owner` when it is a component); null when the class
    // has no factory.
    TObject* Create(TComponent* owner) const { return FFactory ? FFactory(owner) : nullptr; }
    bool HasFactory() const { return FFactory != nullptr; }

    // Published properties declared by this class itself, in declaration order.
    const std::vector<std::unique_ptr<TPropInfo>>& OwnProperties() const { return FOwnProps; }
    // All published properties, inherited ones first; a redeclared property replaces the
    // ancestor's at the ancestor's place.
    const std::vector<PPropInfo>& AllProperties() const;
    // All published properties sorted by name without regard to case.
    const std::vector<PPropInfo>& SortedProperties() const;
    // Those of them whose type's kind lies in `kinds`, kept per set of kinds: every
    // inspection lists the same classes for the same kinds.
    const std::vector<PPropInfo>& SortedProperties(TypeKindSet kinds) const;

    // The code of the published method `name` of this class or an ancestor, or null.
    const TMethodEntry* FindMethod(const std::string& name) const;
    // The name of the published method whose code is `code`, or "".
    std::string MethodName(const void* code) const;

    // The published field `name` of this class or an ancestor, or null.
    const TFieldEntry* FindField(const std::string& name) const;

    // Used once by the class's own registration.
    void SetFactory(TFactory factory) { FFactory = factory; }
    void AddProperty(std::unique_ptr<TPropInfo> prop);
    void AddMethod(TMethodEntry entry) { FMethods.push_back(std::move(entry)); }
    void AddField(TFieldEntry entry) { FFields.push_back(std::move(entry)); }

private:
    std::string FName;
    const TClass* FParent;
    // This class and its ancestors, the root first: a class's ancestor at depth d (the number
    // of classes above it) is FAncestors[d], so a test of descent is one comparison.
    std::vector<const TClass*> FAncestors;
    size_t FDepth = 0;
    std::unique_ptr<TTypeInfo> FTypeInfo;
    TFactory FFactory = nullptr;
    std::vector<std::unique_ptr<TPropInfo>> FOwnProps;
    // Worked out on first use, so that classes whose properties refer to each other (or to a
    // descendant) can be registered in any order.
    void ListProperties() const;
    mutable bool FListed = false;
    mutable std::vector<PPropInfo> FAllProps;
    mutable std::vector<PPropInfo> FSortedProps;
    // Node-based, so that a list handed out stays where it is when another is added.
    mutable std::map<TypeKindSet, std::vector<PPropInfo>> FSortedByKinds;
    std::vector<TMethodEntry> FMethods;
    std::vector<TFieldEntry> FFields;
};

// Declares the class reference of a class: put it in the class body.
#define OI_DECLARE_CLASS(Name)                                                \
public:                                                                       \
    static const TClass& StaticClass();                                       \
    const TClass* ClassType() const override { return &Name::StaticClass(); } \
                                                                              \
private:

class TObject {
public:
    virtual ~TObject() = default;
    static const TClass& StaticClass();
    virtual const TClass* ClassType() const { return &StaticClass(); }
    const std::string& ClassName() const { return ClassType()->ClassName(); }
    bool InheritsFrom(const TClass& cls) const { return ClassType()->InheritsFrom(&cls); }
    // The code of a published method of this object's class, or null.
    void* MethodAddress(const std::string& name) const;
};

// Finds the class registered under `name` (see RegisterClass), or null.
const TClass* FindClass(const std::string& name);
// Makes a class known by name, as form layouts create objects by class name.
void RegisterClass(const TClass& cls);

// An object that can copy another of a compatible class and has type information.
class TPersistent : public TObject {
    OI_DECLARE_CLASS(TPersistent)
public:
    // Copies `source`; raises EConvertError "Cannot assign a %s to a %s" when neither class
    // knows how.
    virtual void Assign(const TPersistent* source);
    // Takes a value that a form layout gives under `name` where the class publishes no
    // property of that name (such as a picture's data); false when it has no such value.
    virtual bool ReadLayoutValue(const std::string& name, const std::string& value);

protected:
    virtual void AssignTo(TPersistent* dest) const;
};
