#pragma once
// The base of custom modules: what a designer asks of the module that holds a root
// component of its own kind.
#include <cstdint>
#include <string>

#include "core/Component.h"
#include "core/Set.h"

enum TCustomModuleAttribute { cmaVirtualSize };
using TCustomModuleAttributes = TSet<TCustomModuleAttribute>;

class TCustomModule : public TObject {
public:
    explicit TCustomModule(TComponent* root) : FRoot(root) {}
    TCustomModule(const TCustomModule&) = delete;
    TCustomModule& operator=(const TCustomModule&) = delete;

    virtual void ExecuteVerb(int32_t index);
    virtual TCustomModuleAttributes GetAttributes();
    virtual std::string GetVerb(int32_t index);
    virtual int32_t GetVerbCount();
    // Called before the module's root is saved.
    virtual void Saving();
    // Raises an exception when `component` may not be placed on the root.
    virtual void ValidateComponent(TComponent* component);

    // Not owned.
    TComponent* Root() const { return FRoot; }

private:
    TComponent* FRoot;
};
