/*
 * Gives the module hooks neutral defaults: no verbs, no attributes, nothing done on saving, and no
 * component refused.
 */
#include "framework/CustomModule.h"

void TCustomModule::ExecuteVerb(int32_t) {}

TCustomModuleAttributes TCustomModule::GetAttributes() { return {}; }

std::string TCustomModule::GetVerb(int32_t) { return {}; }

int32_t TCustomModule::GetVerbCount() { return 0; }

void TCustomModule::Saving() {}

void TCustomModule::ValidateComponent(TComponent*) {}
